#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Data {
struct FreeTVGemRewardData;
struct FreeTVGoldRewardData;
}  // namespace Tessaly::Swishvale::Data
namespace Tessaly::Swishvale::Application::Managers {
struct GiveFreeTVCurrencyRewardSuccessEventArgs;
struct GiveFreeTVRewardFailEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::FreeTV {

// The gold screen's data: the Free TV manager's gold ladder, filled by the tab.
struct FreeTvScreenGoldUIData : Core::Behaviours::KBehaviourData {
    Data::FreeTVGoldRewardData* RewardData = nullptr;
};
// The gem screen reads its ladder from the repository.
struct FreeTvScreenGemUIData : Core::Behaviours::KBehaviourData {};

// A Free TV currency screen: the first step's amount and a watch button while the cycle's
// allowance lasts, else the countdown to the cycle's end. A watched advert asks the manager
// for the amount of the ladder's current step; after each grant the next step is offered in
// "FreeTVRewardPopup" while the allowance allows it, else the ladder starts again. The
// loading overlay covers the tab from the advert's request to its outcome. `TKind` is
// GoldScreenKind or GemScreenKind.
template <typename TKind>
class FreeTvScreenCurrencyUI : public Core::Behaviours::KBehaviour<typename TKind::Data> {
public:
    static constexpr const char* LIGHTSWEEP_ANIMATION = "StoreOffersLightsweepAnimation";

    using BorderedText = Components::UI::BorderedTextUIComponent;
    struct SceneReferences {
        UI::Controls::KButton* BtnWatchVideo = nullptr;
        Platform::SceneObject* GoButtonContainer = nullptr;
        Platform::SceneObject* GoTimeContainer = nullptr;
        BorderedText* TxtRemainingTime = nullptr;
        BorderedText* TxtAmount = nullptr;
        // Gold only.
        Platform::AnimationPlayer* LightsweepAnimator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // "45<size=70%> S</size>" for 45 s, "1<size=70%> M</size> " for 90 s.
    static std::string RemainingTimeText(double remainingSeconds);

    int RewardIndex() const { return _rewardIndex; }
    bool IsInActiveCooldown() const { return _isInActiveCooldown; }

    void InitContent();
    void RefreshState();
    void SetActiveCooldownState();
    void OnWatchAdBtnClicked();
    void ShowAd();
    void OnShowAdCallback(int rewardOrder);
    void OnPopupHide(bool reset);

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

private:
    typename TKind::Reward* RewardData() const { return _rewardData; }
    void LoadRewardData();
    double RemainingSeconds() const;
    void RefreshRemainingTime(double remainingSeconds);
    void SendClicked(const std::string& leverage) const;
    void SendClaimed(int earned, const std::string& leverage) const;
    void OnGiveFreeTVCurrencyRewardSuccess(
        Core::KEventSender sender, const Application::Managers::GiveFreeTVCurrencyRewardSuccessEventArgs& e);
    void OnGiveFreeTVRewardFail(Core::KEventSender sender,
                                const Application::Managers::GiveFreeTVRewardFailEventArgs& e);
    void StartLightsweep();

    SceneReferences _references;
    typename TKind::Reward* _rewardData = nullptr;
    int _rewardIndex = 0;
    bool _isInActiveCooldown = false;
    Platform::RoutineHandle _lightsweep;
    Platform::Subscriptions _subscriptions;
};

struct GoldScreenKind {
    using Data = FreeTvScreenGoldUIData;
    using Reward = Tessaly::Swishvale::Data::FreeTVGoldRewardData;
    static constexpr const char* OWNER = "FreeTvScreenGoldUI";
};
struct GemScreenKind {
    using Data = FreeTvScreenGemUIData;
    using Reward = Tessaly::Swishvale::Data::FreeTVGemRewardData;
    static constexpr const char* OWNER = "FreeTvScreenGemUI";
};

extern template class FreeTvScreenCurrencyUI<GoldScreenKind>;
extern template class FreeTvScreenCurrencyUI<GemScreenKind>;

// The tab's gold screen.
class FreeTvScreenGoldUI : public FreeTvScreenCurrencyUI<GoldScreenKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "FreeTvScreenGoldUI"
};
// The gem screen: built, placed on no tab.
class FreeTvScreenGemUI : public FreeTvScreenCurrencyUI<GemScreenKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "FreeTvScreenGemUI"
};

}  // namespace Tessaly::Swishvale::FreeTV
