#pragma once

#include "framework/core/KController.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Matchmaking {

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
        Lobby::LobbyManagerContainer* container = Lobby::LobbyManagerContainer::Instance();
        if (Application::Managers::LobbyManager* lobby = container != nullptr ? container->Lobby() : nullptr)
            lobby->ChangeMatchmakingMenu(Lobby::MatchmakingMenu::CardSelection);
        else
            Core::Missing(_owner, "OnMenuAnimationsFinished", "LobbyManager");
    }

    const char* _owner;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
