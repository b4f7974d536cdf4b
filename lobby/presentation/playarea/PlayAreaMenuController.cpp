/*
 * Runs the lobby's play area: the main page with its game buttons, the normal mode page and the
 * Blacktop page. OnInit creates an inner controller for each button and page, and
 * InitPlayAreaMenuState picks which of them to show from the lobby manager's PlayAreaMenu value.
 * The pass and event buttons appear only when their model could be filled with a current record. A
 * press on the normal mode button changes the value in the lobby manager; the page itself switches
 * when OnPlayAreaMenuChangedEvent arrives. The managers' other events refresh the models in
 * between.
 */
#include "lobby/presentation/playarea/PlayAreaMenuController.h"

#include "app/AppManagerContainer.h"
#include "app/IDailyPass.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "app/PlayNormalModeTutorialSteps.h"
#include "app/TutorialHelper.h"
#include "events/application/BlacktopManager.h"
#include "events/application/EventsManager.h"
#include "events/presentation/blacktop/BlacktopMenuController.h"
#include "events/presentation/blacktop/BlacktopMenuModel.h"
#include "events/presentation/blacktop/BlacktopMenuView.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/data/DailyPassUserData.h"
#include "lobby/presentation/courtmenu/NormalModeMenuController.h"
#include "lobby/presentation/courtmenu/NormalModeMenuModel.h"
#include "lobby/presentation/courtmenu/NormalModeMenuView.h"
#include "lobby/presentation/playarea/PlayAreaMenuBlacktopButtonController.h"
#include "lobby/presentation/playarea/PlayAreaMenuCasinoRoyaleButtonController.h"
#include "lobby/presentation/playarea/PlayAreaMenuEventButtonController.h"
#include "lobby/presentation/playarea/PlayAreaMenuTrainingButtonController.h"
#include "lobby/presentation/playarea/PlayAreaMenuWorldTourButtonController.h"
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

// The pass's record and current tier when the pass runs or is in its claim-only time; false
// (the button stays hidden) otherwise or without the daily pass manager.
bool FillDailyPassButtonModel(Data::DailyPassType type, PlayAreaMenuDailyPassButtonModel& model,
                              const char* step) {
    // Cleared before the first check, so an early return never leaves an earlier show's pass in
    // the model.
    model.DailyPassUserData.reset();
    model.TierUserData.reset();
    const auto* passes =
        App::NeedAs<App::AppManagerSlot::DailyPass, Application::Managers::IDailyPass>(OWNER, step);
    if (passes == nullptr) return false;
    const Data::DailyPassUserData* pass = passes->GetDailyPassUserData(type);
    const Data::DailyPassTierUserData* tier = passes->GetCurrentTierUserData(type);
    if (pass == nullptr) return false;
    // Both states count as showable: a pass that is Claimable no longer runs but still has its
    // button. Any other state returns false with the model empty.
    if (pass->State != Data::DailyPassState::Active && pass->State != Data::DailyPassState::Claimable)
        return false;
    // A copy, so the model keeps this snapshot whatever the manager does with its record later.
    // New values reach the button only through another fill.
    model.DailyPassUserData = std::make_shared<const Data::DailyPassUserData>(*pass);
    // A missing tier does not hide the button: the function still returns true with TierUserData
    // empty, so readers of the model must allow for that.
    if (tier != nullptr) model.TierUserData = std::make_shared<const Data::DailyPassTierUserData>(*tier);
    return true;
}

// The event's current window when it is Active or in its results period; false (the button
// stays hidden) otherwise.
bool FillEventButtonModel(const Data::EventUserData* window, PlayAreaMenuEventButtonModel& model) {
    // Follows the pass version's pattern: clear, check, then copy. A null window is an ordinary
    // input here, passed by the callers when the events manager is missing.
    model.ActiveEventUserData.reset();
    if (window == nullptr) return false;
    if (window->State != Data::EventState::Active && window->State != Data::EventState::ExtraDuration)
        return false;
    model.ActiveEventUserData = std::make_shared<const Data::EventUserData>(*window);
    return true;
}

}  // namespace

