/*
 * Runs leaderboards in periods: finds a board's settings, works out when its period starts, closes
 * a period that has ended and writes the computer players' scores. Versions and period starts live
 * in the store, so nothing is remembered here between calls. Advance drives the turnover: final
 * computer scores, then payment, then the reset and the new version's start. UpdateComputerPlayers
 * and NextResetMs depend on a stored start and have no effect or answer without one. A board that
 * Find does not know has no periods, and its version stays as it is.
 */
#include "backendsim/LeaderboardSeasons.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "backendsim/AIProfileFunctions.h"
#include "backendsim/BackendStore.h"
#include "backendsim/TitleContent.h"
#include "platform/core/Log.h"

namespace Tessaly::BackendSim {
namespace {

using Json = Platform::Json;

constexpr const char* BOARDS_FILE = "Leaderboards.json";
constexpr std::int64_t DAY_MS = 24LL * 60 * 60 * 1000;
// Monday 5 January 1970, 00:00 UTC: every period starts a whole number of periods after it.
constexpr std::int64_t FIRST_MONDAY_MS = 4 * DAY_MS;

// Seconds win over days when both are set. A PeriodDays of 0 or less counts as one day, so the
// result is never zero and can be divided by.
std::int64_t PeriodMs(const SeasonBoard& board) {
    if (board.PeriodSeconds > 0) return board.PeriodSeconds * 1000;
    return std::max(1, board.PeriodDays) * DAY_MS;
}

// The same text gives the same number on every run and platform, which std::hash does not promise.
// Changing the steps would change the computer players' targets, even in a running period. The
// multiplication is meant to wrap, which unsigned arithmetic defines.
std::uint64_t Fingerprint(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// A missing key gives null and broken JSON a discarded value instead of an exception; both fail
// the callers' is_object() test.
Json TitleJson(const TitleContent& content, const char* key) {
    auto it = content.TitleData().find(key);
    return it == content.TitleData().end() ? Json() : Json::parse(it->second, nullptr, false);
}

// Keeps the list's order and drops empty, non-text and repeated ids.
std::vector<std::string> ComputerPlayerIds(const TitleContent& content) {
    std::vector<std::string> ids;
    const Json config = TitleJson(content, "AIConfig");
    if (!config.is_object()) return ids;
    auto list = config.find("AIPlayFabIdList");
    if (list == config.end() || !list->is_array()) return ids;
    std::set<std::string> seen;
    for (const Json& id : *list)
        if (id.is_string() && !id.get_ref<const std::string&>().empty() &&
            seen.insert(id.get<std::string>()).second)
            ids.push_back(id.get<std::string>());
    return ids;
}

// The gems of a placement (1-based) from "LeaderboardConfig": the first currency reward whose
// standing holds it.
std::optional<std::pair<std::string, int>> PlacementReward(const Json& config, const std::string& name,
                                                           int placement) {
    if (!config.is_object()) return std::nullopt;
    auto boards = config.find("LeaderboardConfigList");
    if (boards == config.end() || !boards->is_array()) return std::nullopt;
    for (const Json& board : *boards) {
        if (!board.is_object() || board.value("LeaderboardName", std::string()) != name) continue;
        const Json table = board.value("RewardTableConfig", Json::object());
        auto rewards = table.find("RewardList");
        if (rewards == table.end() || !rewards->is_array()) return std::nullopt;
        for (const Json& reward : *rewards) {
            if (!reward.is_object() || reward.value("Type", std::string()) != "Currency") continue;
            const Json standing = reward.value("Standing", Json::object());
            const int min = standing.value("Min", 0);
            // Without a Max the range ends at -1 and holds no placement, so an incomplete standing
            // pays nobody.
            const int max = standing.value("Max", -1);
            if (placement < min || placement > max) continue;
            const int amount = reward.value("Amount", 0);
            const std::string code = reward.value("SubType", std::string());
            // The first standing that holds the placement decides: if its amount or code is
            // unusable there is no reward, and later entries are not tried.
            if (amount <= 0 || code.empty()) return std::nullopt;
            return std::make_pair(code, amount);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

void WriteComputerPlayers(BackendStore& store, const TitleContent& content, const SeasonBoard& board,
                          unsigned version, std::int64_t startMs, std::int64_t nowMs) {
    // The elapsed part of the period, kept within 0 and 1 so a late call cannot push a score past
    // its target. Halfway through, a target of 101 gives 50, as the cast below cuts off the
    // fraction.
    const double share =
        std::clamp(static_cast<double>(nowMs - startMs) / static_cast<double>(PeriodMs(board)), 0.0, 1.0);
    for (const std::string& id : ComputerPlayerIds(content)) {
        std::optional<Account> account = EnsureComputerPlayer(store, id, nowMs);
        if (!account) continue;
        const int value =
            static_cast<int>(LeaderboardSeasons::ComputerPlayerTarget(board, id, version) * share);
        // Unchanged values keep their time, so the order of ties stays as it was.
        if (store.StatisticValue(account->Id, board.StatisticName, version) == value) continue;
        store.SetStatistic(account->Id, board.StatisticName, version, value, nowMs);
    }
}

// The ended version's placements get their gems, the computer players none.
void PayPlacements(BackendStore& store, const TitleContent& content, const SeasonBoard& board,
                   unsigned version) {
    // The mark is set before the first balance changes, and if the store does not accept it
    // nothing is paid.
    if (!store.MarkStatisticPeriodPaid(board.StatisticName, version)) return;
    const Json config = TitleJson(content, "LeaderboardConfig");
    const std::vector<std::string> computerIds = ComputerPlayerIds(content);
    for (const RankedEntry& row : store.Leaderboard(board.StatisticName, version)) {
        std::optional<Account> account = store.FindAccount(row.AccountId);
        if (!account ||
            std::find(computerIds.begin(), computerIds.end(), account->PlayFabId) != computerIds.end())
            continue;
        // Position counts from 0 and the reward table from 1. Computer players are skipped but
        // keep their places: a player right behind a computer player in first place is paid for
        // placement 2.
        auto reward = PlacementReward(config, board.StatisticName, row.Position + 1);
        if (!reward) continue;
        if (store.ChangeBalance(row.AccountId, reward->first, reward->second)) {
            Platform::Log::Info("[BackendSim] - {0} version {1}: placement {2} of {3} paid {4} {5}",
                                board.StatisticName, version, row.Position + 1, account->PlayFabId,
                                reward->second, reward->first);
        }
    }
}

}  // namespace

// Reads the file anew on each call, so an edit counts from the next call on. A missing or
// unreadable file means no board at all, Blacktop courts included. A board listed by its full name
// comes before the court rule.
std::optional<SeasonBoard> LeaderboardSeasons::Find(const TitleContent& content, const std::string& name) {
    std::ifstream file(content.Folder() + "/" + BOARDS_FILE);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    SeasonBoardList list;
    if (Platform::JsonCodec::FromText(text.str(), list)) return std::nullopt;
    for (const SeasonBoard& board : list.Leaderboards)
        if (board.StatisticName == name) return board;
    // The bare prefix names no court, so it is refused unless the file lists it as a board.
    if (!name.starts_with(BLACKTOP_PREFIX) || name.size() == std::string_view(BLACKTOP_PREFIX).size())
        return std::nullopt;
    // A configured Blacktop court's board, in periods of the tournament's length.
    const Json config = TitleJson(content, "BlacktopConfig_v3");
    if (!config.is_object()) return std::nullopt;
    const Json total = config.value("TotalDuration", Json());
    if (!total.is_number_integer() || total.get<std::int64_t>() <= 0) return std::nullopt;
    const Json courts = config.value("MatchmakingConfig", Json::object()).value("CourtConfigList", Json());
    if (!courts.is_array()) return std::nullopt;
    const std::string id = name.substr(std::string_view(BLACKTOP_PREFIX).size());
    const bool configured = std::any_of(courts.begin(), courts.end(), [&](const Json& court) {
        return court.is_object() && court.value("Id", Json()) == id;
    });
    if (!configured) return std::nullopt;
    SeasonBoard board;
    // An entry named by the bare prefix serves as the template for every court's remaining
    // settings; without one the record's defaults apply. The name and the length are then
    // replaced.
    for (const SeasonBoard& entry : list.Leaderboards)
        if (entry.StatisticName == BLACKTOP_PREFIX) board = entry;
    board.StatisticName = name;
    board.PeriodSeconds = total.get<std::int64_t>();
    return board;
}

// Rounds down to the grid of periods counted from that first Monday, so the start depends on the
// clock alone and not on when the board was first used.
std::int64_t LeaderboardSeasons::PeriodStartMs(const SeasonBoard& board, std::int64_t nowMs) {
    const std::int64_t period = PeriodMs(board);
    std::int64_t since = nowMs - FIRST_MONDAY_MS;
    std::int64_t index = since / period;
    // Division rounds toward zero, so times before the first Monday need one step back. For time 0
    // and a 7-day period, since is -4 days and index 0 becomes -1, which gives a start 3 days
    // before 1970.
    if (since % period < 0) --index;
    return FIRST_MONDAY_MS + index * period;
}

// Drawn from the id, board and version, so it needs no storage: it stays the same for the whole
// period and is drawn afresh for the next version.
int LeaderboardSeasons::ComputerPlayerTarget(const SeasonBoard& board, const std::string& playFabId,
                                             unsigned version) {
    const int low = std::min(board.ComputerPlayerTargetMin, board.ComputerPlayerTargetMax);
    const int high = std::max(board.ComputerPlayerTargetMin, board.ComputerPlayerTargetMax);
    // The + 1 makes the upper bound reachable and keeps the divisor above zero when both bounds
    // are equal. With 100 and 300 the span is 201, and a remainder of 50 gives 150.
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    const std::uint64_t seed =
        Fingerprint(playFabId + "|" + board.StatisticName + "|" + std::to_string(version));
    return low + static_cast<int>(seed % span);
}

// Returns the version that is current after the call, whether or not a period has just ended.
unsigned LeaderboardSeasons::Advance(BackendStore& store, const TitleContent& content,
                                     const std::string& name, std::int64_t nowMs) {
    unsigned version = store.StatisticVersion(name);
    std::optional<SeasonBoard> board = Find(content, name);
    if (!board) return version;
    std::optional<std::int64_t> start = store.StatisticPeriodStart(name, version);
    // A version without a start is only given one; it cannot end in the same call.
    if (!start) {
        store.SetStatisticPeriodStart(name, version, PeriodStartMs(*board, nowMs));
        return version;
    }
    if (nowMs < *start + PeriodMs(*board)) return version;
    // The period is over: its computer players end at their targets, and the version freezes.
    WriteComputerPlayers(store, content, *board, version, *start, *start + PeriodMs(*board));
    // Payment needs the final computer scores, since they decide the placements, and it comes
    // before the reset while this version is still the current one.
    PayPlacements(store, content, *board, version);
    const unsigned next = store.ResetStatistic(name);
    // The new start comes from the clock, not from the old end: after a gap of three periods there
    // is one reset, not three.
    store.SetStatisticPeriodStart(name, next, PeriodStartMs(*board, nowMs));
    return next;
}

// Counts from the stored start, so the answer can lie in the past until Advance has closed the
// period.
std::optional<std::int64_t> LeaderboardSeasons::NextResetMs(BackendStore& store, const TitleContent& content,
                                                            const std::string& name) {
    std::optional<SeasonBoard> board = Find(content, name);
    if (!board) return std::nullopt;
    std::optional<std::int64_t> start = store.StatisticPeriodStart(name, store.StatisticVersion(name));
    if (!start) return std::nullopt;
    return *start + PeriodMs(*board);
}

// Raises the scores within the running period only; it neither stores a start nor closes a period,
// which is left to Advance.
void LeaderboardSeasons::UpdateComputerPlayers(BackendStore& store, const TitleContent& content,
                                               const std::string& name, std::int64_t nowMs) {
    std::optional<SeasonBoard> board = Find(content, name);
    if (!board) return;
    const unsigned version = store.StatisticVersion(name);
    std::optional<std::int64_t> start = store.StatisticPeriodStart(name, version);
    if (!start) return;
    WriteComputerPlayers(store, content, *board, version, *start, nowMs);
}

}  // namespace Tessaly::BackendSim
