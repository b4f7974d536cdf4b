/*
 * Takes a normal match from the entry request to its reward, with the server deciding the entry. A
 * coin entry passes a local check and then two calls, AllowEnterMatch and EnterMatch; an advert
 * entry goes to EnterMatch at once, and that reply starts the match. StartMatchmaking writes the
 * app state record from which the leaderboard and reward code later learn the match type and the
 * court. A won match sends EndMatch, whose reply brings the balances, the box and the season pass
 * data. These three calls share one bookkeeping: a send fills the call's slot in _pending, a
 * reply, an error or the timeout empties it, and an answer that finds the slot empty raises no
 * outcome event.
 */
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"

#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/IMatchEvents.h"
#include "app/IMatchLeaderboards.h"
#include "app/IOffers.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "app/TutorialHelper.h"
#include "backend/PlayFabService.h"
#include "backend/commands/PFC_MatchmakingAction_EndMatch.h"
#include "backend/commands/PFC_MatchmakingAction_EnterMatch.h"
#include "backend/commands/PFC_Matchmaking_AllowEnterMatch.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/calculators/PriceCalculator.h"
#include "characters/application/CharacterManager.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CourtHelper.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "matchmaking/application/helpers/MatchResultCalculator.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "passes/application/DailyPassManager.h"
#include "passes/application/SeasonPassManager.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"
#include "services/analytics/AnalyticService.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Application::Modules {
namespace {

namespace Backend = Infrastructure::Backend;
namespace Analytics = Infrastructure::Services::Analytics;
using Platform::Log;

constexpr const char* OWNER = "NormalModeMatchmakingModule";

// Null when the app state is not there, so callers test it before use.
App::AppStateManager* AppState() {
    return App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
}

// Adds this module's name to the look-up, so callers give just the step. The result can be null
// and is tested before an event is sent.
Analytics::FirebaseAnalyticModule* Firebase(const char* step) {
    return Managers::MatchmakingManager::Firebase(OWNER, step);
}

// Without a scene controller no scene counts as current, so the end-match reply then skips its box
// analytics and app state fields but still updates the inventory.
bool IsCurrentScene(const std::string& scene) {
    const App::AppSceneController* scenes = App::AppSceneController::Instance();
    return scenes != nullptr && scenes->CurrentAppScene() == scene;
}

std::string CurrentSceneName() {
    const App::AppSceneController* scenes = App::AppSceneController::Instance();
    return scenes != nullptr ? scenes->CurrentAppScene() : std::string();
}

// A match is a tutorial match while the tutorial's box part is not complete; without the saved
// progress it counts as one, which the server answers without a box.
bool IsTutorialMatch() {
    return !Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Box, OWNER);
}

// Null stands both for a missing court repository and for an id it does not know; callers treat
// the two alike.
const Data::CourtConfigInfoData* FindCourt(const std::string& courtId) {
    Data::CourtConfigDataRepository* courts =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CourtConfig>();
    return courts != nullptr ? courts->GetCourtConfig(courtId) : nullptr;
}

// Fixes the match type, which matters because a Blacktop court can share its id with a normal one
// and has XP values of its own.
int WinXp(const std::string& courtId) {
    return Helpers::MatchResultCalculator::CalculateMatchXpWinValue(Common::MatchType::NormalMode, courtId);
}

int LoseXp(const std::string& courtId) {
    return Helpers::MatchResultCalculator::CalculateMatchXpLoseValue(Common::MatchType::NormalMode, courtId);
}

}  // namespace

// --- life cycle ---

void NormalModeMatchmakingModule::OnRegister() {
    // The cached entry of the match-end leaderboard comes from the leaderboard manager.
    if (auto* leaderboards =
            App::NeedAs<App::AppManagerSlot::Leaderboard, Managers::IMatchLeaderboards>(OWNER, "OnRegister"))
        _subscriptions.Add(leaderboards->RequestGetMatchEndLeaderboardSucceededEvent(), this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               OnRequestGetMatchEndLeaderboardSucceeded();
                           });
}

