#pragma once

#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "game/presentation/cards/CardClickedEventArgs.h"
#include "game/presentation/cards/CardModel.h"
#include "game/presentation/cards/CardView.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class Transform;
}

namespace Tessaly::Swishvale::Game {

class CardController;

// A card's flight is over: the controller that flew.
struct CardUseAnimationFinishedEventArgs : Core::KEventArgs {
    CardController* Controller = nullptr;
};

// One card of a hand: turns the view's counted taps into a click with its user and card id,
// and fades out an Instant card (which has no tile to fly to) once its click animation is over.
class CardController : public Tessaly::Mvc::KController<CardModel, CardView> {
public:
    static constexpr float INSTANT_FADE_DURATION = 0.5f;

    Core::KEventHandler<CardClickedEventArgs> OnCardClickedEvent;
    Core::KEventHandler<CardUseAnimationFinishedEventArgs> OnCardUseAnimationFinishedEvent;

    // Local rotation zero, local scale one, local position zero: the card sits on its anchor.
    void ResetTransform();
    void PlayCardUseAnimation(Platform::Vec3 firstTarget, Platform::Transform* landing);
    bool IsDeInitialized() const { return _deInitialized; }

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnDeInit() override { _deInitialized = true; }

private:
    void OnCardClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnCardClickAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnCardUseAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);

    bool _deInitialized = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
