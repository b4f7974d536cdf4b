/*
 * Keeps the Home tab on one screen at a time. Initialising builds a controller for each inner part
 * over the views Home's own view holds; after that, each show and each menu change runs the same
 * step: hide everything, read the current menu from the lobby manager, show that one. Managers are
 * looked up again at each use and may be absent, so no manager pointer is stored here. The
 * season-pass and no-ads handlers open the store or ask the lobby manager for another menu; they
 * don't switch the parts themselves.
 */
#include "lobby/presentation/home/HomeMenuController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "app/ServiceContainer.h"
#include "boxes/application/BoxManager.h"
#include "boxes/presentation/area/BoxAreaController.h"
#include "boxes/presentation/area/BoxAreaModel.h"
#include "boxes/presentation/area/BoxAreaView.h"
#include "characters/application/CharacterManager.h"
#include "characters/presentation/CharacterMenu.h"
#include "characters/presentation/HomeMenuCharacterButton.h"
#include "common/CharacterData.h"
#include "common/StoreProductType.h"
#include "events/presentation/eventsmenu/EventMenuModels.h"
#include "events/presentation/eventsmenu/EventsMenuButtonControllers.h"
#include "events/presentation/eventsmenu/EventsMenuController.h"
#include "events/presentation/eventsmenu/EventsMenuView.h"
#include "events/presentation/leaderboard/HomeMenuRankingButtonController.h"
#include "events/presentation/leaderboard/LeaderboardMenuController.h"
#include "freetv/presentation/dailyrewards/HomeMenuDailyRewardsButtonController.h"
#include "freetv/presentation/dailyrewards/HomeMenuDailyRewardsButtonModel.h"
#include "freetv/presentation/dailyrewards/HomeMenuDailyRewardsButtonView.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/presentation/home/HomeMenuOfferButtonController.h"
#include "lobby/presentation/playarea/PlayAreaMenuController.h"
#include "lobby/presentation/playarea/PlayAreaMenuModel.h"
#include "lobby/presentation/playarea/PlayAreaMenuView.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/presentation/HomeMenuSeasonPassButtonController.h"
#include "passes/presentation/SeasonPassMenuController.h"
#include "passes/presentation/SeasonPassMenuModel.h"
#include "passes/presentation/SeasonPassMenuView.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "services/application/ads/NoAdsManager.h"
#include "store/presentation/StoreHelper.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

// Goes with a step name into the manager lookups and connection checks, so both the class and the
// calling method are known there.
constexpr const char* OWNER = "HomeMenuController";

constexpr const char* STORE_NOT_INITIALIZED =
    "HomeMenuController: OnSeasonPassBtnActivateClicked: Return: Store is not Initialized!!";
constexpr const char* OFFERS_NOT_INITIALIZED =
    "HomeMenuController: OnSeasonPassBtnActivateClicked: Return: Offers are not Initialized!!";

// Both ways into the store, the season-pass button and the no-ads claim, go through here. Without
// a lobby manager it does nothing.
void ShowStore(const char* step) {
    if (Application::Managers::LobbyManager* lobby = App::Need<LobbyManagerSlot::Lobby>(OWNER, step))
        lobby->ShowStore();
}

// The equipped character's id; empty while nothing is equipped or without the manager.
std::string EquippedCharacterId(const char* step) {
    // The id is returned by value, so it does not depend on the equipped character's record
    // staying alive.
    const auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, step);
    const Data::CharacterData* equipped =
        characters != nullptr ? characters->EquippedCharacterData() : nullptr;
    return equipped != nullptr ? equipped->Id : std::string();
}

// The season pass's record as the manager holds it now; none without the manager.
Data::SeasonPassUserData* SeasonPassRecord(const char* step) {
    // What comes back is a pointer to the manager's record, so callers fetch it again before a
    // show or a reset and don't rely on one taken earlier.
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, step);
    return season != nullptr ? season->SeasonPassUserData() : nullptr;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the inner
// controllers, and destroying a unique_ptr needs the complete type, which this file includes.
HomeMenuController::HomeMenuController() = default;
HomeMenuController::~HomeMenuController() = default;

void HomeMenuController::OnInit() {
    InitializeInnerMVCs();
}

