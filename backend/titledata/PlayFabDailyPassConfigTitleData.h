#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/DailyPassType.h"
#include "framework/data/KJsonSerializerSettings.h"
#include "platform/json/JsonCodec.h"

// Title data "DailyPassConfig_v4": the daily passes and their tier ladders. A tier's one
// reward is read as the record its "Type" names; any other kind reads as no reward.
namespace Tessaly::Swishvale::Backend {

// Never read itself: a reward is always one of the kinds below.
struct PlayFabDailyPassTierRewardConfigData {
    virtual ~PlayFabDailyPassTierRewardConfigData() = 0;
    Data::DailyPassTierRewardType Type = Data::DailyPassTierRewardType::GM;
    int Amount = 0;
    TESSALY_JSON_FIELDS(Type, Amount)
};
inline PlayFabDailyPassTierRewardConfigData::~PlayFabDailyPassTierRewardConfigData() = default;

struct PlayFabDailyPassTierGemRewardConfigData : PlayFabDailyPassTierRewardConfigData {
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabDailyPassTierRewardConfigData)
};

struct PlayFabDailyPassTierGoldRewardConfigData : PlayFabDailyPassTierRewardConfigData {
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabDailyPassTierRewardConfigData)
};

struct PlayFabDailyPassTierBoxRewardConfigData : PlayFabDailyPassTierRewardConfigData {
    // A default box of "BoxConfig_v4".
    std::string BoxId;
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabDailyPassTierRewardConfigData, BoxId)
};

struct PlayFabDailyPassTierConfigData {
    int Id = 0;
    int TierRequiredValue = 0;
    // Null for a reward of no known kind.
    std::unique_ptr<PlayFabDailyPassTierRewardConfigData> RewardData;
    TESSALY_JSON_FIELDS(Id, TierRequiredValue, RewardData)
};

struct PlayFabDailyPassConfig {
    Data::DailyPassType DailyPassType = Data::DailyPassType::WorldTour;
    int UnlockLevel = 0;
    int ActiveDayCount = 0;
    int InactiveDayCount = 0;
    std::vector<PlayFabDailyPassTierConfigData> TierDataList;
    TESSALY_JSON_FIELDS(DailyPassType, UnlockLevel, ActiveDayCount, InactiveDayCount, TierDataList)
};

struct PlayFabDailyPassConfigTitleData {
    // Seconds.
    int DailyPassExtraClaimTime = 0;
    std::vector<PlayFabDailyPassConfig> DailyPassConfigDataList;
    TESSALY_JSON_FIELDS(DailyPassExtraClaimTime, DailyPassConfigDataList)
};

inline void AddDailyPassRewardConverter(Tessaly::Data::KJsonSerializerSettings& settings) {
    using Data::DailyPassTierRewardType;
    settings.AddSubTypeConverter<PlayFabDailyPassTierRewardConfigData>("Type")
        .Register<PlayFabDailyPassTierGemRewardConfigData>(DailyPassTierRewardType::GM)
        .Register<PlayFabDailyPassTierGoldRewardConfigData>(DailyPassTierRewardType::GO)
        .Register<PlayFabDailyPassTierBoxRewardConfigData>(DailyPassTierRewardType::Box);
}

}  // namespace Tessaly::Swishvale::Backend
