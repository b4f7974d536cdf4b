#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/BoxRarity.h"
#include "common/CardRarity.h"
#include "common/SeasonPassState.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

// The season pass's configuration records.
namespace Tessaly::Swishvale::Data {

using SeasonPassState = Common::SeasonPassState;
using SeasonPassTierRewardState = Common::SeasonPassTierRewardState;

enum class SeasonPassTierRewardType : int { GM = 0, GO = 1, Card = 2, Box = 3 };
TESSALY_ENUM_NAMES(SeasonPassTierRewardType, GM, GO, Card, Box)

// One reward; the object's class always matches Type.
struct SeasonPassTierRewardConfigData {
    virtual ~SeasonPassTierRewardConfigData() = default;
    // Rewards are looked up by it within their list, the first match counting.
    int Id = 0;
    SeasonPassTierRewardType Type = SeasonPassTierRewardType::GM;
    int Amount = 0;
    TESSALY_JSON_FIELDS(Id, Type, Amount)
};

struct SeasonPassTierGemRewardConfigData : SeasonPassTierRewardConfigData {
    TESSALY_JSON_FIELDS_WITH_BASE(SeasonPassTierRewardConfigData)
};

struct SeasonPassTierGoldRewardConfigData : SeasonPassTierRewardConfigData {
    TESSALY_JSON_FIELDS_WITH_BASE(SeasonPassTierRewardConfigData)
};

// Amount random cards of that rarity.
struct SeasonPassTierCardRewardConfigData : SeasonPassTierRewardConfigData {
    Common::CardRarity Rarity = Common::CardRarity::Common;
    TESSALY_JSON_FIELDS_WITH_BASE(SeasonPassTierRewardConfigData, Rarity)
};

struct SeasonPassTierBoxRewardConfigData : SeasonPassTierRewardConfigData {
    std::string BoxId;
    Common::BoxRarity Rarity = Common::BoxRarity::Common;
    TESSALY_JSON_FIELDS_WITH_BASE(SeasonPassTierRewardConfigData, BoxId, Rarity)
};

// One tier; an empty list means the track has no reward in that tier.
struct SeasonPassTierConfigData {
    int Id = 0;
    int TierRequiredXp = 0;
    std::vector<std::unique_ptr<SeasonPassTierRewardConfigData>> FreeRewardList;
    std::vector<std::unique_ptr<SeasonPassTierRewardConfigData>> PremiumRewardList;
    TESSALY_JSON_FIELDS(Id, TierRequiredXp, FreeRewardList, PremiumRewardList)
};

// One season.
struct SeasonPassConfigData {
    int Id = 0;
    std::string Name;
    // UTC.
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    // The multiplier shown on the premium offer.
    int Value = 0;
    // Seconds of claim-only time after EndDate.
    int ExtraDuration = 0;
    std::vector<SeasonPassTierConfigData> TierDataList;

    // The one clock of every season-pass time comparison: now, UTC.
    static Platform::DateTime RefDateTime() { return Platform::DateTime::UtcNow(); }

    TESSALY_JSON_FIELDS(Id, Name, StartDate, EndDate, Value, ExtraDuration, TierDataList)
};

struct SeasonPassPopupShowRewardClaimCountConfigData {
    int PopupShowCount = 0;
    int RewardClaimCount = 0;
    TESSALY_JSON_FIELDS(PopupShowCount, RewardClaimCount)
};

struct SeasonPassPopupConfigData {
    std::vector<SeasonPassPopupShowRewardClaimCountConfigData> PopupShowRewardClaimCountDataList;
    TESSALY_JSON_FIELDS(PopupShowRewardClaimCountDataList)
};

}  // namespace Tessaly::Swishvale::Data
