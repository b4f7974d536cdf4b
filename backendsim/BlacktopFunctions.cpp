/*
 * Answers the Blacktop tournament commands of the simulated backend. Per call, the tournament
 * settings are read from title data and the player's record from internal data; nothing is kept in
 * memory between calls. Initialize, Activate and EndMatch first bring the record and the court
 * boards to the present period with Advance, then change or read them, then write the record back.
 * Crowns are kept in the store's versioned statistics rather than in the record, and VersionOf
 * ties the two together by period start. Activate and EndMatch also store their last reply, so a
 * repeated try neither charges nor rewards twice.
 */
#include "backendsim/BlacktopFunctions.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "backendsim/BackendService.h"
#include "backendsim/ClientCalls.h"
#include "backendsim/FunctionParameters.h"
#include "backendsim/LeaderboardSeasons.h"
#include "backendsim/MatchmakingFunctions.h"
#include "backendsim/ProfileFunctions.h"
#include "backendsim/SeasonPassFunctions.h"
#include "contracts/BlacktopActivate.h"
#include "contracts/BlacktopEndMatch.h"
#include "contracts/BlacktopInitialize.h"
#include "contracts/GetLeaderboard.h"
#include "contracts/GetMatchEndLeaderboard.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

namespace Tessaly::BackendSim {
namespace {

namespace Contracts = Swishvale::Contracts;

// Title data, shared by the players; RECORD_KEY below is internal data of the one calling player.
constexpr const char* CONFIG_KEY = "BlacktopConfig_v3";
constexpr const char* RECORD_KEY = "BlacktopRecord";
constexpr const char* GOLD = "GO";
// The configuration counts in seconds while the clock, the record and the durations here are in
// milliseconds.
constexpr std::int64_t MS = 1000;
// A timed command's later tries come within this of the first.
constexpr std::int64_t REPLAY_WINDOW_MS = 15 * MS;
// An end may come this long after the match's longest length past the court's end.
constexpr std::int64_t END_GRACE_MS = 60 * MS;
// The two leaderboard reads use this window; the reply of EndMatch uses the shorter one below.
constexpr std::size_t MATCH_END_ROWS = 100;
constexpr std::size_t END_MATCH_ROWS = 10;
// The level assumed for a player whose profile level is not stored, so that Activate can still
// compare it with the required levels.
constexpr std::int64_t STARTING_LEVEL = 1;

// --- the configuration ---

struct Court {
    std::string Id;
    int RequiredLevel = 0;
    // ReadConfig lets only a currency known to the content in here, so Balance and Spend are not
    // asked for an unknown code.
    std::string FeeCurrency;
    int Fee = 0;
    int XpWinValue = 0;
    // The crowns a won match adds: the court's "Crown_Blacktop_" + Id statistic.
    int CrownValue = 0;
    // Only one part of the boxes EndMatch accepts: it adds the box ids of the normal court with
    // the same id.
    std::vector<std::string> BoxIds;
};

// The durations are already converted to milliseconds. TotalMs is above 0, which the period
// arithmetic needs; the other two may be 0.
struct Config {
    int UnlockLevel = 0;
    std::int64_t TotalMs = 0;
    std::int64_t ActiveMs = 0;
    std::int64_t LastEntranceMs = 0;
    std::vector<Court> Courts;

