#pragma once

#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class AnimationPlayer;
}

namespace Tessaly::Swishvale::Events {

// On the court info panel: the entry animation's two moments ask the Blacktop manager to hide
// and to show the lobby's profile bar. Called by the clip's events, not from code.
class BlacktopCourtInfoAnimationController : public Platform::Behaviour {
public:
    static constexpr const char* HIDE_PROFILE_BAR_EVENT = "RequestHideProfileBarEvent";
    static constexpr const char* SHOW_PROFILE_BAR_EVENT = "RequestShowProfileBarEvent";

    // Registers the two clip events on `animator` for as long as this behaviour lives.
    void SetAnimator(Platform::AnimationPlayer* animator);

    void RequestHideProfileBarEvent();
    void RequestShowProfileBarEvent();
};

}  // namespace Tessaly::Swishvale::Events
