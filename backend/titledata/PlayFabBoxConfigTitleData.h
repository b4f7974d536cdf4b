/*
 * Describes the boxes as nested plain records, with PlayFabBoxConfigTitleData at the top. Timed,
 * default and free boxes share one prize record: the first two carry a list of them, the kind of
 * list PrizeDropRateForCourt searches by court id, while a free box carries a single one. For free
 * boxes the court enters through DropRates instead, where an entry pairs a CourtId with
 * percentages by Id.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonCodec.h"

// Title data "BoxConfig_v4": the box slots, unlock prices, adverts per rarity, the timed,
// default and tutorial boxes and the free box. Enumerations arrive as member names in text
// members; the boxes feature parses them and skips what does not parse.
namespace Tessaly::Swishvale::Backend {

struct PlayFabBoxPriceDurationValueConfigData {
    int Duration = 0;
    int Value = 0;
    TESSALY_JSON_FIELDS(Duration, Value)
};

struct PlayFabBoxPriceConfigData {
    int PriceUpdateInterval = 0;
    int InstantUnlockSlotFullPricePercentage = 0;
    int InstantUnlockActiveProcessPricePercentage = 0;
    std::vector<PlayFabBoxPriceDurationValueConfigData> BoxPriceDurationValueConfigList;
    TESSALY_JSON_FIELDS(PriceUpdateInterval, InstantUnlockSlotFullPricePercentage,
                        InstantUnlockActiveProcessPricePercentage, BoxPriceDurationValueConfigList)
};

struct PlayFabBoxPrizeCurrencyConfigData {
    std::string VCType;
    int MinAmount = 0;
    int MaxAmount = 0;
    TESSALY_JSON_FIELDS(VCType, MinAmount, MaxAmount)
};

struct PlayFabBoxPrizeCardsDropRateConfigData {
    std::string Rarity;
    int Percentage = 0;
    TESSALY_JSON_FIELDS(Rarity, Percentage)
};

struct PlayFabBoxPrizeCardsConfigData {
    int TotalCardCount = 0;
    int UniqueCardCount = 0;
    std::vector<PlayFabBoxPrizeCardsDropRateConfigData> DropRates;
    TESSALY_JSON_FIELDS(TotalCardCount, UniqueCardCount, DropRates)
};

// One set of prizes: any number of currency ranges, but a single card block. The block is held by
// value, so it exists with zero counts even before anything is read into it.
struct PlayFabBoxPrizeDropRateConfigData {
    std::vector<PlayFabBoxPrizeCurrencyConfigData> CurrencyRewards;
    PlayFabBoxPrizeCardsConfigData CardRewards;
    TESSALY_JSON_FIELDS(CurrencyRewards, CardRewards)
};

// The contents of a box won on a court: court "n" takes element n-1, so the list reaches the
// highest court the box drops on. Null for a court id that is no number or lies past the list.
inline const PlayFabBoxPrizeDropRateConfigData* PrizeDropRateForCourt(
    const std::vector<PlayFabBoxPrizeDropRateConfigData>& list, std::string_view courtId) {
    int number = 0;
    // Six digits at most keep number at or below 999999, far inside the range of int, so the loop
    // cannot overflow.
    if (courtId.empty() || courtId.size() > 6) return nullptr;
    for (char c : courtId) {
        // Signs, spaces and letters all end the search: "-1" and "2a" give null. Leading zeros
        // pass, so "03" means court 3.
        if (c < '0' || c > '9') return nullptr;
        // Shifts the digits read so far and adds the next: "12" gives 0 * 10 + 1 = 1, then 1 * 10
        // + 2 = 12.
        number = number * 10 + (c - '0');
    }
    // Zero has to be refused before the subtraction below, as "0" would otherwise index far
    // outside the list. With three elements "3" takes index 2 and "4" gives null; an empty list
    // gives null for every id.
    if (number < 1 || static_cast<std::size_t>(number) > list.size()) return nullptr;
    // Points into the caller's list, so it is valid only while that list lives and is not resized
    // or reassigned. Do not pass a temporary list.
    return &list[static_cast<std::size_t>(number - 1)];
}

// A box with an unlock time: it has UnlockDuration and a base price for opening at once, where the
// default box below has a plain Price.
struct PlayFabTimedBoxConfigData {
    std::string Id;
    std::string Name;
    std::string BoxType;
    std::string Rarity;
    int UnlockDuration = 0;
    std::string VCType;
    int InstantUnlockBasePrice = 0;
    std::vector<PlayFabBoxPrizeDropRateConfigData> PrizeDropRateConfigList;
    TESSALY_JSON_FIELDS(Id, Name, BoxType, Rarity, UnlockDuration, VCType, InstantUnlockBasePrice,
                        PrizeDropRateConfigList)
};

struct PlayFabDefaultBoxConfigData {
    std::string Id;
    std::string Name;
    std::string BoxType;
    std::string Rarity;
    std::string VCType;
    int Price = 0;
    std::vector<PlayFabBoxPrizeDropRateConfigData> PrizeDropRateConfigList;
    TESSALY_JSON_FIELDS(Id, Name, BoxType, Rarity, VCType, Price, PrizeDropRateConfigList)
};

struct PlayFabFreeBoxConfig {
    std::string Id;
    std::string BoxType;
    PlayFabBoxPrizeDropRateConfigData PrizeDropRateConfig;
    TESSALY_JSON_FIELDS(Id, BoxType, PrizeDropRateConfig)
};

struct PlayFabFreeBoxDropRateConfig {
    std::string Id;
    int Percentage = 0;
    TESSALY_JSON_FIELDS(Id, Percentage)
};

struct PlayFabFreeBoxCourtBasedDropRateConfig {
    std::string CourtId;
    std::vector<PlayFabFreeBoxDropRateConfig> DropRate;
    TESSALY_JSON_FIELDS(CourtId, DropRate)
};

// Keeps the free boxes and their chances apart: FreeBoxConfigList says what a box holds, DropRates
// gives percentages per court.
struct PlayFabFreeBoxConfigData {
    int Duration = 0;
    std::vector<PlayFabFreeBoxConfig> FreeBoxConfigList;
    std::vector<PlayFabFreeBoxCourtBasedDropRateConfig> DropRates;
    TESSALY_JSON_FIELDS(Duration, FreeBoxConfigList, DropRates)
};

struct PlayFabBoxConfigTitleData {
    int RequiredLevelForLastBoxSlot = 0;
    int MaxInventoryBoxCount = 0;
    PlayFabBoxPriceConfigData PriceConfig;
    // Keyed by the rarity's name as text. Look up with find or at: operator[] would insert a zero
    // for a missing name and hide that it was not configured.
    std::map<std::string, int> RequiredAdByRarityConfig;
    std::vector<PlayFabTimedBoxConfigData> TimedBoxConfigList;
    std::vector<PlayFabDefaultBoxConfigData> DefaultBoxConfigList;
    // Uses the timed box record and stands outside TimedBoxConfigList, so a search of that list
    // does not come across it by way of this member.
    PlayFabTimedBoxConfigData TutorialBoxConfig;
    PlayFabFreeBoxConfigData FreeBoxConfigData;
    TESSALY_JSON_FIELDS(RequiredLevelForLastBoxSlot, MaxInventoryBoxCount, PriceConfig,
                        RequiredAdByRarityConfig, TimedBoxConfigList, DefaultBoxConfigList, TutorialBoxConfig,
                        FreeBoxConfigData)
};

}  // namespace Tessaly::Swishvale::Backend
