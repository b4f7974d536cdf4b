/*
 * Builds the match screen's inner controllers from the placed views and the match's modules, then
 * carries the flow from the end of a match to the match-end screen. A view that can't be found
 * leaves its controller null, which later steps check before use. When the result animations
 * finish, a loss goes straight to the interstitial, while a win tries the leaderboard popup first
 * and lets its hide event start the interstitial. Both routes meet in OnInterstitialAdEnded, which
 * lowers the overlay and shows the match-end screen. OnInit has to come before OnShow, which shows
 * only the controllers that already exist and then starts the round.
 */
#include "game/presentation/GameController.h"

#include <string>

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/IMatchEvents.h"
#include "app/IMatchLeaderboards.h"
#include "app/Need.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "characters/application/CharacterManager.h"
#include "common/CourtConfigData.h"
#include "framework/core/KMissing.h"
#include "game/application/data/GameEndLeaderboardResultsPopupData.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/animations/GameAnimationController.h"
#include "game/presentation/gameplay/GameplayController.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "game/presentation/gameplay/GameplayModel.h"
#include "game/presentation/gameplay/GameplayView.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "game/presentation/hoopblock/GameHoopBlockActivationController.h"
#include "game/presentation/hoopblock/GameHoopBlockActivationModel.h"
#include "game/presentation/scoreboard/ScoreboardController.h"
#include "game/presentation/scoreboard/ScoreboardModel.h"
#include "game/presentation/scoreboard/ScoreboardView.h"
#include "game/presentation/settings/GameplaySettingsMenuUI.h"
#include "lobby/application/CourtManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/StatsManager.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "matchmaking/presentation/gameend/GameEndController.h"
#include "matchmaking/presentation/gameend/GameEndModel.h"
#include "matchmaking/presentation/gameend/GameEndView.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/json/EnumNames.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "services/application/ads/AdManager.h"
#include "services/application/review/ReviewManager.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupManagerEventArgs.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::AdPlacementName;
using Common::UserType;
namespace Lookups = GameplayLookups;
using Helper = Application::Helpers::MatchmakingHelper;

constexpr const char* OWNER = "GameController";

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the inner
// controllers, and destroying a unique_ptr member needs the complete type.
GameController::GameController() = default;

GameController::~GameController() {
    // Cleared only while it still points here, so an old controller destroyed late does not wipe
    // out a newer one that has already registered itself.
    if (_instance.Get() == this) _instance = {};
}

// --- the four inner screens ---

void GameController::OnInit() {
    // Being a function-local static, the registrar is constructed once, on the first OnInit,
    // however many matches follow. Its callback captures nothing and just empties the static
    // pointer, so it does not depend on a controller being alive.
    static const Platform::ProcessReset::Registrar reset{"GameController", [] { _instance = {}; }};
    // Set before the inner screens are built, so code that runs during their creation can already
    // reach this controller through Instance(). The getters still return null for screens that
    // come later in the order below.
    _instance = Platform::Weak<GameController>(this);
    InitializeScoreboard();
    InitializeGameEnd();
    InitializeGameplay();
    InitializeHoopBlockActivation();
}

void GameController::InitializeScoreboard() {
    GameView* view = View();
    ScoreboardView* scoreboard = view != nullptr ? view->Scoreboard() : nullptr;
    if (scoreboard == nullptr) return;
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    _scoreboardController =
        factory.CreateController<ScoreboardController>(ScoreboardController::CreateMatchModel(), scoreboard);
}