    // The pointer leads into Courts, so it holds only while this Config lives and its list is
    // unchanged. With a duplicate id the first court wins.
    const Court* Find(const std::string& id) const {
        auto it = std::ranges::find(Courts, id, &Court::Id);
        return it != Courts.end() ? &*it : nullptr;
    }
};

// The one place that joins a court id to its board: court "A" has the statistic
// "Crown_Blacktop_A". The configuration, the record's rows and the requests must go through here
// to meet on the same board.
std::string StatisticOf(const std::string& courtId) {
    return std::string(LeaderboardSeasons::BLACKTOP_PREFIX) + courtId;
}

// The tournament as the server runs it; none when a part it needs does not read.
std::optional<Config> ReadConfig(const CloudFunctionContext& context) {
    std::optional<std::string> text = context.TitleData(CONFIG_KEY);
    // With exceptions switched off, broken text gives a discarded value, which fails the object
    // test below just as an absent text does.
    const Json json = text ? Json::parse(*text, nullptr, false) : Json();
    if (!json.is_object()) return std::nullopt;
    // Takes an integer from 0 to the largest int and gives none for anything else, 1.5 and "5"
    // included. The upper bound makes the later casts to int lossless and keeps the product with
    // MS far inside 64 bits: 2147483647 s become 2147483647000 ms.
    auto whole = [](const Json& object, const char* key) -> std::optional<std::int64_t> {
        auto it = object.find(key);
        if (it == object.end() || !it->is_number_integer()) return std::nullopt;
        const auto value = it->get<std::int64_t>();
        if (value < 0 || value > std::numeric_limits<int>::max()) return std::nullopt;
        return value;
    };
    Config config;
    auto unlock = whole(json, "UnlockLevel");
    auto total = whole(json, "TotalDuration");
    auto active = whole(json, "ActiveDuration");
    auto threshold = whole(json, "LastEntranceThreshold");
    // A period of 0 seconds is refused because a period start could not be worked out from it.
    if (!unlock || !total || *total <= 0 || !active || !threshold) return std::nullopt;
    config.UnlockLevel = static_cast<int>(*unlock);
    config.TotalMs = *total * MS;
    config.ActiveMs = *active * MS;
    config.LastEntranceMs = *threshold * MS;
    const Json courts = json.value("MatchmakingConfig", Json::object()).value("CourtConfigList", Json());
    if (!courts.is_array()) return std::nullopt;
    for (const Json& item : courts) {
        // One unreadable court makes the whole configuration unreadable instead of being left out,
        // so a mistake shows up as a server error and not as a court that quietly vanished.
        if (!item.is_object() || !item.value("Id", Json()).is_string()) return std::nullopt;
        Court court;
        court.Id = item["Id"].get<std::string>();
        const Json entry = item.value("CourtEntryRequirementsConfig", Json::object());
        const Json fee = entry.value("CurrencyRequirementsConfig", Json::object());
        auto level = whole(entry, "RequiredLevel");
        auto feeValue = whole(fee, "Value");
        if (!level || !feeValue || !fee.value("VCType", Json()).is_string()) return std::nullopt;
        court.RequiredLevel = static_cast<int>(*level);
        court.FeeCurrency = fee["VCType"].get<std::string>();
        court.Fee = static_cast<int>(*feeValue);
        if (!context.Content().IsCurrency(court.FeeCurrency)) return std::nullopt;
        const Json rewards = item.value("RewardConfig", Json::object());
        // Rewards are optional, unlike the entry rules: an absent or unusable XP or crown value
        // counts as 0 and the court stays playable.
        court.XpWinValue = static_cast<int>(
            whole(rewards.value("XpRewardConfig", Json::object()), "XpWinValue").value_or(0));
        const Json statistics = rewards.value("LeaderboardStatisticsConfigList", Json::array());
        // Only the entry named exactly like the court's own board counts, and entries for other
        // statistics are passed over. If several match, the last one sets the value.
        for (const Json& statistic : statistics.is_array() ? statistics : Json::array()) {
            if (statistic.is_object() && statistic.value("StatName", Json()) == StatisticOf(court.Id))
                court.CrownValue = static_cast<int>(whole(statistic, "Value").value_or(0));
        }
        const Json boxes = item.value("BoxDropRateList", Json::array());
        for (const Json& box : boxes.is_array() ? boxes : Json::array()) {
            if (box.is_object() && box.value("BoxId", Json()).is_string())
                court.BoxIds.push_back(box["BoxId"].get<std::string>());
        }
        config.Courts.push_back(std::move(court));
    }
    return config;
}

// --- the player's record ---

struct CourtRow {
    // The board's name is derived from this id, so a row can still be reported after its court has
    // left the configuration.
    std::string CourtId;
    std::int64_t StartMs = 0;
    // The first moment the court no longer runs: it is active while now < EndMs.
    std::int64_t EndMs = 0;
    int WinCount = 0;
    int LoseCount = 0;
    // The activation or the last accepted end: the next end is a whole match later.
    std::int64_t LastAcceptedMs = 0;
    TESSALY_JSON_FIELDS(CourtId, StartMs, EndMs, WinCount, LoseCount, LastAcceptedMs)
};

// StartMs is also the key to the board: VersionOf looks for the version with exactly this start,
// so it must come from the same period arithmetic as the boards.
struct PeriodRows {
    std::int64_t StartMs = 0;
    std::vector<CourtRow> Courts;
    TESSALY_JSON_FIELDS(StartMs, Courts)

