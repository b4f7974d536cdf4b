#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "store/presentation/box/StoreMenuBoxData.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class ScalableIconTextUIComponent;
}

namespace Tessaly::Swishvale::Store {

// The free-box card, first on the box screen: counting down to the end of the free box's
// period (re-read every second), then the open-now button with its jump. Open-now asks the
// box manager to renew the period, which opens the box; the waiting indicator shows until
// the screen passes the answer on (Refresh).
class StoreMenuProductPackFreeBoxUI final
    : public Core::Behaviours::KBehaviour<StoreMenuProductPackFreeBoxUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuProductPackFreeBoxUI"
    static constexpr const char* JUMPING_ANIMATION = "StoreFreeBoxJumpingAnimation";

    struct SceneReferences {
        Platform::SceneObject* GoTimeContainer = nullptr;
        Components::UI::ScalableIconTextUIComponent* TxtRemainingTime = nullptr;
        Platform::SceneObject* GoButtonContainer = nullptr;
        Tessaly::UI::Controls::KButton* BtnOpenNow = nullptr;
        Platform::SceneObject* GoWaitingResponse = nullptr;
        Platform::AnimationPlayer* Animator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // The countdown's text for `remainingSeconds`: rounded to the nearest second (ties to
    // the even one), "58s" below a minute and "1h 5m " from a minute on, in capitals with
    // each unit letter at 70 % after a blank ("58<size=70%> S</size>").
    static std::string RemainingTimeText(double remainingSeconds);

    // Counting down while the period's end is ahead; ready (open-now, jumping) from its end on.
    void RefreshState();
    void RefreshRemainingTime(double remainingSeconds);
    void PlayAnimationJumping();
    void OnBtnOpenNowClicked();

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

private:
    void SetWaiting(bool on);
    void RemoveListeners();

    Platform::Weak<Platform::SceneObject> _goTimeContainer;
    Platform::Weak<Components::UI::ScalableIconTextUIComponent> _txtRemainingTime;
    Platform::Weak<Platform::SceneObject> _goButtonContainer;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnOpenNow;
    Platform::Weak<Platform::SceneObject> _goWaitingResponse;
    Platform::Weak<Platform::AnimationPlayer> _animator;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Store
