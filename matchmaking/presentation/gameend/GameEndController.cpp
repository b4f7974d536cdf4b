/*
 * Composes the match-end screen: it places the result screen, the bars, the store and the season
 * pass menu into slots of GameEndView and gives each a controller and a model. After that it
 * mostly routes events. Menu buttons only change the match-end menu state, and the handler of that
 * change shows or hides the store and the pass menu. Box info popups leave behind the ids and a
 * flag of the last box, which help decide what follows a purchase or a claimed reward. A child is
 * absent when its slot or view could not be had, so its users check for null.
 */
#include "matchmaking/presentation/gameend/GameEndController.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "app/ServiceContainer.h"
#include "app/TutorialHelper.h"
#include "boxes/application/BoxManager.h"
#include "boxes/presentation/BoxInfoPopup.h"
#include "boxes/presentation/BoxInfoPopupData.h"
#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "lobby/application/CurrencyManager.h"
#include "matchmaking/application/data/OpponentInfo.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/BlacktopMatchmakingModule.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "matchmaking/presentation/gameend/GameEndPopupSteps.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudLookups.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/presentation/SeasonPassMenuController.h"
#include "passes/presentation/SeasonPassMenuModel.h"
#include "passes/presentation/SeasonPassMenuView.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "services/application/ads/NoAdsManager.h"
#include "store/presentation/StoreController.h"
#include "store/presentation/StoreModel.h"
#include "store/presentation/StoreView.h"
#include "tutorial/application/TutorialManager.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupManagerEventArgs.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Application::Managers::GameEndMenu;
using Application::Managers::GameEndMenuManager;
using Common::MatchType;
using Common::UserType;

constexpr const char* OWNER = "GameEndController";

// The court the normal module entered; its configuration record when the module holds none
// (a match started without the module's request).
const Data::CourtConfigInfoData* NormalModeCourt(const GameEndModel& model) {
    // The module's current court comes first. Otherwise an id is taken from the gameplay mode
    // configuration, then from the game stats, and stays empty if neither exists; GetCourtData
    // turns it into a record. The caller gets a pointer, not a copy, and null when there is no
    // matchmaking manager.
    auto* matchmaking =
        App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "CreateGameEndScreenNormalModeController");
    if (matchmaking == nullptr) return nullptr;
    const Application::Modules::NormalModeMatchmakingModule& module =
        matchmaking->NormalModeMatchmakingModule();
    if (module.CurrentCourtConfigInfoData()) return &*module.CurrentCourtConfigInfoData();
    const std::string courtId = model.GameplayModeConfigData     ? model.GameplayModeConfigData->CourtId
                                : model.GameStatsData != nullptr ? model.GameStatsData->CourtId
                                                                 : std::string();
    return module.GetCourtData(courtId);
}

// The balance as the currency manager holds it now; the bars and the result screen read the
// live balance again when they draw.
Data::CurrencyCoinData PlayerCoin(const char* step) {
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, step)) return currency->Coin();
    return {};
}

bool IsBoxTutorialCompleted() {
    return Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Box, OWNER);
}

}  // namespace

// The season pass's record as the manager holds it now; none without the manager.
Data::SeasonPassUserData* SeasonPassRecord(const char* step) {
    // The pointer leads to the manager's live record, so holders have to fetch it again when that
    // record may have been replaced, as the reset and menu handlers do.
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, step);
    return season != nullptr ? season->SeasonPassUserData() : nullptr;
}

// --- the inner screens ---

GameEndController::GameEndController() = default;
// Defined where the child controllers are complete types, which smart pointers such as unique_ptr
// need in order to delete what they hold.
GameEndController::~GameEndController() = default;

void GameEndController::OnInit() {
    // The level-up popup is the match-end screen's own step.
    GameEndPopupSteps::Table().Register(GameEndPopupSteps::LEVEL_UP_POPUP,
                                        &GameEndView::AllowShowLevelUpPopup, &GameEndView::ShowLevelUpPopup);
    // At most one result controller is created. With no model or another match type there is none,
    // and the bars, the store and the pass menu are still set up.
    if (_model && _model->MatchType == MatchType::NormalMode)
        CreateGameEndScreenNormalModeController();
    else if (_model && _model->MatchType == MatchType::Blacktop)
        CreateGameEndScreenBlacktopController();
    CreateGameEndHudController();
    CreateStoreMenuController();
    CreateSeasonPassMenuController();
}

