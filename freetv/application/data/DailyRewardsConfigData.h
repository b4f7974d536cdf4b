/*
 * Describes the login calendar as a duration and an ordered list of day rewards, each day a base
 * record extended by currency, box or card pack fields. The player's calendar copies the duration
 * into its end date and finds its days here by Id, then keeps plain pointers to these records.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/DailyRewardsRewardType.h"
#include "framework/data/KJsonSerializerSettings.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

// The daily login calendar's configuration.
namespace Tessaly::Swishvale::Data {

// Player files store the state by name, so renaming an enumerator affects saved calendars, while
// its number does not matter there.
enum class DailyRewardsDayRewardState : int { Available = 0, Locked = 1, Claimed = 2 };
TESSALY_ENUM_NAMES(DailyRewardsDayRewardState, Available, Locked, Claimed)

// One day's reward; the concrete class follows Type.
struct DailyRewardsDayRewardConfigData {
    // The list below deletes derived days through base pointers, which needs a virtual destructor.
    virtual ~DailyRewardsDayRewardConfigData() = default;
    // The day's identity and label.
    std::string Id;
    DailyRewardsDayRewardType Type = DailyRewardsDayRewardType::VC;
    bool IsBigReward = false;
    // The amount of a currency day.
    int Amount = 0;
    TESSALY_JSON_FIELDS(Id, Type, IsBigReward, Amount)
};

// The base holds the amount; this class adds only which currency it is paid in.
struct DailyRewardsDayCurrencyRewardConfigData : DailyRewardsDayRewardConfigData {
    DailyRewardsCurrencyRewardType VCType = DailyRewardsCurrencyRewardType::GO;
    TESSALY_JSON_FIELDS_WITH_BASE(DailyRewardsDayRewardConfigData, VCType)
};

struct DailyRewardsDayBoxRewardConfigData : DailyRewardsDayRewardConfigData {
    std::string BoxId;
    TESSALY_JSON_FIELDS_WITH_BASE(DailyRewardsDayRewardConfigData, BoxId)
};

struct DailyRewardsDayCharacterCardPackRewardConfigData : DailyRewardsDayRewardConfigData {
    std::string PackId;
    TESSALY_JSON_FIELDS_WITH_BASE(DailyRewardsDayRewardConfigData, PackId)
};

struct DailyRewardsConfigData {
    // Seconds.
    int TotalDuration = 0;
    // Owns the days. Readers skip null entries, and replacing the list invalidates the pointers
    // held by player days until they are linked again.
    std::vector<std::unique_ptr<DailyRewardsDayRewardConfigData>> DayRewardConfigList;

    // The calendar's clock: now, UTC.
    static Platform::DateTime RefDateTime() { return Platform::DateTime::UtcNow(); }

    TESSALY_JSON_FIELDS(TotalDuration, DayRewardConfigList)
};

}  // namespace Tessaly::Swishvale::Data
