/*
 * Runs the leaderboard traffic: requests go out through the backend service or a command, and
 * answers are converted to rows, written to the leaderboard repository and announced by events.
 * Current and previous-period answers from the service meet in OnLeaderboardGathered, where a set
 * of flags decides whether a panel may be shown and whether the previous period is still to be
 * fetched. The match-end command has its own path, whose rows replace the list around the player
 * and may then be re-ranked for a fresh win. The flags are shared by all leaderboards rather than
 * kept per name, so the order in which they are set, tested and cleared matters.
 */
#include "events/application/LeaderboardManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/commands/PFC_GetMatchEndLeaderboard.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "characters/application/CharacterManager.h"
#include "common/CharacterData.h"
#include "common/CourtConfigData.h"
#include "events/application/LeaderboardDataProcessor.h"
#include "events/application/data/LeaderboardDataRepository.h"
#include "events/application/helpers/LeaderboardHelper.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameStatsModule.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/PlayerProfileManager.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "platform/core/Log.h"
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Application::Managers {

namespace Cloud = Infrastructure::Backend;
using Platform::Log;

namespace {

constexpr const char* OWNER = "LeaderboardManager";

// The result can be null, so callers test it before writing. The answer handlers still raise their
// events when there is no repository to fill.
Data::LeaderboardDataRepository* Boards(const char* step) {
    return App::NeedLoaded<App::RepositorySlot::Leaderboard>(OWNER, step);
}

// The match of the scene now loaded has ended.
bool MatchEnded() {
    // With no match scene loaded there is nothing that could have ended. A request sent from
    // outside a match therefore counts as sent before the end.
    if (Game::GameManagerContainer::Instance() == nullptr) return false;
    const Game::GameStateManager* state = Game::GameManagerContainer::Find<Game::MatchManagerSlot::State>();
    return state != nullptr && state->State() == Game::GameState::Ended;
}

// The match of the scene now loaded has ended with the player's win.
bool MatchWonAndEnded() {
    if (!MatchEnded()) return false;
    const Game::GameStatsModule* stats =
        Game::GameManagerContainer::FindModule<Game::GameModuleSlot::GameStats>();
    // Missing statistics count as no win, so the local win is added only when the winner is
    // positively known to be the player.
    return stats != nullptr && stats->GameStats().Winner == Common::UserType::Player;
}

}  // namespace

LeaderboardManager::LeaderboardManager() = default;
LeaderboardManager::~LeaderboardManager() = default;

// --- life cycle ---

void LeaderboardManager::OnBegin() {
    Init();
}

void LeaderboardManager::Init() {
    // OnRegister subscribes to the tick only if the timer exists by then, so this has to run
    // before it. Without the timer service the manager still works, but raises no tick event.
    if (auto* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "Init")) {
        _timer = timers->CreateTimer(TIMER_ID);
        _timer->StartTimer(TIMER_INTERVAL, TIMER_INTERVAL, true);
    }
    // After a reset of the app the menus fill the leaderboards themselves.
    const App::AppController* app = App::AppController::Instance();
    if (app != nullptr && app->OnResetLayerInitIsActive()) return;
    RequestLeaderboardAuto();
}

void LeaderboardManager::OnRegister() {
    // The match-end command is heard per send, through its own callbacks.
    if (auto* playFab = App::Need<App::ServiceSlot::PlayFab>(OWNER, "OnRegister")) {
        // Both service events carry answers for the current and the previous period alike. The
        // handlers tell them apart by the data's IsActive, not by which request was sent.
        _subscriptions.Add(playFab->OnPlayFabLeaderboardGatheredEvent, this,
                           &LeaderboardManager::OnPlayFabLeaderboardGathered);
        _subscriptions.Add(playFab->OnPlayFabLeaderboardAroundPlayerGatheredEvent, this,
                           &LeaderboardManager::OnPlayFabLeaderboardAroundPlayerGathered);
    }
    if (_timer) _subscriptions.Add(_timer->OnTick, this, &LeaderboardManager::OnTimerTick);
}

void LeaderboardManager::OnUnRegister() {
    _subscriptions.Clear();
}

void LeaderboardManager::OnTimerTick(Tessaly::Services::Timer::KTimer&, float) {
    OnLeaderboardTimerTickedEvent.Raise(this, Core::KEventArgs::Empty());
}

// --- requests ---