// Expects _model to be set, which OnInit has checked. A missing slot is reported, and a missing
// slot or view ends the method early and leaves the controller null. The view is switched off
// before its controller is made.
void GameEndController::CreateGameEndScreenNormalModeController() {
    GameEndView* view = View();
    Platform::SceneObject* slot = view != nullptr ? view->ResultSlot() : nullptr;
    if (slot == nullptr) {
        Core::Missing(OWNER, "CreateGameEndScreenNormalModeController", "GameEndView.ResultSlot");
        return;
    }
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto* screen = factory.PlaceView<GameEndScreenNormalModeView>(*slot);
    if (screen == nullptr) return;
    // Drawn only once the controller shows it after the match.
    screen->Object().SetActive(false);
    auto model = factory.CreateModel<GameEndScreenNormalModeModel>();
    model->GameStatsData = _model->GameStatsData;
    model->PlayerProfileData = _model->PlayerProfileData;
    model->PlayerCharacterData = _model->PlayerCharacterData;
    model->PlayerLevelData = _model->PlayerLevelData;
    model->PlayerStatsData = _model->PlayerStatsData;
    // The result model gets a pointer into the opponent's record, not a copy of the profile, so
    // that record must outlive the result screen's use of it. Without an opponent both fields keep
    // their defaults.
    if (const Data::OpponentInfo* opponent = _model->OpponentProfileData) {
        model->OpponentProfileData = &opponent->ProfileData;
        model->OpponentCharacterData = opponent->CharacterData;
    }
    model->CourtConfigInfoData = NormalModeCourt(*_model);
    model->PlayerCoin = PlayerCoin("CreateGameEndScreenNormalModeController");
    model->PlayerScore = _model->PlayerScore;
    model->OpponentScore = _model->OpponentScore;
    _gameEndScreenNormalModeController =
        factory.CreateController<Matchmaking::GameEndScreenNormalModeController>(model, screen);
}

// Follows the normal-mode version and has the same precondition, a set _model. It hands over no
// coin balance, and the court comes from the Blacktop module alone.
void GameEndController::CreateGameEndScreenBlacktopController() {
    GameEndView* view = View();
    Platform::SceneObject* slot = view != nullptr ? view->ResultSlot() : nullptr;
    if (slot == nullptr) {
        Core::Missing(OWNER, "CreateGameEndScreenBlacktopController", "GameEndView.ResultSlot");
        return;
    }
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto* screen = factory.PlaceView<GameEndScreenBlacktopView>(*slot);
    if (screen == nullptr) return;
    // Drawn only once the controller shows it after the match.
    screen->Object().SetActive(false);
    auto model = factory.CreateModel<GameEndScreenBlacktopModel>();
    model->GameStatsData = _model->GameStatsData;
    model->PlayerProfileData = _model->PlayerProfileData;
    model->PlayerCharacterData = _model->PlayerCharacterData;
    model->PlayerLevelData = _model->PlayerLevelData;
    model->PlayerStatsData = _model->PlayerStatsData;
    if (const Data::OpponentInfo* opponent = _model->OpponentProfileData) {
        model->OpponentProfileData = &opponent->ProfileData;
        model->OpponentCharacterData = opponent->CharacterData;
    }
    if (auto* matchmaking =
            App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "CreateGameEndScreenBlacktopController")) {
        const auto& court = matchmaking->BlacktopMatchmakingModule().CurrentCourtConfigData();
        // There is no lookup by id here: when the module holds no current court, the model's court
        // is null.
        model->CourtConfigData = court ? &*court : nullptr;
    }
    model->PlayerScore = _model->PlayerScore;
    model->OpponentScore = _model->OpponentScore;
    _gameEndScreenBlacktopController =
        factory.CreateController<GameEndScreenBlacktopController>(model, screen);
}