// The cached row comes from one of two places: the event's board when an event is to be shown at
// the match end, otherwise the board of the match's own statistic. Both ways end by raising the
// update event.
void NormalModeMatchmakingModule::OnRequestGetMatchEndLeaderboardSucceeded() {
    const App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    // The Blacktop module listens to the same leaderboard event, so the match type decides which
    // of the two reacts. Without a started match on record nothing is cached or raised.
    if (appState == nullptr || !appState->CurrentGameplayModeConfigData() ||
        appState->CurrentGameplayModeConfigData()->MatchType != Common::MatchType::NormalMode)
        return;
    // A running event's board takes over the match end: the events choose which one, and its
    // pre-match row is the one the popup animates from.
    if (auto* events = App::NeedAs<App::AppManagerSlot::Events, Managers::IMatchEvents>(
            OWNER, "OnRequestGetMatchEndLeaderboardSucceeded");
        events != nullptr && events->AllowShowEventGameEndLeaderboardPopup()) {
        // The event type is chosen before the row is asked for, because the row belongs to the
        // board of the chosen event.
        events->SetEventTypeForGameEnd();
        // Replaces the cached entry with whatever the events hold, while the court board below
        // replaces it only when the player's row is found.
        _cachedPlayerLeaderboardEntryData = events->GetCachedPlayerLeaderboardEntryDataForGameEnd();
        return OnCachedPlayerLeaderboardEntryDataUpdatedEvent.Raise(this, Core::KEventArgs::Empty());
    }
    const std::optional<Data::CourtLeaderboardStatisticsConfig> statistic =
        Helpers::MatchmakingHelper::GetCurrentMatchLeaderboardStatisticsConfig();
    const auto* leaderboards = App::FindAs<App::AppManagerSlot::Leaderboard, Managers::IMatchLeaderboards>();
    // The statistic is tested before it is dereferenced; a null board skips the search but not the
    // event at the end.
    const Data::LeaderboardData* board = statistic && leaderboards != nullptr
                                             ? leaderboards->GetLeaderboardData(statistic->StatName)
                                             : nullptr;
    const std::string playerId = Swishvale::Backend::PlayFabLoginDataStore::PlayFabId();
    if (board != nullptr) {
        // The first row with the player's id is taken. When none matches, the entry cached earlier
        // stays.
        for (const Data::LeaderboardEntryData& row : board->LeaderboardAroundPlayerEntryDataList) {
            if (row.PlayFabId != playerId) continue;
            Data::LeaderboardEntryData cached = row;
            // The old fields start out equal to the present ones: a row at position 7 with 120
            // points is cached with OldPosition 7 and OldStatValue 120.
            cached.OldPosition = row.Position;
            cached.OldStatValue = row.StatValue;
            _cachedPlayerLeaderboardEntryData = cached;
            break;
        }
    }
    OnCachedPlayerLeaderboardEntryDataUpdatedEvent.Raise(this, Core::KEventArgs::Empty());
}

// --- look-ups ---

const Data::CourtConfigInfoData* NormalModeMatchmakingModule::GetCourtData(const std::string& courtId) const {
    return FindCourt(courtId);
}

// A check on the device before the server is asked: it spares a call that the player's level or
// coins already rule out, while the final word stays with the AllowEnterMatch reply.
bool NormalModeMatchmakingModule::AllowStartMatchmaking(const Data::CourtConfigInfoData& court) const {
    // One skip line, for the first one missing.
    auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "AllowStartMatchmaking");
    if (level == nullptr) return false;
    auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "AllowStartMatchmaking");
    if (currency == nullptr) return false;
    // Both limits are inclusive: for a court that needs level 5 and 100 coins, a player at level 5
    // with exactly 100 coins passes, and one with 99 does not.
    return level->Level() >= court.CourtEntryRequirementsConfig.RequiredLevel &&
           currency->Coin().Value >= court.CourtEntryRequirementsConfig.CurrencyRequirementsConfig.Value;
}

// --- entry ---