void LeaderboardManager::RequestLeaderboardAuto() {
    // Set before the request because RequestTotalLeaderboard copies it into the event arguments.
    // It stays set until current answers for both lists have succeeded, and holds the panel back
    // until then.
    _isAutoRequest = true;
    RequestTotalLeaderboard(App::Config::LEADERBOARD_STATISTICS_CROWN);
}

void LeaderboardManager::RequestTotalLeaderboard(const std::string& name) {
    Log::Info("[{0}] - RequestTotalLeaderboard: (Name: {1}, Auto: {2})", OWNER, name, _isAutoRequest);
    RequestLeaderboardSentEventArgs args;
    args.IsRequestAuto = _isAutoRequest;
    // Raised before the flags are reset and before anything is sent, so a listener can prepare its
    // waiting state ahead of the answers.
    OnRequestLeaderboardSentEvent.Raise(this, args);
    // The panel waits for both of this request's answers: an earlier request's success must not
    // stand in for one of them, or the panel shows before its top list has come.
    _isTopLeaderboardRequestSuccess = false;
    _isAroundPlayerLeaderboardRequestSuccess = false;
    Backend::PlayFabService* playFab = App::Need<App::ServiceSlot::PlayFab>(OWNER, "RequestTotalLeaderboard");
    if (playFab == nullptr) return;
    playFab->RequestLeaderboardAroundPlayer(name);
    playFab->RequestLeaderboard(name);
}

void LeaderboardManager::RequestLastLeaderboard(const std::string& name) {
    // Version 0 has no period before it: the backend would answer the running one, and every
    // answer would ask again.
    const Data::LeaderboardData* current = GetLeaderboardData(name);
    // A leaderboard that is not stored yet is treated like version 0, since its period is unknown.
    // With Version 1 the request goes out, for period 0.
    if (current == nullptr || current->Version <= 0) {
        Log::Info("[{0}] - RequestLastLeaderboard: (Name: {1}) no previous period; not sent", OWNER, name);
        return;
    }
    OnRequestLastLeaderboardSentEvent.Raise(this, Core::KEventArgs::Empty());
    Backend::PlayFabService* playFab = App::Need<App::ServiceSlot::PlayFab>(OWNER, "RequestLastLeaderboard");
    if (playFab == nullptr) return;
    playFab->RequestLastLeaderboardAroundPlayer(name);
    playFab->RequestLastLeaderboard(name);
}

void LeaderboardManager::RequestCommand_GetMatchEndLeaderboard(Common::MatchType matchType,
                                                               const std::string& statName,
                                                               const std::string& courtId) {
    auto* command = Cloud::Command<Cloud::PFC_GetMatchEndLeaderboard>();
    // A command that cannot be obtained is reported through the same event as a failed answer, so
    // a listener waiting for an outcome still gets one.
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_GetMatchEndLeaderboard", "PFC_GetMatchEndLeaderboard");
        return OnRequestGetMatchEndLeaderboardFailedEvent.Raise(this, Core::KEventArgs::Empty());
    }
    Contracts::GetMatchEndLeaderboard::Request request;
    // Every match type other than NormalMode is sent as "Blacktop".
    request.MatchType = matchType == Common::MatchType::NormalMode ? "Normal" : "Blacktop";
    request.StatName = statName;
    request.CourtId = courtId;
    // A request sent once the match had ended (the game-end popup's) reads rows that already
    // hold the win: the win is added only to an answer to a request sent during the match.
    const bool sentBeforeMatchEnded = !MatchEnded();
    // The flag is captured by value, so the answer is judged by the state of the match at sending
    // time, even if the match ends while the request is under way.
    command->SendWithoutTimer(
        request, this,
        [this, sentBeforeMatchEnded](const MatchEndReply& reply) {
            OnRequestSuccess_GetMatchEndLeaderboard(reply, sentBeforeMatchEnded);
        },
        [this](const Platform::BackendError& error) { OnRequestFail_GetMatchEndLeaderboard(error); });
}

// --- answers ---

void LeaderboardManager::OnPlayFabLeaderboardGathered(Core::KEventSender,
                                                      const Backend::PlayFabLeaderboardGatheredEventArgs& e) {
    OnLeaderboardGathered(true, e.IsSuccess, e.Data);
}

void LeaderboardManager::OnPlayFabLeaderboardAroundPlayerGathered(
    Core::KEventSender, const Backend::PlayFabLeaderboardAroundPlayerGatheredEventArgs& e) {
    OnLeaderboardGathered(false, e.IsSuccess, e.Data);
}