// Unlike the other placed views, the bars are not switched off here, and they are created even
// without a match-end model.
void GameEndController::CreateGameEndHudController() {
    GameEndView* view = View();
    Platform::SceneObject* slot = view != nullptr ? view->HudSlot() : nullptr;
    if (slot == nullptr) {
        Core::Missing(OWNER, "CreateGameEndHudController", "GameEndView.HudSlot");
        return;
    }
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto* bars = factory.PlaceView<GameEndHudView>(*slot);
    if (bars == nullptr) return;
    auto model = factory.CreateModel<GameEndHudModel>();
    if (_model) {
        // The records are dereferenced and assigned by value, so later changes to the live ones do
        // not reach the bars' model.
        if (_model->GameStatsData != nullptr) model->GameStatsData = *_model->GameStatsData;
        if (_model->GameplayModeConfigData) model->GameplayModeConfigData = *_model->GameplayModeConfigData;
        if (_model->PlayerLevelData != nullptr) model->PlayerLevelData = *_model->PlayerLevelData;
    }
    model->PlayerCoin = PlayerCoin("CreateGameEndHudController");
    // The season pass's data and its current tier as it stands now, before the match.
    TakeSeasonPass(*model, true);
    _gameEndHudController = factory.CreateController<Matchmaking::GameEndHudController>(model, bars);
}

void GameEndController::CreateStoreMenuController() {
    GameEndView* view = View();
    Platform::SceneObject* slot = view != nullptr ? view->StoreMenuSlot() : nullptr;
    if (slot == nullptr) {
        Core::Missing(OWNER, "CreateStoreMenuController", "GameEndView.StoreMenuSlot");
        return;
    }
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto* store = factory.PlaceView<Store::StoreView>(*slot);
    if (store == nullptr) return;
    // Drawn only while the match-end menu is Store.
    store->Object().SetActive(false);
    _storeMenuController =
        factory.CreateController<Store::StoreController>(factory.CreateModel<Store::StoreModel>(), store);
}

void GameEndController::CreateSeasonPassMenuController() {
    constexpr const char* STEP = "CreateSeasonPassMenuController";
    GameEndView* view = View();
    Platform::SceneObject* slot = view != nullptr ? view->MenuSlot() : nullptr;
    if (slot == nullptr) {
        Core::Missing(OWNER, STEP, "GameEndView.MenuSlot");
        return;
    }
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto* menu = factory.PlaceView<Passes::SeasonPassMenuView>(*slot);
    if (menu == nullptr) return;
    // Drawn only while the match-end menu is SeasonPass.
    menu->Object().SetActive(false);
    auto model = factory.CreateModel<Passes::SeasonPassMenuModel>();
    // The menu works on the live record through a pointer, in contrast to the copies in the bars;
    // OnGameEndMenuStateChanged fetches it anew at each opening.
    model->SeasonPassUserData = SeasonPassRecord(STEP);
    _seasonPassMenuController = factory.CreateController<Passes::SeasonPassMenuController>(model, menu);
}

// The children are all shut down first and released afterwards, so none is destroyed while another
// is still running its DeInit. The null checks cover the result controller of the other match type
// and children that could not be made.
void GameEndController::OnDeInit() {
    if (_gameEndScreenNormalModeController) _gameEndScreenNormalModeController->DeInit();
    if (_gameEndScreenBlacktopController) _gameEndScreenBlacktopController->DeInit();
    if (_gameEndHudController) _gameEndHudController->DeInit();
    if (_seasonPassMenuController) _seasonPassMenuController->DeInit();
    if (_storeMenuController) _storeMenuController->DeInit();
    _gameEndScreenNormalModeController.reset();
    _gameEndScreenBlacktopController.reset();
    _gameEndHudController.reset();
    _seasonPassMenuController.reset();
    _storeMenuController.reset();
}

