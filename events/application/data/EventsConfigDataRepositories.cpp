/*
 * Turns title data into the configuration records that other code looks up. Events are read
 * straight into their collection, while Blacktop and leaderboard data arrive in backend types and
 * are copied across field by field. The Blacktop hook replaces its configuration as a whole,
 * whereas CreateLeaderboardRewardTable merges by name into the entries already loaded. The getters
 * scan the loaded lists in order and return pointers into them, so a result must not be kept
 * across a refill.
 */
#include <algorithm>

#include "backend/titledata/PlayFabBlacktopConfigTitleData.h"
#include "backend/titledata/PlayFabLeaderboardConfigTitleData.h"
#include "events/application/data/BlacktopConfigDataRepository.h"
#include "events/application/data/EventsConfigDataRepository.h"
#include "events/application/data/LeaderboardConfigDataRepository.h"
#include "events/application/data/PlayFabEventsConfigTitleData.h"
#include "framework/data/KTitleDataReader.h"

// The inject hooks of the events and Blacktop configs, and the leaderboard config's fill.
namespace Tessaly::Swishvale::Data {
namespace {

using Backend::PlayFabBlacktopConfigTitleData;
using Backend::PlayFabBlacktopCourtConfigData;
using Backend::PlayFabBlacktopCourtEnvironmentConfigData;
using Backend::PlayFabLeaderboardConfig;
using Backend::PlayFabLeaderboardConfigTitleData;
using Backend::PlayFabLeaderboardCurrencyRewardData;
using Backend::PlayFabLeaderboardRewardData;
using Tessaly::Data::KJsonSerializerSettings;
using Tessaly::Data::KTitleDataReader;

// A Blacktop leaderboard: its rewards keep Type, Amount and Standing; the title data carries
// no currency code for them.
LeaderboardConfigData ToBlacktopLeaderboardConfig(const PlayFabLeaderboardConfig& source) {
    LeaderboardConfigData config;
    config.LeaderboardName = source.LeaderboardName;
    config.LeaderboardType = source.LeaderboardType;
    for (const auto& reward : source.RewardTableConfig.RewardList) {
        // The base row is enough here because there is no SubType to hold. Rewards of every Type
        // are copied, unlike in CreateLeaderboardRewardTable, which keeps currency rewards alone.
        auto row = std::make_unique<LeaderboardRewardData>();
        row->Type = reward->Type;
        row->Amount = reward->Amount;
        row->Standing = {reward->Standing.Min, reward->Standing.Max};
        config.RewardTableData.RewardDataList.push_back(std::move(row));
    }
    return config;
}

}  // namespace

void EventsConfigDataRepository::OnInjectDataCollection(EventsConfigDataRepositoryCollection& collection) {
    KJsonSerializerSettings settings;
    // Has to come before Options() is passed on: the list holds base pointers, and the converter
    // lets each element be created as its own subclass.
    Backend::AddEventsConverter(settings);
    // No backend type stands between, so the title data has to use the record's own field names.
    KTitleDataReader::TakeRecord(ClassName(), "EventsConfig_v3", collection, settings.Options());
}

void BlacktopConfigDataRepository::OnInjectDataCollection(
    BlacktopConfigDataRepositoryCollection& collection) {
    KTitleDataReader::Take<PlayFabBlacktopConfigTitleData>(
        ClassName(), "BlacktopConfig_v3", [&](PlayFabBlacktopConfigTitleData& title) {
            // Built on the side and moved into the collection at the end, so the collection is not
            // seen half filled while the lists are being copied.
            Data::BlacktopConfigData config;
            config.UnlockLevel = title.UnlockLevel;
            config.TotalDuration = title.TotalDuration;
            config.ActiveDuration = title.ActiveDuration;
            config.LastEntranceThreshold = title.LastEntranceThreshold;
            // Environments are copied before the courts because each court looks up its
            // environment in this finished list.
            for (const PlayFabBlacktopCourtEnvironmentConfigData& source :
                 title.MatchmakingConfig.CourtEnvironmentConfigDataList) {
                config.MatchmakingConfigData.CourtEnvironmentConfigDataList.push_back(
                    {source.Id, source.Name, source.AllowReflection});
            }
            for (const PlayFabBlacktopCourtConfigData& source : title.MatchmakingConfig.CourtConfigList) {
                BlacktopCourtConfigData court;
                court.Id = source.Id;
                court.CourtEntryRequirementsConfig = source.CourtEntryRequirementsConfig;
                court.RewardConfig = source.RewardConfig;
                court.TrajectoryLength = source.TrajectoryLength;
                court.BallSpawnDuration = source.BallSpawnDuration;
                for (const auto& rate : source.BoxDropRateList)
                    court.BoxDropRateList.push_back({rate.BoxId, rate.DropPercentage});
                // A court and its environment are joined by having the same Id: court "A" takes a
                // copy of the first environment whose Id is "A". A court without a match keeps a
                // default environment and is still added.
                for (const BlacktopCourtEnvironmentConfigData& environment :
                     config.MatchmakingConfigData.CourtEnvironmentConfigDataList) {
                    if (environment.Id == court.Id) {
                        court.CourtEnvironmentConfigData = environment;
                        break;
                    }
                }
                config.MatchmakingConfigData.CourtConfigDataList.push_back(std::move(court));
            }
            for (const PlayFabLeaderboardConfig& source : title.LeaderboardConfigDataList) {
                config.LeaderboardConfigDataList.push_back(ToBlacktopLeaderboardConfig(source));
            }
            // The assignment keeps the address of BlacktopConfigData, so a pointer to the whole
            // configuration stays usable, but pointers to single courts or leaderboards obtained
            // earlier do not.
            collection.BlacktopConfigData = std::move(config);
        });
}

// Returns nullptr both before loading and for an unknown id, so a caller cannot tell the two apart
// from the result.
const BlacktopCourtConfigData* BlacktopConfigDataRepository::GetCourtConfigData(
    const std::string& courtId) const {
    const BlacktopConfigDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) return nullptr;
    for (const BlacktopCourtConfigData& court :
         collection->BlacktopConfigData.MatchmakingConfigData.CourtConfigDataList)
        if (court.Id == courtId) return &court;
    return nullptr;
}

