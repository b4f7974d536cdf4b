/*
 * Runs the tutorial screen from its init to the hand-over to the lobby. OnInit publishes the
 * instance and creates the play field's controller, and OnShow shows that field and starts the
 * steps. After that the code reacts to events: buttons drive the state manager, while the end of
 * the tutorial and the arrival of the resources each check whether the other has happened, so the
 * later of the two starts the way out. StartTransitionToLobby then either puts the profile step in
 * between or goes straight to TransitionToLobby.
 */
#include "tutorial/presentation/scene/TutorialController.h"

#include "app/AppConfig.h"
#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "app/TransitionView.h"
#include "app/TutorialHelper.h"
#include "common/TutorialPartId.h"
#include "framework/core/KMissing.h"
#include "lobby/application/PlayerProfileManager.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/application/scene/TutorialModuleManager.h"
#include "tutorial/application/scene/TutorialStateManager.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayController.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayModel.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayView.h"
#include "tutorial/presentation/scene/profile/TutorialProfileController.h"
#include "tutorial/presentation/scene/profile/TutorialProfileModel.h"
#include "tutorial/presentation/scene/profile/TutorialProfileView.h"
#include "ui/assets/ResourceService.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Data::TutorialPartState;
using Data::TutorialScenePartActionType;

constexpr const char* OWNER = "TutorialController";

}  // namespace

// Defaulted here and not in the header, which only forward-declares the two child controllers:
// their unique_ptr members need the complete types to be destroyed.
TutorialController::TutorialController() = default;

TutorialController::~TutorialController() {
    // Covers a controller destroyed without a de-init. The comparison keeps an old controller from
    // clearing the entry of a newer one that has already taken its place.
    if (_instance.Get() == this) _instance = {};
}

// --- the hooks ---

void TutorialController::OnInit() {
    // Set before the play field is built, so code reached during that creation already finds this
    // controller through Instance.
    _instance = Platform::Weak<TutorialController>(this);
    InitializeGameplayMVC();
}

void TutorialController::OnShow() {
    // The play field is shown before the tutorial starts, so the first step begins with the field
    // already up.
    InitControllers();
    if (TutorialModuleManager* modules = App::Need<TutorialManagerSlot::Module>(OWNER, "OnShow"))
        modules->StartTutorial();
}

void TutorialController::OnAddEvents() {
    // Drops earlier subscriptions first, so a repeated call can't leave a handler attached twice;
    // a doubled tap handler could complete two steps with one tap.
    OnRemoveEvents();
    if (TutorialView* view = View()) {
        _subscriptions.Add(view->OnBtnSkipClickedEvent, this, &TutorialController::OnBtnSkipClicked);
        _subscriptions.Add(view->OnBtnTapToContinueClickedEvent, this,
                           &TutorialController::OnBtnTapToContinueClicked);
    }
    // Each source is looked up on its own: a missing one costs its own events and the others still
    // connect.
    if (TutorialStateManager* state = App::Need<TutorialManagerSlot::State>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(state->OnTutorialFinishedEvent, this, &TutorialController::OnTutorialFinished);
    }
    if (auto* resources = App::Need<App::ServiceSlot::Resource>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(resources->OnResourcesReadyEvent, this, &TutorialController::OnResourcesReady);
    }
}

void TutorialController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void TutorialController::OnDeInit() {
    // Instance stops returning this controller before its children are taken down, so nobody
    // reaches a half-dismantled screen through it.
    if (_instance.Get() == this) _instance = {};
    DeInitializeGameplayMVC();
    if (_profileController) {
        _profileController->DeInit();
        _profileController.reset();
    }
}

// --- the play field ---

void TutorialController::InitializeGameplayMVC() {
    TutorialView* view = View();
    TutorialGameplayView* gameplay = view != nullptr ? view->GameplayView() : nullptr;
    // _gameplayController stays null here, which InitControllers and DeInitializeGameplayMVC both
    // accept.
    if (gameplay == nullptr) return Core::Missing(OWNER, "InitializeGameplayMVC", "TutorialGameplayView");
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    _gameplayController = factory.CreateController<TutorialGameplayController>(
        factory.CreateModel<TutorialGameplayModel>(), gameplay);
}

