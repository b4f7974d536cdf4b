/*
 * Models the calendar as a list of polymorphic days: a base record with the shared members and
 * three derived kinds. AddDailyRewardsDayConverter ties each kind to its "Type" value and has to
 * be applied to the settings before a calendar is read with them, because the abstract base cannot
 * be created itself.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/DailyRewardsRewardType.h"
#include "framework/data/KJsonSerializerSettings.h"
#include "platform/json/JsonCodec.h"

// Title data "DailyRewardsConfig_v3": the daily login calendar. Each day is read as the
// record its "Type" names; a day of no known kind is left out.
namespace Tessaly::Swishvale::Backend {

// Never read itself: a day is always one of the kinds below.
struct PlayFabDailyRewardsDayRewardConfigData {
    // Pure, to keep the base from being created, and virtual, so that a unique_ptr to the base
    // destroys the derived record properly.
    virtual ~PlayFabDailyRewardsDayRewardConfigData() = 0;
    std::string Id;
    Data::DailyRewardsDayRewardType Type = Data::DailyRewardsDayRewardType::VC;
    bool IsBigReward = false;
    int Amount = 0;
    TESSALY_JSON_FIELDS(Id, Type, IsBigReward, Amount)
};
// A pure virtual destructor still needs a body, since the derived destructors call it; inline
// allows that body in a header included in several places.
inline PlayFabDailyRewardsDayRewardConfigData::~PlayFabDailyRewardsDayRewardConfigData() = default;

struct PlayFabDailyRewardsDayCurrencyRewardConfigData : PlayFabDailyRewardsDayRewardConfigData {
    Data::DailyRewardsCurrencyRewardType VCType = Data::DailyRewardsCurrencyRewardType::GM;
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabDailyRewardsDayRewardConfigData, VCType)
};

struct PlayFabDailyRewardsDayBoxRewardConfigData : PlayFabDailyRewardsDayRewardConfigData {
    std::string BoxId;
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabDailyRewardsDayRewardConfigData, BoxId)
};

struct PlayFabDailyRewardsDayCharacterCardPackRewardConfigData : PlayFabDailyRewardsDayRewardConfigData {
    // A pack of "CharacterCardPackConfig_v2".
    std::string PackId;
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabDailyRewardsDayRewardConfigData, PackId)
};

struct PlayFabDailyRewardsConfigData {
    // Seconds.
    int TotalDuration = 0;
    // Pointers keep the derived kind, and make this record movable but not copyable. A day left
    // out closes the gap: if the second of three is unknown, the third sits at index 1.
    std::vector<std::unique_ptr<PlayFabDailyRewardsDayRewardConfigData>> DayRewardConfigList;
    TESSALY_JSON_FIELDS(TotalDuration, DayRewardConfigList)
};

struct PlayFabDailyRewardsConfigTitleData {
    PlayFabDailyRewardsConfigData DailyRewardsConfigData;
    TESSALY_JSON_FIELDS(DailyRewardsConfigData)
};

// A new kind of day needs its own derived record and a Register line here; without the line its
// days are dropped.
inline void AddDailyRewardsDayConverter(Tessaly::Data::KJsonSerializerSettings& settings) {
    using Data::DailyRewardsDayRewardType;
    settings.AddSubTypeConverter<PlayFabDailyRewardsDayRewardConfigData>("Type")
        .Register<PlayFabDailyRewardsDayCurrencyRewardConfigData>(DailyRewardsDayRewardType::VC)
        .Register<PlayFabDailyRewardsDayBoxRewardConfigData>(DailyRewardsDayRewardType::Box)
        .Register<PlayFabDailyRewardsDayCharacterCardPackRewardConfigData>(
            DailyRewardsDayRewardType::CharacterCardPack);
}

}  // namespace Tessaly::Swishvale::Backend
