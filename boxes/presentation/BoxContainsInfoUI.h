#pragma once

#include <string>
#include <string_view>

#include "boxes/presentation/BoxContainsInfoUIData.h"
#include "framework/core/KBehaviour.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Lobby {

// "BoxContainsInfoUI": the small panel of what one prize table of a box holds at most (cards,
// gold, gems) and, when asked, the rare and epic card chances beside the box's rarity
// picture. The box popups and the match-end last-chance offer embed it (BuildBoxContainsInfoUI)
// and give it a new record at every show; refresh and hide change nothing.
class BoxContainsInfoUI : public Core::Behaviours::KBehaviour<BoxContainsInfoUIData> {
public:
    static constexpr const char* OBJECT_NAME = "BoxContainsInfoUI";
    static constexpr const char* GEM_CODE = "GM";
    static constexpr const char* GOLD_CODE = "GO";

    struct SceneReferences {
        Platform::SceneObject* CntRarity = nullptr;
        Platform::Image* ImgBoxContentRarityCommon = nullptr;
        Platform::Image* ImgBoxContentRarityRare = nullptr;
        Platform::Image* ImgBoxContentRarityEpic = nullptr;
        Platform::Text* TxtBoxContentCardAmount = nullptr;
        Platform::Text* TxtBoxContentGoldAmount = nullptr;
        Platform::Text* TxtBoxContentGemAmount = nullptr;
        Platform::Text* TxtBoxContentRarityAmount = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // The MaxAmount of the table's first currency line of that code; 0 when it has none.
    static int MaxAmountOf(const Data::BoxPrizeDropRateConfigData& table, std::string_view code);
    // What the table gives at most, counted as the popups' item count: gems + gold + cards.
    static int ItemCount(const Data::BoxPrizeDropRateConfigData& table);
    // "%30 Rare %5 Epic": a rare chance of 1 or more, then an epic chance above 0 (the first
    // drop rate of each rarity); empty when neither.
    static std::string ChanceLine(const Data::BoxPrizeDropRateConfigData& table);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}

private:
    void InitContent();

    Platform::Weak<Platform::SceneObject> _cntRarity;
    Platform::Weak<Platform::Image> _imgBoxContentRarityCommon;
    Platform::Weak<Platform::Image> _imgBoxContentRarityRare;
    Platform::Weak<Platform::Image> _imgBoxContentRarityEpic;
    Platform::Weak<Platform::Text> _txtBoxContentCardAmount;
    Platform::Weak<Platform::Text> _txtBoxContentGoldAmount;
    Platform::Weak<Platform::Text> _txtBoxContentGemAmount;
    Platform::Weak<Platform::Text> _txtBoxContentRarityAmount;
};

// The panel "BoxContainsInfoUI" (420 x 300 canvas units) as a child of `parent` at `position`:
// three rows of an icon and an amount (cards, gold, gems) and, under them, the rarity holder
// with its three pictures and the chance line. Built active and empty, its references set.
BoxContainsInfoUI* BuildBoxContainsInfoUI(Platform::SceneObject& parent, Platform::Vec2 position);

}  // namespace Tessaly::Swishvale::Lobby
