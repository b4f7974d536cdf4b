/*
 * Carries a Blacktop match from the entry request to its reward. RequestMatchmaking checks the
 * court against the local managers and goes straight on to StartMatchmaking, which publishes the
 * match settings to the app state, has an opponent generated and opens the matchmaking menu. After
 * the match DistributeGameData finds the court through the app state record written at the start,
 * grants XP and reports a win to the server. The reply handler then applies the server's data in a
 * fixed order, using the court copy kept since the start, and raises its event last. Managers are
 * looked up at the moment of use, so a missing one usually costs its own step and not the whole
 * flow.
 */
#include "matchmaking/application/modules/BlacktopMatchmakingModule.h"

#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppStateManager.h"
#include "app/IMatchLeaderboards.h"
#include "app/IOffers.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/RepositorySlot.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/calculators/PriceCalculator.h"
#include "characters/application/CharacterManager.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/StatsManager.h"
#include "matchmaking/application/IBlacktop.h"
#include "matchmaking/application/helpers/MatchResultCalculator.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "passes/application/DailyPassManager.h"
#include "passes/application/SeasonPassManager.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticService.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Application::Modules {
namespace {

namespace Backend = Infrastructure::Backend;
namespace Analytics = Infrastructure::Services::Analytics;
using Extensions::KExtensions;
using Platform::Log;

// Passed to the look-ups and to Core::Missing, so that a skipped step can be traced back to this
// module.
constexpr const char* OWNER = "BlacktopMatchmakingModule";

// Looked up afresh on each call and possibly null, so callers test the result before using it.
App::AppStateManager* AppState() {
    return App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
}

// Takes one entry of the reply's currency list. A code that is neither gold nor gem matches
// neither branch and changes nothing.
void ApplyBalance(const std::string& code, int balance) {
    auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "ApplyBalance");
    if (currency == nullptr) return;
    if (code == Managers::CurrencyManager::VIRTUAL_CURRENCY_GOLD)
        currency->UpdateCoin(balance);
    else if (code == Managers::CurrencyManager::VIRTUAL_CURRENCY_GEM)
        currency->UpdateGem(balance);
}

// Without the level manager the XP is not granted, and nothing here keeps it for later.
void IncreaseXp(int value) {
    if (auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "IncreaseXp"))
        level->IncreaseXp(value, true);
}

}  // namespace

// --- life cycle ---

void BlacktopMatchmakingModule::OnRegister() {
    // Clearing first keeps a repeated registration from leaving two handlers on the leaderboard
    // event, which would raise the cache event twice for one reply.
    _subscriptions.Clear();
    if (auto* leaderboards =
            App::NeedAs<App::AppManagerSlot::Leaderboard, Managers::IMatchLeaderboards>(OWNER, "OnRegister"))
        _subscriptions.Add(leaderboards->RequestGetMatchEndLeaderboardSucceededEvent(), this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               OnRequestGetMatchEndLeaderboardSucceeded();
                           });
}

// Caches the player's own row of the match's board. The row's present figures go into the old
// fields as well: at position 12 with 340 points, Position and OldPosition are both 12, StatValue
// and OldStatValue both 340.
void BlacktopMatchmakingModule::OnRequestGetMatchEndLeaderboardSucceeded() {
    const App::AppStateManager* appState = AppState();
    // The normal mode module listens to the same leaderboard event, so the match type decides
    // which of the two reacts. Without a started match on record the handler ends here and raises
    // nothing.
    if (appState == nullptr || !appState->CurrentGameplayModeConfigData() ||
        appState->CurrentGameplayModeConfigData()->MatchType != Common::MatchType::Blacktop)
        return;
    const std::optional<Data::CourtLeaderboardStatisticsConfig> statistic =
        Helpers::MatchmakingHelper::GetCurrentMatchLeaderboardStatisticsConfig();
    const auto* leaderboards = App::FindAs<App::AppManagerSlot::Leaderboard, Managers::IMatchLeaderboards>();
    // The statistic is tested before it is dereferenced. A null board skips the search below but
    // not the event at the end.
    const Data::LeaderboardData* board = statistic && leaderboards != nullptr
                                             ? leaderboards->GetLeaderboardData(statistic->StatName)
                                             : nullptr;
    const std::string playerId = Swishvale::Backend::PlayFabLoginDataStore::PlayFabId();
    if (board != nullptr) {
        // The first row with the player's id is taken and the search stops. When no row matches,
        // the entry cached earlier stays as it was.
        for (const Data::LeaderboardEntryData& row : board->LeaderboardAroundPlayerEntryDataList) {
            if (row.PlayFabId != playerId) continue;
            Data::LeaderboardEntryData cached = row;
            cached.OldPosition = row.Position;
            cached.OldStatValue = row.StatValue;
            _cachedPlayerLeaderboardEntryData = cached;
            break;
        }
    }
    // Raised whether or not a row was found, so a listener may still read an earlier entry or an
    // empty optional.
    KExtensions::Raise(OnCachedPlayerLeaderboardEntryDataUpdatedEvent, this);
}