// Constructor and destructor are defaulted here, where the inner controllers' full types are
// included.
PlayAreaMenuController::PlayAreaMenuController() = default;
PlayAreaMenuController::~PlayAreaMenuController() = default;

void PlayAreaMenuController::OnInit() {
    InitializeInnerMVCs();
}

// No step uses another's controller, so their order does not matter among themselves. All must
// have run before the first show, because a controller that was not created is silently passed
// over by the show and hide code.
void PlayAreaMenuController::InitializeInnerMVCs() {
    InitializeBlacktopButtonMVC();
    InitializeCasinoRoyaleButtonMVC();
    InitializeWorldTourButtonMVC();
    InitializeKingsCupButtonMVC();
    InitializeGOATButtonMVC();
    InitializeTrainingButtonMVC();
    InitializeNormalModeMenuMVC();
    InitializeBlacktopMenuMVC();
}

// The pattern for all the inner controllers: a fresh model from the factory and the matching part
// of the page's view. Without a page view the controller is still created, with a null view.
void PlayAreaMenuController::InitializeBlacktopButtonMVC() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    PlayAreaMenuView* view = View();
    _blacktopButtonController = factory.CreateController<PlayAreaMenuBlacktopButtonController>(
        factory.CreateModel<PlayAreaMenuBlacktopButtonModel>(),
        view != nullptr ? view->BlacktopButtonView() : nullptr);
}

void PlayAreaMenuController::InitializeCasinoRoyaleButtonMVC() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    PlayAreaMenuView* view = View();
    _casinoRoyaleButtonController = factory.CreateController<PlayAreaMenuCasinoRoyaleButtonController>(
        factory.CreateModel<PlayAreaMenuCasinoRoyaleButtonModel>(),
        view != nullptr ? view->CasinoRoyaleButtonView() : nullptr);
}

void PlayAreaMenuController::InitializeWorldTourButtonMVC() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    PlayAreaMenuView* view = View();
    _worldTourButtonController = factory.CreateController<PlayAreaMenuWorldTourButtonController>(
        factory.CreateModel<PlayAreaMenuWorldTourButtonModel>(),
        view != nullptr ? view->WorldTourButtonView() : nullptr);
}

void PlayAreaMenuController::InitializeKingsCupButtonMVC() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    PlayAreaMenuView* view = View();
    // Held as the event button base type, and the view is cast to its base below, because the
    // King's Cup and GOAT buttons share that model and view type. The cast only goes up to the
    // base, so a null view stays null.
    std::shared_ptr<PlayAreaMenuEventButtonModel> model =
        factory.CreateModel<PlayAreaMenuKingsCupButtonModel>();
    _kingsCupButtonController = factory.CreateController<PlayAreaMenuKingsCupButtonController>(
        model,
        static_cast<PlayAreaMenuEventButtonView*>(view != nullptr ? view->KingsCupButtonView() : nullptr));
}

void PlayAreaMenuController::InitializeGOATButtonMVC() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    PlayAreaMenuView* view = View();
    // The GOAT model is likewise passed as the shared event button type, which is also what
    // FillEventButtonModel writes to.
    std::shared_ptr<PlayAreaMenuEventButtonModel> model = factory.CreateModel<PlayAreaMenuGOATButtonModel>();
    _goatButtonController = factory.CreateController<PlayAreaMenuGOATButtonController>(
        model, static_cast<PlayAreaMenuEventButtonView*>(view != nullptr ? view->GOATButtonView() : nullptr));
}

void PlayAreaMenuController::InitializeTrainingButtonMVC() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    PlayAreaMenuView* view = View();
    _trainingButtonController = factory.CreateController<PlayAreaMenuTrainingButtonController>(
        factory.CreateModel<PlayAreaMenuTrainingButtonModel>(),
        view != nullptr ? view->TrainingButtonView() : nullptr);
}

// Unlike the buttons, this controller and the Blacktop menu's below stand for whole pages that
// replace the main one.
void PlayAreaMenuController::InitializeNormalModeMenuMVC() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    PlayAreaMenuView* view = View();
    _normalModeMenuController = factory.CreateController<Lobby::NormalModeMenuController>(
        factory.CreateModel<NormalModeMenuModel>(), view != nullptr ? view->NormalModeMenuView() : nullptr);
}