void NormalModeMatchmakingModule::RequestMatchmaking(const std::string& courtId, bool withAd,
                                                     bool isPlayAgain) {
    // Both flags outlive this call, because StartMatchmaking reads them once the server's reply is
    // in. A new request made before then overwrites them.
    _withAd = withAd;
    _isPlayAgain = isPlayAgain;
    // The watched advert stands for the fee: the server records the entry without one.
    if (withAd) return RequestCommand_MatchmakingAction_EnterMatch(courtId, true);
    // The advert path has already returned, so its court is looked up later, when the EnterMatch
    // reply starts the match.
    const Data::CourtConfigInfoData* court = GetCourtData(courtId);
    if (court == nullptr) {
        Log::Warning("[{0}] - RequestMatchmaking: there is no court \"{1}\"", OWNER, courtId);
        return RaiseRequestFailed();
    }
    // Refusal raises the same event as an unknown court; only the unknown court is logged here.
    if (!AllowStartMatchmaking(*court)) return RaiseRequestFailed();
    // Nothing about the match has changed yet: the app state, the opponent and the menu wait for
    // the EnterMatch reply.
    RequestCommand_MatchmakingAction_AllowEnterMatch(court->Id);
}

// First of the two calls of a coin entry. Permission alone does not start a match; it leads on to
// EnterMatch.
void NormalModeMatchmakingModule::RequestCommand_MatchmakingAction_AllowEnterMatch(
    const std::string& courtId) {
    Log::Info("MatchmakingManager.RequestCommand_MatchmakingAction_AllowEnterMatch");
    auto* command = Backend::Command<Backend::PFC_Matchmaking_AllowEnterMatch>();
    // Tested before BeginWaiting, so this failure leaves no filled slot and no running timeout
    // behind.
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_MatchmakingAction_AllowEnterMatch",
                      "PFC_Matchmaking_AllowEnterMatch");
        return RaiseRequestFailed();
    }
    // Set before the send, so that an answer delivered during the send call itself finds the slot
    // filled. The other way round it would be taken for a late one and dropped.
    BeginWaiting(ALLOW);
    command->SendWithoutTimer(
        Backend::MatchmakingRequestData{Managers::MatchmakingManager::MATCH_TYPE_NORMAL, courtId}, this,
        [this](const Backend::PFC_Matchmaking_AllowEnterMatch::Reply& reply) {
            OnRequestSuccess_AllowEnterMatch(reply);
        },
        [this](const Platform::BackendError& error) { OnRequestFail_AllowEnterMatch(error); });
}

// Reached with withAd true straight from the request and with false after the server's permission.
// The flag goes to the server along with the court.
void NormalModeMatchmakingModule::RequestCommand_MatchmakingAction_EnterMatch(const std::string& courtId,
                                                                              bool withAd) {
    Log::Info("MatchmakingManager.RequestCommand_MatchmakingAction_EnterMatch");
    auto* command = Backend::Command<Backend::PFC_MatchmakingAction_EnterMatch>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_MatchmakingAction_EnterMatch",
                      "PFC_MatchmakingAction_EnterMatch");
        return RaiseRequestFailed();
    }
    BeginWaiting(ENTER);
    command->SendWithoutTimer(
        Backend::MatchmakingEnterMatchRequestData{Managers::MatchmakingManager::MATCH_TYPE_NORMAL, courtId,
                                                  withAd},
        this,
        [this](const Backend::PFC_MatchmakingAction_EnterMatch::Reply& reply) {
            OnRequestSuccess_EnterMatch(reply);
        },
        [this](const Platform::BackendError& error) { OnRequestFail_EnterMatch(error); });
}