// --- look-ups ---

const Data::BlacktopCourtConfigData* BlacktopMatchmakingModule::GetCourtData(
    const std::string& courtId) const {
    // Null stands both for an unknown court and for a missing Blacktop manager. RequestMatchmaking
    // treats the two alike and logs that the court does not exist.
    const auto* blacktop =
        App::NeedAs<App::AppManagerSlot::Blacktop, Managers::IBlacktop>(OWNER, "GetCourtData");
    return blacktop != nullptr ? blacktop->GetCourtConfigData(courtId) : nullptr;
}

bool BlacktopMatchmakingModule::AllowStartMatchmaking(const Data::BlacktopCourtConfigData& court) const {
    const auto* blacktop =
        App::NeedAs<App::AppManagerSlot::Blacktop, Managers::IBlacktop>(OWNER, "AllowStartMatchmaking");
    const auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "AllowStartMatchmaking");
    // Entry is refused when either manager is absent, since the conditions below cannot be judged
    // without both.
    if (blacktop == nullptr || level == nullptr) return false;
    // The level limit is inclusive: with RequiredLevel 8, a player at level 8 may enter and one at
    // level 7 may not. The tournament is asked for by this court's id, so one court can be open
    // while another is closed.
    return blacktop->IsBlacktopUnlocked() &&
           level->Level() >= court.CourtEntryRequirementsConfig.RequiredLevel &&
           blacktop->IsTournamentActive(court.Id);
}

// --- entry and start ---

void BlacktopMatchmakingModule::RequestMatchmaking(const std::string& courtId, bool isPlayAgain) {
    // Kept in a member because StartMatchmaking reads it. A refused request leaves it set, which
    // does no more than wait for the next request to overwrite it.
    _isPlayAgain = isPlayAgain;
    const Data::BlacktopCourtConfigData* court = GetCourtData(courtId);
    if (court == nullptr) {
        Log::Warning("[{0}] - RequestMatchmaking: there is no Blacktop court \"{1}\"", OWNER, courtId);
        return KExtensions::Raise(OnMatchmakingRequestFailedEvent, this);
    }
    // A refusal raises the same event as an unknown court, so listeners cannot tell the two apart;
    // the log line above is written for the unknown court alone.
    if (!AllowStartMatchmaking(*court)) return KExtensions::Raise(OnMatchmakingRequestFailedEvent, this);
    // No server call stands between the check and the start, so the whole start runs inside the
    // caller's RequestMatchmaking call.
    StartMatchmaking(*court);
}