void PlayAreaMenuController::InitializeBlacktopMenuMVC() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    PlayAreaMenuView* view = View();
    _blacktopMenuController = factory.CreateController<Events::BlacktopMenuController>(
        factory.CreateModel<Events::BlacktopMenuModel>(),
        view != nullptr ? view->BlacktopMenuView() : nullptr);
}

void PlayAreaMenuController::OnDeInit() {
    DeInitializeInnerMVCs();
}

// Ends each controller that exists. The pointers are not reset here, so they still test as set
// afterwards.
void PlayAreaMenuController::DeInitializeInnerMVCs() {
    if (_blacktopButtonController) _blacktopButtonController->DeInit();
    if (_casinoRoyaleButtonController) _casinoRoyaleButtonController->DeInit();
    if (_worldTourButtonController) _worldTourButtonController->DeInit();
    if (_kingsCupButtonController) _kingsCupButtonController->DeInit();
    if (_goatButtonController) _goatButtonController->DeInit();
    if (_trainingButtonController) _trainingButtonController->DeInit();
    if (_normalModeMenuController) _normalModeMenuController->DeInit();
    if (_blacktopMenuController) _blacktopMenuController->DeInit();
}

void PlayAreaMenuController::OnShow() {
    InitPlayAreaMenuState();
}

void PlayAreaMenuController::OnHide() {
    // The main page keeps its state.
    HideInnerMVCs();
}

// Runs on hide and also at the start of each page change, whatever was visible before. Hide
// therefore also reaches controllers that are not shown at that moment. A new inner controller has
// to be added here too, or it would stay visible over the next page.
void PlayAreaMenuController::HideInnerMVCs() {
    if (_blacktopButtonController) _blacktopButtonController->Hide();
    if (_casinoRoyaleButtonController) _casinoRoyaleButtonController->Hide();
    if (_worldTourButtonController) _worldTourButtonController->Hide();
    if (_kingsCupButtonController) _kingsCupButtonController->Hide();
    if (_goatButtonController) _goatButtonController->Hide();
    if (_trainingButtonController) _trainingButtonController->Hide();
    if (_normalModeMenuController) _normalModeMenuController->Hide();
    if (_blacktopMenuController) _blacktopMenuController->Hide();
}

