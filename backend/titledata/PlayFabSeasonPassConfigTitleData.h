#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/CardRarity.h"
#include "framework/data/KJsonSerializerSettings.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

// Title data "SeasonPassConfig_v4": the seasons with their free and premium tiers and the
// rule of the premium offer popup. A tier reward is read as the sub-record its "Type" names.
namespace Tessaly::Swishvale::Backend {

// The kinds a reward's "Type" names, with their numbers ("GM" or "0" ... "Box" or "3").
enum class PlayFabSeasonPassTierRewardType : int { GM = 0, GO = 1, Card = 2, Box = 3 };
TESSALY_ENUM_NAMES(PlayFabSeasonPassTierRewardType, GM, GO, Card, Box)

// One reward; a "Type" that names no kind reads as this plain record, which the season pass
// config leaves out of its track.
struct PlayFabSeasonPassTierRewardConfigData {
    virtual ~PlayFabSeasonPassTierRewardConfigData() = default;
    int Id = 0;
    std::string Type;
    // Gems, coins, cards or boxes.
    int Amount = 0;
    TESSALY_JSON_FIELDS(Id, Type, Amount)
};

struct PlayFabSeasonPassTierGemRewardConfigData : PlayFabSeasonPassTierRewardConfigData {
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabSeasonPassTierRewardConfigData)
};

struct PlayFabSeasonPassTierGoldRewardConfigData : PlayFabSeasonPassTierRewardConfigData {
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabSeasonPassTierRewardConfigData)
};

struct PlayFabSeasonPassTierCardRewardConfigData : PlayFabSeasonPassTierRewardConfigData {
    Common::CardRarity Rarity = Common::CardRarity::Common;
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabSeasonPassTierRewardConfigData, Rarity)
};

// A default box of "BoxConfig_v4".
struct PlayFabSeasonPassTierBoxRewardConfigData : PlayFabSeasonPassTierRewardConfigData {
    std::string BoxId;
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabSeasonPassTierRewardConfigData, BoxId)
};

struct PlayFabSeasonPassTierConfigData {
    int Id = 0;
    int TierRequiredXp = 0;
    std::vector<std::unique_ptr<PlayFabSeasonPassTierRewardConfigData>> FreeRewardList;
    std::vector<std::unique_ptr<PlayFabSeasonPassTierRewardConfigData>> PremiumRewardList;
    TESSALY_JSON_FIELDS(Id, TierRequiredXp, FreeRewardList, PremiumRewardList)
};

// One season; the dates are UTC instants.
struct PlayFabSeasonPassConfig {
    int Id = 0;
    std::string Name;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    int Value = 0;
    // Seconds of claim-only time after EndDate.
    int ExtraDuration = 0;
    std::vector<PlayFabSeasonPassTierConfigData> TierDataList;
    TESSALY_JSON_FIELDS(Id, Name, StartDate, EndDate, Value, ExtraDuration, TierDataList)
};

struct PlayFabSeasonPassPopupShowRewardClaimCountConfigData {
    int PopupShowCount = 0;
    int RewardClaimCount = 0;
    TESSALY_JSON_FIELDS(PopupShowCount, RewardClaimCount)
};

struct PlayFabSeasonPassPopupConfigData {
    std::vector<PlayFabSeasonPassPopupShowRewardClaimCountConfigData> PopupShowRewardClaimCountDataList;
    TESSALY_JSON_FIELDS(PopupShowRewardClaimCountDataList)
};

struct PlayFabSeasonPassConfigTitleData {
    int SeasonPassUnlockLevel = 0;
    // Gems per season-pass experience point.
    float SeasonPassGemValueOfXp = 0.0f;
    std::vector<PlayFabSeasonPassConfig> SeasonPassConfigList;
    PlayFabSeasonPassPopupConfigData SeasonPassPopupConfigData;
    TESSALY_JSON_FIELDS(SeasonPassUnlockLevel, SeasonPassGemValueOfXp, SeasonPassConfigList,
                        SeasonPassPopupConfigData)
};

// The tier rewards' sub-records by "Type": the kind's name, case-sensitive, or its number.
inline void AddSeasonPassRewardConverter(Tessaly::Data::KJsonSerializerSettings& settings) {
    using Kind = PlayFabSeasonPassTierRewardType;
    settings.AddSubTypeConverter<PlayFabSeasonPassTierRewardConfigData>("Type")
        .Register<PlayFabSeasonPassTierGemRewardConfigData>(Kind::GM)
        .Register<PlayFabSeasonPassTierGoldRewardConfigData>(Kind::GO)
        .Register<PlayFabSeasonPassTierCardRewardConfigData>(Kind::Card)
        .Register<PlayFabSeasonPassTierBoxRewardConfigData>(Kind::Box);
}

}  // namespace Tessaly::Swishvale::Backend