// The order matters: the app state receives its record before the game id is read from it for the
// analytics, and the opponent is generated before the succeeded event or the menu change passes
// control to other code.
void BlacktopMatchmakingModule::StartMatchmaking(const Data::BlacktopCourtConfigData& court) {
    Log::Info("BlacktopMatchmakingModule.StartMatchmaking - CourtId: {0}", court.Id);
    // A copy, so that CurrentCourtConfigData and the end-match reply do not depend on the Blacktop
    // manager's own list staying unchanged during the match.
    _currentCourtConfigData = court;

    // Two fields are read back later by this module: CourtId by CurrentCourtId, and MatchType by
    // the leaderboard handler, which would ignore this match's board under another type.
    Data::GameplayModeConfigData record;
    record.CourtId = court.Id;
    record.MatchType = Common::MatchType::Blacktop;
    record.XpWinValue = court.RewardConfig.XpRewardConfig.XpWinValue;
    record.XpLoseValue = court.RewardConfig.XpRewardConfig.XpLoseValue;
    record.TrajectoryLength = court.TrajectoryLength;
    record.BallSpawnDuration = court.BallSpawnDuration;
    App::AppStateManager* appState = App::Need<App::AppManagerSlot::AppState>(OWNER, "StartMatchmaking");
    // The start goes on without the app state. The analytics then carry an empty game id, and
    // CurrentCourtId falls back to the court id in the match figures.
    if (appState != nullptr) appState->OnStartMatchmaking(record);

    if (auto* offers = App::NeedAs<App::AppManagerSlot::Offer, Application::Managers::IOffers>(
            OWNER, "UpdateOfferPopupCounter"))
        offers->UpdateOfferPopupCounter();

    auto* stats = App::AppManagerContainer::Find<App::AppManagerSlot::Stats>();
    // The streak is an input of the opponent's generation; without the statistics manager the
    // player counts as having none.
    const int winStreak = stats != nullptr ? stats->Stats().RecentData.WinStreak : 0;
    const auto* blacktop = App::FindAs<App::AppManagerSlot::Blacktop, Managers::IBlacktop>();
    const Data::BlacktopConfigData* config = blacktop != nullptr ? blacktop->ConfigData() : nullptr;
    // The unlock level is the floor for the opponent's level: with UnlockLevel 10 an opponent
    // below 10 is not generated. Without the Blacktop configuration the floor is 1, the value used
    // for normal matches.
    if (auto* opponent = App::Need<App::AppManagerSlot::Opponent>(OWNER, "CreateOpponentInfo"))
        opponent->CreateOpponentInfo(court.Id, winStreak, config != nullptr ? config->UnlockLevel : 1);

    // A replay ends here, without start analytics or a menu change, and leaves the rest to the
    // listeners of the succeeded event. A first entry does not raise that event; it ends with the
    // menu change instead.
    if (_isPlayAgain) {
        _isPlayAgain = false;
        KExtensions::Raise(OnMatchmakingRequestSucceededEvent, this);
        return;
    }

    // A missing manager leaves its fields at their defaults, and the event is still sent with the
    // rest.
    Analytics::FirebaseAnalyticEventData_GameplayStart start;
    start.GameId = appState != nullptr ? appState->GameId() : std::string();
    start.GameMode = std::string(Platform::EnumName(Common::MatchType::Blacktop));
    if (auto* level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>()) {
        start.TotalXp = level->Xp();
        start.Level = level->Level();
    }
    if (stats != nullptr) {
        const Data::StatsData& figures = stats->Stats();
        start.MatchCount = figures.CareerData.TotalMatchCount;
        start.WinCount = figures.CareerData.WinCount;
        start.LoseCount = figures.CareerData.LostCount;
        start.TotalUniqueWinStreakCount = figures.CareerData.TotalUniqueWinStreakCount;
        start.BestScore = figures.CareerData.MaxScored;
        start.WinStreak = figures.RecentData.WinStreak;
        start.RegistrationDay = Managers::StatsCareerDataHelper::GetRegisterDayCount();
    }
    start.Court_Id = court.Id;
    // This module has no entry by advert, so the state is fixed, while the normal mode chooses
    // between two.
    start.PlayStartState = Analytics::PlayStartStateId::CourtPlay;
    if (auto* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>())
        start.SoftCurrency = currency->Coin().Value;
    if (const auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "StartMatchmaking"))
        start.CharacterName = characters->EquippedCharacterName();
    if (Analytics::FirebaseAnalyticModule* firebase =
            Managers::MatchmakingManager::Firebase(OWNER, "GameplayStart"))
        firebase->GameplayStart(start);
    if (Analytics::AdjustAnalyticModule* adjust = Analytics::AnalyticService::Adjust(OWNER, "GamePlayStart"))
        adjust->GamePlayStart();
    // Comes last, because changing the menu hands control to the lobby; by now the app state
    // record and the opponent are in place.
    if (Managers::LobbyManager* manager = App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "ChangeLobbyMenu"))
        manager->ChangeLobbyMenu(Lobby::LobbyMenu::Matchmaking);
}

// --- after the match ---

std::string BlacktopMatchmakingModule::CurrentCourtId(const Data::GameStatsData& gameStatsData) const {
    // The record written at the start takes precedence over the finished match's figures, which
    // serve when the app state or its record is absent.
    const App::AppStateManager* appState = AppState();
    return appState != nullptr && appState->CurrentGameplayModeConfigData()
               ? appState->CurrentGameplayModeConfigData()->CourtId
               : gameStatsData.CourtId;
}

