#include "matchmaking/presentation/OpponentSearchController.h"

#include "framework/core/KMissing.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"

namespace Tessaly::Swishvale::Matchmaking {

void ChangeToCardSelection(const char* owner) {
    Lobby::LobbyManagerContainer* container = Lobby::LobbyManagerContainer::Instance();
    if (Application::Managers::LobbyManager* lobby = container != nullptr ? container->Lobby() : nullptr)
        lobby->ChangeMatchmakingMenu(Lobby::MatchmakingMenu::CardSelection);
    else
        Core::Missing(owner, "OnMenuAnimationsFinished", "LobbyManager");
}

}  // namespace Tessaly::Swishvale::Matchmaking