void LeaderboardManager::OnLeaderboardGathered(bool top, bool isSuccess,
                                               const Backend::GetLeaderboardResultData& data) {
    // A reference to the flag of the list that answered, so the writes below change only that half
    // of the pair.
    bool& success = top ? _isTopLeaderboardRequestSuccess : _isAroundPlayerLeaderboardRequestSuccess;
    // A failure returns before any rows are stored and leaves the initial-request flags as they
    // were. The previous period is not asked for from here either; that waits for the next
    // successful answer.
    if (!isSuccess) {
        success = false;
        (top ? OnRequestLeaderboardFailedEvent : OnRequestLeaderboardAroundPlayerFailedEvent)
            .Raise(this, Core::KEventArgs::Empty());
        return;
    }
    std::vector<Data::LeaderboardEntryData> rows =
        LeaderboardDataProcessor::ToLeaderboardEntryDataList(data.Leaderboard);
    const Common::LeaderboardType type =
        LeaderboardDataProcessor::ConfiguredLeaderboardType(data.LeaderboardName);
    const char* step = top ? "OnPlayFabLeaderboardGathered" : "OnPlayFabLeaderboardAroundPlayerGathered";
    Data::LeaderboardDataRepository* boards = Boards(step);

    // An active result belongs to the running period and may complete the pair for the panel. Any
    // other result is stored as the previous period and touches neither success flag.
    if (data.IsActive) {
        (top ? _isCurrentWeekTopLeaderboardInitialRequestSent
             : _isCurrentWeekAroundPlayerLeaderboardInitialRequestSent) = true;
        if (boards != nullptr) {
            if (top)
                boards->UpdateLeaderboard(data.LeaderboardName, type, std::move(rows));
            else
                boards->UpdateLeaderboardAroundPlayer(data.LeaderboardName, type, std::move(rows));
            boards->UpdateLeaderboardNextResetDate(data.LeaderboardName, data.NextReset);
            boards->UpdateLeaderboardVersion(data.LeaderboardName, data.Version);
        }
        success = true;
        (top ? OnRequestLeaderboardSucceededEvent : OnRequestLeaderboardAroundPlayerSucceededEvent)
            .Raise(this, Core::KEventArgs::Empty());
        // Tested before the start-up flag is cleared below. When the second start-up answer
        // arrives both success flags are true, but _isAutoRequest still is too, so no panel opens;
        // only then does the flag fall, and the pair of a later menu request can open it.
        if (AllowShowLeaderboardEntityPanel()) ShowLeaderboardEntityPanel(data.LeaderboardName);
        const bool otherAnswered = top ? _isCurrentWeekAroundPlayerLeaderboardInitialRequestSent
                                       : _isCurrentWeekTopLeaderboardInitialRequestSent;
        if (_isAutoRequest && otherAnswered) _isAutoRequest = false;
    } else {
        // One previous-period answer, for either list, is enough to stop the automatic request at
        // the end of this method.
        _isLastLeaderboardInitialRequestSent = true;
        if (boards != nullptr) {
            if (top)
                boards->UpdateLastLeaderboard(data.LeaderboardName, type, std::move(rows), data.Version);
            else
                boards->UpdateLastLeaderboardAroundPlayer(data.LeaderboardName, type, std::move(rows),
                                                          data.Version);
            boards->UpdateLastLeaderboardVersion(data.LeaderboardName, data.Version);
        }
        (top ? OnRequestLastLeaderboardSucceededEvent : OnRequestLastLeaderboardAroundPlayerSucceededEvent)
            .Raise(this, Core::KEventArgs::Empty());
    }
    // Reached after every successful answer, and asks for Crown whichever leaderboard answered.
    // The flag that stops it is set by an answer, not by the sending, so another current answer
    // arriving in between asks again. Nothing is sent while the stored Crown version is 0.
    if (AllowRequestLastLeaderboard()) RequestLastLeaderboard(App::Config::LEADERBOARD_STATISTICS_CROWN);
}

