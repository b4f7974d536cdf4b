/*
 * Runs the events screen: it builds a controller and model for each button and sub-menu, then
 * shows the main page or a single sub-menu, as the lobby's EventsMenu value says. A press marks
 * where the menu is opened from and asks the lobby to change that value; the lobby's change event
 * leads back to InitEventsMenuState, which hides the inner parts, refills the models and shows the
 * chosen one. OnInit must come before OnAddEvents, which subscribes to the controllers it finds.
 * State changes of the timed events refill the models as well, but redraw buttons on the main page
 * only.
 */
#include "events/presentation/eventsmenu/EventsMenuController.h"

#include <memory>
#include <type_traits>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "events/application/EventsManager.h"
#include "events/presentation/eventsmenu/EventMenuController.h"
#include "events/presentation/eventsmenu/EventsMenuButtonControllers.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "passes/application/DailyPassManager.h"
#include "passes/presentation/DailyPassMenuController.h"
#include "passes/presentation/DailyPassMenuModels.h"
#include "passes/presentation/DailyPassMenuView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Events {
namespace {

constexpr const char* OWNER = "EventsMenuController";

// A twin's triplet: its own model, handed on as the model of the twins' shared view.
template <typename TController, typename TModel, typename TView>
std::unique_ptr<TController> Make(TView* view) {
    // The shared model type is read off the view's Model(). The decltype expression is never
    // evaluated, so this step works for a null view too.
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    using SharedModel = typename std::remove_cvref_t<decltype(*view->Model())>;
    // TModel is the twin's own type; the assignment converts it to the shared type the controller
    // expects, so TModel has to derive from it.
    std::shared_ptr<SharedModel> model = factory.CreateModel<TModel>();
    return factory.CreateController<TController>(std::move(model), view);
}

}  // namespace

// Constructor and destructor are defined here, where the included headers make the owned
// controller types complete; destroying a unique_ptr needs the full type.
EventsMenuController::EventsMenuController() = default;
EventsMenuController::~EventsMenuController() = default;

void EventsMenuController::OnInit() {
    EventsMenuView* view = View();
    // Without a view an empty set of references stands in, so the controllers are still built.
    const EventsMenuView::SceneReferences r =
        view != nullptr ? view->References() : EventsMenuView::SceneReferences{};
    // The cast to the base view makes Make deduce the view type both twins share, rather than the
    // twin's own. The same holds for the pairs below.
    _casinoRoyaleButtonController =
        Make<EventsMenuCasinoRoyaleButtonController, EventsMenuCasinoRoyaleButtonModel>(
            static_cast<EventsMenuDailyPassButtonView*>(r.CasinoRoyaleButtonView));
    _worldTourButtonController = Make<EventsMenuWorldTourButtonController, EventsMenuWorldTourButtonModel>(
        static_cast<EventsMenuDailyPassButtonView*>(r.WorldTourButtonView));
    _kingsCupButtonController = Make<EventsMenuKingsCupButtonController, EventsMenuKingsCupButtonModel>(
        static_cast<EventsMenuEventButtonView*>(r.KingsCupButtonView));
    _goatButtonController = Make<EventsMenuGOATButtonController, EventsMenuGOATButtonModel>(
        static_cast<EventsMenuEventButtonView*>(r.GOATButtonView));
    _kingsCupMenuController = Make<Events::KingsCupMenuController, KingsCupMenuModel>(
        static_cast<EventMenuView*>(r.KingsCupMenuView));
    _goatMenuController =
        Make<Events::GOATMenuController, GOATMenuModel>(static_cast<EventMenuView*>(r.GOATMenuView));
    _casinoRoyaleMenuController = Make<Passes::CasinoRoyaleMenuController, Passes::CasinoRoyaleMenuModel>(
        static_cast<Passes::DailyPassMenuView*>(r.CasinoRoyaleMenuView));
    _worldTourMenuController = Make<Passes::WorldTourMenuController, Passes::WorldTourMenuModel>(
        static_cast<Passes::DailyPassMenuView*>(r.WorldTourMenuView));
    // The event menus start with their module's windows.
    if (auto* events = App::Need<App::AppManagerSlot::Events>(OWNER, "OnInit")) {
        // Only the menus' models are filled here. The button models get their data from
        // RefreshEventsMenuButtonModels when the screen is set up.
        if (const auto& model = _kingsCupMenuController->Model()) model->TakeFrom(events->KingsCup());
        if (const auto& model = _goatMenuController->Model()) model->TakeFrom(events->GOAT());
    }
}