void TutorialController::DeInitializeGameplayMVC() {
    // Makes a second call harmless, for instance one by another caller followed by OnDeInit.
    if (!_gameplayController) return;
    _gameplayController->DeInit();
    _gameplayController.reset();
}

void TutorialController::InitControllers() {
    if (_gameplayController) _gameplayController->Show();
}

// --- the buttons and the end ---

void TutorialController::OnBtnSkipClicked(Core::KEventSender, const Core::KEventArgs&) {
    // Only ends the tutorial; leaving the scene is left to OnTutorialFinished and
    // OnResourcesReady.
    if (TutorialStateManager* state = App::Need<TutorialManagerSlot::State>(OWNER, "OnBtnSkipClicked"))
        state->FinishTutorial(true);
}

void TutorialController::OnBtnTapToContinueClicked(Core::KEventSender, const Core::KEventArgs&) {
    TutorialStateManager* state = App::Need<TutorialManagerSlot::State>(OWNER, "OnBtnTapToContinueClicked");
    if (state == nullptr) return;
    const Data::TutorialScenePartData* step = state->GetCurrentStepConfig();
    // A tap counts only while the current step waits for one. In a step of another action type it
    // is ignored, so tapping can't skip what the player has to do there.
    if (step == nullptr || step->ScenePartActionType != TutorialScenePartActionType::TapToContinue) return;
    // The last step can still be current once the part is complete; a further tap must not
    // complete it again.
    if (state->PartState() == TutorialPartState::Complete) return;
    state->CompleteTutorialStep();
}

void TutorialController::OnTutorialFinished(Core::KEventSender, const TutorialScenePartFinishedEventArgs&) {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    // A plain Get, so an absent service is treated like one that isn't ready.
    auto* resources = services != nullptr ? services->Get<App::ServiceSlot::Resource>() : nullptr;
    // Not ready yet: the resource service's ready event starts the way out.
    if (resources != nullptr && resources->IsReady()) StartTransitionToLobby("OnTutorialFinished");
}

void TutorialController::OnResourcesReady(Core::KEventSender, const Core::KEventArgs&) {
    // Ready while the tutorial still runs: its end leaves at once.
    if (Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Scene, OWNER))
        StartTransitionToLobby("OnResourcesReady");
}

void TutorialController::StartTransitionToLobby(const char* step) {
    // With the debug switch on, a second trigger while the profile step is up stops at the check
    // below and can't pull the player out of it. If the step can't be shown, control falls through
    // to the transition, so the player still gets to the lobby.
    if (App::AppConfig::Current().SRDebugEnable) {
        // Shown once; the step's own Done leaves.
        if (_profileController) return;
        if (ShowProfileStep(step)) return;
    }
    TransitionToLobby(OWNER, step);
}

bool TutorialController::ShowProfileStep(const char* step) {
    TutorialView* view = View();
    TutorialProfileView* profileView = view != nullptr ? view->ProfileView() : nullptr;
    if (profileView == nullptr) {
        Core::Missing(OWNER, step, "TutorialProfileView");
        return false;
    }
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<TutorialProfileModel>();
    // Without the profile manager the step is still shown, with the model as the factory made it.
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, step)) {
        model->PlayerProfileData = profile->PlayerProfileData();
        model->PlayerProfileAvatarIdList = profile->PlayerProfileAvatarIdList();
    }
    // The content is on the device by now: the download screen would cover the step.
    view->HideDownloadScreen();
    // Stored before Show, and also the mark that the step has been shown: StartTransitionToLobby
    // tests this pointer.
    _profileController = factory.CreateController<TutorialProfileController>(model, profileView);
    _profileController->Show();
    return true;
}

void TutorialController::TransitionToLobby(const char* owner, const char* step) {
    // Captures the two pointers but not the controller, as the call may come after this function
    // has returned. The texts behind owner and step must therefore outlive the transition, as
    // string literals do.
    auto toLobby = [owner, step] {
        if (auto* appState = App::Need<App::AppManagerSlot::AppState>(owner, step)) appState->StopTutorial();
    };
    if (App::TransitionView* transition = App::TransitionView::Instance()) {
        transition->StartTransition(toLobby);
    } else {
        // Without the cover the scene changes at once.
        Core::Missing(owner, step, "TransitionView");
        toLobby();
    }
}

}  // namespace Tessaly::Swishvale::Tutorial
