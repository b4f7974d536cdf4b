/*
 * Adds up what the boxes of a deal can hold and writes three totals. Each show starts from zero
 * and walks the item list, looks up each store box's config and adds every one of its prize
 * tables, multiplied by the item's count.
 */
#include "store/presentation/offer/OfferPopupBoxContainsUI.h"

#include <fmt/format.h>

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "boxes/application/BoxManager.h"
#include "boxes/presentation/BoxContainsInfoUI.h"
#include "platform/widgets/Text.h"
#include "store/presentation/offer/OfferPopupParts.h"

namespace Tessaly::Swishvale::Store {
namespace {
constexpr const char* OWNER = "OfferPopupBoxContainsUI";
}

void OfferPopupBoxContainsUI::OnShow() {
    // The loop below dereferences the data, so a panel shown without any gets an empty list and
    // writes "0" three times.
    if (!Data()) SetData(std::make_shared<OfferPopupBoxContainsUIData>());
    int cards = 0;
    int gold = 0;
    int gems = 0;
    const auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnShow");
    for (const auto& [id, count] : Data()->BoxIdList) {
        if (!OfferPopupParts::IsStoreBox(id)) continue;
        const Data::DefaultBoxConfigData* config =
            boxes != nullptr ? boxes->GetDefaultBoxConfigData(id) : nullptr;
        // An id without a config adds nothing, and the same holds for all ids when there is no box
        // manager.
        if (config == nullptr) continue;
        for (const Data::BoxPrizeDropRateConfigData& table : config->PrizeDropRateConfigList) {
            // Two boxes whose one table has 30 cards and at most 100 gold add 60 cards and 200
            // gold.
            cards += count * table.CardRewards.TotalCardsCount;
            gold += count * Lobby::BoxContainsInfoUI::MaxAmountOf(table, Lobby::BoxContainsInfoUI::GOLD_CODE);
            gems += count * Lobby::BoxContainsInfoUI::MaxAmountOf(table, Lobby::BoxContainsInfoUI::GEM_CODE);
        }
    }
    if (Platform::Text* text = _references.TxtCards) text->SetText(fmt::format("{0}", cards));
    if (Platform::Text* text = _references.TxtGold) text->SetText(fmt::format("{0}", gold));
    if (Platform::Text* text = _references.TxtGems) text->SetText(fmt::format("{0}", gems));
}

}  // namespace Tessaly::Swishvale::Store
