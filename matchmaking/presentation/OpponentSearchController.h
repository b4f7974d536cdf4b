#pragma once

#include "framework/core/KController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Matchmaking {

// Asks the lobby manager for the card-selection step; `owner` names the caller in the skip
// line when there is no lobby manager.
void ChangeToCardSelection(const char* owner);

// What both search controllers do: while shown they listen for the view's hand-over and turn
// it into the lobby's move to the card-selection step. `owner` names the concrete controller
// in the lines it logs.
template <typename TModel, typename TView>
class OpponentSearchController : public Tessaly::Mvc::KController<TModel, TView> {
protected:
    explicit OpponentSearchController(const char* owner) : _owner(owner) {}

    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {
        if (TView* view = this->View())
            _subscriptions.Add(view->OnMenuAnimationsFinishedEvent, this,
                               &OpponentSearchController::OnMenuAnimationsFinished);
    }
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    void OnMenuAnimationsFinished(Core::KEventSender, const Core::KEventArgs&) {
        ChangeToCardSelection(_owner);
    }

    const char* _owner;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