void GameController::InitializeGameEnd() {
    GameView* view = View();
    Platform::SceneObject* slot = view != nullptr ? view->GameEnd() : nullptr;
    auto* gameEndView = slot != nullptr ? slot->Get<Matchmaking::GameEndView>() : nullptr;
    // Without the slot or its view there is no match-end controller for the whole match;
    // ShowGameEnd reports that when the flow finally gets there.
    if (gameEndView == nullptr) return;
    // The match-end screen takes the match's live records, so it sees their values after the
    // match when it finally shows.
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<Matchmaking::GameEndModel>();
    // MatchType is taken out of the mode's configuration, so both fields are set together or both
    // keep the model's defaults.
    if (auto* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
        appState != nullptr && appState->CurrentGameplayModeConfigData()) {
        model->GameplayModeConfigData = appState->CurrentGameplayModeConfigData();
        model->MatchType = model->GameplayModeConfigData->MatchType;
    }
    // From here on the model mostly stores addresses of records that the modules and managers own,
    // so an owner must not destroy its record while the match-end screen can still read it. A
    // module that is not found leaves its field at the default.
    if (GameStatsModule* stats = GameManagerContainer::FindModule<GameModuleSlot::GameStats>())
        model->GameStatsData = &stats->GameStats();
    if (GameScoreModule* score = GameManagerContainer::FindModule<GameModuleSlot::Score>()) {
        model->PlayerScore = &score->PlayerScore();
        model->OpponentScore = &score->EnemyScore();
    }
    if (auto* profile = App::AppManagerContainer::Find<App::AppManagerSlot::PlayerProfile>())
        model->PlayerProfileData = &profile->PlayerProfileData();
    if (auto* opponent = App::AppManagerContainer::Find<App::AppManagerSlot::Opponent>())
        model->OpponentProfileData = opponent->OpponentInfo();
    if (auto* level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>())
        model->PlayerLevelData = &level->PlayerLevelData();
    if (auto* statsManager = App::AppManagerContainer::Find<App::AppManagerSlot::Stats>())
        model->PlayerStatsData = &statsManager->Stats();
    // Unlike the records above, the character is a copy, so equipping another one later does not
    // change what this screen holds.
    if (const auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "InitializeGameEnd"))
        model->PlayerCharacterData = characters->CopyOfEquippedCharacterData();
    _gameEndController = factory.CreateController<Matchmaking::GameEndController>(model, gameEndView);
}

void GameController::InitializeGameplay() {
    GameView* view = View();
    App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    if (view == nullptr) return;
    // The court id in this configuration picks the play field's template, so without it there is
    // nothing to place and _gameplayController stays null.
    if (appState == nullptr || !appState->CurrentGameplayModeConfigData()) {
        Core::Missing(OWNER, "InitializeGameplay", "GameplayModeConfigData");
        return;
    }
    const std::string courtId = appState->CurrentGameplayModeConfigData()->CourtId;
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    // Named as its template, so its paths are the court's own; drawn first.
    GameplayView* field =
        factory.PlaceView<GameplayView>(view->Object(), GameplayViewTemplate::Template(courtId));
    if (field == nullptr) {
        Platform::Log::Error("[GameController] - Init: no play field for court {0}", courtId);
        return;
    }
    field->Object().SetAsFirstSibling();
    auto model = factory.CreateModel<GameplayModel>();
    // Gives the play field its starting value for assisted shots from the ball module; without
    // that module the model keeps its own default.
    if (GameBallModule* ball = App::Need<GameModuleSlot::Ball>(OWNER, "InitializeGameplay"))
        model->AllowSnapInitialize = ball->AllowSnap();
    _gameplayController = factory.CreateController<GameplayController>(model, field);
}

void GameController::InitializeHoopBlockActivation() {
    GameView* view = View();
    GameHoopBlockActivationView* button = view != nullptr ? view->HoopBlockActivationView() : nullptr;
    if (button == nullptr) return;
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    _hoopBlockActivationController = factory.CreateController<GameHoopBlockActivationController>(
        factory.CreateModel<GameHoopBlockActivationModel>(), button);
}