// Handles the permission. A timely yes chains directly into the second call, with no event in
// between, so listeners hear of the entry only when it fails or the match starts.
void NormalModeMatchmakingModule::OnRequestSuccess_AllowEnterMatch(
    const Backend::PFC_Matchmaking_AllowEnterMatch::Reply& reply) {
    Log::Info("MatchmakingManager.OnRequestSuccess_MatchmakingAction_AllowEnterMatch");
    const auto* response = &reply;
    // Taken before any branch, so the slot is emptied whatever the reply says and its timeout
    // finds nothing left to do.
    const bool waited = EndWaiting(ALLOW);
    if (!waited) {
        // Given up on already: the overlay is down and no entry follows; only the balance
        // the server reports is kept.
        if (response->Status != Backend::PFCommandResponseState::Fail && response->Data)
            ApplyBalance(response->Data->VirtualCurrency, response->Data->Balance);
        return;
    }
    // A failed status is the one case here that shows a popup, since it brings a status code; a
    // plain refusal below raises the event alone.
    if (response->Status == Backend::PFCommandResponseState::Fail) {
        Helpers::PopupHelper::ShowErrorPopup(response->StatusCode);
        return RaiseRequestFailed();
    }
    // The body is tested before its answer is read, so an empty reply counts as a refusal.
    if (!response->Data || !response->Data->AllowEnterMatch) return RaiseRequestFailed();
    ApplyBalance(response->Data->VirtualCurrency, response->Data->Balance);
    // The court is the one named in the reply, not the one first requested. The flag is false
    // because an advert entry does not come this way.
    RequestCommand_MatchmakingAction_EnterMatch(response->Data->CourtId, false);
}

void NormalModeMatchmakingModule::OnRequestFail_AllowEnterMatch(const Platform::BackendError& error) {
    Log::Info("MatchmakingManager.OnRequestFail_MatchmakingAction_AllowEnterMatch: {0}", error.ErrorMessage);
    // After a timeout the slot is already empty and the failure has been raised, so a late error
    // is logged and goes no further.
    if (EndWaiting(ALLOW)) RaiseRequestFailed();
}

// Handles the entry itself. The balance is taken before the test for lateness, so the coins shown
// follow the server even when no match starts.
void NormalModeMatchmakingModule::OnRequestSuccess_EnterMatch(
    const Backend::PFC_MatchmakingAction_EnterMatch::Reply& reply) {
    Log::Info("MatchmakingManager.OnRequestSuccess_MatchmakingAction_EnterMatch");
    const auto* response = &reply;
    const bool waited = EndWaiting(ENTER);
    if (response->Status == Backend::PFCommandResponseState::Fail) {
        // A late refusal shows no popup, as the player has already been told that the entry
        // failed.
        if (!waited) return;
        Helpers::PopupHelper::ShowErrorPopup(response->StatusCode);
        return RaiseRequestFailed();
    }
    if (response->Data) ApplyBalance(response->Data->VirtualCurrency, response->Data->Balance);
    // A late entry took the fee, but the player was told it failed: no match starts behind
    // the lobby's back.
    if (!waited) return;
    // Without a body there is no court id to start from, so the entry counts as failed.
    if (!response->Data) return RaiseRequestFailed();
    StartMatchmaking(response->Data->CourtId);
}

void NormalModeMatchmakingModule::OnRequestFail_EnterMatch(const Platform::BackendError& error) {
    Log::Info("MatchmakingManager.OnRequestFail_MatchmakingAction_EnterMatch: {0}", error.ErrorMessage);
    // The same rule as for the permission call: an error that comes after the timeout does not
    // raise a second failure.
    if (EndWaiting(ENTER)) RaiseRequestFailed();
}

// Common exit of the failed entries, from a local refusal to a timeout. The event brings no
// reason, so a popup has to be shown before this is called.
void NormalModeMatchmakingModule::RaiseRequestFailed() {
    Extensions::KExtensions::Raise(OnMatchmakingRequestFailedEvent, this);
}

// --- start ---