void LeaderboardManager::OnRequestSuccess_GetMatchEndLeaderboard(const MatchEndReply& reply,
                                                                 bool sentBeforeMatchEnded) {
    // A reply without data is handled as a failure whatever its status, which is what allows the
    // dereference below.
    if (reply.Status == Cloud::PFCommandResponseState::Fail || !reply.Data) {
        Log::Info("{0} - OnRequestSuccess_GetMatchEndLeaderboard - Status: Fail - StatusCode: {1}", OWNER,
                  reply.StatusCode);
        return OnRequestGetMatchEndLeaderboardFailedEvent.Raise(this, Core::KEventArgs::Empty());
    }
    const Contracts::GetMatchEndLeaderboard::Reply& data = *reply.Data;
    std::vector<Data::LeaderboardEntryData> rows =
        LeaderboardDataProcessor::ToLeaderboardEntryDataList(data.LeaderboardEntries);
    // The player's own row shows this device's name and character, which the backend may not
    // have yet.
    const std::string playerId = Backend::PlayFabLoginDataStore::PlayFabId();
    for (Data::LeaderboardEntryData& row : rows) {
        // Rows of other players keep what the backend sent. In the player's row a missing local
        // name or equipped character likewise leaves the backend's value in place.
        if (row.PlayFabId != playerId) continue;
        if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(
                OWNER, "OnRequestSuccess_GetMatchEndLeaderboard"))
            row.DisplayName = profile->PlayerProfileData().Name.value_or(row.DisplayName);
        if (auto* characters =
                App::Need<App::AppManagerSlot::Character>(OWNER, "OnRequestSuccess_GetMatchEndLeaderboard"))
            if (const Data::CharacterData* equipped = characters->EquippedCharacterData())
                row.CharacterId = equipped->Id;
    }
    const Common::LeaderboardType type =
        LeaderboardDataProcessor::ConfiguredLeaderboardType(data.LeaderboardName);
    // The rows must be stored before the win is added, because the re-rank below reads and edits
    // the list in the repository, not this local one.
    if (Data::LeaderboardDataRepository* boards = Boards("OnRequestSuccess_GetMatchEndLeaderboard"))
        boards->UpdateLeaderboardAroundPlayer(data.LeaderboardName, type, std::move(rows));
    // Both halves are needed. Sent during the match and answered after a win: the win is added.
    // Sent after the end: the rows are left alone, or the win would count twice. Answered while
    // the match still runs: nothing is added here.
    if (sentBeforeMatchEnded && MatchWonAndEnded()) {
        const std::optional<Data::CourtLeaderboardStatisticsConfig> statistic =
            Helpers::MatchmakingHelper::GetCurrentMatchLeaderboardStatisticsConfig();
        // A match without a configured statistic passes null, which makes the re-rank return at
        // once. The success event below follows in either case.
        UpdatePlayerLeaderboardEntryDataOnMatchWin(statistic ? &*statistic : nullptr);
    }
    OnRequestGetMatchEndLeaderboardSucceededEvent.Raise(this, Core::KEventArgs::Empty());
}

void LeaderboardManager::OnRequestFail_GetMatchEndLeaderboard(const Platform::BackendError&) {
    Log::Info("{0} - OnRequestFail_GetMatchEndLeaderboard", OWNER);
    OnRequestGetMatchEndLeaderboardFailedEvent.Raise(this, Core::KEventArgs::Empty());
}

// --- reads ---

Data::LeaderboardData* LeaderboardManager::GetLeaderboardData(const std::string& name) const {
    // The pointer leads to the leaderboard held by the repository, and is null when the repository
    // or the named leaderboard is missing.
    Data::LeaderboardDataRepository* boards =
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Leaderboard>();
    return boards != nullptr ? boards->GetLeaderboardData(name) : nullptr;
}

const std::vector<std::unique_ptr<Data::LeaderboardRewardData>>* LeaderboardManager::GetLeaderboardRewardData(
    const std::string& name) const {
    return Helpers::LeaderboardHelper::GetLeaderboardRewardData(name);
}

Data::LeaderboardData* LeaderboardManager::GetLastLeaderboardData(const std::string& name) const {
    Data::LeaderboardDataRepository* boards =
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Leaderboard>();
    return boards != nullptr ? boards->GetLastLeaderboardData(name) : nullptr;
}

// More than a plain check: a version gap also sends a request, and the caller gets false until its
// answer has been stored. A missing leaderboard returns false without sending.
bool LeaderboardManager::IsLastLeaderboardVersionCorrect(const std::string& name) {
    const Data::LeaderboardData* last = GetLastLeaderboardData(name);
    if (last == nullptr) {
        Log::Error("LeaderboardManager: IsLastLeaderboardVersionCorrect: lastLeaderboardData is null!");
        return false;
    }
    const Data::LeaderboardData* current = GetLeaderboardData(name);
    if (current == nullptr) {
        Log::Error("LeaderboardManager: IsLastLeaderboardVersionCorrect: leaderboardData is null!");
        return false;
    }
    // Stored 6 with current 7 is right. Stored 5 with current 7 is one period behind, so the
    // previous period is fetched again.
    if (last->Version + 1 == current->Version) return true;
    RequestLastLeaderboard(name);
    return false;
}

