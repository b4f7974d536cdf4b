#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/BoxRarity.h"
#include "common/DailyPassType.h"
#include "framework/data/KJsonSerializerSettings.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

// The daily passes' configuration records.
namespace Tessaly::Swishvale::Data {

enum class DailyPassState : int { Inactive = 0, Active = 1, Claimable = 2, Locked = 3 };
TESSALY_ENUM_NAMES(DailyPassState, Inactive, Active, Claimable, Locked)

enum class DailyPassTierRewardState : int { Available = 0, Locked = 1, Claimed = 2 };
TESSALY_ENUM_NAMES(DailyPassTierRewardState, Available, Locked, Claimed)

// One reward; the object's class always matches Type.
struct DailyPassTierRewardConfigData {
    virtual ~DailyPassTierRewardConfigData() = default;
    // Never filled: always 0.
    int Id = 0;
    DailyPassTierRewardType Type = DailyPassTierRewardType::GM;
    int Amount = 0;
    TESSALY_JSON_FIELDS(Id, Type, Amount)
};

struct DailyPassTierGemRewardConfigData : DailyPassTierRewardConfigData {
    TESSALY_JSON_FIELDS_WITH_BASE(DailyPassTierRewardConfigData)
};

struct DailyPassTierGoldRewardConfigData : DailyPassTierRewardConfigData {
    TESSALY_JSON_FIELDS_WITH_BASE(DailyPassTierRewardConfigData)
};

// Opens exactly one box per reward whatever its amount.
struct DailyPassTierBoxRewardConfigData : DailyPassTierRewardConfigData {
    // A default box of the box config.
    std::string BoxId;
    // Taken from that box config at load.
    Common::BoxRarity Rarity = Common::BoxRarity::Common;
    TESSALY_JSON_FIELDS_WITH_BASE(DailyPassTierRewardConfigData, BoxId, Rarity)
};

struct DailyPassTierConfigData {
    // Unique in the pass, ascending along the list.
    int Id = 0;
    // Points needed inside this tier; each tier counts from zero.
    int TierRequiredValue = 0;
    // Absent when the title data names a kind beyond Box.
    std::unique_ptr<DailyPassTierRewardConfigData> RewardData;
    TESSALY_JSON_FIELDS(Id, TierRequiredValue, RewardData)
};

struct DailyPassConfigData {
    Data::DailyPassType DailyPassType = Data::DailyPassType::WorldTour;
    int UnlockLevel = 0;
    int ActiveDayCount = 0;
    int InactiveDayCount = 0;
    std::vector<DailyPassTierConfigData> TierDataList;
    TESSALY_JSON_FIELDS(DailyPassType, UnlockLevel, ActiveDayCount, InactiveDayCount, TierDataList)
};

}  // namespace Tessaly::Swishvale::Data
