#pragma once

#include <array>

#include "events/presentation/leaderboard/LeaderboardPopupData.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KViewTemplate.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class ScalableIconTextUIComponent;
}

namespace Tessaly::Swishvale::Events {

// One item of the rewards table: the gem reward with, for a place, its medal ("Gold" unless
// the row covers exactly place 2, "Silver", or exactly 3, "Bronze"), for a range "#{Min}-{Max}".
class LeaderBoardRewardsTablePopup_RankItem
    : public Tessaly::Core::Behaviours::KBehaviour<LeaderboardRewardsTablePopup_RankItemData> {
public:
    struct SceneReferences {
        Platform::Text* TxtRank = nullptr;
        Components::UI::ScalableIconTextUIComponent* IconTxtGemReward = nullptr;
        Platform::Image* ImgHeaderStat = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The medal's tier of a place row.
    static const char* Tier(const Data::LeaderboardRewardData& row);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void InitTexts();
    void InitImages();

    SceneReferences _references;
};

// "LeaderboardRewardsTablePopup": the rewards of places 1 to 3 and of the next three ranges
// of a leaderboard's reward table; the ranges' box only when the table has more than three
// rows, and no item for a row the table lacks.
class LeaderboardRewardsTablePopup : public Tessaly::UI::KPopup<LeaderboardRewardsTablePopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "LeaderboardRewardsTablePopup"
    static constexpr const char* POPUP_NAME = "LeaderboardRewardsTablePopup";
    static constexpr const char* BTN_HIDE = "BtnHide";
    static constexpr int ITEM_COUNT = 6;

    struct SceneReferences {
        // Places 1 to 3, then the three ranges.
        std::array<LeaderBoardRewardsTablePopup_RankItem*, ITEM_COUNT> Items{};
        Platform::SceneObject* GoOtherRanksContainer = nullptr;
        UI::Controls::KButton* BtnHide = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void Init() { InitItems(); }
    void InitItems();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Events
