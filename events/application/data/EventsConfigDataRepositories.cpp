#include "events/application/data/BlacktopConfigDataRepository.h"
#include "events/application/data/EventsConfigDataRepository.h"
#include "framework/data/KTitleDataReader.h"

// The inject hooks of the events and Blacktop configs.
namespace Tessaly::Swishvale::Data {
namespace {

using Tessaly::Data::KJsonSerializerSettings;
using Tessaly::Data::KTitleDataReader;

struct EventsConfigTitleData {
    std::vector<std::unique_ptr<EventConfigData>> EventsConfigList;
    TESSALY_JSON_FIELDS(EventsConfigList)
};

struct LeaderboardRewardTitleData {
    std::string Type;
    std::string SubType;
    int Amount = 0;
    LeaderboardRewardStandingData Standing;
    TESSALY_JSON_FIELDS(Type, SubType, Amount, Standing)
};

struct LeaderboardRewardTableTitleData {
    std::vector<LeaderboardRewardTitleData> RewardList;
    TESSALY_JSON_FIELDS(RewardList)
};

struct LeaderboardConfigTitleData {
    std::string LeaderboardName;
    Common::LeaderboardType LeaderboardType = Common::LeaderboardType::Crown;
    LeaderboardRewardTableTitleData RewardTableConfig;
    TESSALY_JSON_FIELDS(LeaderboardName, LeaderboardType, RewardTableConfig)
};

struct BlacktopCourtTitleData {
    std::string Id;
    Data::CourtEntryRequirementsConfig CourtEntryRequirementsConfig;
    CourtRewardConfig RewardConfig;
    float TrajectoryLength = 0.0f;
    float BallSpawnDuration = 0.0f;
    std::vector<CourtBoxDropRateConfigData> BoxDropRateList;
    TESSALY_JSON_FIELDS(Id, CourtEntryRequirementsConfig, RewardConfig, TrajectoryLength, BallSpawnDuration,
                        BoxDropRateList)
};

struct BlacktopMatchmakingTitleData {
    std::vector<BlacktopCourtTitleData> CourtConfigList;
    std::vector<BlacktopCourtEnvironmentConfigData> CourtEnvironmentConfigDataList;
    TESSALY_JSON_FIELDS(CourtConfigList, CourtEnvironmentConfigDataList)
};

struct BlacktopConfigTitleData {
    int UnlockLevel = 0;
    int TotalDuration = 0;
    int ActiveDuration = 0;
    int LastEntranceThreshold = 0;
    BlacktopMatchmakingTitleData MatchmakingConfig;
    std::vector<LeaderboardConfigTitleData> LeaderboardConfigDataList;
    TESSALY_JSON_FIELDS(UnlockLevel, TotalDuration, ActiveDuration, LastEntranceThreshold, MatchmakingConfig,
                        LeaderboardConfigDataList)
};

LeaderboardConfigData ToLeaderboardConfig(const LeaderboardConfigTitleData& source) {
    LeaderboardConfigData config;
    config.LeaderboardName = source.LeaderboardName;
    config.LeaderboardType = source.LeaderboardType;
    for (const LeaderboardRewardTitleData& reward : source.RewardTableConfig.RewardList) {
        std::unique_ptr<LeaderboardRewardData> row = reward.Type == "Currency"
                                                         ? std::make_unique<LeaderboardCurrencyRewardData>()
                                                         : std::make_unique<LeaderboardRewardData>();
        row->Type = reward.Type;
        row->SubType = reward.SubType;
        row->Amount = reward.Amount;
        row->Standing = reward.Standing;
        config.RewardTableData.RewardDataList.push_back(std::move(row));
    }
    return config;
}

}  // namespace

void EventsConfigDataRepository::OnInjectDataCollection(EventsConfigDataRepositoryCollection& collection) {
    KJsonSerializerSettings settings;
    AddEventConfigConverter(settings);
    KTitleDataReader::Take<EventsConfigTitleData>(
        ClassName(), "EventsConfig_v3",
        [&](EventsConfigTitleData& title) {
            collection.EventsConfigList = std::move(title.EventsConfigList);
        },
        settings.Options());
}

void BlacktopConfigDataRepository::OnInjectDataCollection(
    BlacktopConfigDataRepositoryCollection& collection) {
    KTitleDataReader::Take<BlacktopConfigTitleData>(
        ClassName(), "BlacktopConfig_v3", [&](BlacktopConfigTitleData& title) {
            Data::BlacktopConfigData config;
            config.UnlockLevel = title.UnlockLevel;
            config.TotalDuration = title.TotalDuration;
            config.ActiveDuration = title.ActiveDuration;
            config.LastEntranceThreshold = title.LastEntranceThreshold;
            config.MatchmakingConfigData.CourtEnvironmentConfigDataList =
                title.MatchmakingConfig.CourtEnvironmentConfigDataList;
            for (const BlacktopCourtTitleData& source : title.MatchmakingConfig.CourtConfigList) {
                BlacktopCourtConfigData court;
                court.Id = source.Id;
                court.CourtEntryRequirementsConfig = source.CourtEntryRequirementsConfig;
                court.RewardConfig = source.RewardConfig;
                court.TrajectoryLength = source.TrajectoryLength;
                court.BallSpawnDuration = source.BallSpawnDuration;
                court.BoxDropRateList = source.BoxDropRateList;
                for (const BlacktopCourtEnvironmentConfigData& environment :
                     config.MatchmakingConfigData.CourtEnvironmentConfigDataList) {
                    if (environment.Id == court.Id) {
                        court.CourtEnvironmentConfigData = environment;
                        break;
                    }
                }
                config.MatchmakingConfigData.CourtConfigDataList.push_back(std::move(court));
            }
            for (const LeaderboardConfigTitleData& source : title.LeaderboardConfigDataList) {
                config.LeaderboardConfigDataList.push_back(ToLeaderboardConfig(source));
            }
            collection.BlacktopConfigData = std::move(config);
        });
}

}  // namespace Tessaly::Swishvale::Data
