/*
 * Fills the box contents panel from its data record each time it is shown. OnShow makes sure a
 * record exists, then InitContent resets the rarity pictures, picks one by rarity and writes the
 * amounts and the chance line. The static helpers work out those numbers from the prize table
 * alone, so they can be used without a panel. The widgets are held weakly, and one that is not
 * there is passed over.
 */
#include "boxes/presentation/BoxContainsInfoUI.h"

#include <fmt/format.h>

#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

void SetShown(const Platform::Weak<Platform::SceneObject>& object, bool shown) {
    if (Platform::SceneObject* o = object.Get()) o->SetActive(shown);
}
// Switches the object that carries the image, so everything on that object goes with it.
void SetShown(const Platform::Weak<Platform::Image>& image, bool shown) {
    if (Platform::Image* i = image.Get()) i->Object().SetActive(shown);
}
void SetText(const Platform::Weak<Platform::Text>& text, std::string value) {
    if (Platform::Text* t = text.Get()) t->SetText(std::move(value));
}

// The first drop rate of that card rarity; 0 without one.
int PercentageOf(const Data::BoxPrizeDropRateConfigData& table, Common::CardRarity rarity) {
    for (const Data::BoxPrizeCardsDropRateConfigData& rate : table.CardRewards.DropRates)
        if (rate.Rarity == rarity) return rate.Percentage;
    return 0;
}

}  // namespace

// Has to run before the first show; until then the setters find no widgets and the panel keeps its
// built look.
void BoxContainsInfoUI::SetSceneReferences(const SceneReferences& r) {
    _cntRarity = r.CntRarity;
    _imgBoxContentRarityCommon = r.ImgBoxContentRarityCommon;
    _imgBoxContentRarityRare = r.ImgBoxContentRarityRare;
    _imgBoxContentRarityEpic = r.ImgBoxContentRarityEpic;
    _txtBoxContentCardAmount = r.TxtBoxContentCardAmount;
    _txtBoxContentGoldAmount = r.TxtBoxContentGoldAmount;
    _txtBoxContentGemAmount = r.TxtBoxContentGemAmount;
    _txtBoxContentRarityAmount = r.TxtBoxContentRarityAmount;
}

int BoxContainsInfoUI::MaxAmountOf(const Data::BoxPrizeDropRateConfigData& table, std::string_view code) {
    // The first matching line wins and lines are not added up: two GOLD_CODE lines of 100 and 50
    // give 100.
    for (const Data::BoxPrizeCurrencyConfigData& line : table.CurrencyRewards)
        if (line.VCType == code) return line.MaxAmount;
    return 0;
}

int BoxContainsInfoUI::ItemCount(const Data::BoxPrizeDropRateConfigData& table) {
    // For example, at most 5 gems, 200 gold and 10 cards count as 215.
    return MaxAmountOf(table, GEM_CODE) + MaxAmountOf(table, GOLD_CODE) + table.CardRewards.TotalCardsCount;
}

std::string BoxContainsInfoUI::ChanceLine(const Data::BoxPrizeDropRateConfigData& table) {
    std::string line;
    const int rare = PercentageOf(table, Common::CardRarity::Rare);
    const int epic = PercentageOf(table, Common::CardRarity::Epic);
    // The percent sign is plain text to fmt and stands before the number. The space at the end
    // parts the two halves: 30 and 5 give "%30 Rare %5 Epic", while 0 and 5 give "%5 Epic".
    if (rare >= 1) line += fmt::format("%{0} Rare ", rare);
    if (epic > 0) line += fmt::format("%{0} Epic", epic);
    return line;
}

void BoxContainsInfoUI::OnShow() {
    // InitContent dereferences the record without a check, so a default one is put in when the
    // caller gave none.
    if (!Data()) SetData(std::make_shared<BoxContainsInfoUIData>());
    InitContent();
}

void BoxContainsInfoUI::InitContent() {
    const BoxContainsInfoUIData& data = *Data();
    SetShown(_imgBoxContentRarityCommon, false);
    SetShown(_imgBoxContentRarityRare, false);
    SetShown(_imgBoxContentRarityEpic, false);
    // An earlier show may have hidden the holder, so it is switched on first. The later steps only
    // hide it, so none of them can undo another's decision.
    SetShown(_cntRarity, true);
    switch (data.BoxRarity) {
        case Common::BoxRarity::Common:
            SetShown(_imgBoxContentRarityCommon, true);
            break;
        case Common::BoxRarity::Rare:
            SetShown(_imgBoxContentRarityRare, true);
            break;
        case Common::BoxRarity::Epic:
        // Legendary has no picture of its own and shares the epic one; Special shows none.
        case Common::BoxRarity::Legendary:
            SetShown(_imgBoxContentRarityEpic, true);
            break;
        case Common::BoxRarity::Special:
            break;
    }
    if (data.BoxType == Data::BoxType::Tutorial) SetShown(_cntRarity, false);

    const Data::BoxPrizeDropRateConfigData& table = data.PrizeDropRateConfigData;
    SetText(_txtBoxContentCardAmount, fmt::format("{0}", table.CardRewards.TotalCardsCount));
    SetText(_txtBoxContentGoldAmount, fmt::format("{0}", MaxAmountOf(table, GOLD_CODE)));
    SetText(_txtBoxContentGemAmount, fmt::format("{0}", MaxAmountOf(table, GEM_CODE)));
    const std::string chances = ChanceLine(table);
    SetText(_txtBoxContentRarityAmount, chances);
    // The holder stays only when there is a chance to show and the caller asked for it. Hiding it
    // also hides the picture chosen above.
    if (chances.empty() || !data.ShowRarityInfo) SetShown(_cntRarity, false);
}

}  // namespace Tessaly::Swishvale::Lobby