void BlacktopMatchmakingModule::DistributeGameData(const Data::GameStatsData& gameStatsData) {
    const std::string courtId = CurrentCourtId(gameStatsData);
    using Calculator = Helpers::MatchResultCalculator;
    // A winner other than the player is treated as a loss, which is settled on the device with XP
    // alone; no request is sent and no box is rolled.
    if (gameStatsData.Winner != Common::UserType::Player) {
        IncreaseXp(Calculator::CalculateMatchXpLoseValue(Common::MatchType::Blacktop, courtId));
    } else {
        // The box comes from the normal court of the same id.
        const std::string boxId = Calculator::RollRewardedBox(courtId);
        const int xp = Calculator::CalculateMatchXpWinValue(Common::MatchType::Blacktop, courtId);
        RequestCommand_Blacktop_EndMatch(courtId, boxId);
        // Granted right after the request is sent, so the player keeps the XP of a win whether or
        // not the server later accepts the report.
        IncreaseXp(xp);
    }
    // Reached after a win and after a loss, so cards used in a lost match are passed on too.
    if (auto* passes = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "DistributeGameData"))
        passes->DistributeGameData(gameStatsData.UsedCardCount);
}

// Leaving a match earns the losing XP, with no request and no daily pass count. The court id is
// the caller's, not the app state's.
void BlacktopMatchmakingModule::QuitGameProcess(const std::string& courtId) {
    IncreaseXp(
        Helpers::MatchResultCalculator::CalculateMatchXpLoseValue(Common::MatchType::Blacktop, courtId));
}

void BlacktopMatchmakingModule::RequestCommand_Blacktop_EndMatch(const std::string& courtId,
                                                                 const std::string& boxId) {
    Log::Info("BlacktopMatchmakingModule.RequestCommand_Blacktop_EndMatch");
    auto* command = Backend::Command<Backend::PFC_BlacktopEndMatch>();
    // A missing command takes the same path as a failed call, so that listeners still get an
    // outcome.
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_Blacktop_EndMatch", "PFC_BlacktopEndMatch");
        return OnRequestFail_Blacktop_EndMatch();
    }
    command->Send(
        Contracts::BlacktopEndMatch::Request{courtId, boxId, true}, this,
        [this](const Backend::PFC_BlacktopEndMatch::Reply& reply) {
            OnRequestSuccess_Blacktop_EndMatch(reply);
        },
        [this](const Platform::BackendError&) { OnRequestFail_Blacktop_EndMatch(); });
}