// Every subscription goes into _subscriptions, so OnRemoveEvents can drop them in one call. Each
// source is looked up on its own: a missing manager costs only its own updates, and the others are
// still connected.
void PlayAreaMenuController::OnAddEvents() {
    if (PlayAreaMenuView* view = View())
        _subscriptions.Add(view->OnBtnNormalModeClickedEvent, this,
                           &PlayAreaMenuController::OnBtnNormalModeClicked);
    if (Application::Managers::LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnAddEvents"))
        _subscriptions.Add(lobby->OnPlayAreaMenuChangedEvent, this,
                           &PlayAreaMenuController::OnPlayAreaMenuChanged);
    // Both Blacktop events lead to the same refresh; they are wrapped in lambdas because their
    // argument types differ. The refresh renews the Blacktop page's data without showing the page,
    // so it may run while another page is open.
    if (auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(blacktop->OnBlacktopInitializeRequestSucceededEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { RefreshBlacktopMenuMvc(); });
        _subscriptions.Add(blacktop->OnBlacktopActivateRequestSucceededEvent, this,
                           [this](Core::KEventSender,
                                  const Application::Managers::BlacktopActivateRequestSucceededEventArgs&) {
                               RefreshBlacktopMenuMvc();
                           });
    }
    if (auto* passes = App::NeedAs<App::AppManagerSlot::DailyPass, Application::Managers::IDailyPass>(
            OWNER, "OnAddEvents"))
        _subscriptions.Add(passes->DailyPassUpdatedEvent(), this,
                           &PlayAreaMenuController::OnDailyPassUpdated);
    if (auto* events = App::Need<App::AppManagerSlot::Events>(OWNER, "OnAddEvents")) {
        // The six events share one signature and one handler, so they are connected in a loop. The
        // list holds pointers because the subscription has to attach to the managers' own
        // handlers.
        for (Core::KEventHandler<>* changed :
             {&events->KingsCup().OnKingsCupActivatedEvent, &events->KingsCup().OnKingsCupDeactivatedEvent,
              &events->KingsCup().OnKingsCupExtraDurationFinishedEvent, &events->GOAT().OnGOATActivatedEvent,
              &events->GOAT().OnGOATDeactivatedEvent, &events->GOAT().OnGOATExtraDurationFinishedEvent})
            _subscriptions.Add(*changed, this, &PlayAreaMenuController::OnEventChanged);
    }
}

void PlayAreaMenuController::OnRemoveEvents() {
    _subscriptions.Clear();
}

// Second half of a page change: whoever sets the new page in the lobby manager leaves the redraw
// to this handler.
void PlayAreaMenuController::OnPlayAreaMenuChanged(Core::KEventSender, const PlayAreaMenuChangedEventArgs&) {
    InitPlayAreaMenuState();
}

void PlayAreaMenuController::OnDailyPassUpdated(Core::KEventSender, const Core::KEventArgs&) {
    const Application::Managers::LobbyManager* lobby =
        App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnDailyPassUpdated");
    // Refreshing shows buttons, so it is limited to the main page; on the normal mode or Blacktop
    // page they would appear over it. Nothing is lost by skipping, since InitPlayAreaMenuState
    // refreshes them on the way back to the main page. Without a lobby manager the update is
    // ignored.
    if (lobby != nullptr && lobby->PlayAreaMenu() == PlayAreaMenu::Main) RefreshEventsButtonMvcs();
}

void PlayAreaMenuController::OnEventChanged(Core::KEventSender, const Core::KEventArgs&) {
    const Application::Managers::LobbyManager* lobby =
        App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnEventChanged");
    // The same main page limit as for the passes. A single cup's change refreshes all four pass
    // and event buttons.
    if (lobby != nullptr && lobby->PlayAreaMenu() == PlayAreaMenu::Main) RefreshEventsButtonMvcs();
}

// Starts from a blank area: the main container and all inner controllers are hidden first, then
// one case shows its own page. That way no case has to know which page was open before. It also
// runs when the area is shown again, which rebuilds the page the lobby manager still remembers.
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
            // The Blacktop and training buttons are shown unconditionally, while the four
            // refreshed between them depend on their data.
            if (_blacktopButtonController) _blacktopButtonController->Show();
            RefreshEventsButtonMvcs();
            if (_trainingButtonController) _trainingButtonController->Show();
            return;
        case PlayAreaMenu::NormalMode:
            if (_normalModeMenuController) _normalModeMenuController->Show();
            return;
        case PlayAreaMenu::Blacktop:
            // The model is filled before Show, so the page already has its data when it first
            // appears.
            RefreshBlacktopMenuMvc();
            if (_blacktopMenuController) _blacktopMenuController->Show();
            return;
    }
}

// Hides all four before refilling, for two reasons. A button whose pass or event has ended stays
// hidden, because its fill returns false and Show is not reached. One that is still current goes
// through a new show, which is where the Casino Royale view reads its model; its OnRefresh does
// nothing. So a pass going from tier 2 to tier 3 is redrawn by this hide and show.
void PlayAreaMenuController::RefreshEventsButtonMvcs() {
    if (_casinoRoyaleButtonController) _casinoRoyaleButtonController->Hide();
    if (_worldTourButtonController) _worldTourButtonController->Hide();
    if (_kingsCupButtonController) _kingsCupButtonController->Hide();
    if (_goatButtonController) _goatButtonController->Hide();
    RefreshCasinoRoyaleDailyPassButtonMVC();
    RefreshWorldTourDailyPassButtonMVC();
    RefreshKingsCupButtonMVC();
    RefreshGOATButtonMVC();
}

void PlayAreaMenuController::RefreshKingsCupButtonMVC() {
    // The model is dereferenced below, so a controller without one is skipped and its button stays
    // hidden.
    if (!_kingsCupButtonController || !_kingsCupButtonController->Model()) return;
    auto* events = App::Need<App::AppManagerSlot::Events>(OWNER, "RefreshKingsCupButtonMVC");
    // Without the events manager a null window goes in, which clears the model and leaves the
    // button hidden.
    if (FillEventButtonModel(events != nullptr ? events->KingsCup().ActiveUserData() : nullptr,
                             *_kingsCupButtonController->Model()))
        _kingsCupButtonController->Show();
}

