/*
 * Relays the card view's events outward with the data listeners need, and ends the life of an
 * Instant card. Taps leave as a user and card id, a finished flight leaves with this controller
 * attached. The end of the click animation stays inside and, for an Instant card, starts the fade
 * that leads to DeInit.
 */
#include "game/presentation/cards/CardController.h"

#include "common/CardConfigData.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Tessaly::Swishvale::Game {

void CardController::ResetTransform() {
    CardView* view = View();
    if (view == nullptr) return;
    Platform::Transform& transform = view->Object().GetTransform();
    transform.SetLocalRotation(0.0f);
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void CardController::PlayCardUseAnimation(Platform::Vec3 firstTarget, Platform::Transform* landing) {
    if (CardView* view = View()) view->PlayCardUseAnimation(firstTarget, landing);
}

// Subscribes to the view's three events; OnRemoveEvents drops them together through the shared
// subscription list.
void CardController::OnAddEvents() {
    if (CardView* view = View()) {
        _subscriptions.Add(view->OnCardClickedEvent, this, &CardController::OnCardClicked);
        _subscriptions.Add(view->OnCardClickAnimationFinishedEvent, this,
                           &CardController::OnCardClickAnimationFinished);
        _subscriptions.Add(view->OnCardUseAnimationFinishedEvent, this,
                           &CardController::OnCardUseAnimationFinished);
    }
}

void CardController::OnRemoveEvents() {
    _subscriptions.Clear();
}

// A tap without a model or a catalogue record is dropped, as there would be no card id to report.
void CardController::OnCardClicked(Core::KEventSender, const Core::KEventArgs&) {
    if (!_model || _model->CardConfigData == nullptr) return;
    CardClickedEventArgs args;
    args.UserType = _model->UserType;
    args.CardId = _model->CardConfigData->Id;
    OnCardClickedEvent.Raise(this, args);
}

// For a card of any other duration type the end of the click animation changes nothing here.
void CardController::OnCardClickAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    if (!_model || _model->CardConfigData == nullptr ||
        _model->CardConfigData->DurationType != Data::CardDurationType::Instant)
        return;
    CardView* view = View();
    if (view == nullptr) return;
    // Nothing to fly to: the card fades where it lies and goes back to the pool.
    Platform::Weak<CardView> target(view);
    // The tween's callbacks can run after the view or the controller is gone, so both are held
    // weakly and looked up at each call.
    Platform::Weak<CardController> self(this);
    // Starts from the current alpha rather than from one, so a card that is already partly faded
    // does not flash back.
    Platform::TweenPtr fade = Platform::Tweens::FromTo(Platform::WeakAny(view), view->Alpha(), 0.0f,
                                                       INSTANT_FADE_DURATION, [target](float alpha) {
                                                           if (CardView* live = target.Get())
                                                               live->SetAlpha(alpha);
                                                       });
    fade->OnComplete([self] {
        // The card may have been de-initialised by someone else during the half second of the
        // fade; the check keeps DeInit from running twice.
        if (CardController* live = self.Get(); live != nullptr && !live->IsDeInitialized()) live->DeInit();
    });
}

void CardController::OnCardUseAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    CardUseAnimationFinishedEventArgs args;
    args.Controller = this;
    OnCardUseAnimationFinishedEvent.Raise(this, args);
}

}  // namespace Tessaly::Swishvale::Game