// Arriving here means that an answer came, not that the server accepted the match; the status and
// the body are tested first. The success event is raised after the last step, so its listeners
// find the balances, boxes, rank and saves already handled.
void BlacktopMatchmakingModule::OnRequestSuccess_Blacktop_EndMatch(
    const Backend::PFC_BlacktopEndMatch::Reply& reply) {
    Log::Info("BlacktopMatchmakingModule.OnRequestSuccess_Blacktop_EndMatch");
    if (reply.Status == Backend::PFCommandResponseState::Fail) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        KExtensions::Raise(OnBlacktopEndMatchRequestFailedEvent, this);
        return;
    }
    // A reply without a body goes through the shared failure handler, which shows no popup, unlike
    // the refusal above.
    if (!reply.Data) return OnRequestFail_Blacktop_EndMatch();
    const Backend::PFC_BlacktopEndMatchResponseData& data = *reply.Data;
    // 1.
    for (const auto& [code, balance] : data.VirtualCurrency) ApplyBalance(code, balance);
    // 2.
    App::AppStateManager* appState = AppState();
    const App::AppSceneController* scenes = App::AppSceneController::Instance();
    // The box fields and the box analytics belong to the match scene. If the player has already
    // left it they are skipped, while the inventory, passes, rank and saves below are still
    // handled.
    if (scenes != nullptr && scenes->CurrentAppScene() == App::AppSceneName::Game) {
        if (appState != nullptr) {
            // This flag says that an answer came, IsGiveBoxRewardSucceeded whether a box was
            // given. When the server could not give the box, the first is true and the second
            // false.
            appState->IsGiveBoxRewardResponseSucceeded = true;
            appState->CurrentCourtGameEndDroppedBoxId = data.ItemId;
            appState->CurrentCourtGameEndDroppedBoxInstanceId = data.AddedInstanceId;
            appState->IsGiveBoxRewardSucceeded = data.GiveBoxRewardSuccess;
        }
        Analytics::FirebaseAnalyticEventData_BoxGained gained;
        gained.GameId = appState != nullptr ? appState->GameId() : std::string();
        gained.CourtId = _currentCourtConfigData ? _currentCourtConfigData->Id : std::string();
        if (auto* level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>())
            gained.Level = level->Level();
        gained.BoxName = data.ItemId;
        if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnRequestSuccess_Blacktop_EndMatch")) {
            // Without a configuration for this box, the open time and gem price keep their
            // defaults and the event is still sent.
            if (const Data::TimedBoxConfigData* config = boxes->GetTimedBoxConfigData(data.ItemId)) {
                gained.OpenTime = config->UnlockDuration;
                gained.PriceGem =
                    Calculators::PriceCalculator::CalculateUnlockingBoxGemPrice(config->UnlockDuration);
            }
        }
        // The server's failure to give the box is reported as a full slot: GiveBoxRewardSuccess
        // false becomes SlotFull true.
        gained.SlotFull = !data.GiveBoxRewardSuccess;
        if (Analytics::FirebaseAnalyticModule* firebase =
                Managers::MatchmakingManager::Firebase(OWNER, "BoxGained"))
            firebase->BoxGained(gained);
    }
    // 3. and 4.
    if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "UpdateInventoryBoxItems")) {
        // The inventory goes in before the move, because the move names the box just added, which
        // the new inventory brings.
        boxes->UpdateInventoryBoxItems(data.Inventory);
        boxes->MoveTimedBoxToEnd(data.AddedInstanceId);
    }
    // 5.
    if (Swishvale::Backend::PlayFabService* playFab =
            App::Need<App::ServiceSlot::PlayFab>(OWNER, "RequestPlayerStatistics"))
        playFab->RequestPlayerStatistics();
    // 6.
    if (auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "InjectSeasonPassUserData"))
        season->InjectSeasonPassUserData(data.SeasonPassUserData ? &*data.SeasonPassUserData : nullptr,
                                         data.DidSeasonPassReset);
    // 7.
    // Merged by the Blacktop manager; unmerged, the repository's own skip line.
    auto* blacktopUser = App::FindAs<App::AppManagerSlot::Blacktop, Managers::IBlacktop>();
    // The null test comes first so that a missing manager is not called. A missing manager and a
    // rejected merge end in the same report, and the steps after it still run.
    if (blacktopUser == nullptr ||
        !blacktopUser->InjectBlacktopUserData(data.BlacktopUserData ? &*data.BlacktopUserData : nullptr))
        Core::Missing(OWNER, "InjectBlacktopUserData",
                      App::SlotContainer<App::RepositorySlot>::Name(App::RepositorySlot::Blacktop));
    // 8.
    const std::string playerId = Swishvale::Backend::PlayFabLoginDataStore::PlayFabId();
    if (auto* blacktop =
            App::NeedAs<App::AppManagerSlot::Blacktop, Managers::IBlacktop>(OWNER, "UpdatePlayerRank")) {
        // The first row with the player's id sets the rank, and its position is passed on
        // unchanged: position 4 gives rank 4. The rank is filed under the court kept at the start,
        // so without one the rows are passed over.
        for (const auto& row : data.Leaderboard) {
            if (row.PlayFabId != playerId || !_currentCourtConfigData) continue;
            blacktop->UpdatePlayerRank(_currentCourtConfigData->Id, row.Position);
            break;
        }
    }
    // 9.
    App::RepositoryContainer::Instance().SaveRepositories();
    // Follows SaveRepositories, so the changes made by the steps above have been saved before the
    // cloud write is asked for.
    if (Swishvale::Backend::PlayFabService* playFab =
            App::Need<App::ServiceSlot::PlayFab>(OWNER, "WriteCloudData"))
        playFab->WriteCloudData(nullptr);
    // 10.
    KExtensions::Raise(OnBlacktopEndMatchRequestSucceededEvent, this);
}

// Shared end of three cases: no command, a failed call and a reply without a body. It records that
// an answer came and that no box was given.
void BlacktopMatchmakingModule::OnRequestFail_Blacktop_EndMatch() {
    Log::Info("BlacktopMatchmakingModule.OnRequestFail_Blacktop_EndMatch");
    if (App::AppStateManager* appState = AppState()) {
        appState->IsGiveBoxRewardResponseSucceeded = true;
        // Emptied so that the ids of a box from an earlier match are not taken for this one's.
        appState->CurrentCourtGameEndDroppedBoxId.clear();
        appState->CurrentCourtGameEndDroppedBoxInstanceId.clear();
        appState->IsGiveBoxRewardSucceeded = false;
    }
    KExtensions::Raise(OnBlacktopEndMatchRequestFailedEvent, this);
}

}  // namespace Tessaly::Swishvale::Application::Modules