void NormalModeMatchmakingModule::StartMatchmaking(const std::string& courtId) {
    Log::Info("MatchmakingManager.StartMatchmaking - CourtId: {0}", courtId);
    const Data::CourtConfigInfoData* court = GetCourtData(courtId);
    if (court == nullptr) {
        // Only a server reply can name a court the list lacks.
        Log::Warning("[{0}] - StartMatchmaking: there is no court \"{1}\", no match started", OWNER, courtId);
        return RaiseRequestFailed();
    }
    // A copy, so that the started court does not depend on the repository's list staying unchanged
    // during the match.
    _currentCourtConfigInfoData = *court;

    // GiveRewards reads CourtId back from this record, and the leaderboard handler reads
    // MatchType, so both must describe the match being started.
    Data::GameplayModeConfigData record;
    record.CourtId = court->Id;
    record.MatchType = Common::MatchType::NormalMode;
    record.XpWinValue = court->RewardConfig.XpRewardConfig.XpWinValue;
    record.XpLoseValue = court->RewardConfig.XpRewardConfig.XpLoseValue;
    record.TrajectoryLength = court->TrajectoryLength;
    record.BallSpawnDuration = court->BallSpawnDuration;
    App::AppStateManager* appState = App::Need<App::AppManagerSlot::AppState>(OWNER, "StartMatchmaking");
    // Without the app state the start still goes on; the analytics then carry an empty game id,
    // and GiveRewards uses the court id of the match figures.
    if (appState != nullptr) appState->OnStartMatchmaking(record);

    if (auto* offers = App::NeedAs<App::AppManagerSlot::Offer, Application::Managers::IOffers>(
            OWNER, "UpdateOfferPopupCounter"))
        offers->UpdateOfferPopupCounter();
    Helpers::CourtHelper::SetNormalModeTargetCourtId(court->Id);

    auto* stats = App::AppManagerContainer::Find<App::AppManagerSlot::Stats>();
    // The streak is an input of the opponent's generation, and 0 stands in when there is no
    // statistics manager.
    const int winStreak = stats != nullptr ? stats->Stats().RecentData.WinStreak : 0;
    CreateOpponent(court->Id, winStreak);

    if (_isPlayAgain) {
        // Cleared before the event is raised: a listener that requests another replay from within
        // the event sets the flag anew, and clearing it afterwards would lose that.
        _isPlayAgain = false;
        Extensions::KExtensions::Raise(OnPlayAgainRequestSucceededEvent, this);
        // A replay skips the start analytics and the menu change; the play-again event is its only
        // signal from here.
        return;
    }

    // Fields whose manager is missing keep their defaults, and the event is sent all the same.
    Analytics::FirebaseAnalyticEventData_GameplayStart start;
    start.GameId = appState != nullptr ? appState->GameId() : std::string();
    start.GameMode = std::string(Platform::EnumName(Common::MatchType::NormalMode));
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
    start.Court_Id = court->Id;
    // Still the flag stored by RequestMatchmaking, since the EnterMatch reply is not asked how the
    // entry was paid.
    start.PlayStartState =
        _withAd ? Analytics::PlayStartStateId::AdWatch : Analytics::PlayStartStateId::CourtPlay;
    if (auto* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>())
        start.SoftCurrency = currency->Coin().Value;
    if (const auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "StartMatchmaking"))
        start.CharacterName = characters->EquippedCharacterName();
    if (Analytics::FirebaseAnalyticModule* firebase = Firebase("GameplayStart"))
        firebase->GameplayStart(start);
    if (Analytics::AdjustAnalyticModule* adjust = Analytics::AnalyticService::Adjust(OWNER, "GamePlayStart"))
        adjust->GamePlayStart();
    // The lobby's matchmaking menu runs the opponent search and loads the match.
    if (Managers::LobbyManager* manager = App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "ChangeLobbyMenu"))
        manager->ChangeLobbyMenu(Lobby::LobbyMenu::Matchmaking);
}

// --- after the match ---

void NormalModeMatchmakingModule::DistributeGameData(const Data::GameStatsData& gameStatsData) {
    // Comes first, and when the end-match command is missing it raises the failed event within
    // this call, before the daily pass and the events have received the match.
    GiveRewards(gameStatsData);
    if (auto* passes = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "DistributeGameData"))
        passes->DistributeGameData(gameStatsData.UsedCardCount);
    if (auto* events =
            App::NeedAs<App::AppManagerSlot::Events, Managers::IMatchEvents>(OWNER, "DistributeGameData"))
        events->DistributeGameData(gameStatsData);
}

