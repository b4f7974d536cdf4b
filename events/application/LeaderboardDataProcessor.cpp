/*
 * Fetches leaderboards from PlayFab and merges the answers into the local leaderboard repository.
 * A read runs as a chain: the top rows, then the rows around the player, then Ready, which hands
 * control back to whoever launched. A failed request ends the chain early but still reaches Ready,
 * so the launch goes on without fresh boards. Launch must come first, as it creates the two
 * commands that later requests are sent through.
 */
#include "events/application/LeaderboardDataProcessor.h"

#include <utility>

#include "app/Config.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "backend/api/PFCommand_GetLeaderboard.h"
#include "backend/api/PFCommand_GetLeaderboardAroundPlayer.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "events/application/data/LeaderboardConfigDataRepository.h"
#include "events/application/data/LeaderboardDataRepository.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Application {

using Platform::Log;
using Platform::PlayFab::GetLeaderboardResult;

namespace {

constexpr const char* OWNER = "LeaderboardDataProcessor";

// The answer's rows merged into the current leaderboard of that name (or, for a versioned
// read, the previous period's).
void Merge(const GetLeaderboardResult& result, const std::string& name, bool withVersion, bool top,
           const char* step) {
    // Without a loaded repository the answer's rows are dropped, but the callers carry on with
    // their chain all the same.
    Data::LeaderboardDataRepository* boards = App::NeedLoaded<App::RepositorySlot::Leaderboard>(OWNER, step);
    if (boards == nullptr) return;
    const Common::LeaderboardType type = LeaderboardDataProcessor::ConfiguredLeaderboardType(name);
    std::vector<Data::LeaderboardEntryData> rows =
        LeaderboardDataProcessor::ToLeaderboardEntryDataList(result.Leaderboard);
    // A versioned answer touches the previous period only. For example, a top read answered with
    // Version 4 stores its rows and the number 4 as the last leaderboard, and the current rows,
    // version and reset date stay as they were.
    if (withVersion) {
        if (top)
            boards->UpdateLastLeaderboard(name, type, std::move(rows), result.Version);
        else
            boards->UpdateLastLeaderboardAroundPlayer(name, type, std::move(rows), result.Version);
        boards->UpdateLastLeaderboardVersion(name, result.Version);
        return;
    }
    // Of the current reads, only the top one sets the next reset date; the read around the player
    // leaves it alone. Both record the version.
    if (top) {
        boards->UpdateLeaderboard(name, type, std::move(rows));
        boards->UpdateLeaderboardNextResetDate(name, result.NextReset);
    } else {
        boards->UpdateLeaderboardAroundPlayer(name, type, std::move(rows));
    }
    boards->UpdateLeaderboardVersion(name, result.Version);
}

}  // namespace

LeaderboardDataProcessor& LeaderboardDataProcessor::Instance() {
    static LeaderboardDataProcessor instance;
    return instance;
}

// The unique_ptr members need the complete command types when they are destroyed, and these are
// included here.
LeaderboardDataProcessor::LeaderboardDataProcessor() = default;
LeaderboardDataProcessor::~LeaderboardDataProcessor() = default;