// The controllers are deinitialised but stay owned by this object. The null checks cover a call
// without an earlier OnInit.
void EventsMenuController::OnDeInit() {
    if (_casinoRoyaleButtonController) _casinoRoyaleButtonController->DeInit();
    if (_worldTourButtonController) _worldTourButtonController->DeInit();
    if (_kingsCupButtonController) _kingsCupButtonController->DeInit();
    if (_goatButtonController) _goatButtonController->DeInit();
    if (_kingsCupMenuController) _kingsCupMenuController->DeInit();
    if (_goatMenuController) _goatMenuController->DeInit();
    if (_casinoRoyaleMenuController) _casinoRoyaleMenuController->DeInit();
    if (_worldTourMenuController) _worldTourMenuController->DeInit();
}

// The inner controllers are shown by this class and not by the screen's view, so hiding the screen
// has to hide them too.
void EventsMenuController::OnHide() {
    HideInnerMVCs();
}

// Hides every inner controller without asking which one is showing, so Hide has to accept a
// controller that is already hidden. MainContainer is switched off as well, because it is a plain
// scene object with no controller of its own.
void EventsMenuController::HideInnerMVCs() {
    if (_casinoRoyaleButtonController) _casinoRoyaleButtonController->Hide();
    if (_worldTourButtonController) _worldTourButtonController->Hide();
    if (_kingsCupButtonController) _kingsCupButtonController->Hide();
    if (_goatButtonController) _goatButtonController->Hide();
    if (EventsMenuView* view = View())
        if (Platform::SceneObject* main = view->References().MainContainer) main->SetActive(false);
    if (_kingsCupMenuController) _kingsCupMenuController->Hide();
    if (_goatMenuController) _goatMenuController->Hide();
    if (_casinoRoyaleMenuController) _casinoRoyaleMenuController->Hide();
    if (_worldTourMenuController) _worldTourMenuController->Hide();
}

// The order matters: hiding first leaves no part of the previous page behind, and the models are
// filled before any Show, which draws from them. Runs again on each change of the lobby's events
// menu.
void EventsMenuController::InitEventsMenuState() {
    HideInnerMVCs();
    RefreshEventsMenuButtonModels();
    const Application::Managers::LobbyManager* lobby =
        App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "InitEventsMenuState");
    // Without a lobby the main page is shown.
    switch (lobby != nullptr ? lobby->EventsMenu() : Lobby::EventsMenu::Main) {
        case Lobby::EventsMenu::Main:
            if (EventsMenuView* view = View())
                if (Platform::SceneObject* main = view->References().MainContainer) main->SetActive(true);
            if (_casinoRoyaleButtonController) _casinoRoyaleButtonController->Show();
            if (_worldTourButtonController) _worldTourButtonController->Show();
            if (_kingsCupButtonController) _kingsCupButtonController->Show();
            if (_goatButtonController) _goatButtonController->Show();
            break;
        case Lobby::EventsMenu::KingsCup:
            if (_kingsCupMenuController && _kingsCupMenuController->Model()) {
                // The flag goes into the model before Show, so the menu starts out knowing where
                // it was opened from.
                _kingsCupMenuController->Model()->IsOpenedFromEventsMenu = _isEventMenuOpenedFromEvents;
                _kingsCupMenuController->Show();
            }
            break;
        case Lobby::EventsMenu::GOAT:
            if (_goatMenuController && _goatMenuController->Model()) {
                _goatMenuController->Model()->IsOpenedFromEventsMenu = _isEventMenuOpenedFromEvents;
                _goatMenuController->Show();
            }
            break;
        case Lobby::EventsMenu::CasinoRoyale:
            // The pass menus go through a helper because they also need the player's record and
            // stay hidden without it.
            ShowDailyPassMenu(Data::DailyPassType::CasinoRoyale);
            break;
        case Lobby::EventsMenu::WorldTour:
            ShowDailyPassMenu(Data::DailyPassType::WorldTour);
            break;
    }
    // The marks count for one setup only. After a press on King's Cup the menu gets true and the
    // mark falls back to false, so a later change to KingsCup that did not start from a button
    // here hands over false.
    _isDailyPassMenuOpenedFromEvents = false;
    _isEventMenuOpenedFromEvents = false;
}