// Settles the match itself. A loss is handled on the device with XP alone, while a win also rolls
// a box and reports both court and box to the server.
void NormalModeMatchmakingModule::GiveRewards(const Data::GameStatsData& gameStatsData) {
    App::AppStateManager* appState = AppState();
    // The record written at the start takes precedence; the court id in the match figures serves
    // when the app state or its record is absent.
    const std::string courtId = appState != nullptr && appState->CurrentGameplayModeConfigData()
                                    ? appState->CurrentGameplayModeConfigData()->CourtId
                                    : gameStatsData.CourtId;
    if (gameStatsData.Winner != Common::UserType::Player) return IncreaseXp(LoseXp(courtId));
    const std::string boxId = RollRewardedBox(courtId);
    RequestCommand_MatchmakingAction_EndMatch(courtId, boxId);
    // Does not wait for the reply, so the XP of a win stays with the player even if the server
    // refuses the report or does not answer.
    IncreaseXp(WinXp(courtId));
}

void NormalModeMatchmakingModule::RequestCommand_MatchmakingAction_EndMatch(const std::string& courtId,
                                                                            const std::string& boxId) {
    Log::Info("MatchmakingManager.RequestCommand_MatchmakingAction_EndMatch");
    auto* command = Backend::Command<Backend::PFC_MatchmakingAction_EndMatch>();
    // A missing command ends like a failed call, so that the end screens are not left waiting for
    // an answer.
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_MatchmakingAction_EndMatch", "PFC_MatchmakingAction_EndMatch");
        return EndMatchCommandFailed();
    }
    // The slot is filled before the send, for the same reason as in the entry calls. The tutorial
    // state is read at the moment of sending.
    BeginWaiting(END);
    command->SendWithoutTimer(
        Backend::MatchmakingEndMatchRequestData{Managers::MatchmakingManager::MATCH_TYPE_NORMAL, courtId,
                                                boxId, IsTutorialMatch()},
        this,
        [this](const Backend::PFC_MatchmakingAction_EndMatch::Reply& reply) {
            OnRequestSuccess_EndMatch(reply);
        },
        [this](const Platform::BackendError& error) { OnRequestFail_EndMatch(error); });
}

