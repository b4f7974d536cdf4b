/*
 * Finds a view by walking down from a controller singleton and then gives it one order. A snap
 * request first chooses its road by the app state: through the lobby view's backdrop, or through
 * the match end's store controller. Nothing is kept between calls, so a request acts on the views
 * that exist at that moment, and a missing link on the way ends it silently.
 */
#include "store/presentation/StoreHelper.h"

#include "app/AppController.h"
#include "game/presentation/GameController.h"
#include "lobby/presentation/LobbyController.h"
#include "lobby/presentation/LobbyView.h"
#include "matchmaking/presentation/gameend/GameEndController.h"
#include "matchmaking/presentation/gameend/GameEndView.h"
#include "store/presentation/StoreController.h"
#include "store/presentation/StoreView.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Swishvale::Store {

void StoreHelper::StoreMenuSnapRequest(StoreProductType type) {
    const App::AppController* app = App::AppController::Instance();
    if (app == nullptr) return;
    switch (app->ActiveAppState()) {
        case App::AppState::Game:
            return StoreMenuSnapRequestedFromGameScene(type);
        case App::AppState::Lobby:
            return StoreMenuSnapRequestedFromLobbyScene(type);
        default:
            return;
    }
}

void StoreHelper::StoreMenuSnapRequestedFromLobbyScene(StoreProductType type) {
    const Lobby::LobbyController* lobby = Lobby::LobbyController::Instance();
    // A lobby controller that has no model yet is treated like no lobby at all, so its view is not
    // asked for.
    if (lobby == nullptr || !lobby->Model()) return;
    const Lobby::LobbyView* root = lobby->View();
    const Platform::SceneObject* backdrop = root != nullptr ? root->StoreBackgroundContainer() : nullptr;
    StoreView* store = backdrop != nullptr ? UI::ScreenPartRegistry::Placed<StoreView>(*backdrop) : nullptr;
    // Only the store that is open scrolls.
    if (store != nullptr && store->Visible()) store->SnapToScreenUI(type);
}

void StoreHelper::StoreMenuSnapRequestedFromGameScene(StoreProductType type) {
    const Game::GameController* game = Game::GameController::Instance();
    const Matchmaking::GameEndController* gameEnd = game != nullptr ? game->GameEnd() : nullptr;
    // A missing link turns the ones after it into nullptr, so the last test covers the whole
    // chain: without a game controller there is no match end, no store controller and no store.
    const StoreController* controller = gameEnd != nullptr ? gameEnd->StoreMenuController() : nullptr;
    StoreView* store = controller != nullptr ? controller->View() : nullptr;
    if (store != nullptr && store->Visible()) store->SnapToScreenUI(type);
}

void StoreHelper::HideLastChanceUI() {
    const Game::GameController* game = Game::GameController::Instance();
    const Matchmaking::GameEndController* gameEnd = game != nullptr ? game->GameEnd() : nullptr;
    // Visibility is not tested here, unlike for the store; the view is told to hide the offer
    // whenever it exists.
    if (Matchmaking::GameEndView* view = gameEnd != nullptr ? gameEnd->View() : nullptr)
        view->HideLastChanceUI();
}

}  // namespace Tessaly::Swishvale::Store