bool LeaderboardManager::AllowShowLeaderboardEntityPanel() const {
    // Outside the lobby no panel is requested, even when both lists have come.
    return !_isAutoRequest && Lobby::LobbyManagerContainer::Instance() != nullptr &&
           _isTopLeaderboardRequestSuccess && _isAroundPlayerLeaderboardRequestSuccess;
}

void LeaderboardManager::ShowLeaderboardEntityPanel(const std::string& name) {
    ShowLeaderboardEntityPanelRequestedEventArgs args;
    args.LeaderboardName = name;
    OnShowLeaderboardEntityPanelRequestedEvent.Raise(this, args);
    // Clearing both flags uses the pair up. A single later answer then cannot open the panel
    // again; two new successes are needed.
    _isTopLeaderboardRequestSuccess = false;
    _isAroundPlayerLeaderboardRequestSuccess = false;
}

bool LeaderboardManager::AllowRequestLastLeaderboard() const {
    // The first two flags say that a current answer has arrived for each list, not merely that a
    // request was sent.
    return _isCurrentWeekTopLeaderboardInitialRequestSent &&
           _isCurrentWeekAroundPlayerLeaderboardInitialRequestSent && !_isLastLeaderboardInitialRequestSent;
}

// --- local re-rank ---

void LeaderboardManager::UpdatePlayerLeaderboardEntryDataOnMatchWin(
    const Data::CourtLeaderboardStatisticsConfig* config) {
    if (config == nullptr) return;
    Data::LeaderboardDataRepository* boards =
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Leaderboard>();
    Data::LeaderboardData* board = boards != nullptr ? boards->GetLeaderboardData(config->StatName) : nullptr;
    if (board == nullptr) return;
    // A reference into the repository's own leaderboard: the changes below are made in place and
    // written out by Save at the end.
    std::vector<Data::LeaderboardEntryData>& rows = board->LeaderboardAroundPlayerEntryDataList;
    const std::string playerId = Backend::PlayFabLoginDataStore::PlayFabId();
    auto player = std::find_if(rows.begin(), rows.end(), [&](const Data::LeaderboardEntryData& row) {
        return row.PlayFabId == playerId;
    });
    // A player who is not among the listed rows has no position to work from, so nothing is
    // changed or saved.
    if (player == rows.end()) return;

    const std::size_t playerIndex = static_cast<std::size_t>(player - rows.begin());
    const int oldPosition = player->Position;
    // Example: rows 11:90, 12:80, 13:70 and the player at 14:65 (position:value). A win worth 10
    // gives 75, so the row with 80 is the last one ahead and the player takes 13. The row with 70
    // moves to 14.
    const int stat = player->StatValue + config->Value;
    player->StatValue = stat;

    // The last row strictly ahead of the new value; the player goes right below it.
    std::optional<std::size_t> ahead;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // The strict comparison lets the player pass rows with an equal value. In the example
        // above, a new value of 80 leaves only the row with 90 ahead, so the player takes 12. The
        // player's own row already holds the new value and never counts as ahead.
        if (rows[k].StatValue > stat) ahead = k;
    }
    // With nobody ahead, the player takes the first listed position, not 1, because the list is
    // only a window around the player. In the example a new value of 95 gives position 11.
    const int newPosition = ahead ? rows[*ahead].Position + 1 : rows.front().Position;
    // The first row listed at the player's old position: the player's own, or one before it.
    std::size_t oldIndex = playerIndex;
    // The player's own row always matches, so the index found is never behind the player's. It
    // bounds the shift below: rows from there on keep their positions.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].Position == oldPosition) {
            oldIndex = k;
            break;
        }
    }
    // If the win does not change the position, no other row may move. Otherwise the rows between
    // the last one ahead and the old place each go down by one, making room for the player.
    if (newPosition != oldPosition) {
        for (std::size_t k = ahead ? *ahead + 1 : 0; k < oldIndex; ++k) {
            if (k != playerIndex) ++rows[k].Position;
        }
    }
    // Must come before the sort, since playerIndex refers to the order the rows have now.
    rows[playerIndex].Position = newPosition;
    // A stable sort keeps rows that share a position in their present order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Data::LeaderboardEntryData& a, const Data::LeaderboardEntryData& b) {
                         return a.Position < b.Position;
                     });
    boards->Save();
}

}  // namespace Tessaly::Swishvale::Application::Managers