// Searches the Blacktop leaderboards alone; those of "ConfigLeaderboard" are found through
// LeaderboardConfigDataRepository.
const LeaderboardConfigData* BlacktopConfigDataRepository::GetLeaderboardConfigData(
    const std::string& leaderboardName) const {
    const BlacktopConfigDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) return nullptr;
    for (const LeaderboardConfigData& board : collection->BlacktopConfigData.LeaderboardConfigDataList)
        if (board.LeaderboardName == leaderboardName) return &board;
    return nullptr;
}

std::unique_ptr<LeaderboardRewardData> LeaderboardConfigDataRepository::CreateLeaderboardCurrencyRewardData(
    const Backend::PlayFabLeaderboardCurrencyRewardData& source) {
    auto row = std::make_unique<LeaderboardCurrencyRewardData>();
    row->Type = source.Type;
    row->SubType = source.SubType;
    row->Amount = source.Amount;
    row->Standing = {source.Standing.Min, source.Standing.Max};
    // The row is handed out as its base type; SubType is still there but is reached by casting
    // back to the currency class.
    return row;
}

// The pointer refers to an element of LeaderboardConfigList. Fetch it again after
// CreateLeaderboardRewardTable, which may append to that vector and move its elements.
const LeaderboardConfigData* LeaderboardConfigDataRepository::GetLeaderboardConfigData(
    const std::string& name) const {
    const LeaderboardConfigDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) return nullptr;
    for (const LeaderboardConfigData& config : collection->LeaderboardConfigList) {
        if (config.LeaderboardName == name) return &config;
    }
    return nullptr;
}

bool LeaderboardConfigDataRepository::CreateLeaderboardRewardTable() {
    LeaderboardConfigDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) {
        Platform::Log::Info("[{0}] - CreateLeaderboardRewardTable: not loaded", ClassName());
        return false;
    }
    KJsonSerializerSettings settings;
    // Lets currency rewards be read as their own class, which the dynamic_cast in the loop below
    // looks for.
    Backend::AddLeaderboardRewardConverter(settings);
    return KTitleDataReader::Take<PlayFabLeaderboardConfigTitleData>(
        ClassName(), "LeaderboardConfig",
        [&](PlayFabLeaderboardConfigTitleData& title) {
            std::vector<LeaderboardConfigData>& list = collection->LeaderboardConfigList;
            for (const PlayFabLeaderboardConfig& source : title.LeaderboardConfigList) {
                // The search covers entries appended earlier in this same loop. If the title data
                // names A, B, A, the second A finds the first one and replaces its type and table,
                // leaving a single A.
                auto known = std::find_if(list.begin(), list.end(), [&](const LeaderboardConfigData& entry) {
                    return entry.LeaderboardName == source.LeaderboardName;
                });
                LeaderboardConfigData fresh;
                // One reference serves both cases: a known entry is changed in place, and a new
                // one is filled in fresh and appended once complete.
                LeaderboardConfigData& entry = known != list.end() ? *known : fresh;
                // Takes effect for a fresh entry; a found one already has this name.
                if (entry.LeaderboardName.empty()) entry.LeaderboardName = source.LeaderboardName;
                entry.LeaderboardType = source.LeaderboardType;
                // A table from the shipped default is replaced whole; only currency rewards count.
                entry.RewardTableData = LeaderboardRewardTableData{};
                for (const auto& reward : source.RewardTableConfig.RewardList) {
                    // With rewards Currency, another kind, Currency, the table gets two rows in
                    // their original order. A leaderboard with no currency reward ends up with an
                    // empty table.
                    if (reward->Type != Backend::PlayFabLeaderboardRewardType::Currency) continue;
                    // The Type value alone is not enough: SubType exists only in the currency
                    // class, so a reward of another class is passed over.
                    if (const auto* currency =
                            dynamic_cast<const PlayFabLeaderboardCurrencyRewardData*>(reward.get()))
                        entry.RewardTableData.RewardDataList.push_back(
                            CreateLeaderboardCurrencyRewardData(*currency));
                }
                // The append comes last because it may move the vector's elements, which would
                // invalidate both known and entry.
                if (known == list.end()) list.push_back(std::move(fresh));
            }
        },
        settings.Options());
}

}  // namespace Tessaly::Swishvale::Data
