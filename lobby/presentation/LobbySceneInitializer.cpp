/*
 * Drives the lobby root through its life in step with the scene. OnCreate readies the managers and
 * builds the root, OnStart sets the music and app state and then calls Show, and OnShow brings the
 * root up and subscribes to scene changes. That subscription leads to OnAppSceneChanged, which
 * calls Hide so that OnHide can end the root. The root pointer stays null if its view could not be
 * placed, so code that uses it tests it first.
 */
#include "lobby/presentation/LobbySceneInitializer.h"

#include "app/AppController.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "app/TransitionView.h"
#include "framework/core/KMissing.h"
#include "ui/mvc/MvcFactory.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/presentation/LobbyController.h"
#include "lobby/presentation/LobbyModel.h"
#include "lobby/presentation/LobbyStartUpSteps.h"
#include "lobby/presentation/LobbyView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "services/infrastructure/AudioService.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"
#include "ui/views/CurrencyAnimationUI.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

constexpr const char* OWNER = "LobbySceneInitializer";
// The court id that keeps no court's assets.
constexpr const char* NO_COURT = "-1";

}  // namespace

LobbySceneInitializer::LobbySceneInitializer() = default;
LobbySceneInitializer::~LobbySceneInitializer() = default;

void LobbySceneInitializer::OnCreate() {
    if (LobbyManagerContainer* container = LobbyManagerContainer::Instance()) {
        // Init comes before Launch, and both run before the root is built, so the managers are up
        // before the root exists.
        container->Init();
        container->Launch();
    } else {
        Core::Missing(OWNER, "OnCreate", "LobbyManagerContainer");
    }
    CreateLobbyController();
}

void LobbySceneInitializer::CreateLobbyController() {
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<LobbyModel>();
    Platform::Scene* scene = Object().GetScene();
    LobbyView* view = scene != nullptr ? factory.PlaceView<LobbyView>(*scene) : nullptr;
    // Without a scene or a placed view no controller is made; the rest of the bring-up still runs.
    if (view == nullptr) return;
    // Switched off before the controller is made, so the view stays off screen until OnShow.
    view->Object().SetActive(false);
    _lobbyController = factory.CreateController<LobbyController>(model, view);
}

void LobbySceneInitializer::OnStart() {
    if (auto* audio = App::Need<App::ServiceSlot::Audio>(OWNER, "OnStart")) {
        // Stopping has to come first, since it would otherwise cut the music started on the next
        // line.
        audio->StopAllAudioClips();
        audio->PlayAudioClip(MUSIC_CLIP, true);
    }
    if (App::AppController* app = App::AppController::Instance()) {
        app->SetAllowReBegin(true);
        app->SetActiveAppState(App::AppState::Lobby);
    } else {
        Core::Missing(OWNER, "OnStart", "AppController");
    }
    Show();
    StartRoutine(StartUpRoutine());
}

void LobbySceneInitializer::OnShow() {
    if (UI::Views::CurrencyAnimationUI* layer = UI::Views::CurrencyAnimationUI::Instance())
        layer->SetCamera();
    else
        Core::Missing(OWNER, "OnShow", "CurrencyAnimationUI");

    if (_lobbyController) _lobbyController->Show();

    if (App::AppSceneController* scenes = App::AppSceneController::Instance()) {
        // Clearing first keeps a single subscription if OnShow runs more than once.
        _subscriptions.Clear();
        _subscriptions.Add(scenes->OnAppSceneChanged, this, &LobbySceneInitializer::OnAppSceneChanged);
    } else {
        Core::Missing(OWNER, "OnShow", "AppSceneController");
    }

    if (App::TransitionView* transition = App::TransitionView::Instance()) {
        if (transition->AllowEndTransition()) transition->EndTransition();
    }

    if (auto* resources = App::Need<App::ServiceSlot::Resource>(OWNER, "OnShow"))
        Infrastructure::Services::ResourceServiceExtensions::ReleaseAllResourcePacksExcept(
            *resources, App::AppSceneName::Lobby, NO_COURT);
}

Platform::Routine LobbySceneInitializer::StartUpRoutine() {
    // The wait lets the frame that showed the root finish before a step can open a popup over it.
    co_await Platform::NextFrame();
    LobbyStartUpSteps::Table().Run();
}

void LobbySceneInitializer::OnAppSceneChanged(Core::KEventSender, const App::AppSceneChangedEventArgs& e) {
    // An event that names the lobby itself must not tear it down.
    if (e.AppSceneName == App::AppSceneName::Lobby) return;
    // The managers end before the root does, so the root's DeInit has to cope with managers that
    // have already been ended.
    if (LobbyManagerContainer* container = LobbyManagerContainer::Instance()) container->DeInit();
    Hide();
}

void LobbySceneInitializer::OnHide() {
    if (_lobbyController) {
        // DeInit runs while the controller still exists; the reset then destroys it, as this is
        // its only owner, and Controller() returns nullptr from there on.
        _lobbyController->DeInit();
        _lobbyController.reset();
    }
    _subscriptions.Clear();
}

}  // namespace Tessaly::Swishvale::Lobby
