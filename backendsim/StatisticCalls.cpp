// Player statistics and leaderboards.

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "backendsim/ClientCalls.h"
#include "backendsim/LeaderboardSeasons.h"
#include "platform/playfab/BackendCallNames.h"

namespace Tessaly::BackendSim {

// A null and an empty `names` both mean no filter, so everything the store has for the account is
// returned. Otherwise the entries keep the store's order, not the order asked for, and a name
// without a stored value is left out of the result without an error.
std::vector<PlayFab::StatisticValue> StatisticsOf(CallContext& context, const Account& account,
                                                  const std::optional<std::vector<std::string>>& names) {
    std::vector<PlayFab::StatisticValue> values;
    for (const StatisticEntry& entry : context.Store.Statistics(account.Id)) {
        if (names && !names->empty() && std::find(names->begin(), names->end(), entry.Name) == names->end())
            continue;
        values.push_back({entry.Name, entry.Value, entry.Version});
    }
    return values;
}

namespace {

using Names = Platform::BackendCallNames;

// The refusal texts below spell out the name, update and result limits as plain digits ("1 to 25
// statistics per call"), so changing a constant means changing its message too.
constexpr std::size_t MAX_NAME_LENGTH = 64;
constexpr std::size_t MAX_UPDATES_PER_CALL = 25;
// Stands in for a missing MaxResultsCount. CheckBoard tests only a count the request carries, so
// this value must itself stay within 1 to MAX_RESULTS.
constexpr int DEFAULT_RESULTS = 10;
constexpr int MAX_RESULTS = 100;
constexpr std::string_view BLACKTOP_STATISTIC_PREFIX = "Crown_Blacktop_";

// A calendar board is brought to the period of the call, and its running version's computer
// players to the moment of the call; an older version is read as it froze.
void PrepareBoard(CallContext& context, const std::string& name, std::optional<int> version) {
    // Advance has to come first, because it gives the running version the asked one is compared
    // with. With version 4 running, a request for 4 or for no version refreshes the computer
    // players, while a request for 3 leaves them alone.
    const unsigned running = LeaderboardSeasons::Advance(context.Store, context.Content, name, context.NowMs);
    if (!version || static_cast<unsigned>(*version) == running)
        LeaderboardSeasons::UpdateComputerPlayers(context.Store, context.Content, name, context.NowMs);
}

// A board for which no next reset is known leaves NextReset as the result was built.
void SetNextReset(CallContext& context, const std::string& name, PlayFab::GetLeaderboardResult& result) {
    if (auto next = LeaderboardSeasons::NextResetMs(context.Store, context.Content, name))
        result.NextReset = Platform::DateTime::FromUnixMs(*next);
}

// Answers the refusal to send, or nothing when the name can be used; callers return the refusal
// unchanged.
std::optional<BackendCallResult> CheckName(const std::string& name) {
    if (name.empty() || name.size() > MAX_NAME_LENGTH) {
        return RefuseField("StatisticName", "must be 1 to 64 characters");
    }
    return std::nullopt;
}

// The statistics the server keeps itself, by the title data it grants and ranks them from: the
// leaderboard statistics of the normal courts ("MatchmakingConfig_v2") and of the Blacktop
// courts ("BlacktopConfig_v3"), and the boards of "LeaderboardConfig". A part that does not
// read names none.
std::set<std::string, std::less<>> ServerStatistics(const TitleContent& content) {
    std::set<std::string, std::less<>> names;
    // Parsing is told not to throw: a missing key gives a null Json and broken text a discarded
    // one. Neither is an object, so `each` visits nothing and the other parts still add their
    // names.
    auto parse = [&content](const char* key) {
        auto it = content.TitleData().find(key);
        return it == content.TitleData().end() ? Json() : Json::parse(it->second, nullptr, false);
    };
    // Each element of the array at `key`, when there is one.
    auto each = [](const Json& json, const char* key, auto&& visit) {
        // Elements that are not objects are passed over as well, so a visitor may call `value` on
        // its item, which throws on any other type.
        if (!json.is_object()) return;
        auto list = json.find(key);
        if (list == json.end() || !list->is_array()) return;
        for (const Json& item : *list)
            if (item.is_object()) visit(item);
    };
    // A missing or non-text name is ignored, and the set keeps a statistic that several courts
    // list only once.
    auto name = [&names](const Json& item, const char* key) {
        auto it = item.find(key);
        if (it != item.end() && it->is_string()) names.insert(it->get<std::string>());
    };
    // A court without a RewardConfig hands `each` a null Json, which it ignores, so one incomplete
    // court does not stop the others from being read.
    auto courts = [&](const Json& matchmaking) {
        each(matchmaking, "CourtConfigList", [&](const Json& court) {
            each(court.value("RewardConfig", Json()), "LeaderboardStatisticsConfigList",
                 [&](const Json& statistic) { name(statistic, "StatName"); });
        });
    };
    courts(parse("MatchmakingConfig_v2"));
    const Json blacktop = parse("BlacktopConfig_v3");
    // The Blacktop data holds the same court list one level deeper, under "MatchmakingConfig". The
    // object check is needed because `value` throws on a null or discarded Json.
    if (blacktop.is_object()) courts(blacktop.value("MatchmakingConfig", Json()));
    each(parse("LeaderboardConfig"), "LeaderboardConfigList",
         [&](const Json& board) { name(board, "LeaderboardName"); });
    return names;
}

BackendCallResult UpdatePlayerStatistics(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::UpdatePlayerStatisticsRequest>(json, refusal);
    if (!request) return refusal;
    if (request->Statistics.empty() || request->Statistics.size() > MAX_UPDATES_PER_CALL) {
        return RefuseField("Statistics", "1 to 25 statistics per call");
    }
    // Built once before the loop, since each build parses three title data texts.
    const auto serverOwned = ServerStatistics(context.Content);
    for (const PlayFab::StatisticUpdate& update : request->Statistics) {
        if (auto bad = CheckName(update.StatisticName)) return *bad;
        // Every Blacktop court's board is the server's, listed in title data or not.
        if (serverOwned.contains(update.StatisticName) ||
            update.StatisticName.starts_with(BLACKTOP_STATISTIC_PREFIX)) {
            return RefuseField("Statistics",
                               update.StatisticName + " is kept by the server: a client may not post it");
        }
        // An update without a version is written to the current one; an update that names a
        // version must name exactly that. With version 3 current, an update for 2 is refused and
        // the message tells the client 3, so a value meant for a closed version does not land in a
        // later one.
        const unsigned version = context.Store.StatisticVersion(update.StatisticName);
        if (update.Version && *update.Version != version) {
            return RefuseField("Statistics",
                               update.StatisticName + " is at version " + std::to_string(version));
        }
        context.Store.SetStatistic(Caller(context).Id, update.StatisticName, version, update.Value,
                                   context.NowMs);
    }
    return Answer(PlayFab::EmptyResult{});
}

BackendCallResult GetPlayerStatistics(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::GetPlayerStatisticsRequest>(json, refusal);
    if (!request) return refusal;
    PlayFab::GetPlayerStatisticsResult result;
    result.Statistics = StatisticsOf(context, Caller(context), request->StatisticNames);
    return Answer(result);
}

// The checks both leaderboard calls share: the name, the count and the version.
std::optional<BackendCallResult> CheckBoard(CallContext& context, const std::string& name,
                                            std::optional<int> count, std::optional<int> version) {
    // The name is checked before Advance, which therefore never sees an empty or overlong one.
    // Advance in turn comes before the version check, so a version that begins with this very call
    // is already known: with 5 current afterwards, 0 to 5 pass and 6 is refused.
    if (auto bad = CheckName(name)) return bad;
    LeaderboardSeasons::Advance(context.Store, context.Content, name, context.NowMs);
    if (count && (*count < 1 || *count > MAX_RESULTS))
        return RefuseField("MaxResultsCount", "must be 1 to 100");
    if (version && (*version < 0 || static_cast<unsigned>(*version) > context.Store.StatisticVersion(name))) {
        return RefuseField("Version", "no such version of " + name);
    }
    return std::nullopt;
}

// Cuts the rows from `start` up to, but not including, `start + count`. A start past the end gives
// an empty list, not an error. Position is taken from the ranked row and not from the place in the
// page, so a later page keeps its true ranks.
PlayFab::GetLeaderboardResult Board(CallContext& context, const std::vector<RankedEntry>& rows,
                                    std::size_t start, std::size_t count, unsigned version,
                                    const std::optional<PlayFab::PlayerProfileViewConstraints>& constraints) {
    PlayFab::GetLeaderboardResult result;
    result.Version = static_cast<int>(version);
    for (std::size_t i = start; i < rows.size() && i < start + count; ++i) {
        std::optional<Account> account = context.Store.FindAccount(rows[i].AccountId);
        // A row whose account is not found is dropped and not replaced, so a page can hold fewer
        // than `count` entries and show a gap in its positions.
        if (!account) continue;
        PlayFab::PlayerLeaderboardEntry entry;
        entry.PlayFabId = account->PlayFabId;
        // An account without a name leaves the field unset instead of sending an empty text.
        if (!account->DisplayName.empty()) entry.DisplayName = account->DisplayName;
        entry.StatValue = rows[i].Value;
        entry.Position = rows[i].Position;
        entry.Profile = ProfileOf(context, *account, constraints);
        result.Leaderboard.push_back(std::move(entry));
    }
    return result;
}

BackendCallResult GetLeaderboard(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::GetLeaderboardRequest>(json, refusal);
    if (!request) return refusal;
    if (auto bad = CheckBoard(context, request->StatisticName, request->MaxResultsCount, request->Version))
        return *bad;
    // Must be tested before the cast to std::size_t below, which would turn -1 into a huge start
    // and answer an empty page.
    if (request->StartPosition < 0) return RefuseField("StartPosition", "must not be negative");
    // Comes before the rows are read, so the ranking already holds the refreshed computer players.
    PrepareBoard(context, request->StatisticName, request->Version);
    const unsigned version = request->Version ? static_cast<unsigned>(*request->Version)
                                              : context.Store.StatisticVersion(request->StatisticName);
    std::vector<RankedEntry> rows = context.Store.Leaderboard(request->StatisticName, version);
    PlayFab::GetLeaderboardResult result =
        Board(context, rows, static_cast<std::size_t>(request->StartPosition),
              static_cast<std::size_t>(request->MaxResultsCount.value_or(DEFAULT_RESULTS)), version,
              request->ProfileConstraints);
    SetNextReset(context, request->StatisticName, result);
    return Answer(result);
}

// The window is centred on the player; a player without a value stands last, at 0.
BackendCallResult GetLeaderboardAroundPlayer(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::GetLeaderboardAroundPlayerRequest>(json, refusal);
    if (!request) return refusal;
    if (auto bad = CheckBoard(context, request->StatisticName, request->MaxResultsCount, request->Version))
        return *bad;
    std::optional<Account> player = FindPlayer(context, request->PlayFabId);
    if (!player) return Refuse(BackendErrorCode::AccountNotFound, "User not found");
    PrepareBoard(context, request->StatisticName, request->Version);
    const unsigned version = request->Version ? static_cast<unsigned>(*request->Version)
                                              : context.Store.StatisticVersion(request->StatisticName);
    std::vector<RankedEntry> rows = context.Store.Leaderboard(request->StatisticName, version);
    auto mine = std::find_if(rows.begin(), rows.end(),
                             [&](const RankedEntry& row) { return row.AccountId == player->Id; });
    if (mine == rows.end()) {
        // The added row lives only in this local list; nothing is stored. With 12 ranked rows it
        // gets Position 12, its own index. push_back may move the rows, so `mine` is taken again
        // afterwards.
        rows.push_back({player->Id, 0, static_cast<int>(rows.size())});
        mine = rows.end() - 1;
    }
    const std::size_t count = static_cast<std::size_t>(request->MaxResultsCount.value_or(DEFAULT_RESULTS));
    const std::size_t position = static_cast<std::size_t>(mine - rows.begin());
    // Half the window goes above the player, clamped at the top: with a count of 10, position 28
    // starts at 23 and position 3 starts at 0.
    std::size_t start = position > count / 2 ? position - count / 2 : 0;
    // Near the end the window slides up so that it stays full: with 30 rows, a start of 23 and a
    // count of 10 would run to 33, so it starts at 20. A board shorter than the count starts at 0.
    if (start + count > rows.size()) start = rows.size() > count ? rows.size() - count : 0;
    PlayFab::GetLeaderboardResult result =
        Board(context, rows, start, count, version, request->ProfileConstraints);
    SetNextReset(context, request->StatisticName, result);
    return Answer(result);
}

}  // namespace

// The handlers have internal linkage, so this table is how code outside reaches them.
void AddStatisticCalls(CallTable& table) {
    table[Names::UPDATE_PLAYER_STATISTICS] = {UpdatePlayerStatistics};
    table[Names::GET_PLAYER_STATISTICS] = {GetPlayerStatistics};
    table[Names::GET_LEADERBOARD] = {GetLeaderboard};
    table[Names::GET_LEADERBOARD_AROUND_PLAYER] = {GetLeaderboardAroundPlayer};
}

}  // namespace Tessaly::BackendSim