void GameEndController::OnShow() {
    if (_gameEndHudController) {
        _gameEndHudController->Show();
        // The coin texts depend on who won, which is read at this point and not in OnInit, where
        // the models are filled before the match.
        if (GameEndHudView* bars = _gameEndHudController->View(); bars != nullptr && _model)
            bars->InitCoinBarUITexts(_model->Winner());
    }
    if (_gameEndScreenNormalModeController) _gameEndScreenNormalModeController->Show();
    if (_gameEndScreenBlacktopController) _gameEndScreenBlacktopController->Show();
    // Each show takes the flag over from the app state, replacing a value set earlier by
    // OnBoxInstantOpenSucceeded. Without the app state manager the old value stays.
    if (App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>())
        _isGiveBoxRewardSucceded = appState->IsGiveBoxRewardSucceeded;
}

void GameEndController::OnHide() {
    if (_gameEndScreenNormalModeController) _gameEndScreenNormalModeController->Hide();
    if (_gameEndScreenBlacktopController) _gameEndScreenBlacktopController->Hide();
    if (_gameEndHudController) _gameEndHudController->Hide();
}

// --- events ---

void GameEndController::OnAddEvents() {
    // Clearing first keeps a repeated call from registering the handlers twice, which would make
    // each of them run twice per event.
    OnRemoveEvents();
    if (auto* menu = _seasonPassMenuController.get()) {
        _subscriptions.Add(
            menu->OnBtnActivateClickedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnSeasonPassMenuBtnActivateClicked(); });
        _subscriptions.Add(
            menu->OnBtnHideClickedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnSeasonPassMenuBtnHideClicked(); });
    }
    if (auto* result = _gameEndScreenNormalModeController.get()) {
        _subscriptions.Add(result->OnBoxAreaBtnOpenNowClickedEvent, this,
                           &GameEndController::OnResultBoxAreaBtnOpenNowClicked);
        if (GameEndScreenNormalModeView* screen = result->View())
            _subscriptions.Add(screen->OnLastChangeUIShowRequested, this,
                               &GameEndController::OnResultLastChanceUIShowRequested);
    }
    if (auto* result = _gameEndScreenBlacktopController.get()) {
        _subscriptions.Add(result->OnBoxAreaBtnOpenNowClickedEvent, this,
                           &GameEndController::OnResultBoxAreaBtnOpenNowClicked);
        if (GameEndScreenBlacktopView* screen = result->View())
            _subscriptions.Add(screen->OnLastChangeUIShowRequested, this,
                               &GameEndController::OnResultLastChanceUIShowRequested);
    }
    if (Store::StoreController* store = _storeMenuController.get())
        _subscriptions.Add(
            store->OnBtnHideClickedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnStoreMenuBtnHideClicked(); });
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(popups->OnShowPopupEvent, this, &GameEndController::OnPopupShown);
        _subscriptions.Add(popups->OnHidePopupEvent, this, &GameEndController::OnPopupHidden);
        // Kept as a weak reference for OnPopupShown, which asks the manager for the current popup
        // and uses the event itself just for the popup's name.
        _popups = Platform::Weak<Application::Managers::PopupManager>(popups);
    }
    if (GameEndMenuManager* menu = App::Need<Game::MatchManagerSlot::GameEndMenu>(OWNER, "OnAddEvents"))
        _subscriptions.Add(menu->OnGameEndMenuStateChangedEvent, this,
                           &GameEndController::OnGameEndMenuStateChanged);
    if (auto* matchmaking = App::AppManagerContainer::Find<App::AppManagerSlot::Matchmaking>())
        _subscriptions.Add(
            matchmaking->NormalModeMatchmakingModule().OnMatchmakingEndMatchRequestSucceededEvent, this,
            &GameEndController::OnEndMatchRequestSucceeded);
    if (auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(season->OnSeasonPassDataResetEvent, this,
                           &GameEndController::OnSeasonPassDataReset);
        _subscriptions.Add(season->OnSeasonPassDataUpdatedEvent, this,
                           &GameEndController::OnSeasonPassChanged);
        _subscriptions.Add(season->OnSeasonPassTierRewardClaimSucceededEvent, this,
                           &GameEndController::OnSeasonPassTierRewardClaimed);
        _subscriptions.Add(season->OnSeasonPassTierSkipSucceededEvent, this,
                           &GameEndController::OnSeasonPassTierSkipped);
    }
    if (auto* noAds = App::Need<App::AppManagerSlot::NoAds>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(noAds->OnNoAdsRewardEndClaimedEvent, this,
                           &GameEndController::OnNoAdsRewardEndClaimedEvent);
    }
    if (auto* matchmaking = App::AppManagerContainer::Find<App::AppManagerSlot::Matchmaking>())
        _subscriptions.Add(matchmaking->BlacktopMatchmakingModule().OnBlacktopEndMatchRequestSucceededEvent,
                           this, &GameEndController::OnEndMatchRequestSucceeded);
    if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(boxes->OnBoxInstantOpenSucceededEvent, this,
                           &GameEndController::OnBoxInstantOpenSucceededEvent);
    }
}

