#pragma once

#include <string_view>

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class RectTransform;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Tutorial {

// The tutorial's hand that shows the player how to press, drag and let go. Each play
// operation shows the hand's object (the animator's) and plays one of its states.
class TutorialHandAnimationController : public Platform::Behaviour {
public:
    static constexpr std::string_view PRESS_STATE = "Press";
    static constexpr std::string_view IDLE_STATE = "Idle";
    static constexpr std::string_view RELEASE_STATE = "Release";
    static constexpr std::string_view LOOP_STATE = "Loop";

    void PlayHandPressAnimation();
    // The hand holds still while the aim moves; the target is not followed.
    void PlayHandDragAnimation(Platform::Vec2 targetPositionDifference);
    void PlayHandReleaseAnimation();
    void PlayHandLoopAnimation();
    void ShowHandAnimation();
    void HideHandAnimation();

    // --- scene references, set by the scene builder ---
    void SetSceneReferences(Platform::RectTransform* handContainer, Platform::AnimationPlayer* handAnimator,
                            UI::Views::AnimViewController* handAnimViewController);
    Platform::AnimationPlayer* HandAnimator() const { return _handAnimator.Get(); }

private:
    void Play(std::string_view state);

    Platform::Weak<Platform::RectTransform> _rtHandContainer;
    Platform::Weak<Platform::AnimationPlayer> _handAnimator;
    Platform::Weak<UI::Views::AnimViewController> _handAnimViewController;
};

}  // namespace Tessaly::Swishvale::Tutorial