void GameController::OnDeInit() {
    // Cleared before the teardown below, so code that runs while the inner screens close gets
    // nullptr from Instance() instead of a half-dismantled controller.
    if (_instance.Get() == this) _instance = {};
    // Each inner controller is de-initialised before its pointer is released, since reset()
    // destroys it. The null tests cover screens that were never built and make a second call
    // harmless.
    if (_scoreboardController) _scoreboardController->DeInit();
    _scoreboardController.reset();
    if (_gameplayController) _gameplayController->DeInit();
    _gameplayController.reset();
    if (_hoopBlockActivationController) _hoopBlockActivationController->DeInit();
    _hoopBlockActivationController.reset();
    if (_gameEndController) _gameEndController->DeInit();
    _gameEndController.reset();
}

void GameController::OnShow() {
    if (_scoreboardController) {
        _scoreboardController->Show();
        if (ScoreboardView* scoreboard = _scoreboardController->View()) {
            // Lifts the scoreboard by the main camera's orthographic size: a size of 5 puts it at
            // (0, 5, 0). With no main camera it lands at the origin.
            const Platform::Camera* camera = Platform::Camera::Main();
            const float top = camera != nullptr ? camera->OrthographicSize() : 0.0f;
            scoreboard->Object().GetTransform().SetPosition({0.0f, top, 0.0f});
        }
    }
    if (_gameplayController) _gameplayController->Show();
    if (_hoopBlockActivationController) _hoopBlockActivationController->Show();
    // The round starts last, once the screens that display it have been shown. The match-end
    // controller is not among them: it waits for ShowGameEnd.
    if (GameplayModule* gameplay = App::Need<GameModuleSlot::Gameplay>(OWNER, "OnShow"))
        gameplay->StartRound();
}

void GameController::OnHide() {
    if (_scoreboardController) _scoreboardController->Hide();
    if (_gameplayController) _gameplayController->Hide();
    if (_hoopBlockActivationController) _hoopBlockActivationController->Hide();
}

// --- events ---

void GameController::OnAddEvents() {
    // Dropping the old subscriptions first keeps a repeated call from registering handlers twice;
    // a doubled OnGameResultAnimationsFinished would run the whole after-match flow two times.
    OnRemoveEvents();
    if (GameAnimationController* animations = GameAnimationController::Instance()) {
        _subscriptions.Add(animations->GameResultAnimationsFinishedEvent, this,
                           &GameController::OnGameResultAnimationsFinished);
    } else {
        Core::Missing(OWNER, "OnAddEvents", "GameAnimationController");
    }
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(popups->OnHidePopupEvent, this, &GameController::OnPopupHidden);
    }
    if (GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(state->OnTurnFinishedEvent, this, &GameController::OnTurnFinished);
    }
}

void GameController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void GameController::OnTurnFinished(Core::KEventSender, const TurnFinishedEventArgs&) {
    // The settings menu is closed here so that it does not stay open over what follows the match.
    if (GameView* view = View())
        if (GameplaySettingsMenuUI* menu = view->SettingsMenu()) menu->Hide();
    // The match's experience and any level-up are in by now: the tutorial character card
    // pack goes out in the match that reaches the characters' level.
    if (auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>()) {
        if (characters->AllowGiveTutorialCharacterCardPack()) characters->GiveTutorialCharacterCardPack();
    } else {
        Core::Missing(OWNER, "OnTurnFinished", "CharacterManager (tutorial character card pack)");
    }
    LogResult();
}

void GameController::LogResult() const {
    GameScoreModule* score = GameManagerContainer::FindModule<GameModuleSlot::Score>();
    GameStatsModule* stats = GameManagerContainer::FindModule<GameModuleSlot::GameStats>();
    // Both modules are needed for the line, so if either is absent nothing is logged.
    if (score == nullptr || stats == nullptr) return;
    Platform::Log::Info("[GameController] - Match ended: Player {0} - Enemy {1}, winner {2}",
                        score->PlayerScore().Value, score->EnemyScore().Value,
                        Platform::EnumName(stats->GameStats().Winner));
}

