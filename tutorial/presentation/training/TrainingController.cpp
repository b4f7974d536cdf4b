/*
 * Carries the training screen's logic through its life: init creates the play field's controller,
 * show displays it and starts the round, and de-init tears it down. The static instance is set
 * first on init and cleared first on de-init, so it is there while the play field's controller is
 * being created and gone before that one is dismantled.
 */
#include "tutorial/presentation/training/TrainingController.h"

#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "game/presentation/settings/GameplaySettingsMenuUI.h"
#include "tutorial/application/training/TrainingGameplayModule.h"
#include "tutorial/application/training/TrainingManagerContainer.h"
#include "tutorial/application/training/TrainingStateManager.h"
#include "tutorial/presentation/training/gameplay/TrainingGameplayController.h"
#include "tutorial/presentation/training/gameplay/TrainingGameplayModel.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {
constexpr const char* OWNER = "TrainingController";
}

// Constructor and destructor are defined here because the header only forward-declares
// TrainingGameplayController, and unique_ptr needs the full type to delete it.
TrainingController::TrainingController() = default;

TrainingController::~TrainingController() {
    // The check keeps a controller that goes late from clearing the entry of a newer one.
    if (_instance.Get() == this) _instance = {};
}

void TrainingController::OnInit() {
    _instance = Platform::Weak<TrainingController>(this);
    InitializeGameplayMVC();
}

void TrainingController::OnShow() {
    // The play field is shown before StartRound, so it is already up when the round begins.
    InitControllers();
    if (TrainingGameplayModule* gameplay = App::Need<TrainingManagerSlot::Gameplay>(OWNER, "OnShow"))
        gameplay->StartRound();
}

void TrainingController::OnAddEvents() {
    _subscriptions.Clear();
    if (TrainingStateManager* state = App::Need<TrainingManagerSlot::State>(OWNER, "OnAddEvents"))
        _subscriptions.Add(state->OnTrainingFinishedEvent, this, &TrainingController::OnTrainingFinished);
}

void TrainingController::OnDeInit() {
    if (_instance.Get() == this) _instance = {};
    DeInitializeGameplayMVC();
}

void TrainingController::InitializeGameplayMVC() {
    TrainingView* view = View();
    TrainingGameplayView* gameplay = view != nullptr ? view->GameplayView() : nullptr;
    // With no play field the member stays null, and InitControllers and DeInitializeGameplayMVC
    // then do nothing.
    if (gameplay == nullptr) return Core::Missing(OWNER, "InitializeGameplayMVC", "TrainingGameplayView");
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    _gameplayController = factory.CreateController<TrainingGameplayController>(
        factory.CreateModel<TrainingGameplayModel>(), gameplay);
}

void TrainingController::DeInitializeGameplayMVC() {
    // Makes a repeated call harmless: the first one resets the pointer, the next returns here.
    if (!_gameplayController) return;
    _gameplayController->DeInit();
    _gameplayController.reset();
}

void TrainingController::InitControllers() {
    if (_gameplayController) _gameplayController->Show();
}

void TrainingController::OnTrainingFinished(Core::KEventSender, const TrainingFinishedEventArgs&) {
    TrainingView* view = View();
    if (Game::GameplaySettingsMenuUI* menu = view != nullptr ? view->GameplaySettingsMenuUI() : nullptr)
        menu->Hide();
}

}  // namespace Tessaly::Swishvale::Tutorial