void GameEndController::OnRemoveEvents() {
    _subscriptions.Clear();
    _popups = {};
}

// --- menus ---

void GameEndController::OnGameEndMenuStateChanged(
    Core::KEventSender, const Application::Managers::GameEndMenuChangedEventArgs& e) {
    // Starts from a cleared stage: background off and both menus hidden, whatever was open. The
    // branches then only need to turn on what the new state shows, and Main has nothing left to
    // do.
    GameEndView* view = View();
    if (view != nullptr) view->SetMenuBackgroundActive(false);
    if (_seasonPassMenuController) _seasonPassMenuController->Hide();
    if (Store::StoreController* store = _storeMenuController.get()) {
        if (const Store::StoreView* storeView = store->View(); storeView != nullptr && storeView->Visible())
            store->Hide();
    }
    switch (e.Menu) {
        case GameEndMenu::SeasonPass:
            if (!_seasonPassMenuController) {
                // Without the menu the background would stay up over an empty screen: back to Main.
                GameEndHudLookups::ChangeGameEndMenu(OWNER, GameEndMenu::Main);
                return;
            }
            if (view != nullptr) view->SetMenuBackgroundActive(true);
            // The manager may hold another record by now, so the pointer is renewed before the
            // menu is shown.
            if (const auto& model = _seasonPassMenuController->Model())
                model->SeasonPassUserData = SeasonPassRecord("OnGameEndMenuStateChanged");
            _seasonPassMenuController->Show();
            return;
        case GameEndMenu::Store:
            if (!_storeMenuController) {
                // Without the menu the background would stay up over an empty screen: back to Main.
                Core::Missing(OWNER, "OnGameEndMenuStateChanged", "StoreMenuController");
                GameEndHudLookups::ChangeGameEndMenu(OWNER, GameEndMenu::Main);
                return;
            }
            if (view != nullptr) view->SetMenuBackgroundActive(true);
            _storeMenuController->Show();
            return;
        case GameEndMenu::Main:
            return;
    }
}

// Leads to the store only when there is a connection, the store is initialized and the season pass
// is initialized. The store is not opened here: the menu state changes to Store, and
// OnGameEndMenuStateChanged shows it.
void GameEndController::OnSeasonPassMenuBtnActivateClicked() {
    if (!App::NoConnectionView::CheckInternet(OWNER, "OnSeasonPassMenuBtnActivateClicked")) return;
    if (!App::ServiceContainer::IsStoreInitialized())
        return Platform::Log::Info(
            "GameEndController: OnSeasonPassMenuBtnActivateClicked: Return: Store is not Initialized!!");
    const auto* season =
        App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnSeasonPassMenuBtnActivateClicked");
    if (season != nullptr && season->IsSeasonPassInitialized)
        return GameEndHudLookups::ChangeGameEndMenu(OWNER, GameEndMenu::Store);
    Platform::Log::Info(
        "GameEndController: OnSeasonPassMenuBtnActivateClicked: Return: Offers are not Initialized!!");
}

// Only sets the state; the hiding itself happens in OnGameEndMenuStateChanged, which also turns
// the background off.
void GameEndController::OnSeasonPassMenuBtnHideClicked() {
    GameEndHudLookups::ChangeGameEndMenu(OWNER, GameEndMenu::Main);
}