void GameController::OnGameResultAnimationsFinished(Core::KEventSender, const Core::KEventArgs&) {
    GameStatsModule* stats = GameManagerContainer::FindModule<GameModuleSlot::GameStats>();
    // Anything but a recorded player win takes the losing route, including a missing stats module,
    // so the flow still reaches the match-end screen.
    const bool won = stats != nullptr && stats->GameStats().Winner == UserType::Player;
    if (!won) {
        ShowInterstitialAd(AdPlacementName::GAME_END_LOSE);
        return;
    }
    // Asked before the leaderboard popup: if the event popup opens at once,
    // ShowGameEndLeaderboardResultsPopup finds a popup open and queues its own behind it.
    if (auto* events = App::NeedAs<App::AppManagerSlot::Events, Application::Managers::IMatchEvents>(
            OWNER, "OnGameResultAnimationsFinished"))
        if (events->AllowShowEventStartedPopupOnGameEnd()) events->ShowEventStartedPopupOnGameEnd();
    ShowGameEndLeaderboardResultsPopup();
    // Reached whether the leaderboard popup was shown, queued or skipped, so the win count does
    // not depend on the leaderboard.
    IncreaseWinCountAfterLastUnlockableCourt();
}

void GameController::OnPopupHidden(Core::KEventSender, const Application::Managers::OnPopupHideEventArgs& e) {
    // The event reports other popups too, so the name decides. Without the test, closing the event
    // popup would start the interstitial while the leaderboard popup was still waiting in the
    // queue.
    if (e.PopupName == GAME_END_LEADERBOARD_RESULTS_POPUP) ShowInterstitialAd(AdPlacementName::GAME_END_WIN);
}

// --- after the result animation ---

void GameController::ShowGameEndLeaderboardResultsPopup() {
    auto* popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
    const std::optional<Data::CourtLeaderboardStatisticsConfig> statistic =
        Helper::GetCurrentMatchLeaderboardStatisticsConfig();
    // Only an absent list counts as nothing to show; a list that is present but empty still opens
    // the popup.
    std::optional<std::vector<Data::LeaderboardEntryData>> entries =
        Helper::GetCurrentMatchLeaderboardEntryDataList();
    // Nothing to show, or nowhere to show it: waiting for that popup to close would keep the
    // match-end screen away for good, so the interstitial follows at once.
    if (!statistic || !entries || popups == nullptr ||
        !popups->IsRegistered(GAME_END_LEADERBOARD_RESULTS_POPUP)) {
        Platform::Log::Info(
            "[GameController] - ShowGameEndLeaderboardResultsPopup: (Statistic: {0}, Entries: {1}, Popup: "
            "{2}), "
            "skipped",
            statistic.has_value(), entries.has_value(),
            popups != nullptr && popups->IsRegistered(GAME_END_LEADERBOARD_RESULTS_POPUP));
        ShowInterstitialAd(AdPlacementName::GAME_END_WIN);
        return;
    }
    auto data = std::make_shared<Data::GameEndLeaderboardResultsPopupData>();
    data->LeaderboardType = Helper::GetCurrentMatchLeaderboardType();
    // The list is moved, so entries must not be read after this line. The loop below therefore
    // goes over the popup's own list.
    data->EntryDataList = std::move(*entries);
    const std::string playerId = Backend::PlayFabLoginDataStore::PlayFabId();
    // Stops at the first row with the player's id. If no row matches, PlayerEntryData stays as the
    // popup data was constructed with.
    for (const Data::LeaderboardEntryData& entry : data->EntryDataList) {
        if (entry.PlayFabId == playerId) {
            data->PlayerEntryData = entry;
            break;
        }
    }
    data->RewardDataList = Helper::GetCurrentMatchLeaderboardRewardDataList();
    data->StatReward = statistic->Value;
    auto request = Application::Managers::PopupManager::CreatePopupConfigData(
        GAME_END_LEADERBOARD_RESULTS_POPUP, data, false);
    // Either way the flow pauses here: nothing more happens towards the match-end screen until
    // OnPopupHidden sees this popup's name.
    if (popups->IsPopupOpen())
        popups->AddPopupToQueue(request, false);
    else
        popups->Show(request);
    // The pre-match row was never cached (the match-end answer did not come): ask again, so
    // the popup's rows follow.
    if (AllowRequestGetMatchEndLeaderboard())
        if (auto* leaderboards =
                App::NeedAs<App::AppManagerSlot::Leaderboard, Application::Managers::IMatchLeaderboards>(
                    OWNER, "ShowGameEndLeaderboardResultsPopup"))
            leaderboards->RequestCommand_GetMatchEndLeaderboard(
                Helper::GetCurrentMatchType(), statistic->StatName, GameplayLookups::CurrentCourtId());
}