void EventsMenuController::RefreshEventsMenuButtonModels() {
    // The passes come first because the early return below would skip them if the events manager
    // were missing. TakePass deals with a missing pass manager itself.
    if (_casinoRoyaleButtonController)
        _casinoRoyaleButtonController->TakePass("RefreshEventsMenuButtonModels");
    if (_worldTourButtonController) _worldTourButtonController->TakePass("RefreshEventsMenuButtonModels");
    auto* events = App::Need<App::AppManagerSlot::Events>(OWNER, "RefreshEventsMenuButtonModels");
    // Without the events manager the timed events' models keep what they held.
    if (events == nullptr) return;
    if (_kingsCupButtonController && _kingsCupButtonController->Model())
        _kingsCupButtonController->Model()->TakeFrom(events->KingsCup());
    if (_goatButtonController && _goatButtonController->Model())
        _goatButtonController->Model()->TakeFrom(events->GOAT());
    // A sub-menu always opens on the window that is current then.
    if (_kingsCupMenuController && _kingsCupMenuController->Model())
        _kingsCupMenuController->Model()->TakeFrom(events->KingsCup());
    if (_goatMenuController && _goatMenuController->Model())
        _goatMenuController->Model()->TakeFrom(events->GOAT());
}

// The models are refilled whatever page is open, but the buttons are redrawn on the main page
// alone, since they are hidden elsewhere and InitEventsMenuState shows them afresh on return.
void EventsMenuController::RefreshEventsMenuButtonMvcs() {
    RefreshEventsMenuButtonModels();
    const Application::Managers::LobbyManager* lobby =
        App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "RefreshEventsMenuButtonMvcs");
    // Here a missing lobby means no redraw, whereas InitEventsMenuState treats it as the main
    // page.
    if (lobby == nullptr || lobby->EventsMenu() != Lobby::EventsMenu::Main) return;
    if (_casinoRoyaleButtonController) _casinoRoyaleButtonController->Refresh();
    if (_worldTourButtonController) _worldTourButtonController->Refresh();
    if (_kingsCupButtonController) _kingsCupButtonController->Refresh();
    if (_goatButtonController) _goatButtonController->Refresh();
}

void EventsMenuController::ShowDailyPassMenu(Data::DailyPassType type) {
    // Stays null for a type with no menu here, and the call then ends without showing anything. A
    // new pass type needs its own line below.
    Passes::DailyPassMenuController* menu = nullptr;
    if (type == Data::DailyPassType::WorldTour) menu = _worldTourMenuController.get();
    if (type == Data::DailyPassType::CasinoRoyale) menu = _casinoRoyaleMenuController.get();
    if (menu == nullptr || !menu->Model()) return;
    const auto* passes = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "ShowDailyPassMenu");
    const Data::DailyPassUserData* record = passes != nullptr ? passes->GetDailyPassUserData(type) : nullptr;
    // The menu shows a pass's tiers; without the record there is nothing to show.
    if (record == nullptr) return;
    // The origin and the record are both set before Show. The record is copied, so the menu does
    // not follow later changes to the manager's data by itself.
    menu->Model()->IsOpenedFromEventsMenu = _isDailyPassMenuOpenedFromEvents;
    menu->Model()->DailyPassUserData = *record;
    menu->Show();
}

