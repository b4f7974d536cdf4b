#include "game/presentation/GameController.h"

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameStateManager.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {

void GameController::Init() {
    // The court's play field, under this object; the screen's inner views and the play
    // field's controller (its balls and baskets) are built on their own.
    App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    if (appState == nullptr || !appState->CurrentGameplayModeConfigData()) {
        Core::Missing("GameController", "Init", "GameplayModeConfigData");
        return;
    }
    const std::string courtId = appState->CurrentGameplayModeConfigData()->CourtId;
    const std::string name = GameplayViewTemplate::Name(courtId);
    if (!Platform::ObjectTemplates::Has(name)) GameplayViewTemplate::Register();
    // Named as its template, so its paths are the court's own.
    if (Platform::SceneObject* field = Platform::ObjectTemplates::Instantiate(name, &Object()))
        field->SetName(name);
    else
        Platform::Log::Error("[GameController] - Init: no play field for court {0}", courtId);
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
