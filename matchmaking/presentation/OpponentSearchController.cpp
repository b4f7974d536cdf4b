/*
 * Moves the lobby's matchmaking menu on to card selection for whichever search controller asks;
 * when App::Need yields no lobby manager, the request is dropped and not kept for later.
 */
#include "matchmaking/presentation/OpponentSearchController.h"

#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"

namespace Tessaly::Swishvale::Matchmaking {

void ChangeToCardSelection(const char* owner) {
    if (Application::Managers::LobbyManager* lobby =
            App::Need<Lobby::LobbyManagerSlot::Lobby>(owner, "OnMenuAnimationsFinished"))
        lobby->ChangeMatchmakingMenu(Lobby::MatchmakingMenu::CardSelection);
}

}  // namespace Tessaly::Swishvale::Matchmaking
