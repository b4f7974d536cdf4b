#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/launch/GameHarness.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/input/InputManager.h"
#include "game/presentation/GameController.h"
#include "game/presentation/GameModel.h"
#include "game/presentation/GameView.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/TimerService.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Game::Testing {

// A game manager whose module slots stay empty but the `Kept` ones, which hold their own
// modules: for tests of a few modules and their listeners.
template <GameModuleSlot... Kept>
std::unique_ptr<GameManager> GameManagerWithOnly() {
    auto game = std::make_unique<GameManager>();
    [&game]<std::size_t... I>(std::index_sequence<I...>) {
        auto leaveEmpty = [&game]<GameModuleSlot S>() {
            if constexpr (((S != Kept) && ...)) game->Set<S>(nullptr);
        };
        (leaveEmpty.template operator()<static_cast<GameModuleSlot>(I)>(), ...);
    }
    (std::make_index_sequence<GameManager::MODULE_COUNT>());
    return game;
}

// The match scene's container with its input manager, as the scene places them, made and
// launched: its managers and modules have begun and registered.
template <typename TContainer = GameManagerContainer>
TContainer* LaunchMatch() {
    Platform::SceneObject* object = Platform::SceneObject::Create("GameManagerContainer");
    auto* container = object->AddBehaviour<TContainer>();
    container->SetSceneReferences(object->AddBehaviour<InputManager>(), nullptr);
    container->Init();
    container->Launch();
    return container;
}

// A bare app manager container for the court tests, which place no init scene: the app-state
// manager in its scene slot, then every other manager made and built.
struct AppManagers {
    App::AppManagerContainer* Container = nullptr;
    App::AppStateManager* AppState = nullptr;
};
inline AppManagers PlaceAppManagers() {
    AppManagers placed;
    placed.Container =
        Platform::SceneObject::Create("AppManagerContainer")->AddBehaviour<App::AppManagerContainer>();
    placed.AppState =
        placed.Container->Object().CreateChild("AppStateManager")->AddBehaviour<App::AppStateManager>();
    placed.Container->SetSceneManagers(nullptr, placed.AppState);
    placed.Container->Init();
    return placed;
}

// The match screen as the scene's initializer makes it: "GameView" placed in the active scene
// and its controller made (which builds the inner screens); not shown yet.
inline std::unique_ptr<GameController> MakeMatchScreen() {
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    GameView* view = factory.PlaceView<GameView>(*Platform::Engine::Current().Scenes().ActiveScene());
    return factory.CreateController<GameController>(factory.CreateModel<GameModel>(), view);
}

// The init scene as the game places it, without a backend (see OfflineGameTest): the timer
// service (the match clock), the audio service with the game's sounds, the app managers made
// and built, and the config repositories loaded from the shipped defaults without title data.
// A fixture puts its own parts into the containers' slots with `parts`.
class MatchServicesFixture : public Swishvale::Testing::OfflineGameTest {
protected:
    explicit MatchServicesFixture(const std::function<void(Swishvale::Testing::GameHarness&)>& parts = {})
        : OfflineGameTest(parts) {
        harness.RemoveInitScreens();
    }
};

}  // namespace Tessaly::Swishvale::Game::Testing
