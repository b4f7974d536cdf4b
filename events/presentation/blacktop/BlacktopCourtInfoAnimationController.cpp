/*
 * Turns two animation clip events into requests to the Blacktop manager: SetAnimator hooks each
 * event name to the method of that name, and the method looks the manager up on each call and
 * forwards to it when found.
 */
#include "events/presentation/blacktop/BlacktopCourtInfoAnimationController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "events/application/BlacktopManager.h"
#include "platform/animation/AnimationPlayer.h"

namespace Tessaly::Swishvale::Events {
namespace {

constexpr const char* OWNER = "BlacktopCourtInfoAnimationController";

}  // namespace

void BlacktopCourtInfoAnimationController::SetAnimator(Platform::AnimationPlayer* animator) {
    if (animator == nullptr) return;
    // The hooks hold a weak handle instead of a bare this, so an event that fires after the
    // behaviour is gone gets null from Get() and does nothing.
    const Platform::Weak<BlacktopCourtInfoAnimationController> self(this);
    animator->AddHook(this, HIDE_PROFILE_BAR_EVENT, [self] {
        if (BlacktopCourtInfoAnimationController* live = self.Get()) live->RequestHideProfileBarEvent();
    });
    animator->AddHook(this, SHOW_PROFILE_BAR_EVENT, [self] {
        if (BlacktopCourtInfoAnimationController* live = self.Get()) live->RequestShowProfileBarEvent();
    });
}

void BlacktopCourtInfoAnimationController::RequestHideProfileBarEvent() {
    if (auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "RequestHideProfileBarEvent"))
        blacktop->RequestHideProfileBarEvent();
}

void BlacktopCourtInfoAnimationController::RequestShowProfileBarEvent() {
    if (auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "RequestShowProfileBarEvent"))
        blacktop->RequestShowProfileBarEvent();
}

}  // namespace Tessaly::Swishvale::Events
