#include "lobby/presentation/playarea/PlayAreaMenuController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "app/PlayNormalModeTutorialSteps.h"
#include "app/TutorialHelper.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/presentation/courtmenu/NormalModeMenuController.h"
#include "lobby/presentation/courtmenu/NormalModeMenuModel.h"
#include "lobby/presentation/courtmenu/NormalModeMenuView.h"
#include "lobby/presentation/playarea/PlayAreaMenuTrainingButtonController.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

namespace Analytics = Infrastructure::Services::Analytics;

constexpr const char* OWNER = "PlayAreaMenuController";
// The tutorial step the 1v1 press completes.
constexpr int TUTORIAL_1V1_STEP = 3;

}  // namespace

PlayAreaMenuController::PlayAreaMenuController() = default;
PlayAreaMenuController::~PlayAreaMenuController() = default;

void PlayAreaMenuController::OnInit() {
    InitializeInnerMVCs();
}

void PlayAreaMenuController::InitializeInnerMVCs() {
    // The Blacktop button and the Blacktop menu come first and last.
    Core::Missing(OWNER, "InitializeInnerMVCs", "BlacktopMVCs");
    // Casino Royale, World Tour, King's Cup and GOAT buttons.
    Core::Missing(OWNER, "InitializeInnerMVCs", "EventButtonMVCs");
    InitializeTrainingButtonMVC();
    InitializeNormalModeMenuMVC();
}

void PlayAreaMenuController::InitializeTrainingButtonMVC() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    PlayAreaMenuView* view = View();
    _trainingButtonController = factory.CreateController<PlayAreaMenuTrainingButtonController>(
        factory.CreateModel<PlayAreaMenuTrainingButtonModel>(),
        view != nullptr ? view->TrainingButtonView() : nullptr);
}

void PlayAreaMenuController::InitializeNormalModeMenuMVC() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    PlayAreaMenuView* view = View();
    _normalModeMenuController = factory.CreateController<Lobby::NormalModeMenuController>(
        factory.CreateModel<NormalModeMenuModel>(), view != nullptr ? view->NormalModeMenuView() : nullptr);
}

void PlayAreaMenuController::OnDeInit() {
    DeInitializeInnerMVCs();
}

void PlayAreaMenuController::DeInitializeInnerMVCs() {
    if (_trainingButtonController) _trainingButtonController->DeInit();
    if (_normalModeMenuController) _normalModeMenuController->DeInit();
}

void PlayAreaMenuController::OnShow() {
    InitPlayAreaMenuState();
}

void PlayAreaMenuController::OnHide() {
    // The main page keeps its state.
    HideInnerMVCs();
}

void PlayAreaMenuController::HideInnerMVCs() {
    if (_trainingButtonController) _trainingButtonController->Hide();
    if (_normalModeMenuController) _normalModeMenuController->Hide();
}

void PlayAreaMenuController::OnAddEvents() {
    if (PlayAreaMenuView* view = View())
        _subscriptions.Add(view->OnBtnNormalModeClickedEvent, this,
                           &PlayAreaMenuController::OnBtnNormalModeClicked);
    if (Application::Managers::LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnAddEvents"))
        _subscriptions.Add(lobby->OnPlayAreaMenuChangedEvent, this,
                           &PlayAreaMenuController::OnPlayAreaMenuChanged);
    // The Blacktop manager's, the daily passes' and the King's Cup and GOAT events' refreshes
    // come with their buttons.
}

void PlayAreaMenuController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void PlayAreaMenuController::OnPlayAreaMenuChanged(Core::KEventSender, const PlayAreaMenuChangedEventArgs&) {
    InitPlayAreaMenuState();
}

void PlayAreaMenuController::InitPlayAreaMenuState() {
    PlayAreaMenuView* view = View();
    Platform::SceneObject* main = view != nullptr ? view->MainContainer() : nullptr;
    if (main != nullptr) main->SetActive(false);
    HideInnerMVCs();

    // Without the lobby manager nothing tells the page: a new lobby opens on the main page.
    const Application::Managers::LobbyManager* lobby =
        App::Need<LobbyManagerSlot::Lobby>(OWNER, "InitPlayAreaMenuState");
    switch (lobby != nullptr ? lobby->PlayAreaMenu() : PlayAreaMenu::Main) {
        case PlayAreaMenu::Main:
            if (main != nullptr) main->SetActive(true);
            RefreshEventsButtonMvcs();
            if (_trainingButtonController) _trainingButtonController->Show();
            return;
        case PlayAreaMenu::NormalMode:
            if (_normalModeMenuController) _normalModeMenuController->Show();
            return;
        case PlayAreaMenu::Blacktop:
            // RefreshBlacktopMenuMvc, then the Blacktop menu.
            Core::Missing(OWNER, "InitPlayAreaMenuState", "BlacktopMenuController");
            return;
    }
}

void PlayAreaMenuController::RefreshEventsButtonMvcs() {
    // The daily passes' and the running events' buttons stay hidden: their views are not made.
    Core::Missing(OWNER, "RefreshEventsButtonMvcs", "PlayAreaEventsButtonController, EventsManager");
}

void PlayAreaMenuController::OnBtnNormalModeClicked(Core::KEventSender, const Core::KEventArgs&) {
    if (!App::NoConnectionView::CheckInternet(OWNER, "OnBtnNormalModeClicked")) return;
    if (auto* firebase = Application::Managers::MatchmakingManager::Firebase(OWNER, "OnBtnNormalModeClicked"))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(BTN_NORMAL_MODE));
    if (Application::Helpers::TutorialHelper::IsPlayNormalModeStepInProgress(TUTORIAL_1V1_STEP, OWNER)) {
        Application::Helpers::PlayNormalModeTutorialSteps::CompleteStep(
            OWNER, "OnBtnNormalModeClicked", Analytics::FirebaseAnalyticHelper::Tutorial_Step_7);
    }
    if (Application::Managers::LobbyManager* lobby =
            App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnBtnNormalModeClicked"))
        lobby->ChangePlayAreaMenu(PlayAreaMenu::NormalMode);
}

}  // namespace Tessaly::Swishvale::Lobby
