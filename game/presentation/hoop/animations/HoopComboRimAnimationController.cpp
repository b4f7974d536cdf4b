/*
 * Shows the combo rim with its sound and waits for the rim's view to report that its clip has
 * ended. That report leads through Stop to OnStop, so the rim is hidden by the same path whether
 * the clip runs out or the hoop stops the effect.
 */
#include "game/presentation/hoop/animations/HoopComboRimAnimationController.h"

#include "app/Feedback.h"
#include "game/presentation/hoop/HoopController.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Game {
namespace {

constexpr const char* OWNER = "HoopComboRimAnimationController";

}  // namespace

void HoopComboRimAnimationController::SetSceneReferences(UI::Views::AnimViewController* animViewController) {
    _animViewController = animViewController;
}

void HoopComboRimAnimationController::OnPlay() {
    if (UI::Views::AnimViewController* view = _animViewController.Get()) {
        // A later basket of the streak plays again: one subscription, not one per basket.
        _subscriptions.Clear();
        _subscriptions.Add(view->AnimationFinishedEvent, this,
                           &HoopComboRimAnimationController::OnAnimationFinished);
    }
    App::Feedback::PlayClip(OWNER, COMBO_BASKET_CLIP);
    if (HoopController* hoop = GetHoopController()) hoop->SetComboRimVisibility(true);
}

void HoopComboRimAnimationController::OnStop() {
    // A stop from outside leaves the subscription in place until the next play or OnDestroy; an
    // end reported meanwhile only hides the rim again.
    if (HoopController* hoop = GetHoopController()) hoop->SetComboRimVisibility(false);
}

void HoopComboRimAnimationController::OnAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    // The next OnPlay subscribes anew, so dropping the subscription here loses nothing.
    RemoveEvents();
    Stop();
}

void HoopComboRimAnimationController::RemoveEvents() {
    _subscriptions.Clear();
}

void HoopComboRimAnimationController::OnDestroy() {
    RemoveEvents();
}

}  // namespace Tessaly::Swishvale::Game