void EventsMenuController::OnAddEvents() {
    if (EventsMenuView* view = View())
        _subscriptions.Add(view->OnBtnHideClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnHideClicked(); });
    // Turns a member function into an event handler that drops the sender and arguments. The
    // returned lambda holds this and the function pointer by value, so it does not depend on the
    // local click once OnAddEvents returns.
    auto click = [this](auto handler) {
        return [this, handler](Core::KEventSender, const Core::KEventArgs&) { (this->*handler)(); };
    };
    // The named event is a reference to the button controller's OnBtnClickedEvent, so this
    // receives the press the controller raises again.
    if (_casinoRoyaleButtonController)
        _subscriptions.Add(_casinoRoyaleButtonController->OnBtnCasinoRoyaleClickedEvent, this,
                           click(&EventsMenuController::OnBtnCasinoRoyaleClicked));
    if (_worldTourButtonController)
        _subscriptions.Add(_worldTourButtonController->OnBtnWorldTourClickedEvent, this,
                           click(&EventsMenuController::OnBtnWorldTourClicked));
    if (_kingsCupButtonController)
        _subscriptions.Add(_kingsCupButtonController->OnBtnKingsCupClickedEvent, this,
                           click(&EventsMenuController::OnBtnKingsCupClicked));
    if (_goatButtonController)
        _subscriptions.Add(_goatButtonController->OnBtnGOATClickedEvent, this,
                           click(&EventsMenuController::OnBtnGOATClicked));
    // This closes the loop: a press changes the lobby's value and the setup runs from here. The
    // arguments are ignored, as InitEventsMenuState reads the current value from the lobby.
    if (Application::Managers::LobbyManager* lobby =
            App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "OnAddEvents"))
        _subscriptions.Add(
            lobby->OnEventsMenuChangedEvent, this,
            [this](Core::KEventSender, const Lobby::EventsMenuChangedEventArgs&) { InitEventsMenuState(); });
    auto* events = App::Need<App::AppManagerSlot::Events>(OWNER, "OnAddEvents");
    // The event subscriptions come last, so a missing events manager costs only these; the buttons
    // and the lobby are already connected.
    if (events == nullptr) return;
    // One handler serves the start, the end and the end of the extra duration of both events,
    // because the refresh reads the current windows anew and need not know what happened.
    auto refresh = [this](Core::KEventSender, const Core::KEventArgs&) { RefreshEventsMenuButtonMvcs(); };
    _subscriptions.Add(events->KingsCup().OnKingsCupActivatedEvent, this, refresh);
    _subscriptions.Add(events->KingsCup().OnKingsCupDeactivatedEvent, this, refresh);
    _subscriptions.Add(events->KingsCup().OnKingsCupExtraDurationFinishedEvent, this, refresh);
    _subscriptions.Add(events->GOAT().OnGOATActivatedEvent, this, refresh);
    _subscriptions.Add(events->GOAT().OnGOATDeactivatedEvent, this, refresh);
    _subscriptions.Add(events->GOAT().OnGOATExtraDurationFinishedEvent, this, refresh);
}

// The common path of the four feature buttons. dailyPass picks which opened-from mark is set: true
// for the pass menus, false for the timed events. The mark must match the menu, because
// InitEventsMenuState hands each kind of menu its own mark. Without Firebase the press goes
// uncounted but the menu still opens.
void EventsMenuController::OpenFeature(const char* step, const char* button, bool dailyPass,
                                       Lobby::EventsMenu menu) {
    namespace Analytics = Infrastructure::Services::Analytics;
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, step))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(button));
    // The mark comes first: the change sets the screen up at once.
    if (dailyPass)
        _isDailyPassMenuOpenedFromEvents = true;
    else
        _isEventMenuOpenedFromEvents = true;
    if (Application::Managers::LobbyManager* lobby = App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, step))
        lobby->ChangeEventsMenu(menu);
}

// Passes true, so ShowDailyPassMenu finds the pass mark set when the lobby's change arrives.
void EventsMenuController::OnBtnCasinoRoyaleClicked() {
    OpenFeature("OnBtnCasinoRoyaleClicked", BUTTON_CASINO_ROYALE, true, Lobby::EventsMenu::CasinoRoyale);
}

void EventsMenuController::OnBtnWorldTourClicked() {
    OpenFeature("OnBtnWorldTourClicked", BUTTON_WORLD_TOUR, true, Lobby::EventsMenu::WorldTour);
}

// Passes false, which sets the event mark that the KingsCup case copies into its model.
void EventsMenuController::OnBtnKingsCupClicked() {
    OpenFeature("OnBtnKingsCupClicked", BUTTON_KINGS_CUP, false, Lobby::EventsMenu::KingsCup);
}

void EventsMenuController::OnBtnGOATClicked() {
    OpenFeature("OnBtnGOATClicked", BUTTON_GOAT, false, Lobby::EventsMenu::GOAT);
}

// Back uses ChangeHomeMenu, not ChangeEventsMenu: it leaves the events screen for the Home main
// page instead of switching pages inside it.
void EventsMenuController::OnBtnHideClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
    if (Application::Managers::LobbyManager* lobby =
            App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "OnBtnHideClicked"))
        lobby->ChangeHomeMenu(Lobby::HomeMenu::Main);
}

}  // namespace Tessaly::Swishvale::Events
