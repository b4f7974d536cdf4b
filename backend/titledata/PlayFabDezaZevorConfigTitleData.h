/*
 * Holds the mini-game's tuning as data only, without any game logic. Three lists in
 * PlayFabDezaZevorConfigTitleData vary the game by range: each of their entries carries its own
 * Min and Max beside the values for that range. Costs and round counts stand directly in the top
 * record and do not vary by range.
 */
#pragma once

#include <string>
#include <vector>

#include "common/CardRarity.h"
#include "platform/json/JsonCodec.h"

// Title data "DezaZevorConfig_v4": the card-guess mini-game's tuning. Rarities are given by
// name ("Common", "Rare", "Epic"); a rarity that names none makes the whole value unreadable.
namespace Tessaly::Swishvale::Backend {

// Foul chances, in percent, for the rounds Min..Max.
struct PlayFabDezaZevorSeriesFailPercentageConfigData {
    // Both ends belong to the range: Min 1 and Max 5 cover five rounds.
    int Min = 0;
    int Max = 0;
    // Percent as a float, so 12.5 stands for 12.5 percent, not for a fraction of one.
    float DefaultPercentage = 0.0f;
    float FailedCurrentSeriesPercentage = 0.0f;
    TESSALY_JSON_FIELDS(Min, Max, DefaultPercentage, FailedCurrentSeriesPercentage)
};

struct PlayFabDezaZevorSeriesForceFailPercentageConfigData {
    int Min = 0;
    int Max = 0;
    int ForceFailRound = 0;
    float Percentage = 0.0f;
    TESSALY_JSON_FIELDS(Min, Max, ForceFailRound, Percentage)
};

struct PlayFabDezaZevorCardPoolConfigData {
    // The member bears the name of its type, so the type is written with its namespace to keep the
    // two apart.
    Common::CardRarity CardRarity = Common::CardRarity::Common;
    int CardCount = 0;
    TESSALY_JSON_FIELDS(CardRarity, CardCount)
};

// Combines cards given by count per rarity with a list of rarities to fill up from. A filler list
// of Common, Common, Rare gives Common two entries of three.
struct PlayFabDezaZevorSeriesCardPoolConfigData {
    int Min = 0;
    int Max = 0;
    std::vector<PlayFabDezaZevorCardPoolConfigData> GuaranteedCardPoolConfigDataList;
    // In the value's order; a rarity listed twice weighs twice.
    std::vector<Common::CardRarity> FillerCardRarityList;
    TESSALY_JSON_FIELDS(Min, Max, GuaranteedCardPoolConfigDataList, FillerCardRarityList)
};

struct PlayFabDezaZevorCardRarityPriceConfigData {
    std::string VCType;
    // Floats, unlike the whole gem costs in the title data below, so a price per card can be a
    // fraction.
    float Common = 0.0f;
    float Rare = 0.0f;
    float Epic = 0.0f;
    TESSALY_JSON_FIELDS(VCType, Common, Rare, Epic)
};

struct PlayFabDezaZevorConfigTitleData {
    int UnlockLevel = 0;
    int FreeEntryTimeThreshold = 0;
    int GemEntryCost = 0;
    int BaseContinueWithGemCost = 0;
    int TotalRoundCount = 0;
    int EveryGuaranteeRoundCount = 0;
    std::vector<PlayFabDezaZevorSeriesFailPercentageConfigData> SeriesFailPercentageConfigDataList;
    std::vector<PlayFabDezaZevorSeriesForceFailPercentageConfigData> SeriesForceFailPercentageConfigDataList;
    std::vector<PlayFabDezaZevorSeriesCardPoolConfigData> SeriesCardPoolConfigDataList;
    // A single price table, held by value, serves all ranges.
    PlayFabDezaZevorCardRarityPriceConfigData CardRarityPriceConfigData;
    TESSALY_JSON_FIELDS(UnlockLevel, FreeEntryTimeThreshold, GemEntryCost, BaseContinueWithGemCost,
                        TotalRoundCount, EveryGuaranteeRoundCount, SeriesFailPercentageConfigDataList,
                        SeriesForceFailPercentageConfigDataList, SeriesCardPoolConfigDataList,
                        CardRarityPriceConfigData)
};

}  // namespace Tessaly::Swishvale::Backend
