#include "game/presentation/GameController.h"

#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameStateManager.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {

void GameController::Init() {
    // The court's play field and the screen's inner views are built on their own.
    Core::Missing("GameController", "Init", "GameplayView");
}

void GameController::Show() {
    _isShown = true;
    Object().SetActive(true);
    GameManagerContainer* container = GameManagerContainer::Instance();
    if (GameStateManager* state = container ? container->State() : nullptr)
        state->StartRound();
    else
        Core::Missing("GameController", "Show", "GameStateManager");
}

void GameController::DeInit() {
    _isShown = false;
    Object().SetActive(false);
}

}  // namespace Tessaly::Swishvale::Game