void GameEndController::OnStoreMenuBtnHideClicked() {
    GameEndHudLookups::ChangeGameEndMenu(OWNER, GameEndMenu::Main);
}

// Leads to the store as the pass menu's activate button does, but without asking for an
// initialized season pass. With no connection or no initialized store the menu state stays as it
// is.
void GameEndController::OnNoAdsRewardEndClaimed() {
    constexpr const char* STEP = "OnNoAdsRewardEndClaimed";
    if (!App::NoConnectionView::CheckInternet(OWNER, STEP)) return;
    if (App::ServiceContainer::IsStoreInitialized())
        GameEndHudLookups::ChangeGameEndMenu(OWNER, GameEndMenu::Store);
}

void GameEndController::OnNoAdsRewardEndClaimedEvent(
    Core::KEventSender, const Application::Managers::NoAdsRewardEndClaimedEventArgs&) {
    OnNoAdsRewardEndClaimed();
}

void GameEndController::OnEndMatchRequestSucceeded(Core::KEventSender, const Core::KEventArgs&) {
    RefreshSeasonPassBarUI();
}

// Refills the pass part of the bars' model: the record, a snapshot of the current tier, the XP
// that tier needs and whether the pass was complete. The second argument tells the first filling
// from the one after a season reset. Without the season pass manager the model stays as it was.
void GameEndController::TakeSeasonPass(GameEndHudModel& model, bool beforeTheMatch) {
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "CreateGameEndHudController");
    if (season == nullptr) return;
    // The bars keep plain copies of the records (their links stay with the season pass).
    auto copy = [](const auto& from, auto& to) {
        // The copy goes through JSON text, so it carries what the codec writes and shares no
        // objects with the source. A failed reading is logged and the method goes on with whatever
        // the target holds by then.
        if (auto error = Platform::JsonCodec::FromJson(Platform::JsonCodec::Write(from), to))
            Platform::Log::Error("[{0}] - TakeSeasonPass: {1}", OWNER, error->Text());
    };
    // Emptied first, so that a season without a record does not leave the previous copy in place.
    model.SeasonPassUserData.reset();
    if (const Data::SeasonPassUserData* record = season->SeasonPassUserData())
        copy(*record, model.SeasonPassUserData.emplace());
    // Created in any case, so without a current tier the model has a default snapshot and a
    // required XP of 0.
    Contracts::SeasonPassTierUserData& snapshot = model.CurrentTierUserDataBeforeTheMatch.emplace();
    model.CurrentTierRequiredXpBeforeTheMatch = 0;
    if (const Data::SeasonPassTierUserData* tier = season->GetCurrentTierUserData()) {
        copy(*tier, snapshot);
        // Noted separately because the copied tier does not keep its link to the configuration. A
        // tier with a TierRequiredXp of 200 puts 200 here.
        if (tier->ConfigData != nullptr)
            model.CurrentTierRequiredXpBeforeTheMatch = tier->ConfigData->TierRequiredXp;
    }
    // After a reset the argument is false and so is the flag, even if the manager calls the pass
    // completed.
    model.IsSeasonPassCompletedBeforeTheMatch = beforeTheMatch && season->IsSeasonPassFullyCompleted();
}

void GameEndController::OnSeasonPassChanged(Core::KEventSender, const Core::KEventArgs&) {
    RefreshSeasonPassBarUI();
}

void GameEndController::OnSeasonPassTierRewardClaimed(
    Core::KEventSender, const Application::Managers::SeasonPassTierRewardClaimSuccessEventArgs&) {
    RefreshSeasonPassBarUI();
}

void GameEndController::OnSeasonPassTierSkipped(
    Core::KEventSender, const Application::Managers::SeasonPassTierSkipSuccessEventArgs&) {
    RefreshSeasonPassBarUI();
}