    CourtRow* Find(const std::string& courtId) {
        // The pointer is good only until Courts changes. Advance may replace the whole list, so
        // look a row up after it, not before.
        auto it = std::ranges::find(Courts, courtId, &CourtRow::CourtId);
        return it != Courts.end() ? &*it : nullptr;
    }
};

// A reply a timed command's later try gets again.
struct StoredReply {
    // The request's parameters as dumped JSON text; a later try must give the identical text to
    // count as the same command.
    std::string Parameters;
    std::int64_t AtMs = 0;
    // The reply's data as JSON text, parsed again when it is replayed.
    std::string Data;
    TESSALY_JSON_FIELDS(Parameters, AtMs, Data)
};

// Activation and match end have a reply slot each, so one command does not push out the other's
// reply. A newer reply of the same command overwrites the older one.
struct Record {
    PeriodRows Current;
    PeriodRows Previous;
    StoredReply LastActivate;
    StoredReply LastEndMatch;
    TESSALY_JSON_FIELDS(Current, Previous, LastActivate, LastEndMatch)
};

Record ReadRecord(CloudFunctionContext& context) {
    std::optional<std::string> text = context.InternalData(RECORD_KEY);
    if (!text) return {};
    // A record that does not decode is treated like an absent one: the player goes on with no
    // courts and no stored replies.
    Platform::JsonResult<Record> read =
        Platform::JsonCodec::FromJson<Record>(Json::parse(*text, nullptr, false));
    return read.Ok() ? std::move(*read.value) : Record{};
}

// Replaces the whole record, so pass one that came from ReadRecord in the same call and was then
// changed; otherwise the other fields are lost.
void WriteRecord(CloudFunctionContext& context, const Record& record) {
    context.SetInternalData(RECORD_KEY, Platform::JsonCodec::Write(record).dump());
}

// Borrows the calendar boards' own arithmetic by filling in just the period length, so that record
// and boards agree on the start. The division is exact because TotalMs was made by multiplying
// whole seconds with MS.
std::int64_t PeriodStartMs(const Config& config, std::int64_t nowMs) {
    SeasonBoard board;
    board.PeriodSeconds = config.TotalMs / MS;
    return LeaderboardSeasons::PeriodStartMs(board, nowMs);
}

// Brings the record and every court's board to the period of now: a period that ended last
// becomes the previous one, an older one is forgotten. The boards' first call past their
// period's end pays the ended period's placements (once, for every player).
void Advance(CloudFunctionContext& context, const Config& config, Record& record) {
    const std::int64_t now = context.NowMs();
    const std::int64_t start = PeriodStartMs(config, now);
    // With periods of 1000 s and a present start of 5000000 ms, a record at 4000000 moves to
    // Previous with its rows. One at 3000000, or a new one at 0, is dropped and Previous becomes
    // an empty period starting at 4000000. The change is in memory only until the caller writes
    // the record.
    if (record.Current.StartMs != start) {
        record.Previous = record.Current.StartMs == start - config.TotalMs
                              ? record.Current
                              : PeriodRows{start - config.TotalMs, {}};
        record.Current = PeriodRows{start, {}};
    }
    // Runs over the configured courts, not only those the player has activated, because UserData
    // reports the number of ranked players on each of them.
    for (const Court& court : config.Courts) {
        LeaderboardSeasons::Advance(context.Store(), context.Content(), StatisticOf(court.Id), now);
        LeaderboardSeasons::UpdateComputerPlayers(context.Store(), context.Content(), StatisticOf(court.Id),
                                                  now);
    }
}

// The board version of a period's rows; none when the board holds no version of that period.
std::optional<unsigned> VersionOf(CloudFunctionContext& context, const std::string& statistic,
                                  std::int64_t periodStartMs) {
    BackendStore& store = context.Store();
    // Walks from the running version down to 0. The test comes before the decrement, so with
    // version 3 the counter starts at 4 and the body sees 3, 2, 1, 0 without using a wrapped
    // unsigned value.
    for (unsigned version = store.StatisticVersion(statistic) + 1; version-- > 0;) {
        std::optional<std::int64_t> start = store.StatisticPeriodStart(statistic, version);
        if (start && *start == periodStartMs) return version;
        // Older versions start earlier still, so once a start lies before the wanted one the
        // search can end. Versions without a recorded start are stepped over.
        if (start && *start < periodStartMs) break;
    }
    return std::nullopt;
}

// The caller's 0-based place; a caller without a value stands after every ranked row.
int RankOf(CloudFunctionContext& context, const std::vector<RankedEntry>& rows) {
    auto mine = std::ranges::find(rows, context.CallerId(), &RankedEntry::AccountId);
    // With 12 ranked rows a caller without a value gets 12, the place after 0 to 11; on an empty
    // board that is 0.
    return mine != rows.end() ? mine->Position : static_cast<int>(rows.size());
}

std::vector<RankedEntry> Rows(CloudFunctionContext& context, const std::string& statistic,
                              std::optional<unsigned> version) {
    // A period without a board version reads as an empty board, so callers need no case of their
    // own for it.
    if (!version) return {};
    return context.Store().Leaderboard(statistic, *version);
}

// Turns the rows of one period into reply data. Win counts and times come from the record, while
// the rank is looked up on the board version of that same period, so a row in Previous shows its
// place on the ended board and not on the running one.
Contracts::BlacktopEntryData EntryData(CloudFunctionContext& context, const PeriodRows& period) {
    Contracts::BlacktopEntryData entry;
    for (const CourtRow& row : period.Courts) {
        const std::string statistic = StatisticOf(row.CourtId);
        Contracts::BlacktopCourtData court;
        court.CourtId = row.CourtId;
        court.StartDate = Platform::DateTime::FromUnixMs(row.StartMs);
        court.EndDate = Platform::DateTime::FromUnixMs(row.EndMs);
        court.IsActive = context.NowMs() < row.EndMs;
        court.WinCount = row.WinCount;
        court.LoseCount = row.LoseCount;
        court.Rank = RankOf(context, Rows(context, statistic, VersionOf(context, statistic, period.StartMs)));
        entry.CourtDataList.push_back(std::move(court));
    }
    return entry;
}

// Expects a record that Advance has already brought to now; otherwise the dates and the "current"
// courts would describe an old period.
Contracts::BlacktopUserData UserData(CloudFunctionContext& context, const Config& config,
                                     const Record& record) {
    Contracts::BlacktopUserData data;
    data.StartDate = Platform::DateTime::FromUnixMs(record.Current.StartMs);
    data.EndDate = Platform::DateTime::FromUnixMs(record.Current.StartMs + config.TotalMs);
    data.CurrentBlacktopData = EntryData(context, record.Current);
    data.PreviousBlacktopData = EntryData(context, record.Previous);
    for (const Court& court : config.Courts) {
        const std::string statistic = StatisticOf(court.Id);
        // The running board is read here whether or not the player has played the court; only its
        // number of rows goes into the reply.
        const auto ranked = Rows(context, statistic, context.Store().StatisticVersion(statistic));
        data.BlacktopCourtInfoDataList.push_back({court.Id, static_cast<int>(ranked.size())});
    }
    return data;
}

// Up to `count` rows of the running board centred on the caller, who stands last at 0 without
// a value.
std::vector<PlayFab::PlayerLeaderboardEntry> AroundCaller(CloudFunctionContext& context,
                                                          const std::string& statistic, std::size_t count) {
    BackendStore& store = context.Store();
    std::vector<RankedEntry> rows = store.Leaderboard(statistic, store.StatisticVersion(statistic));
    auto mine = std::ranges::find(rows, context.CallerId(), &RankedEntry::AccountId);
    if (mine == rows.end()) {
        // The added row exists only in this local copy, the store is not touched. Growing the
        // vector may invalidate iterators, hence the new lookup of the last element.
        rows.push_back({context.CallerId(), 0, static_cast<int>(rows.size())});
        mine = rows.end() - 1;
    }
    const std::size_t position = static_cast<std::size_t>(mine - rows.begin());
    // For 10 rows and a caller at 50 the window starts at 45. If the board has just 52 rows, 45 +
    // 10 would run past the end, so the start moves back to 42 and the window stays full. A board
    // of 10 rows or fewer is shown from 0. The caller is inside the window in all of these cases.
    std::size_t start = position > count / 2 ? position - count / 2 : 0;
    if (start + count > rows.size()) start = rows.size() > count ? rows.size() - count : 0;
    std::vector<PlayFab::PlayerLeaderboardEntry> entries;
    for (std::size_t n = start; n < rows.size() && n < start + count; ++n) {
        std::optional<Account> account = store.FindAccount(rows[n].AccountId);
        // A row whose account is not found is left out and not replaced, so the reply can hold
        // fewer than `count` rows.
        if (!account) continue;
        PlayFab::PlayerLeaderboardEntry entry;
        entry.PlayFabId = account->PlayFabId;
        if (!account->DisplayName.empty()) entry.DisplayName = account->DisplayName;
        entry.StatValue = rows[n].Value;
        entry.Position = rows[n].Position;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Gives the stored reply when the parameters are identical and the first try lies 0 to 15000 ms
// back, both ends included. A replay does not renew AtMs, so repeating a command cannot stretch
// the window. A clock that reads earlier than the stored time gives no replay.
std::optional<CloudFunctionResult> Replayed(const StoredReply& stored, const Json& parameters,
                                            std::int64_t nowMs) {
    if (stored.Parameters != parameters.dump() || nowMs < stored.AtMs ||
        nowMs - stored.AtMs > REPLAY_WINDOW_MS)
        return std::nullopt;
    return CloudFunctionResult::Success(Json::parse(stored.Data, nullptr, false));
}

// Fills the slot in the record in memory; the caller has to write the record afterwards or the
// next try will run the command again. Both callers pass only successful results, so a failed
// command is evaluated afresh when repeated.
CloudFunctionResult Remember(StoredReply& stored, const Json& parameters, std::int64_t nowMs,
                             CloudFunctionResult result) {
    stored = {parameters.dump(), nowMs, result.Data().dump()};
    return result;
}

CloudFunctionResult MissingConfig() {
    return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR,
                                     "The Blacktop configuration is missing");
}

CloudFunctionResult UnknownCourt(const std::string& courtId) {
    return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                     "Bad parameters: CourtId: unknown court \"" + courtId + "\"");
}

// --- the functions ---

CloudFunctionResult Initialize(CloudFunctionContext& context, const Json&) {
    std::optional<Config> config = ReadConfig(context);
    if (!config) return MissingConfig();
    Record record = ReadRecord(context);
    Advance(context, *config, record);
    WriteRecord(context, record);
    Contracts::BlacktopInitialize::Reply reply;
    reply.BlacktopUserData = UserData(context, *config, record);
    return CloudFunctionResult::Success(reply);
}

CloudFunctionResult Activate(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    in.Text("CourtId");
    const auto request = in.Read<Contracts::BlacktopActivate::Request>();
    if (!in.Ok()) return in.Fail();
    std::optional<Config> config = ReadConfig(context);
    if (!config) return MissingConfig();
    const std::int64_t now = context.NowMs();
    Record record = ReadRecord(context);
    // Must come before the balance check: the first try may have spent the money, and its
    // repetition would then be told that the currency is short instead of getting its success.
    if (auto replay = Replayed(record.LastActivate, parameters, now)) return *replay;
    const Court* court = config->Find(request.CourtId);
    if (court == nullptr) return UnknownCourt(request.CourtId);
    // Checked ahead of the tournament rules, so a player who cannot pay gets this error even where
    // the level or the time would have refused the entry as well.
    if (context.Balance(court->FeeCurrency) < court->Fee) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ENOUGH_CURRENCY,
                                         "Not enough " + court->FeeCurrency + " for the entry fee");
    }
    Advance(context, *config, record);
    const std::int64_t level = StoredProfileLevel(context).value_or(STARTING_LEVEL);
    const std::int64_t periodEnd = record.Current.StartMs + config->TotalMs;
    const bool anyActive =
        std::ranges::any_of(record.Current.Courts, [now](const CourtRow& row) { return now < row.EndMs; });
    // The time left must be strictly more than the sum: with 7200 s active and a threshold of 3600
    // s, an entry at exactly 10800 s left is refused. A court that gets in therefore ends before
    // its period does. Only one court may run at a time, and a court with a row in this period
    // cannot be entered again.
    const bool allowed = level >= config->UnlockLevel && level >= court->RequiredLevel &&
                         periodEnd - now > config->ActiveMs + config->LastEntranceMs && !anyActive &&
                         record.Current.Find(court->Id) == nullptr;
    Contracts::BlacktopActivate::Reply reply;
    reply.IsSuccess = allowed;
    if (allowed) {
        // Spending comes before the row is added, so a failed payment leaves no active court
        // behind.
        if (!context.Spend(court->FeeCurrency, court->Fee)) {
            return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ENOUGH_CURRENCY,
                                             "Not enough " + court->FeeCurrency + " for the entry fee");
        }
        // The last value sets LastAcceptedMs to the activation, so the first win also has to wait
        // for the shortest match length.
        record.Current.Courts.push_back({court->Id, now, now + config->ActiveMs, 0, 0, now});
    }
    // Read after Spend, so a fee paid in gold is already taken off.
    reply.VirtualCurrency = GOLD;
    reply.Balance = context.Balance(GOLD);
    reply.BlacktopUserData = UserData(context, *config, record);
    // A refused entry is remembered too, so its repetition within the window gets the same
    // refusal. The record is written after this step because it has to contain the reply.
    CloudFunctionResult result =
        Remember(record.LastActivate, parameters, now, CloudFunctionResult::Success(reply));
    WriteRecord(context, record);
    return result;
}

