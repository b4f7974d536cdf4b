/*
 * Connects one tile's model and view to the card module's elapsed-time event. Each update is
 * filtered by user, card and duration type, then turned into remaining time for the view.
 */
#include "game/presentation/cards/ActiveCardController.h"

#include "common/CardConfigData.h"
#include "game/application/modules/CardModule.h"
#include "game/presentation/gameplay/GameplayLookups.h"

namespace Tessaly::Swishvale::Game {

void ActiveCardController::RefreshCanvasGroup(float alpha) {
    if (ActiveCardView* view = View()) view->RefreshCanvasGroup(alpha);
}

void ActiveCardController::RefreshTime(float elapsed) {
    if (!_model) return;
    // The view gets the time left: a total of 8 with 3 elapsed shows 5. The result is not clamped
    // here.
    if (ActiveCardView* view = View()) view->RefreshTime(_model->TotalDurationValue - elapsed);
}

// Matches on user and card id only, so two tiles for the same user and card both match.
bool ActiveCardController::Is(Common::UserType user, Common::CardId cardId) const {
    return _model && _model->CardConfigData != nullptr && _model->UserType == user &&
           _model->CardConfigData->Id == cardId;
}

bool ActiveCardController::AllowRefreshTime(Common::UserType user, Common::CardId cardId) const {
    // Is comes first because it also proves that the model and its config are not null.
    return Is(user, cardId) && _model->CardConfigData->DurationType == Data::CardDurationType::DurationBased;
}

void ActiveCardController::OnAddEvents() {
    if (CardModule* cards = GameManagerContainer::FindModule<GameModuleSlot::Card>())
        _subscriptions.Add(cards->OnCardTotalElapsedTimeUpdatedEvent, this,
                           &ActiveCardController::OnCardTotalElapsedTimeUpdated);
}

void ActiveCardController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void ActiveCardController::OnCardTotalElapsedTimeUpdated(Core::KEventSender,
                                                         const TotalElapsedTimeUpdatedEventArgs& e) {
    // The event carries updates for other cards too, so each tile has to pick out its own.
    if (e.CardConfigData == nullptr || !AllowRefreshTime(e.UserType, e.CardConfigData->Id)) return;
    RefreshTime(e.TotalElapsedTime);
}

}  // namespace Tessaly::Swishvale::Game