void GameEndController::OnSeasonPassDataReset(Core::KEventSender, const Core::KEventArgs&) {
    // A new season: the bar starts over from the live record and its current tier.
    if (_gameEndHudController && _gameEndHudController->Model()) {
        // The model is refilled before the bar is reset, so the reset works from the new season's
        // data.
        TakeSeasonPass(*_gameEndHudController->Model(), false);
        if (GameEndHudView* bars = _gameEndHudController->View()) bars->ResetSeasonPassBarUI();
    }
    if (!_seasonPassMenuController) return;
    if (const auto& model = _seasonPassMenuController->Model())
        model->SeasonPassUserData = SeasonPassRecord("OnSeasonPassDataReset");
    const Passes::SeasonPassMenuView* menu = _seasonPassMenuController->View();
    // Goes through the menu state, like a click on the hide button, so that the background is
    // removed along with the menu.
    if (menu != nullptr && menu->Visible()) OnSeasonPassMenuBtnHideClicked();
    _seasonPassMenuController->ResetSeasonPass();
}

void GameEndController::RefreshSeasonPassBarUI() {
    GameEndHudView* bars = _gameEndHudController ? _gameEndHudController->View() : nullptr;
    GameEndView* view = View();
    // A refresh that arrives while the bars are hidden is dropped, not kept for later.
    if (bars == nullptr || view == nullptr || !bars->Visible()) return;
    bars->RefreshSeasonPassBarUI(view->IsXpAnimationsStarted());
}

// --- box popups ---

void GameEndController::OnPopupShown(Core::KEventSender,
                                     const Application::Managers::OnPopupShowEventArgs& e) {
    // Other popups leave the remembered box as it is, since OnPopupHidden and
    // ShowBoxInfoPopupAgain may still need it.
    if (e.PopupName != BOX_INFO_POPUP) return;
    // Reset before the checks, so that a box info popup without readable data does not inherit the
    // answer of the one before.
    _didLastBoxInfoPopupOpenedFromDroppedBox = false;
    Application::Managers::PopupManager* popups = _popups.Get();
    const auto* popup =
        popups != nullptr ? dynamic_cast<Lobby::BoxInfoPopup*>(popups->CurrentPopup()) : nullptr;
    if (popup == nullptr || !popup->Data()) return;
    const Data::TimedBoxData& box = popup->Data()->BoxData;
    // Until the box tutorial is completed, whichever box is shown counts as the dropped one.
    // Afterwards the instance ids decide: with "a1" dropped, a popup for "a1" gives true and one
    // for "b2" gives false, even if both boxes share an ItemId.
    _didLastBoxInfoPopupOpenedFromDroppedBox =
        !IsBoxTutorialCompleted() ||
        box.ItemInstanceId == GameEndScreenResultsSupport::DroppedBoxInstanceId(OWNER, "OnPopupShown");
    _lastBoxInfoPopupBoxId = box.ItemId;
    _lastBoxInfoPopupBoxInstanceId = box.ItemInstanceId;
}

// After a box reward popup it tells the result screen whether the claimed box was the dropped one.
// After a purchase popup it leads the player from the store back to the box offer. Other popups
// are ignored.
void GameEndController::OnPopupHidden(Core::KEventSender,
                                      const Application::Managers::OnPopupHideEventArgs& e) {
    GameEndView* view = View();
    if (e.PopupName == BOX_REWARD_POPUP) {
        // The last chance UI concerns the dropped box, so while it is visible the claim counts for
        // that box and the remembered flag is not consulted.
        if (view != nullptr && view->IsLastChanceUIVisible()) {
            view->HideLastChanceUI();
            BoxRewardClaimed(true);
        } else {
            BoxRewardClaimed(_didLastBoxInfoPopupOpenedFromDroppedBox);
        }
        return;
    }
    if (e.PopupName != PURCHASE_SUCCESS_POPUP) return;
    GameEndMenuManager* menu = App::Need<Game::MatchManagerSlot::GameEndMenu>(OWNER, "OnPopupHidden");
    // Only a menu change that came from a popup needs the way back; after another purchase the
    // menu and the remembered ids stay untouched.
    if (menu == nullptr || !menu->IsGameEndMenuChangedFromPopup()) return;
    // A won match whose box reward has not been given leads to the last chance UI. If the reward
    // has been given, or the match was lost, the box info popup is brought back instead.
    if (_isGiveBoxRewardSucceded || IsLost())
        ShowBoxInfoPopupAgain();
    else
        ShowLastChanceUI();
    GameEndHudLookups::ChangeGameEndMenu(OWNER, GameEndMenu::Main);
    // Cleared last, because ShowBoxInfoPopupAgain reads both ids. With them empty, a later
    // purchase does not reopen this box.
    _lastBoxInfoPopupBoxId.clear();
    _lastBoxInfoPopupBoxInstanceId.clear();
}