// The steps run in a fixed order and the success event comes last, so its listeners find the
// balances, the box list, the pass data and the saves already handled.
void NormalModeMatchmakingModule::OnRequestSuccess_EndMatch(
    const Backend::PFC_MatchmakingAction_EndMatch::Reply& reply) {
    const auto* response = &reply;
    // Empties the slot at once, so the timeout can no longer report a failure while the reply is
    // being applied.
    const bool waited = EndWaiting(END);
    if (response->Status == Backend::PFCommandResponseState::Fail) {
        // The timeout has already reported this match's end as failed, so a late refusal adds
        // neither a popup nor a second event.
        if (!waited) return;
        Helpers::PopupHelper::ShowErrorPopup(response->StatusCode);
        Extensions::KExtensions::Raise(OnMatchmakingEndMatchRequestFailedEvent, this);
        return;
    }
    if (!response->Data) {
        // Nothing to apply; the end screens must not wait on it.
        if (waited) EndMatchCommandFailed();
        return;
    }
    const Backend::PFC_MatchmakingActions_EndMatchResponseData& data = *response->Data;
    // 1. The server's balances.
    for (const auto& [code, balance] : data.VirtualCurrency) ApplyBalance(code, balance);
    // Given up on: the end screens were told the reply failed; only the balances are taken.
    if (!waited) return;

    App::AppStateManager* appState = AppState();
    // Read once, so that the analytics step and the app state step below agree on whether the
    // match scene is still showing.
    const bool inMatchScene = IsCurrentScene(App::AppSceneName::Game);
    // 2. The box analytics, while the match's screens still show it.
    if (inMatchScene) {
        Analytics::FirebaseAnalyticEventData_BoxGained gained;
        gained.GameId = appState != nullptr ? appState->GameId() : std::string();
        gained.CourtId = appState != nullptr && appState->CurrentGameplayModeConfigData()
                             ? appState->CurrentGameplayModeConfigData()->CourtId
                             : std::string();
        if (auto* level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>())
            gained.Level = level->Level();
        gained.BoxName = data.ItemId;
        // The dropped box's full unlock time and what skipping all of it would cost.
        if (auto* boxes =
                App::Need<App::AppManagerSlot::Box>(OWNER, "OnRequestSuccess_MatchmakingAction_EndMatch")) {
            // A box without a configuration leaves the open time and price at their defaults; the
            // event is still sent.
            if (const Data::TimedBoxConfigData* config = boxes->GetTimedBoxConfigData(data.ItemId)) {
                gained.OpenTime = config->UnlockDuration;
                gained.PriceGem =
                    Calculators::PriceCalculator::CalculateUnlockingBoxGemPrice(config->UnlockDuration);
            }
        }
        // The box found no free slot exactly when the server could not give it one.
        gained.SlotFull = !data.GiveBoxRewardSuccess;
        if (Analytics::FirebaseAnalyticModule* firebase = Firebase("BoxGained")) firebase->BoxGained(gained);
    }
    // 3.
    Log::Info("MatchmakingManager.OnRequestSuccess_MatchmakingAction_EndMatch - CurrentAppScene: {0}",
              CurrentSceneName());
    // 4. The end screens read the dropped box from the app state.
    if (inMatchScene && appState != nullptr) {
        // Says that an answer came, not that a box was given; the latter is
        // IsGiveBoxRewardSucceeded. With the player's slots full the two are true and false.
        appState->IsGiveBoxRewardResponseSucceeded = true;
        appState->CurrentCourtGameEndDroppedBoxId = data.ItemId;
        appState->CurrentCourtGameEndDroppedBoxInstanceId = data.AddedInstanceId;
        appState->IsGiveBoxRewardSucceeded = data.GiveBoxRewardSuccess;
    }
    // 5. and 6. The box list from the inventory, the dropped box last among the timed ones.
    if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "UpdateInventoryBoxItems")) {
        // The inventory goes in before the move, because the move names the box just added, which
        // the new inventory brings.
        boxes->UpdateInventoryBoxItems(data.Inventory);
        boxes->MoveTimedBoxToEnd(data.AddedInstanceId);
    }
    // 7.
    if (Swishvale::Backend::PlayFabService* playFab =
            App::Need<App::ServiceSlot::PlayFab>(OWNER, "RequestPlayerStatistics"))
        playFab->RequestPlayerStatistics();
    // 8.
    if (auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "InjectSeasonPassUserData"))
        season->InjectSeasonPassUserData(data.SeasonPassUserData ? &*data.SeasonPassUserData : nullptr,
                                         data.DidSeasonPassReset);
    // 9. The cloud save's outcome does not matter here: the next save sends it again.
    App::RepositoryContainer::Instance().SaveRepositories();
    // Asked for after SaveRepositories, so the changes made by the steps above have been saved
    // first.
    if (Swishvale::Backend::PlayFabService* playFab =
            App::Need<App::ServiceSlot::PlayFab>(OWNER, "WriteCloudData"))
        playFab->WriteCloudData(nullptr);
    // 10.
    Extensions::KExtensions::Raise(OnMatchmakingEndMatchRequestSucceededEvent, this);
}

void NormalModeMatchmakingModule::OnRequestFail_EndMatch(const Platform::BackendError& error) {
    Log::Info("MatchmakingManager.OnRequestFail_MatchmakingAction_EndMatch: {0}", error.ErrorMessage);
    // An error after the timeout is logged and goes no further, because the failure has already
    // been reported once.
    if (EndWaiting(END)) EndMatchCommandFailed();
}

// Shared end of a missing command, a failed call, a reply without a body and a timeout. It works
// without the app state too: the event is raised either way.
void NormalModeMatchmakingModule::EndMatchCommandFailed() {
    // The end screens stop waiting: a reply came, and no box was dropped.
    if (App::AppStateManager* appState = AppState()) {
        appState->IsGiveBoxRewardResponseSucceeded = true;
        // Emptied so that a box from an earlier match is not taken for this one's.
        appState->CurrentCourtGameEndDroppedBoxId.clear();
        appState->CurrentCourtGameEndDroppedBoxInstanceId.clear();
        appState->IsGiveBoxRewardSucceeded = false;
    }
    Extensions::KExtensions::Raise(OnMatchmakingEndMatchRequestFailedEvent, this);
}