// Gives one entry per row, in the order received. Positions are copied unchanged; PlayFab counts
// them from 0, so the leader has Position 0.
std::vector<Data::LeaderboardEntryData> LeaderboardDataProcessor::ToLeaderboardEntryDataList(
    const std::vector<Platform::PlayFab::PlayerLeaderboardEntry>& rows) {
    std::vector<Data::LeaderboardEntryData> entries;
    entries.reserve(rows.size());
    for (const Platform::PlayFab::PlayerLeaderboardEntry& row : rows) {
        Data::LeaderboardEntryData entry;
        entry.DisplayName = row.DisplayName.value_or("");
        entry.PlayFabId = row.PlayFabId;
        entry.Position = row.Position;
        entry.StatValue = row.StatValue;
        // The avatar URL field carries the character's id here, not an address. Both the profile
        // and the field are optional, and without either the entry keeps its default CharacterId.
        if (row.Profile && row.Profile->AvatarUrl) entry.CharacterId = *row.Profile->AvatarUrl;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Falls back to Crown when the configuration is absent or does not list the name, so a Crown
// result does not prove that the board is configured.
Common::LeaderboardType LeaderboardDataProcessor::ConfiguredLeaderboardType(const std::string& name) {
    const Data::LeaderboardConfigDataRepository* configs =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::LeaderboardConfig>();
    const Data::LeaderboardConfigData* config =
        configs != nullptr ? configs->GetLeaderboardConfigData(name) : nullptr;
    return config != nullptr ? config->LeaderboardType : Common::LeaderboardType::Crown;
}

// --- launch ---

void LeaderboardDataProcessor::Launch(std::function<void()> onLaunchReady) {
    Log::Info("[{0}] - Launch", OWNER);
    // Stored before anything is sent, so that the chain's end finds it. A second launch during a
    // running one replaces the continuation, and the earlier one is then not called.
    _onLaunchReady = std::move(onLaunchReady);
    // Runs ahead of the first request so that the repository has its configuration before an
    // answer is merged.
    InitLeaderboardRewardTable();
    // New objects: an answer to an earlier run's send reaches an object that is gone.
    _command_GetLeaderboard = std::make_unique<Backend::PFCommand_GetLeaderboard>();
    _command_GetLeaderboard->Begin();
    _command_GetLeaderboardAroundPlayer = std::make_unique<Backend::PFCommand_GetLeaderboardAroundPlayer>();
    _command_GetLeaderboardAroundPlayer->Begin();
    RequestCommand_GetLeaderboard(App::Config::LEADERBOARD_STATISTICS_RING, std::nullopt);
}

void LeaderboardDataProcessor::InitLeaderboardRewardTable() {
    auto* configs =
        App::NeedLoaded<App::ConfigRepositorySlot::LeaderboardConfig>(OWNER, "InitLeaderboardRewardTable");
    // The reward table is created before the configuration list is handed to the boards below.
    if (configs != nullptr) configs->CreateLeaderboardRewardTable();
    auto* boards = App::NeedLoaded<App::RepositorySlot::Leaderboard>(OWNER, "InitLeaderboardRewardTable");
    if (boards == nullptr) return;
    // Stands in for a configuration that has not loaded, so the boards are still given a list, an
    // empty one. Being static, it outlives this call.
    static const std::vector<Data::LeaderboardConfigData> none;
    boards->InjectConfigData(configs != nullptr ? configs->DataCollection()->LeaderboardConfigList : none);
}

void LeaderboardDataProcessor::RequestCommand_GetLeaderboard(const std::string& name,
                                                             std::optional<int> version) {
    // Before the first Launch there is no command: the request is dropped without an answer, and
    // Ready is not reached through it.
    if (!_command_GetLeaderboard) return;
    Backend::PFCommand_GetLeaderboardRequestData data;
    data.StatisticName = name;
    data.MaxResultsCount = MAX_RESULTS_COUNT;
    data.Version = version;
    // The callbacks complete once per request, whatever its tries: a late answer to a try that
    // timed out is not handled twice.
    _command_GetLeaderboard->Send(
        Backend::PFCommand_GetLeaderboard::RequestModel{data}, true, this,
        [this, name, version](const GetLeaderboardResult& result) {
            // Whether a version was asked for decides the target, not its number: a request for
            // version 0 is merged as the previous period, one with nullopt as the current. Name
            // and version are captured by value because the answer can arrive after the caller's
            // arguments are gone.
            OnRequestSuccess_GetLeaderboard(result, name, version.has_value());
        },
        [this](const Platform::BackendError&) { OnRequestFail_GetLeaderboard(); });
}

void LeaderboardDataProcessor::RequestCommand_GetLeaderboardAroundPlayer(const std::string& name,
                                                                         std::optional<int> version) {
    if (!_command_GetLeaderboardAroundPlayer) return;
    Backend::PFCommand_GetLeaderboardAroundPlayerRequestData data;
    // Read at each send, so the login must have stored the id by then; the request asks for
    // whoever is logged in at that moment.
    data.PlayFabId = Backend::PlayFabLoginDataStore::PlayFabId();
    data.StatisticName = name;
    data.MaxResultsCount = MAX_RESULTS_COUNT;
    data.Version = version;
    _command_GetLeaderboardAroundPlayer->Send(
        Backend::PFCommand_GetLeaderboardAroundPlayer::RequestModel{data}, true, this,
        [this, name, version](const GetLeaderboardResult& result) {
            OnRequestSuccess_GetLeaderboardAroundPlayer(result, name, version.has_value());
        },
        [this](const Platform::BackendError&) { OnRequestFail_GetLeaderboardAroundPlayer(); });
}

// --- answers ---

void LeaderboardDataProcessor::OnRequestSuccess_GetLeaderboard(const GetLeaderboardResult& result,
                                                               const std::string& name, bool withVersion) {
    Log::Info("[{0}] - OnRequestSuccess_GetLeaderboard: (Name: {1}, Rows: {2}, Version: {3})", OWNER, name,
              result.Leaderboard.size(), result.Version);
    Merge(result, name, withVersion, true, "OnRequestSuccess_GetLeaderboard");
    // The second half of the chain starts only after the top rows are merged. Ready is left to its
    // answer, so the launch waits for both reads.
    RequestCommand_GetLeaderboardAroundPlayer(name, std::nullopt);
}

// Nothing is merged and the read around the player is skipped; the boards keep what they held and
// the launch continues.
void LeaderboardDataProcessor::OnRequestFail_GetLeaderboard() {
    Log::Info("[{0}] - OnRequestFail_GetLeaderboard", OWNER);
    Ready();
}

void LeaderboardDataProcessor::OnRequestSuccess_GetLeaderboardAroundPlayer(const GetLeaderboardResult& result,
                                                                           const std::string& name,
                                                                           bool withVersion) {
    Log::Info("[{0}] - OnRequestSuccess_GetLeaderboardAroundPlayer: (Name: {1}, Rows: {2})", OWNER, name,
              result.Leaderboard.size());
    Merge(result, name, withVersion, false, "OnRequestSuccess_GetLeaderboardAroundPlayer");
    // The normal end of the chain. Reads requested outside a launch end here too and find no
    // continuation to call.
    Ready();
}

void LeaderboardDataProcessor::OnRequestFail_GetLeaderboardAroundPlayer() {
    Log::Info("[{0}] - OnRequestFail_GetLeaderboardAroundPlayer", OWNER);
    Ready();
}

void LeaderboardDataProcessor::Ready() {
    // Taken first: the continuation may start a new launch.
    std::function<void()> ready = std::move(_onLaunchReady);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; otherwise
    // a later Ready could run the same continuation again. Clearing it after the call instead
    // would wipe the one a new launch had just stored.
    _onLaunchReady = nullptr;
    if (ready) ready();
}

}  // namespace Tessaly::Swishvale::Application