// Anything but a win by the player counts as lost, a missing model included.
bool GameEndController::IsLost() const {
    return !_model || _model->Winner() != UserType::Player;
}

void GameEndController::BoxRewardClaimed(bool isDroppedBox) {
    const bool blacktop = _model && _model->MatchType == MatchType::Blacktop;
    Platform::Log::Info("[GameEndController] - BoxRewardClaimed: {0}", isDroppedBox);
    if (blacktop) {
        if (_gameEndScreenBlacktopController)
            _gameEndScreenBlacktopController->BoxRewardClaimed(isDroppedBox);
    } else if (_gameEndScreenNormalModeController)
        _gameEndScreenNormalModeController->BoxRewardClaimed(isDroppedBox);
}

void GameEndController::ShowBoxInfoPopupAgain() {
    // Both ids must have been left by an earlier box info popup. The box is then looked up afresh:
    // from the tutorial manager while the box tutorial is not completed, otherwise by instance id
    // from the box manager. If no box is found, no popup appears.
    if (_lastBoxInfoPopupBoxId.empty() || _lastBoxInfoPopupBoxInstanceId.empty()) return;
    const Data::TimedBoxData* box = nullptr;
    if (!IsBoxTutorialCompleted()) {
        auto* tutorial = App::Need<App::AppManagerSlot::Tutorial>(OWNER, "ShowBoxInfoPopupAgain");
        if (tutorial == nullptr) return;
        box = tutorial->TutorialBoxData();
    } else {
        auto* boxes = App::AppManagerContainer::Find<App::AppManagerSlot::Box>();
        box = boxes != nullptr ? boxes->GetTimedBoxData(_lastBoxInfoPopupBoxInstanceId) : nullptr;
    }
    if (box == nullptr) return;
    auto data = std::make_shared<Data::BoxInfoPopupData>();
    // The popup data gets its own copy, so it does not depend on the manager's record while the
    // popup waits in the queue.
    data->BoxData = *box;
    Application::Helpers::PopupHelper::ShowOrAddToQueue(
        Application::Managers::PopupManager::CreatePopupConfigData(BOX_INFO_POPUP, std::move(data), true));
}

// Shows the offer only when the box tutorial is completed, the player has won and a dropped box id
// is recorded for the court; otherwise nothing happens.
void GameEndController::ShowLastChanceUI() {
    if (!IsBoxTutorialCompleted() || IsLost()) return;
    const App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    if (appState == nullptr || appState->CurrentCourtGameEndDroppedBoxId.empty()) return;
    if (GameEndView* view = View()) view->ShowLastChanceUI();
}

// The button goes straight to the view, without the conditions of ShowLastChanceUI, which apply to
// requests from the result screen's view and to the way back from a purchase.
void GameEndController::OnBoxAreaBtnOpenNowClicked() {
    if (GameEndView* view = View()) view->ShowLastChanceUI();
}

void GameEndController::OnResultBoxAreaBtnOpenNowClicked(Core::KEventSender, const Core::KEventArgs&) {
    OnBoxAreaBtnOpenNowClicked();
}

void GameEndController::OnResultLastChanceUIShowRequested(Core::KEventSender, const Core::KEventArgs&) {
    ShowLastChanceUI();
}

// From now until the next OnShow, the purchase path in OnPopupHidden chooses the box info popup
// instead of the last chance UI.
void GameEndController::OnBoxInstantOpenSucceeded() {
    _isGiveBoxRewardSucceded = true;
}

void GameEndController::OnBoxInstantOpenSucceededEvent(Core::KEventSender, const Core::KEventArgs&) {
    OnBoxInstantOpenSucceeded();
}

}  // namespace Tessaly::Swishvale::Matchmaking