CloudFunctionResult EndMatch(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    in.Text("CourtId");
    in.Text("BoxId", true);
    const bool hasWon = in.Bool("HasWon");
    const auto request = in.Read<Contracts::BlacktopEndMatch::Request>();
    if (!in.Ok()) return in.Fail();
    if (!hasWon)
        return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                         "Bad parameters: HasWon: only a won match is reported");
    std::optional<Config> config = ReadConfig(context);
    if (!config) return MissingConfig();
    std::optional<MatchLengths> lengths = ReadMatchLengths(context);
    if (!lengths)
        return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR, "The match lengths are missing");
    const std::int64_t now = context.NowMs();
    Record record = ReadRecord(context);
    // Comes before the timing rules: a repeated report would otherwise meet the shortest-match
    // rule below and be refused, although its first try was accepted.
    if (auto replay = Replayed(record.LastEndMatch, parameters, now)) return *replay;
    const Court* court = config->Find(request.CourtId);
    if (court == nullptr) return UnknownCourt(request.CourtId);
    // The client rolls the box on the normal court of the same id; the court's own table counts too.
    std::vector<std::string> boxes = court->BoxIds;
    if (auto normal = NormalCourtBoxIds(context, court->Id))
        boxes.insert(boxes.end(), normal->begin(), normal->end());
    // An empty BoxId passes without a lookup; any other id must be in one of the two tables.
    if (!request.BoxId.empty() && std::ranges::find(boxes, request.BoxId) == boxes.end()) {
        return CloudFunctionResult::Fail(
            CloudFunctionStatus::BAD_PARAMETERS,
            "Bad parameters: BoxId: \"" + request.BoxId + "\" is no box of court " + court->Id);
    }
    Advance(context, *config, record);
    // The running tournament of the court, or one that ended within a match and a margin.
    PeriodRows* period = &record.Current;
    CourtRow* row = record.Current.Find(court->Id);
    if (row == nullptr) {
        period = &record.Previous;
        row = record.Previous.Find(court->Id);
    }
    const std::string statistic = StatisticOf(court->Id);
    std::optional<unsigned> version = VersionOf(context, statistic, period->StartMs);
    // For a court that ended at 1000000 ms and a longest match of 180000 ms, ends are accepted
    // while now is below 1240000. The null test stands first because the time test reads the row.
    if (row == nullptr || now >= row->EndMs + lengths->LongestMs + END_GRACE_MS || !version)
        return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT,
                                         "No Blacktop tournament of court " + court->Id + " is running");
    // Two accepted ends, or the activation and the first end, must be at least a shortest match
    // apart. Exactly that distance is enough.
    if (now - row->LastAcceptedMs < lengths->ShortestMs)
        return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT,
                                         "No match of court " + court->Id + " can end now");

    BackendStore& store = context.Store();
    // Added in 64 bits so that the limit can be tested before the cast: 2147483640 + 30 would not
    // fit an int. The win counter is tested here too, before either value is changed. A player
    // without a value starts from 0.
    const std::int64_t crowns =
        static_cast<std::int64_t>(store.StatisticValue(context.CallerId(), statistic, *version).value_or(0)) +
        court->CrownValue;
    if (crowns > std::numeric_limits<int>::max() || row->WinCount == std::numeric_limits<int>::max())
        return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT, "The crowns would leave their range");
    store.SetStatistic(context.CallerId(), statistic, *version, static_cast<int>(crowns), now);
    ++row->WinCount;
    row->LastAcceptedMs = now;

    Contracts::BlacktopEndMatch::Reply reply;
    if (std::optional<CloudFunctionResult> failed = GrantMatchBox(context, court->Id, request.BoxId, reply))
        return *failed;
    SeasonPassAfterMatch season = AddWonMatchSeasonXp(context, court->XpWinValue);
    reply.SeasonPassUserData = std::move(season.Record);
    reply.DidSeasonPassReset = season.DidReset;
    // Balances and items are read only after the box and the season XP have been handled, so the
    // reply shows the state after them.
    for (const auto& [code, amount] : store.Balances(context.CallerId()))
        reply.VirtualCurrency[code] = amount;
    for (const OwnedItem& item : store.Items(context.CallerId()))
        reply.Inventory.push_back(ToItemInstance(item));
    reply.BlacktopUserData = UserData(context, *config, record);
    reply.Leaderboard = AroundCaller(context, statistic, END_MATCH_ROWS);
    CloudFunctionResult result =
        Remember(record.LastEndMatch, parameters, now, CloudFunctionResult::Success(reply));
    WriteRecord(context, record);
    return result;
}