// Leaving a match earns the losing XP and skips the daily pass and the events. The court id is the
// caller's, not the app state's.
void NormalModeMatchmakingModule::QuitGameProcess(const std::string& courtId) {
    IncreaseXp(LoseXp(courtId));
}

// --- helpers ---

void NormalModeMatchmakingModule::BeginWaiting(Call call) {
    // One counter numbers the sends of the three calls, and the slot holds the number of the
    // latest send of its call. That number is how a timer recognises its own send.
    const int send = ++_lastSend;
    _pending[call] = send;
    // Without a running engine no timeout is set, and the slot stays filled until a reply or an
    // error empties it.
    if (!Platform::Engine::HasCurrent()) return;
    Platform::Engine::Current().CallLater(
        Platform::WeakAny(this), static_cast<float>(REQUEST_TIMEOUT),
        [this, call, send] {
            // Acts only if the slot still holds this timer's own send. Example: a call sent as
            // number 5 is answered and sent again as number 7; timer 5 finds 7 and does nothing,
            // while timer 7 acts if no answer has come by then.
            if (_pending[call] == send) OnTimeout(call);
        },
        true);
}

// Tells whether the call was still awaited and empties its slot in the same step. A second call
// for the same answer would return false, so handlers keep the first result in a variable.
bool NormalModeMatchmakingModule::EndWaiting(Call call) {
    const bool waited = _pending[call] != 0;
    _pending[call] = 0;
    return waited;
}

void NormalModeMatchmakingModule::OnTimeout(Call call) {
    // Indexed by the call, so the names must stand in the order of the ALLOW, ENTER and END
    // values, which also index _pending.
    static constexpr const char* NAMES[] = {"AllowEnterMatch", "EnterMatch", "EndMatch"};
    Log::Warning("[{0}] - {1}: no answer in {2} s; counted as failed, not sent again", OWNER, NAMES[call],
                 REQUEST_TIMEOUT);
    // Emptied before the failure is raised: a listener that requests a match again at once fills
    // the slot with a new number, which clearing it afterwards would wipe out.
    _pending[call] = 0;
    // A timed-out end of match has to release the end screens through the app state, while the two
    // entry calls need just the failed event.
    if (call == END)
        EndMatchCommandFailed();
    else
        RaiseRequestFailed();
}

// Used by the replies of all three calls. A code that is neither gold nor gem matches neither
// branch and changes nothing.
void NormalModeMatchmakingModule::ApplyBalance(const std::string& code, int balance) {
    auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "ApplyBalance");
    if (currency == nullptr) return;
    if (code == Managers::CurrencyManager::VIRTUAL_CURRENCY_GOLD)
        currency->UpdateCoin(balance);
    else if (code == Managers::CurrencyManager::VIRTUAL_CURRENCY_GEM)
        currency->UpdateGem(balance);
}

void NormalModeMatchmakingModule::IncreaseXp(int value) {
    auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "IncreaseXp");
    // Without the level manager the XP is not granted, and nothing here keeps it for later.
    if (level == nullptr) return;
    level->IncreaseXp(value, true);
}

// The last argument is the lowest level the opponent may have. A normal match sets it to 1, while
// Blacktop passes its unlock level.
void NormalModeMatchmakingModule::CreateOpponent(const std::string& courtId, int winStreak) {
    if (auto* opponent = App::Need<App::AppManagerSlot::Opponent>(OWNER, "CreateOpponentInfo"))
        opponent->CreateOpponentInfo(courtId, winStreak, 1);
}

std::string NormalModeMatchmakingModule::RollRewardedBox(const std::string& courtId) {
    return Helpers::MatchResultCalculator::RollRewardedBox(courtId);
}

}  // namespace Tessaly::Swishvale::Application::Modules