// Meant to run once per controller: the single parts would be replaced by a second run, but the
// declared menus are appended to _mainScreenMenus and would be there twice.
void HomeMenuController::InitializeInnerMVCs() {
    // In the Home screen's order.
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    // Home may have no view. Each part is then made over a null view, so the controllers exist
    // either way and the getters have something to return.
    HomeMenuView* view = View();
    // The boxes go into the model before its controller is created. Each entry of the manager's
    // list is dereferenced without a test, so the list must hold no null. Without the manager
    // nothing is added.
    auto boxArea = factory.CreateModel<BoxAreaModel>();
    if (const auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "InitializeInnerMVCs")) {
        for (const auto& box : boxes->TimedBoxDataList()) boxArea->TimedBoxDataList.push_back(*box);
    }
    _boxAreaController = factory.CreateController<Lobby::BoxAreaController>(
        boxArea, view != nullptr ? view->BoxAreaView() : nullptr);
    // The button shows the season pass manager's record; none while the manager has none.
    auto seasonPassButton = factory.CreateModel<Passes::HomeMenuSeasonPassButtonModel>();
    seasonPassButton->SeasonPassUserData = SeasonPassRecord("InitializeInnerMVCs");
    _seasonPassButtonController = factory.CreateController<Passes::HomeMenuSeasonPassButtonController>(
        seasonPassButton, view != nullptr ? view->SeasonPassButtonView() : nullptr);
    _offerButtonController = factory.CreateController<Lobby::HomeMenuOfferButtonController>(
        factory.CreateModel<HomeMenuOfferButtonModel>(), view != nullptr ? view->OfferButtonView() : nullptr);
    auto characterButton = factory.CreateModel<Presentation::HomeMenuCharacterButtonModel>();
    // This is the character equipped at start-up; ShowMainScreen writes the id again before each
    // show, as it can change in between.
    characterButton->CharacterId = EquippedCharacterId("InitializeInnerMVCs");
    _characterButtonController = factory.CreateController<Presentation::HomeMenuCharacterButtonController>(
        characterButton, view != nullptr ? view->CharacterButtonView() : nullptr);
    _dailyRewardsButtonController = factory.CreateController<FreeTV::HomeMenuDailyRewardsButtonController>(
        factory.CreateModel<FreeTV::HomeMenuDailyRewardsButtonModel>(),
        view != nullptr ? view->DailyRewardsButtonView() : nullptr);
    _eventsButtonController = factory.CreateController<Events::HomeMenuEventsButtonController>(
        factory.CreateModel<Events::HomeMenuEventsButtonModel>(),
        view != nullptr ? view->EventsButtonView() : nullptr);
    _rankingButtonController = factory.CreateController<Events::HomeMenuRankingButtonController>(
        factory.CreateModel<Events::HomeMenuRankingButtonModel>(),
        view != nullptr ? view->RankingButtonView() : nullptr);
    // Made also without a view, as Home's own parts are.
    for (const auto* declaration :
         Tessaly::UI::ScreenPartRegistry::Declared().For(Tessaly::UI::ScreenPlace::HomeMainScreen))
        if (declaration->MakeMenu != nullptr)
            _mainScreenMenus.push_back(
                declaration->MakeMenu(view != nullptr ? view->PlacedObject(*declaration) : nullptr));
    // From here on come the menus that take the place of the main screen; the parts above belong
    // to the main screen and are shown together by ShowMainScreen.
    _playAreaMenuController = factory.CreateController<Lobby::PlayAreaMenuController>(
        factory.CreateModel<PlayAreaMenuModel>(), view != nullptr ? view->PlayAreaMenuView() : nullptr);
    _leaderboardMenuController = factory.CreateController<Events::LeaderboardMenuController>(
        factory.CreateModel<Events::LeaderboardMenuModel>(),
        view != nullptr ? view->LeaderboardMenuView() : nullptr);
    auto seasonPassMenu = factory.CreateModel<Passes::SeasonPassMenuModel>();
    // A first value only: InitHomeMenuState fetches the record again before the menu shows, and
    // OnSeasonPassDataReset does so when the season changes.
    seasonPassMenu->SeasonPassUserData = SeasonPassRecord("InitializeInnerMVCs");
    _seasonPassMenuController = factory.CreateController<Passes::SeasonPassMenuController>(
        seasonPassMenu, view != nullptr ? view->SeasonPassMenuView() : nullptr);
    _characterMenuController = factory.CreateController<Presentation::CharacterMenuController>(
        factory.CreateModel<Presentation::CharacterMenuModel>(),
        view != nullptr ? view->CharacterMenuView() : nullptr);
    _eventsMenuController = factory.CreateController<Events::EventsMenuController>(
        factory.CreateModel<Events::EventsMenuModel>(), view != nullptr ? view->EventsMenuView() : nullptr);
}