CloudFunctionResult GetMatchEndLeaderboard(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    const std::string matchType = in.OneOf("MatchType", {"Normal", "Blacktop"});
    in.Text("StatName");
    in.Text("CourtId");
    const auto request = in.Read<Contracts::GetMatchEndLeaderboard::Request>();
    if (!in.Ok()) return in.Fail();
    // The name must belong to the given court before the board is touched below. A configuration
    // that cannot be read also leaves this false, so here it ends as bad parameters and not as a
    // server error.
    bool known = false;
    if (matchType == "Normal") {
        std::optional<std::vector<std::string>> statistics = NormalCourtStatistics(context, request.CourtId);
        known = statistics && std::ranges::find(*statistics, request.StatName) != statistics->end();
    } else {
        std::optional<Config> config = ReadConfig(context);
        known = config && config->Find(request.CourtId) != nullptr &&
                request.StatName == StatisticOf(request.CourtId);
    }
    if (!known) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                         "Bad parameters: StatName: \"" + request.StatName +
                                             "\" is no board of " + matchType + " court \"" +
                                             request.CourtId + "\"");
    }
    // The board's clock, as any read of it keeps it.
    LeaderboardSeasons::Advance(context.Store(), context.Content(), request.StatName, context.NowMs());
    LeaderboardSeasons::UpdateComputerPlayers(context.Store(), context.Content(), request.StatName,
                                              context.NowMs());
    Contracts::GetMatchEndLeaderboard::Reply reply;
    reply.LeaderboardName = request.StatName;
    reply.LeaderboardEntries = AroundCaller(context, request.StatName, MATCH_END_ROWS);
    return CloudFunctionResult::Success(reply);
}