bool GameController::AllowRequestGetMatchEndLeaderboard() const {
    return !Helper::GetCurrentMatchLeaderboardCachedPlayerEntryData().has_value();
}

void GameController::IncreaseWinCountAfterLastUnlockableCourt() {
    // Wins are counted only while the newest court the level opens is a coming-soon one.
    const auto* courts =
        App::Need<App::AppManagerSlot::Court>(OWNER, "IncreaseWinCountAfterLastUnlockableCourt");
    if (courts == nullptr) return;
    const Data::CourtConfigInfoData* last = courts->GetLastUnlockedCourtConfigInfoData();
    // Having no unlocked court is treated like having a playable one: the win is not counted.
    if (last == nullptr || last->IsPlayable()) return;
    if (auto* review =
            App::Need<App::AppManagerSlot::Review>(OWNER, "IncreaseWinCountAfterLastUnlockableCourt"))
        review->IncreaseWinCountAfterLastUnlockableCourt();
}

bool GameController::AllowShowInterstitialAd(AdPlacementName placement) {
    const App::AppController* app = App::AppController::Instance();
    // While the app resets, the answer is no before the advert manager is asked or anything is
    // logged. A missing AppController does not count as a reset.
    if (app != nullptr && app->OnReset()) return false;
    auto* ads = App::Need<App::AppManagerSlot::Ad>(OWNER, "AllowShowInterstitialAd");
    // Permission and availability are read separately, rather than in one condition, so the log
    // line shows which of them refused. A missing manager makes both false.
    const bool permission = ads != nullptr && ads->AllowShowInterstitialVideo();
    const bool available = ads != nullptr && ads->IsInterstitialVideoAvailable(placement);
    Platform::Log::Info(
        "[GameController] - AllowShowInterstitialAd: (Placement: {0}, Permission: {1}, "
        "Available: {2})",
        Platform::EnumName(placement), permission, available);
    return permission && available;
}

void GameController::ShowInterstitialAd(AdPlacementName placement) {
    // The overlay goes up before the decision, and both outcomes lead to OnInterstitialAdEnded,
    // which takes it down again. A new exit from this method would have to call that too, or the
    // overlay would stay.
    if (GameView* view = View()) view->SetLoadingOverlayState(true);
    if (!AllowShowInterstitialAd(placement)) {
        OnInterstitialAdEnded();
        return;
    }
    // The advert closes on a later frame, maybe after the match scene has gone.
    auto ended = [self = Platform::Weak<GameController>(this)] {
        if (GameController* controller = self.Get()) controller->OnInterstitialAdEnded();
    };
    // AllowShowInterstitialAd returns true only after finding a manager in this slot, which is why
    // the pointer is used without a test. The same callback fills both callback parameters, so the
    // match-end screen follows whichever of them is called.
    App::AppManagerContainer::Find<App::AppManagerSlot::Ad>()->ShowInterstitialVideo(placement, ended, ended);
}

void GameController::OnInterstitialAdEnded() {
    if (GameView* view = View()) view->SetLoadingOverlayState(false);
    ShowGameEnd();
}

void GameController::ShowGameEnd() {
    if (_gameEndController)
        _gameEndController->Show();
    else
        Core::Missing(OWNER, "ShowGameEnd", "GameEndController");
}

}  // namespace Tessaly::Swishvale::Game