void HomeMenuController::OnDeInit() {
    DeInitializeInnerMVCs();
}

// Ends the parts in the order they were made. The controllers are not destroyed here; they stay in
// their unique_ptrs until this object goes, so the getters still return them afterwards. The null
// tests let it run even if the parts were never made.
void HomeMenuController::DeInitializeInnerMVCs() {
    if (_boxAreaController) _boxAreaController->DeInit();
    if (_seasonPassButtonController) _seasonPassButtonController->DeInit();
    if (_offerButtonController) _offerButtonController->DeInit();
    if (_characterButtonController) _characterButtonController->DeInit();
    if (_dailyRewardsButtonController) _dailyRewardsButtonController->DeInit();
    if (_eventsButtonController) _eventsButtonController->DeInit();
    if (_rankingButtonController) _rankingButtonController->DeInit();
    // Unlike the single parts, these entries are not tested for null, so each MakeMenu must return
    // a menu. Declarations without a MakeMenu never get into the list.
    for (const auto& menu : _mainScreenMenus) menu->DeInit();
    if (_playAreaMenuController) _playAreaMenuController->DeInit();
    if (_leaderboardMenuController) _leaderboardMenuController->DeInit();
    if (_seasonPassMenuController) _seasonPassMenuController->DeInit();
    if (_characterMenuController) _characterMenuController->DeInit();
    if (_eventsMenuController) _eventsMenuController->DeInit();
}

// Reads the lobby's current menu afresh, so a change made while Home was hidden is picked up here.
void HomeMenuController::OnShow() {
    InitHomeMenuState();
}

// The main container keeps its active flag here. That does no harm to the next show, because
// InitHomeMenuState switches it off first and only the Main case switches it on again.
void HomeMenuController::OnHide() {
    HideInnerMVCs(false);
}

// Each source is optional: a missing manager or menu just leaves its events unheard. A manager
// that turns up later is not subscribed to until this runs again.
void HomeMenuController::OnAddEvents() {
    if (Application::Managers::LobbyManager* lobby =
            App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(lobby->OnHomeMenuChangedEvent, this, &HomeMenuController::OnHomeMenuChanged);
    }
    if (_seasonPassMenuController) {
        // The lambdas drop the sender and arguments, so the click handlers can stay plain public
        // methods without parameters.
        _subscriptions.Add(
            _seasonPassMenuController->OnBtnActivateClickedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnSeasonPassBtnActivateClicked(); });
        _subscriptions.Add(
            _seasonPassMenuController->OnBtnHideClickedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnSeasonPassBtnHideClicked(); });
    }
    if (auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnAddEvents"))
        _subscriptions.Add(season->OnSeasonPassDataResetEvent, this,
                           &HomeMenuController::OnSeasonPassDataResetEvent);
    if (auto* noAds = App::Need<App::AppManagerSlot::NoAds>(OWNER, "OnAddEvents"))
        _subscriptions.Add(noAds->OnNoAdsRewardEndClaimedEvent, this,
                           &HomeMenuController::OnNoAdsRewardEndClaimedEvent);
}

// One call ends everything OnAddEvents added, so a new subscription needs no line here as long as
// it goes through _subscriptions.
void HomeMenuController::OnRemoveEvents() {
    _subscriptions.Clear();
}

// The event's arguments are ignored and the menu is read from the lobby manager, so the manager
// must already hold the new value when it raises the event.
void HomeMenuController::OnHomeMenuChanged(Core::KEventSender, const HomeMenuChangedEventArgs&) {
    InitHomeMenuState();
}