void PlayAreaMenuController::RefreshGOATButtonMVC() {
    if (!_goatButtonController || !_goatButtonController->Model()) return;
    auto* events = App::Need<App::AppManagerSlot::Events>(OWNER, "RefreshGOATButtonMVC");
    // Same path as the King's Cup button, with the GOAT window.
    if (FillEventButtonModel(events != nullptr ? events->GOAT().ActiveUserData() : nullptr,
                             *_goatButtonController->Model()))
        _goatButtonController->Show();
}

void PlayAreaMenuController::RefreshCasinoRoyaleDailyPassButtonMVC() {
    if (!_casinoRoyaleButtonController || !_casinoRoyaleButtonController->Model()) return;
    // The last argument names this step for the manager lookup inside the fill. Show follows only
    // a successful fill, so the view does not start on a model without a pass.
    if (FillDailyPassButtonModel(Data::DailyPassType::CasinoRoyale, *_casinoRoyaleButtonController->Model(),
                                 "RefreshCasinoRoyaleDailyPassButtonMVC"))
        _casinoRoyaleButtonController->Show();
}

void PlayAreaMenuController::RefreshWorldTourDailyPassButtonMVC() {
    if (!_worldTourButtonController || !_worldTourButtonController->Model()) return;
    // World Tour differs from Casino Royale only in the pass type and the controller.
    if (FillDailyPassButtonModel(Data::DailyPassType::WorldTour, *_worldTourButtonController->Model(),
                                 "RefreshWorldTourDailyPassButtonMVC"))
        _worldTourButtonController->Show();
}

// Called before the Blacktop page is shown and again after each successful initialise or activate
// request, whichever page is open.
void PlayAreaMenuController::RefreshBlacktopMenuMvc() {
    if (!_blacktopMenuController || !_blacktopMenuController->Model()) return;
    const auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "RefreshBlacktopMenuMvc");
    const Data::BlacktopData* data = blacktop != nullptr ? blacktop->BlacktopData() : nullptr;
    // A pointer into the manager's own data, not a copy like the pass and event records, so it is
    // valid only as long as the manager keeps that data in place. It becomes null when the
    // manager, its data or the user data is missing.
    _blacktopMenuController->Model()->UserData =
        data != nullptr && data->UserData ? &*data->UserData : nullptr;
    // Runs with null user data too, so the inner parts also learn that there is none.
    _blacktopMenuController->RefreshInnerMvcData();
}

void PlayAreaMenuController::OnBtnNormalModeClicked(Core::KEventSender, const Core::KEventArgs&) {
    // Comes first, so a press without a connection is not reported, completes no tutorial step and
    // leaves the page as it is.
    if (!App::NoConnectionView::CheckInternet(OWNER, "OnBtnNormalModeClicked")) return;
    // Reporting is optional: without the analytics module the press still goes on to the tutorial
    // and the page change.
    if (auto* firebase = Application::Managers::MatchmakingManager::Firebase(OWNER, "OnBtnNormalModeClicked"))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(BTN_NORMAL_MODE));
    // Completes the step only while it is the one in progress; at other times the press just opens
    // the page. It is done before the page change below, while the main page is still the current
    // one.
    if (Application::Helpers::TutorialHelper::IsPlayNormalModeStepInProgress(TUTORIAL_1V1_STEP, OWNER)) {
        Application::Helpers::PlayNormalModeTutorialSteps::CompleteStep(
            OWNER, "OnBtnNormalModeClicked", Analytics::FirebaseAnalyticHelper::Tutorial_Step_7);
    }
    // Only the lobby manager's value is set here; showing the page is left to
    // OnPlayAreaMenuChanged. Without the manager the main page stays.
    if (Application::Managers::LobbyManager* lobby =
            App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnBtnNormalModeClicked"))
        lobby->ChangePlayAreaMenu(PlayAreaMenu::NormalMode);
}

}  // namespace Tessaly::Swishvale::Lobby
