/*
 * Turns four kinds of leaderboard request into two commands, one for the top rows and one for the
 * rows around the player. Requests for the running season send no version; the "Last" ones take
 * theirs from LastVersion and report a failure at once when it finds no leaderboard. Each answer
 * comes back with a copy of its request, and ToResult combines the two for the service. OnInit has
 * to run before a request, because the send methods use the commands it makes.
 */
#include "backend/leaderboard/PlayFabServiceModuleLeaderboard.h"

#include "app/RepositoryContainer.h"
#include "backend/KPlayFabService.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "events/application/data/LeaderboardDataRepository.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;
using Self = PlayFabServiceModuleLeaderboard;

namespace {

constexpr const char* PREFIX = "PlayFabService.PlayFabServiceModuleLeaderboard.";

// The result the service hands on: the rows as returned, under the request's name; active
// when the request named no version.
template <typename TRequestData>
GetLeaderboardResultData ToResult(const Platform::PlayFab::GetLeaderboardResult& result,
                                  const TRequestData& request) {
    GetLeaderboardResultData data;
    data.Leaderboard = result.Leaderboard;
    // The reply is not asked for its name. Both request types have StatisticName and Version,
    // which is all this template needs from them.
    data.LeaderboardName = request.StatisticName;
    data.NextReset = result.NextReset;
    data.Version = result.Version;
    // Decided by what was asked, not by the version returned: a "Last" request for a leaderboard
    // whose stored version is 0 goes out without a version and is marked active too.
    data.IsActive = !request.Version.has_value();
    return data;
}

}  // namespace

PlayFabServiceModuleLeaderboard::~PlayFabServiceModuleLeaderboard() = default;

void PlayFabServiceModuleLeaderboard::OnInit() {
    Log::Info("[PlayFabServiceModuleLeaderboard] - OnInit");
    _command_GetLeaderboard = std::make_unique<Top>();
    _command_GetLeaderboard->Begin();
    _command_GetLeaderboardAroundPlayer = std::make_unique<Around>();
    _command_GetLeaderboardAroundPlayer->Begin();
}

void PlayFabServiceModuleLeaderboard::OnDeInit() {
    // The commands stay in place here; they are freed with the module or when another OnInit
    // replaces them.
    Log::Info("[PlayFabServiceModuleLeaderboard] - OnDeInit");
}

// --- requests ---

void PlayFabServiceModuleLeaderboard::OnRequestLeaderboard(const std::string& leaderboardName) {
    SendGetLeaderboard(leaderboardName, std::nullopt);
}

void PlayFabServiceModuleLeaderboard::OnRequestLeaderboardAroundPlayer(const std::string& leaderboardName) {
    SendGetLeaderboardAroundPlayer(leaderboardName, std::nullopt);
}

void PlayFabServiceModuleLeaderboard::OnRequestLastLeaderboard(const std::string& leaderboardName) {
    std::optional<std::optional<int>> version = LastVersion("RequestLastLeaderboard", leaderboardName);
    // The two levels of optional mean different things. An empty outer value is a failure,
    // reported here with nothing sent; an empty inner value is passed on and asks for the running
    // season.
    if (!version) return _playFabService.RequestLeaderboardFail();
    SendGetLeaderboard(leaderboardName, *version);
}

void PlayFabServiceModuleLeaderboard::OnRequestLastLeaderboardAroundPlayer(
    const std::string& leaderboardName) {
    std::optional<std::optional<int>> version =
        LastVersion("RequestLastLeaderboardAroundPlayer", leaderboardName);
    // The failure goes to the around-player report, since the service hears of the two kinds
    // separately.
    if (!version) return _playFabService.RequestLeaderboardAroundPlayerFail();
    SendGetLeaderboardAroundPlayer(leaderboardName, *version);
}

