#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class CanvasGroup;
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
class ScalableIconTextUIComponent;
}  // namespace Tessaly::Swishvale::Components::UI
namespace Tessaly::Swishvale::Data {
struct DailyRewardsDayRewardData;
}

namespace Tessaly::Swishvale::FreeTV {

// The day a calendar tile shows: the very record of the calendar's list, not a copy.
struct DailyRewardsItemMediumUIData : Core::Behaviours::KBehaviourData {
    Data::DailyRewardsDayRewardData* DailyRewardsDayRewardData = nullptr;
};
struct DailyRewardsItemSmallUIData : Core::Behaviours::KBehaviourData {
    Data::DailyRewardsDayRewardData* DailyRewardsDayRewardData = nullptr;
};

// One day of the daily rewards calendar: "DAY " and the day's id, the reward (coins or gems
// with their amount, a box or a character card pack with its label) and its picture; a
// locked day is faded to 0.6, the claimable one plays "DailyRewardsClaimableAnimation", a
// claimed one shows its overlay and sets "IsRewardClaimed". Styled once, on show.
template <typename TData>
class DailyRewardsItemUI : public Core::Behaviours::KBehaviour<TData> {
public:
    static constexpr const char* CLAIMABLE_ANIMATION = "DailyRewardsClaimableAnimation";
    static constexpr const char* IS_REWARD_CLAIMED = "IsRewardClaimed";
    static constexpr float LOCKED_ALPHA = 0.6f;

    struct SceneReferences {
        Components::UI::BorderedTextUIComponent* TxtDay = nullptr;
        Components::UI::BorderedTextUIComponent* TxtReward = nullptr;
        Components::UI::ScalableIconTextUIComponent* IconTxtReward = nullptr;
        Platform::Image* ImgReward = nullptr;
        // Always shows the reward's picture too.
        Platform::Image* ImgRewardMask = nullptr;
        Platform::SceneObject* ClaimedOverlay = nullptr;
        Platform::CanvasGroup* ContentGroup = nullptr;
        Platform::AnimationPlayer* Animator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void Init() {
        InitContent();
        RefreshState();
    }

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override { RefreshState(); }
    void OnHide() override {}

    void InitContent();
    virtual void RefreshState();
    Data::DailyRewardsDayRewardData* Day() const;

    SceneReferences _references;
};

// A big-reward day's tile.
class DailyRewardsItemMediumUI : public DailyRewardsItemUI<DailyRewardsItemMediumUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DailyRewardsItemMediumUI"
};

// An ordinary day's tile; its header and frame take the claimable colour on the claimable day.
class DailyRewardsItemSmallUI : public DailyRewardsItemUI<DailyRewardsItemSmallUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DailyRewardsItemSmallUI"
    static constexpr const char* NORMAL_COLOR = "#B400FF";
    static constexpr const char* CLAIMABLE_COLOR = "#73FF00";

    void SetColorReferences(Platform::Image* header, Platform::Image* frame) {
        _imgHeaderBackground = header;
        _imgFrame = frame;
    }
    void SetColors(std::string normalColorHex, std::string claimableColorHex) {
        _normalColorHex = std::move(normalColorHex);
        _claimableColorHex = std::move(claimableColorHex);
    }

protected:
    void RefreshState() override;

private:
    void SetHeaderColor(const std::string& hex);

    Platform::Image* _imgHeaderBackground = nullptr;
    Platform::Image* _imgFrame = nullptr;
    std::string _normalColorHex = NORMAL_COLOR;
    std::string _claimableColorHex = CLAIMABLE_COLOR;
};

extern template class DailyRewardsItemUI<DailyRewardsItemMediumUIData>;
extern template class DailyRewardsItemUI<DailyRewardsItemSmallUIData>;

}  // namespace Tessaly::Swishvale::FreeTV
