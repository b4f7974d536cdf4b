#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/BoxRarity.h"
#include "common/CardRarity.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

// The boxes' configuration records.
namespace Tessaly::Swishvale::Data {

// Default: a store box; Timed: won in a match, unlocks on a timer; Tutorial; Free.
enum class BoxType : int { Default = 0, Timed = 1, Tutorial = 2, Free = 3 };
TESSALY_ENUM_NAMES(BoxType, Default, Timed, Tutorial, Free)

// A currency prize; both bounds are included in the roll.
struct BoxPrizeCurrencyConfigData {
    std::string VCType;
    int MinAmount = 0;
    int MaxAmount = 0;
    TESSALY_JSON_FIELDS(VCType, MinAmount, MaxAmount)
};

// 100 means the rarity is guaranteed.
struct BoxPrizeCardsDropRateConfigData {
    Common::CardRarity Rarity = Common::CardRarity::Common;
    int Percentage = 0;
    TESSALY_JSON_FIELDS(Rarity, Percentage)
};

struct BoxPrizeCardsConfigData {
    // Cards in the box counting duplicates.
    int TotalCardsCount = 0;
    int UniqueCardCount = 0;
    std::vector<BoxPrizeCardsDropRateConfigData> DropRates;
    TESSALY_JSON_FIELDS(TotalCardsCount, UniqueCardCount, DropRates)
};

// One prize table.
struct BoxPrizeDropRateConfigData {
    std::vector<BoxPrizeCurrencyConfigData> CurrencyRewards;
    BoxPrizeCardsConfigData CardRewards;
    TESSALY_JSON_FIELDS(CurrencyRewards, CardRewards)
};

// A timed box: won on court n, it is rolled from entry n - 1 of its prize tables.
struct TimedBoxConfigData {
    std::string Id;
    std::string Name;
    Data::BoxType BoxType = Data::BoxType::Timed;
    Common::BoxRarity Rarity = Common::BoxRarity::Common;
    // Seconds.
    int UnlockDuration = 0;
    std::string VCType;
    // Gems.
    int InstantUnlockBasePrice = 0;
    std::vector<BoxPrizeDropRateConfigData> PrizeDropRateConfigList;
    TESSALY_JSON_FIELDS(Id, Name, BoxType, Rarity, UnlockDuration, VCType, InstantUnlockBasePrice,
                        PrizeDropRateConfigList)
};

// A store box (also the boxes granted by passes, tasks, daily rewards and Free TV); only entry
// 0 of its prize tables is rolled.
struct DefaultBoxConfigData {
    std::string Id;
    std::string Name;
    Data::BoxType BoxType = Data::BoxType::Default;
    Common::BoxRarity Rarity = Common::BoxRarity::Common;
    std::string VCType;
    int Price = 0;
    std::vector<BoxPrizeDropRateConfigData> PrizeDropRateConfigList;
    TESSALY_JSON_FIELDS(Id, Name, BoxType, Rarity, VCType, Price, PrizeDropRateConfigList)
};

struct FreeBoxConfig {
    std::string Id;
    Data::BoxType BoxType = Data::BoxType::Free;
    BoxPrizeDropRateConfigData PrizeDropRateConfig;
    TESSALY_JSON_FIELDS(Id, BoxType, PrizeDropRateConfig)
};

struct FreeBoxDropRateConfig {
    std::string Id;
    int Percentage = 0;
    TESSALY_JSON_FIELDS(Id, Percentage)
};

struct FreeBoxCourtBasedDropRateConfig {
    std::string CourtId;
    std::vector<FreeBoxDropRateConfig> DropRate;
    TESSALY_JSON_FIELDS(CourtId, DropRate)
};

struct FreeBoxConfigData {
    // Stored, read by nobody: the free box's wait comes from the server's dates.
    int Duration = 0;
    std::vector<Data::FreeBoxConfig> FreeBoxConfigList;
    std::vector<FreeBoxCourtBasedDropRateConfig> DropRates;
    TESSALY_JSON_FIELDS(Duration, FreeBoxConfigList, DropRates)
};

// One point of the skip-price table.
struct BoxPriceDurationValueConfigData {
    int Duration = 0;
    int Value = 0;
    TESSALY_JSON_FIELDS(Duration, Value)
};

struct BoxPriceConfigData {
    int PriceUpdateInterval = 0;
    int InstantUnlockSlotFullPricePercentage = 0;
    int InstantUnlockActiveProcessPricePercentage = 0;
    std::vector<BoxPriceDurationValueConfigData> BoxPriceDurationValueConfigList;
    TESSALY_JSON_FIELDS(PriceUpdateInterval, InstantUnlockSlotFullPricePercentage,
                        InstantUnlockActiveProcessPricePercentage, BoxPriceDurationValueConfigList)
};

}  // namespace Tessaly::Swishvale::Data
