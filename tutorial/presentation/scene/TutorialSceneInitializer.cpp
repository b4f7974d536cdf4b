/*
 * Brings the tutorial scene up in a fixed order and takes it down again. OnCreate launches the
 * managers, then builds the screen with its controller, then hooks up the animation events;
 * OnStart shows the object, and OnShow shows the controller and listens to the transition overlay.
 * The transition's completion shuts the managers down and hides the object, and OnHide gives up
 * the controller. A part that cannot be found is skipped and the steps after it still run.
 */
#include "tutorial/presentation/scene/TutorialSceneInitializer.h"

#include "app/AppController.h"
#include "app/AppSceneName.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "app/TransitionView.h"
#include "framework/core/KMissing.h"
#include "ui/mvc/MvcFactory.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "services/infrastructure/AudioService.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/presentation/scene/TutorialAnimationController.h"
#include "tutorial/presentation/scene/TutorialController.h"
#include "tutorial/presentation/scene/TutorialModel.h"
#include "tutorial/presentation/scene/TutorialView.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"
#include "ui/views/CurrencyAnimationUI.h"

namespace Tessaly::Swishvale::Tutorial {

namespace {
constexpr const char* OWNER = "TutorialSceneInitializer";
}

// Constructor and destructor are defined here because the header only forward-declares
// TutorialController, and the unique_ptr member needs the complete type to delete it.
TutorialSceneInitializer::TutorialSceneInitializer() = default;
TutorialSceneInitializer::~TutorialSceneInitializer() = default;

void TutorialSceneInitializer::OnCreate() {
    if (TutorialManagerContainer* container = TutorialManagerContainer::Instance()) {
        // The view looks up the state manager and the ball module when it adds its events, so the
        // container is brought up before InitMVCs makes the screen.
        container->Init();
        container->Launch();
    } else {
        Core::Missing(OWNER, "OnCreate", "TutorialManagerContainer");
    }
    InitMVCs();
    AddAnimationEvents();
}

void TutorialSceneInitializer::InitMVCs() {
    // The scene screen (template "TutorialView" of the "Tutorial" group) and its controller,
    // which shows the gameplay and starts the steps when shown. Without it no step starts.
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<TutorialModel>();
    Platform::Scene* scene = Object().GetScene();
    TutorialView* view = scene != nullptr ? factory.PlaceView<TutorialView>(*scene) : nullptr;
    // Leaving here keeps _tutorialController null, which OnShow and OnHide both check. An object
    // that belongs to no scene ends here too.
    if (view == nullptr) return Core::Missing(OWNER, "InitMVCs", "TutorialView");
    _tutorialController = factory.CreateController<TutorialController>(model, view);
}

void TutorialSceneInitializer::AddAnimationEvents() {
    // The intro animation's end completes the first step.
    if (TutorialAnimationController* animations = TutorialAnimationController::Instance())
        animations->AddEvents();
    else
        Core::Missing(OWNER, "AddAnimationEvents", "TutorialAnimationController");
}

void TutorialSceneInitializer::OnStart() {
    Show();
    if (auto* audio = App::Need<App::ServiceSlot::Audio>(OWNER, "OnStart")) {
        // The stop comes before the scene's own clip starts; the other way round it would silence
        // that clip as well.
        audio->StopAllAudioClips();
        audio->PlayAudioClip(MUSIC_CLIP, true);
    }
    if (App::AppController* app = App::AppController::Instance())
        app->SetActiveAppState(App::AppState::Tutorial);
    else
        Core::Missing(OWNER, "OnStart", "AppController");
}

void TutorialSceneInitializer::OnShow() {
    if (UI::Views::CurrencyAnimationUI* layer = UI::Views::CurrencyAnimationUI::Instance())
        layer->SetCamera();
    else
        Core::Missing(OWNER, "OnShow", "CurrencyAnimationUI");

    if (_tutorialController) _tutorialController->Show();

    if (App::TransitionView* transition = App::TransitionView::Instance()) {
        // The old subscription goes first, so showing the object again does not make one completed
        // transition call the handler twice.
        _subscriptions.Clear();
        _subscriptions.Add(transition->OnTransitionCompleteEvent, this,
                           &TutorialSceneInitializer::OnTransitionComplete);
        if (transition->AllowEndTransition()) transition->EndTransition();
    } else {
        Core::Missing(OWNER, "OnShow", "TransitionView");
    }

    if (auto* resources = App::Need<App::ServiceSlot::Resource>(OWNER, "OnShow"))
        Infrastructure::Services::ResourceServiceExtensions::ReleaseAllResourcePacksExcept(
            *resources, App::AppSceneName::Tutorial, NO_COURT);
}

void TutorialSceneInitializer::OnTransitionComplete() {
    if (TutorialManagerContainer* container = TutorialManagerContainer::Instance()) container->DeInit();
    if (TutorialAnimationController* animations = TutorialAnimationController::Instance())
        animations->RemoveEvents();
    Hide();
}

void TutorialSceneInitializer::OnHide() {
    if (_tutorialController) {
        // DeInit needs the controller alive, so the reset follows it; the null pointer then makes
        // a repeated OnHide skip this block.
        _tutorialController->DeInit();
        _tutorialController.reset();
    }
    _subscriptions.Clear();
}

}  // namespace Tessaly::Swishvale::Tutorial
