#include "game/presentation/GameSceneInitializer.h"

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppStateManager.h"
#include "app/ServiceContainer.h"
#include "app/TransitionView.h"
#include "framework/audio/AudioHelper.h"
#include "framework/core/KMissing.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/presentation/GameController.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "services/infrastructure/AudioService.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"
#include "ui/views/CurrencyAnimationUI.h"

namespace Tessaly::Swishvale::Game {

namespace {
constexpr const char* OWNER = "GameSceneInitializer";
}

std::string GameSceneInitializer::CurrentCourtId() {
    App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    if (appState == nullptr || !appState->CurrentGameplayModeConfigData()) return "";
    return appState->CurrentGameplayModeConfigData()->CourtId;
}

void GameSceneInitializer::OnCreate() {
    if (GameManagerContainer* container = GameManagerContainer::Instance()) {
        container->Init();
        container->Launch();
    } else {
        Core::Missing(OWNER, "OnCreate", "GameManagerContainer");
    }
    CreateGameController();
    if (App::AppController* app = App::AppController::Instance())
        app->SetActiveAppState(App::AppState::Game);
    else
        Core::Missing(OWNER, "OnCreate", "AppController");
    Core::Missing(OWNER, "OnCreate", "GameAnimationController");
}

void GameSceneInitializer::CreateGameController() {
    // The screen's model names both users' characters.
    Core::Missing(OWNER, "CreateGameController", "CharacterManager, OpponentManager");
    Platform::Scene* scene = Object().GetScene();
    Platform::SceneObject* view = scene ? scene->CreateObject(GameController::VIEW_NAME)
                                        : Platform::SceneObject::Create(GameController::VIEW_NAME);
    GameController* controller = view->AddBehaviour<GameController>();
    controller->Init();
    _gameController = Platform::Weak<GameController>(controller);
}

void GameSceneInitializer::OnStart() {
    Show();
}

void GameSceneInitializer::OnShow() {
    if (UI::Views::CurrencyAnimationUI* layer = UI::Views::CurrencyAnimationUI::Instance())
        layer->SetCamera();
    else
        Core::Missing(OWNER, "OnShow", "CurrencyAnimationUI");

    if (GameController* controller = _gameController.Get()) controller->Show();

    if (App::AppSceneController* scenes = App::AppSceneController::Instance()) {
        scenes->OnAppSceneChanged.Remove(this, &GameSceneInitializer::OnAppSceneChanged);
        scenes->OnAppSceneChanged.Add(this, &GameSceneInitializer::OnAppSceneChanged);
    } else {
        Core::Missing(OWNER, "OnShow", "AppSceneController");
    }

    if (App::TransitionView* transition = App::TransitionView::Instance()) {
        if (transition->AllowEndTransition()) transition->EndTransition();
    }

    const std::string courtId = CurrentCourtId();
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    if (auto* resources = services ? services->Get<App::ServiceSlot::Resource>() : nullptr)
        Infrastructure::Services::ResourceServiceExtensions::ReleaseAllResourcePacksExcept(
            *resources, App::AppSceneName::Game, courtId);
    else
        Core::Missing(OWNER, "OnShow", "ResourceService");

    Core::Missing(OWNER, "OnShow", "EventsManager, LeaderboardManager");
    Core::Missing(OWNER, "OnShow", "TutorialManager");

    // The tables are first read when the first balls spawn, as the turn starts 5 s later.
    GameConfig::Init();
    if (auto* audio = services ? services->Get<App::ServiceSlot::Audio>() : nullptr) {
        audio->StopAllAudioClips();
        audio->PlayAudioClip(Tessaly::Services::Audio::AudioHelper::GetCourtMusic(courtId), true);
    } else {
        Core::Missing(OWNER, "OnShow", "AudioService");
    }
}

void GameSceneInitializer::OnAppSceneChanged(Core::KEventSender, const App::AppSceneChangedEventArgs&) {
    if (GameManagerContainer* container = GameManagerContainer::Instance()) container->DeInit();
    Core::Missing(OWNER, "OnAppSceneChanged", "GameAnimationController");
    Hide();
}

void GameSceneInitializer::OnHide() {
    if (GameController* controller = _gameController.Get()) controller->DeInit();
    if (App::AppSceneController* scenes = App::AppSceneController::Instance())
        scenes->OnAppSceneChanged.Remove(this, &GameSceneInitializer::OnAppSceneChanged);
}

}  // namespace Tessaly::Swishvale::Game
