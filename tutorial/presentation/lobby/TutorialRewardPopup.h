#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/KEventHandler.h"
#include "framework/core/KViewTemplate.h"
#include "lobby/application/RewardManager.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "tutorial/application/TutorialRewardPopupData.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::Services::Timer {
class KTimer;
}
namespace Tessaly::Swishvale::Components::UI {
class ScalableIconTextUIComponent;
}
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Application::Managers {
class TutorialManager;
}

namespace Tessaly::Swishvale::Tutorial {

// "TutorialRewardPopup": the tutorial scene's reward (the configured coins and gems) with a
// claim button, opened by the tutorial manager on the first lobby after the scene. A claim,
// or 15 s without one, asks the tutorial manager for the grant; the popup closes only when
// the manager says the reward was given. A failure of its own grant puts the claim back with
// a fresh 15 s; a failure of somebody else's grant is none of its business.
class TutorialRewardPopup : public Tessaly::UI::KPopup<Data::TutorialRewardPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "TutorialRewardPopup"

    static constexpr const char* POPUP_NAME = "TutorialRewardPopup";
    // The automatic claim's timer, shared through the timer service.
    static constexpr const char* TIMER_ID = "TutorialRewardPopup";

    // Raised (sender the popup) on the player's claim only, not on the automatic claim: the
    // lobby's coin and gem flight listens.
    Core::KEventHandler<> OnClaimButtonClickedEvent;

    struct SceneReferences {
        Components::UI::ScalableIconTextUIComponent* GoldText = nullptr;
        Components::UI::ScalableIconTextUIComponent* GemText = nullptr;
        Tessaly::UI::Controls::KButton* BtnClaim = nullptr;
        Platform::SceneObject* GoWaitingResponse = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // The waiting overlay hidden and both amounts filled, without timer or subscriptions.
    void Init();

    // The gold and gem displays: where the flying coins and gems start.
    Platform::SceneObject* GoldContainer() const;
    Platform::SceneObject* GemContainer() const;
    Tessaly::UI::Controls::KButton* ClaimButton() const { return _btnClaim.Get(); }
    Platform::SceneObject* WaitingResponse() const { return _goWaitingResponse.Get(); }
    // --- read by tests ---
    const std::shared_ptr<Services::Timer::KTimer>& Timer() const { return _timer; }

    // The claim button's handler.
    void OnClaimButtonClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void CreateTimer();
    void StartTimer();
    // Stops the timer without its stop event.
    void EndTimer();
    void InitGoldReward();
    void InitGemReward();
    void RequestTutorialScenePartRewards();
    void SetWaitingResponse(bool active);
    // Back to waiting for the player: overlay off, a fresh automatic-claim delay.
    void OnOwnGrantFailed();

    void OnTimerStop(Services::Timer::KTimer& timer, float elapsed);
    void OnTutorialBoxInitialRewardsGiven(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnGrantVirtualCurrencyRequestFailed(
        Core::KEventSender sender, const Application::Managers::GrantVirtualCurrencyRequestEventArgs& e);

    Platform::Weak<Components::UI::ScalableIconTextUIComponent> _goldTextUICompononent;
    Platform::Weak<Components::UI::ScalableIconTextUIComponent> _gemTextUICompononent;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnClaim;
    Platform::Weak<Platform::SceneObject> _goWaitingResponse;
    // Made on the first show and kept for later ones.
    std::shared_ptr<Services::Timer::KTimer> _timer;
    // The ticket of the grant this popup asked for; a failure with another ticket is ignored.
    std::optional<int> _requestTicket;
    // Failures raised while the request call runs, before its ticket is known.
    bool _requesting = false;
    std::vector<int> _failedDuringRequest;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
