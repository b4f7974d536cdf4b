/*
 * Writes one box's title from its data, on show and again on refresh, and skips the widgets that
 * are not set.
 */
#include "store/presentation/offer/OfferPopupBoxTitleInfoUI.h"

#include <fmt/format.h>

#include <memory>

#include "boxes/presentation/BoxTexts.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Tessaly::Swishvale::Store {

void OfferPopupBoxTitleInfoUI::InitContent() {
    // Without data the title falls back to a default record: no name, common rarity and an amount
    // of 0, which hides the amount.
    if (!Data()) SetData(std::make_shared<OfferPopupBoxTitleInfoUIData>());
    const OfferPopupBoxTitleInfoUIData& data = *Data();
    const std::string hex = Utilities::KRarityColor::GetBoxRarityHex(data.Rarity, false);
    if (Platform::Text* name = _references.TxtBoxName)
        name->SetText(Lobby::BoxTexts::BoxNameText(hex, data.Name));
    if (Platform::Text* rarity = _references.TxtBoxRarity)
        rarity->SetText(Lobby::BoxTexts::BoxRarityText(hex, std::string(Platform::EnumName(data.Rarity))));
    if (Platform::Image* frame = _references.ImgFrame)
        frame->SetColor(Utilities::KRarityColor::GetBoxRarityColor(data.Rarity, false));
    // The text is written even when it is hidden, and the visibility is set both ways each time: 1
    // writes "x1" and hides it, 3 writes "x3" and shows it.
    if (Platform::Text* amount = _references.TxtAmount) {
        amount->SetText(fmt::format("x{0}", data.Amount));
        amount->Object().SetActive(data.Amount > 1);
    }
}

}  // namespace Tessaly::Swishvale::Store