std::optional<std::optional<int>> PlayFabServiceModuleLeaderboard::LastVersion(
    const std::string& step, const std::string& leaderboardName) {
    Data::LeaderboardDataRepository* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Leaderboard>();
    const Data::LeaderboardDataRepositoryCollection* collection =
        repository != nullptr ? repository->DataCollection() : nullptr;
    // Covers both a repository that is not there and one that has no collection to give.
    if (collection == nullptr) {
        Core::Missing("PlayFabServiceModuleLeaderboard", step, "the leaderboard repository");
        return std::nullopt;
    }
    for (const Data::LeaderboardData& leaderboard : collection->LeaderboardList) {
        if (leaderboard.LeaderboardName != leaderboardName) continue;
        const int previous = leaderboard.Version - 1;
        // A stored version of 5 gives 4, and 1 gives 0, which is still sent as a version. A stored
        // 0 gives -1 and so an empty inner optional inside a filled outer one. Returning
        // std::nullopt directly would leave the outer one empty, and the callers would report a
        // failure.
        return previous < 0 ? std::optional<int>() : std::optional<int>(previous);
    }
    // Asked only for leaderboards the manager holds; an unknown one must not read the running
    // season as if it were the last.
    Log::Info("{0}{1}: no leaderboard {2} in the leaderboard repository; failed", PREFIX, step,
              leaderboardName);
    return std::nullopt;
}

void PlayFabServiceModuleLeaderboard::SendGetLeaderboard(const std::string& leaderboardName,
                                                         std::optional<int> version) {
    Log::Info("{0}RequestCommand -> GetLeadeboard", PREFIX);
    PFCommand_GetLeaderboardRequestData data;
    data.StatisticName = leaderboardName;
    data.MaxResultsCount = MAX_RESULTS_COUNT;
    data.StartPosition = 0;
    data.Version = version;
    // The callback holds its own copy of data, because the local is gone when an answer arrives
    // after this method returns, and ToResult still needs the name and version that were sent.
    _command_GetLeaderboard->SendWithoutTimer(
        Top::RequestModel{data}, true, this,
        [this, data](const Top::Result& result) { OnRequestSuccess_GetLeaderboard(result, data); },
        [this](const Platform::BackendError&) { OnRequestFail_GetLeaderboard(); });
}

void PlayFabServiceModuleLeaderboard::SendGetLeaderboardAroundPlayer(const std::string& leaderboardName,
                                                                     std::optional<int> version) {
    Log::Info("PlayFabService.RequestCommand -> GetLeaderboardAroundPlayer");
    PFCommand_GetLeaderboardAroundPlayerRequestData data;
    data.StatisticName = leaderboardName;
    data.MaxResultsCount = MAX_RESULTS_COUNT;
    // Read at each send, so a request carries the id the login store holds at that moment.
    data.PlayFabId = PlayFabLoginDataStore::PlayFabId();
    data.Version = version;
    _command_GetLeaderboardAroundPlayer->SendWithoutTimer(
        Around::RequestModel{data}, true, this,
        [this, data](const Around::Result& result) {
            OnRequestSuccess_GetLeaderboardAroundPlayer(result, data);
        },
        [this](const Platform::BackendError&) { OnRequestFail_GetLeaderboardAroundPlayer(); });
}

// --- outcomes ---

void PlayFabServiceModuleLeaderboard::OnRequestSuccess_GetLeaderboard(
    const Top::Result& result, const PFCommand_GetLeaderboardRequestData& request) {
    Log::Info("{0}OnRequestSuccess_GetLeaderboard", PREFIX);
    _playFabService.RequestLeaderboardSuccess(ToResult(result, request));
}

void PlayFabServiceModuleLeaderboard::OnRequestFail_GetLeaderboard() {
    Log::Info("{0}OnRequestFail_GetLeaderboard", PREFIX);
    _playFabService.RequestLeaderboardFail();
}

void PlayFabServiceModuleLeaderboard::OnRequestSuccess_GetLeaderboardAroundPlayer(
    const Around::Result& result, const PFCommand_GetLeaderboardAroundPlayerRequestData& request) {
    Log::Info("{0}OnRequestSuccess_GetLeaderboardAroundPlayer", PREFIX);
    // The same ToResult serves both kinds, so a change to the IsActive rule there affects the top
    // rows as well.
    _playFabService.RequestLeaderboardAroundPlayerSuccess(ToResult(result, request));
}

void PlayFabServiceModuleLeaderboard::OnRequestFail_GetLeaderboardAroundPlayer() {
    Log::Info("{0}OnRequestFail_GetLeaderboardAroundPlayer", PREFIX);
    _playFabService.RequestLeaderboardAroundPlayerFail();
}

}  // namespace Tessaly::Swishvale::Backend