// A new inner part has to be added here as well as to the show code, or it stays on screen after a
// menu change.
void HomeMenuController::HideInnerMVCs(bool mainContainer) {
    if (_boxAreaController) _boxAreaController->Hide();
    if (_seasonPassButtonController) _seasonPassButtonController->Hide();
    if (_offerButtonController) _offerButtonController->Hide();
    if (_characterButtonController) _characterButtonController->Hide();
    if (_dailyRewardsButtonController) _dailyRewardsButtonController->Hide();
    if (_eventsButtonController) _eventsButtonController->Hide();
    if (_rankingButtonController) _rankingButtonController->Hide();
    for (const auto& menu : _mainScreenMenus) menu->Hide();
    // The container goes inactive after the main screen's parts have been hidden, the reverse of
    // ShowMainScreen, which activates it before showing them.
    if (mainContainer) {
        HomeMenuView* view = View();
        if (Platform::SceneObject* main = view != nullptr ? view->MainContainer() : nullptr)
            main->SetActive(false);
    }
    if (_playAreaMenuController) _playAreaMenuController->Hide();
    if (_leaderboardMenuController) _leaderboardMenuController->Hide();
    if (_seasonPassMenuController) _seasonPassMenuController->Hide();
    if (_characterMenuController) _characterMenuController->Hide();
    if (_eventsMenuController) _eventsMenuController->Hide();
}

void HomeMenuController::InitHomeMenuState() {
    // Hides even the part about to be shown, so a call for the menu already open hides it and
    // shows it again. For Leaderboard, say, everything is hidden, the main container goes
    // inactive, and then the leaderboard controller alone gets Show.
    HideInnerMVCs(true);
    // Without the lobby manager nothing tells the screen: a new lobby opens on the main screen.
    const Application::Managers::LobbyManager* lobby =
        App::Need<LobbyManagerSlot::Lobby>(OWNER, "InitHomeMenuState");
    // There is no default case: a HomeMenu value without a case of its own would leave the whole
    // tab hidden. Add a case here with each new menu.
    switch (lobby != nullptr ? lobby->HomeMenu() : HomeMenu::Main) {
        case HomeMenu::Main:
            return ShowMainScreen();
        case HomeMenu::PlayArea:
            if (_playAreaMenuController) _playAreaMenuController->Show();
            return;
        case HomeMenu::Leaderboard:
            if (_leaderboardMenuController) _leaderboardMenuController->Show();
            return;
        case HomeMenu::SeasonPass:
            // A missing controller leaves the tab empty, as in the other menu cases; the main
            // screen is not used in its place.
            if (!_seasonPassMenuController) return;
            // Its model takes the season pass's user data before it shows.
            if (const auto& model = _seasonPassMenuController->Model())
                model->SeasonPassUserData = SeasonPassRecord("InitHomeMenuState");
            return _seasonPassMenuController->Show();
        case HomeMenu::Character:
            if (_characterMenuController) _characterMenuController->Show();
            return;
        case HomeMenu::Events:
            if (_eventsMenuController) _eventsMenuController->Show();
            return;
    }
}

// Hides nothing itself and relies on InitHomeMenuState having just hidden all the parts. That is
// also why the daily-rewards button needs no else branch: outside its period it simply stays
// hidden. This controller tests the period only here, so a change takes effect at the next
// showing.
void HomeMenuController::ShowMainScreen() {
    HomeMenuView* view = View();
    // Activated first, before the parts are shown.
    if (Platform::SceneObject* main = view != nullptr ? view->MainContainer() : nullptr)
        main->SetActive(true);
    if (_boxAreaController) _boxAreaController->Show();
    if (_seasonPassButtonController) _seasonPassButtonController->Show();
    if (_offerButtonController) _offerButtonController->Show();
    // The button shows the character equipped now.
    if (_characterButtonController) {
        // Set before Show, so the button's show already finds the new id in its model. With
        // nothing equipped the id is empty.
        if (const auto& model = _characterButtonController->Model())
            model->CharacterId = EquippedCharacterId("ShowMainScreen");
        _characterButtonController->Show();
    }
    // The calendar's button only while its period runs.
    if (_dailyRewardsButtonController &&
        FreeTV::HomeMenuDailyRewardsButtonController::AllowShowDailyRewards())
        _dailyRewardsButtonController->Show();
    if (_eventsButtonController) _eventsButtonController->Show();
    if (_rankingButtonController) _rankingButtonController->Show();
    for (const auto& menu : _mainScreenMenus) menu->Show();
}