// The debug tools' look at one court's running board: the rows around the caller and the
// caller's own; the player's Blacktop record is neither advanced nor written.
CloudFunctionResult GetLeaderboard(CloudFunctionContext& context, const Json& parameters) {
    FunctionParameters in(parameters);
    in.Text("CourtId");
    const auto request = in.Read<Contracts::GetLeaderboard::Request>();
    if (!in.Ok()) return in.Fail();
    std::optional<Config> config = ReadConfig(context);
    if (!config) return MissingConfig();
    const Court* court = config->Find(request.CourtId);
    if (court == nullptr) return UnknownCourt(request.CourtId);
    const std::string statistic = StatisticOf(court->Id);
    const std::int64_t now = context.NowMs();
    // The board's clock, as any read of it keeps it.
    LeaderboardSeasons::Advance(context.Store(), context.Content(), statistic, now);
    LeaderboardSeasons::UpdateComputerPlayers(context.Store(), context.Content(), statistic, now);

    Contracts::GetLeaderboard::Reply reply;
    reply.LeaderboardName = statistic;
    reply.Version = static_cast<int>(context.Store().StatisticVersion(statistic));
    // Worked out from the tournament's period length and not read from the board; the two agree
    // because the boards use the same period arithmetic.
    reply.EndDate = Platform::DateTime::FromUnixMs(PeriodStartMs(*config, now) + config->TotalMs);
    reply.Leaderboard = AroundCaller(context, statistic, MATCH_END_ROWS);
    const std::vector<RankedEntry> rows =
        context.Store().Leaderboard(statistic, context.Store().StatisticVersion(statistic));
    // Asked of the stored rows, not of the reply's, since AroundCaller adds a row for a caller who
    // has no value.
    reply.IsPlayerInList = std::ranges::find(rows, context.CallerId(), &RankedEntry::AccountId) != rows.end();
    if (std::optional<Account> account = context.Store().FindAccount(context.CallerId())) {
        // The reply's rows carry no account id, so the caller is found by PlayFab id. This can be
        // the added row with 0, in which case IsPlayerInList is false while the entry is still
        // filled.
        auto mine = std::ranges::find(reply.Leaderboard, account->PlayFabId,
                                      &PlayFab::PlayerLeaderboardEntry::PlayFabId);
        if (mine != reply.Leaderboard.end()) reply.PlayerLeaderboardEntry = *mine;
    }
    return CloudFunctionResult::Success(reply);
}

}  // namespace

// Call it while the service is being set up; the registered functions hold no state, so their
// order does not matter.
void AddBlacktopFunctions(BackendService& service) {
    service.RegisterFunction(Contracts::GetLeaderboard::NAME, GetLeaderboard);
    service.RegisterFunction(Contracts::BlacktopInitialize::NAME, Initialize);
    service.RegisterFunction(Contracts::BlacktopActivate::NAME, Activate);
    service.RegisterFunction(Contracts::BlacktopEndMatch::NAME, EndMatch);
    service.RegisterFunction(Contracts::GetMatchEndLeaderboard::NAME, GetMatchEndLeaderboard);
}

}  // namespace Tessaly::BackendSim
