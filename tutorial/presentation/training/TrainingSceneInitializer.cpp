/*
 * Drives the training scene from creation to departure. OnCreate launches the managers, then
 * builds the screen and starts the animations' listening; OnStart shows the scene, which shows the
 * screen and so starts the round. A change to another scene ends the managers and the animations
 * and hides this object, and hiding releases the screen. The animations have to listen before the
 * first show, or the round's start would pass unheard and the introduction would not appear.
 */
#include "tutorial/presentation/training/TrainingSceneInitializer.h"

#include "app/AppController.h"
#include "app/AppSceneChangedEventArgs.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "app/TransitionView.h"
#include "framework/audio/AudioHelper.h"
#include "framework/core/KMissing.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "services/infrastructure/AudioService.h"
#include "tutorial/application/data/TrainingConfig.h"
#include "tutorial/application/training/TrainingManagerContainer.h"
#include "tutorial/presentation/training/TrainingAnimationController.h"
#include "tutorial/presentation/training/TrainingController.h"
#include "tutorial/presentation/training/TrainingModel.h"
#include "tutorial/presentation/training/TrainingView.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {
constexpr const char* OWNER = "TrainingSceneInitializer";
}

// Defined here, where TrainingController is a full type, as the header's unique_ptr needs it for
// deletion.
TrainingSceneInitializer::TrainingSceneInitializer() = default;
TrainingSceneInitializer::~TrainingSceneInitializer() = default;

void TrainingSceneInitializer::OnCreate() {
    // The managers come first because the steps below look them up: the animations' AddEvents
    // takes the state manager and the ball module from this container.
    if (TrainingManagerContainer* container = TrainingManagerContainer::Instance()) {
        container->Init();
        container->Launch();
    } else {
        Core::Missing(OWNER, "OnCreate", "TrainingManagerContainer");
    }
    InitMVCs();
    if (TrainingAnimationController* animations = TrainingAnimationController::Instance())
        animations->Init();
    else
        Core::Missing(OWNER, "OnCreate", "TrainingAnimationController");
}

void TrainingSceneInitializer::InitMVCs() {
    // The training screen (template "TrainingView" of the "Training" group) and its controller,
    // which shows the play field and starts the introduction when shown.
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<TrainingModel>();
    Platform::Scene* scene = Object().GetScene();
    // A null scene ends up as a null view, so both cases are reported as the missing TrainingView
    // and leave _trainingController empty.
    TrainingView* view = scene != nullptr ? factory.PlaceView<TrainingView>(*scene) : nullptr;
    if (view == nullptr)
        Core::Missing(OWNER, "InitMVCs", "TrainingView");
    else
        _trainingController = factory.CreateController<TrainingController>(model, view);
    // The app state is set even when the view could not be placed.
    if (App::AppController* app = App::AppController::Instance())
        app->SetActiveAppState(App::AppState::Training);
    else
        Core::Missing(OWNER, "InitMVCs", "AppController");
}

void TrainingSceneInitializer::DeInitMVCs() {
    if (!_trainingController) return;
    _trainingController->DeInit();
    _trainingController.reset();
}

void TrainingSceneInitializer::OnStart() {
    Show();
    if (auto* audio = App::Need<App::ServiceSlot::Audio>(OWNER, "OnStart")) {
        // Stopping what is playing before the court's music starts keeps the two from sounding
        // together.
        audio->StopAllAudioClips();
        audio->PlayAudioClip(
            Services::Audio::AudioHelper::GetCourtMusic(Data::TrainingConfig::TRAINING_COURT_ID), true);
    }
}

void TrainingSceneInitializer::OnShow() {
    // Showing the controller comes before the transition ends, so the screen is up by the time the
    // scene is uncovered.
    if (_trainingController) _trainingController->Show();
    if (App::AppSceneController* scenes = App::AppSceneController::Instance()) {
        // Dropping the earlier subscription keeps a repeated show from handling one scene change
        // twice.
        _subscriptions.Clear();
        _subscriptions.Add(scenes->OnAppSceneChanged, this, &TrainingSceneInitializer::OnAppStateChanged);
    } else {
        Core::Missing(OWNER, "OnShow", "AppSceneController");
    }
    if (App::TransitionView* transition = App::TransitionView::Instance()) {
        if (transition->AllowEndTransition()) transition->EndTransition();
    }
    if (auto* resources = App::Need<App::ServiceSlot::Resource>(OWNER, "OnShow"))
        Infrastructure::Services::ResourceServiceExtensions::ReleaseAllResourcePacksExcept(
            *resources, App::AppSceneName::Training, NO_COURT);
}

void TrainingSceneInitializer::OnAppStateChanged(Core::KEventSender, const App::AppSceneChangedEventArgs& e) {
    // Once the next scene is active: the lobby (or anything else) has taken over.
    if (e.AppSceneName == App::AppSceneName::Training) return;
    // The managers end before the animations and the screen. Each lookup accepts null, because a
    // singleton may already be gone when the next scene is active.
    if (TrainingManagerContainer* container = TrainingManagerContainer::Instance()) container->DeInit();
    if (TrainingAnimationController* animations = TrainingAnimationController::Instance())
        animations->DeInit();
    Hide();
}

void TrainingSceneInitializer::OnHide() {
    // When reached from OnAppStateChanged, the clearing below drops the very subscription whose
    // handler is still running, so Hide stays the last step there.
    DeInitMVCs();
    _subscriptions.Clear();
}

}  // namespace Tessaly::Swishvale::Tutorial