// The checks run in order and the first that fails ends the click: connection, store, then season
// pass. Only when all three pass does the store open.
void HomeMenuController::OnSeasonPassBtnActivateClicked() {
    constexpr const char* STEP = "OnSeasonPassBtnActivateClicked";
    if (!App::NoConnectionView::CheckInternet(OWNER, STEP)) return;
    if (!App::ServiceContainer::IsStoreInitialized()) return Platform::Log::Info(STORE_NOT_INITIALIZED);
    // The season pass never counts as initialised without its manager.
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, STEP);
    if (season != nullptr && season->IsSeasonPassInitialized) {
        // The store is opened first and then asked to move to the season-pass product, so the
        // request comes after the lobby has been told to show the store.
        ShowStore(STEP);
        Store::StoreHelper::StoreMenuSnapRequest(Store::StoreProductType::SeasonPass);
        return;
    }
    // Reached both when the manager is missing and when it is there but not initialised; the log
    // line is the same for the two.
    Platform::Log::Info(OFFERS_NOT_INITIALIZED);
}

// Changes the lobby's menu and does not hide the season-pass menu directly, so the manager's state
// and the screen can't disagree. Without the lobby manager the menu stays open.
void HomeMenuController::OnSeasonPassBtnHideClicked() {
    if (Application::Managers::LobbyManager* lobby =
            App::Need<LobbyManagerSlot::Lobby>(OWNER, "OnSeasonPassBtnHideClicked"))
        lobby->ChangeHomeMenu(HomeMenu::Main);
}

void HomeMenuController::OnSeasonPassDataReset() {
    // The button takes the new season's record, the menu the new season's data; an open menu
    // goes back to Main first, so no row of the old season stays on screen, then the menu is
    // rebuilt.
    if (_seasonPassButtonController) _seasonPassButtonController->Refresh();
    // Without the menu controller the button's refresh is all there is to do.
    if (!_seasonPassMenuController) return;
    // ResetSeasonPass takes no arguments, so the new record has to be in the model before it is
    // called.
    if (const auto& model = _seasonPassMenuController->Model())
        model->SeasonPassUserData = SeasonPassRecord("OnSeasonPassDataReset");
    // The menu's view may be absent; then no screen change is asked for, but the reset below still
    // runs.
    const Passes::SeasonPassMenuView* menu = _seasonPassMenuController->View();
    // The test matters: going back to Main without it would pull the player off whichever other
    // Home screen is open when the season changes.
    if (menu != nullptr && menu->Visible()) OnSeasonPassBtnHideClicked();
    // Runs whether the menu was open or not, so a closed menu is not left with the old season's
    // content for its next opening.
    _seasonPassMenuController->ResetSeasonPass();
}

// The same connection and store checks as the season-pass button, but no season-pass test and no
// snap request: the store just opens.
void HomeMenuController::OnNoAdsRewardEndClaimed() {
    constexpr const char* STEP = "OnNoAdsRewardEndClaimed";
    if (!App::NoConnectionView::CheckInternet(OWNER, STEP)) return;
    if (App::ServiceContainer::IsStoreInitialized()) return ShowStore(STEP);
    // The line names the season-pass handler, as the game has always logged it.
    Platform::Log::Info(STORE_NOT_INITIALIZED);
}

// Fits the event's signature to OnNoAdsRewardEndClaimed, which needs none of the arguments and can
// also be called directly.
void HomeMenuController::OnNoAdsRewardEndClaimedEvent(
    Core::KEventSender, const Application::Managers::NoAdsRewardEndClaimedEventArgs&) {
    OnNoAdsRewardEndClaimed();
}

// The same kind of adapter for the season reset; the new record is fetched from the manager and
// not taken from the event.
void HomeMenuController::OnSeasonPassDataResetEvent(Core::KEventSender, const Core::KEventArgs&) {
    OnSeasonPassDataReset();
}

}  // namespace Tessaly::Swishvale::Lobby
