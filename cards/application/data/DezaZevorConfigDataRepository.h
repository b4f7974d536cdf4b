/*
 * Holds the tuning values of the DezaZevor mini-game: entry and continue costs, round counts, foul
 * chances and card pools. The row types carry data only; the repository keeps them in one
 * collection, stored as a config and refreshed from title data. DezaZevorManager reads the values
 * through its getters at each call, so a reload needs no extra step to reach it.
 */
#pragma once

#include <string>
#include <vector>

#include "common/CardRarity.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// Foul chances, in percent, for a range of rounds.
struct DezaZevorSeriesFailPercentageConfigData {
    int Min = 0;
    int Max = 0;
    // The title loader fills this struct by position, so swapping the two floats here would still
    // compile and exchange the two chances.
    float DefaultPercentage = 0.0f;
    float FailedCurrentSeriesPercentage = 0.0f;
    TESSALY_JSON_FIELDS(Min, Max, DefaultPercentage, FailedCurrentSeriesPercentage)
};

// A round that holds a foul for certain when no round of Min..Max held one.
struct DezaZevorSeriesForceFailPercentageConfigData {
    int Min = 0;
    int Max = 0;
    int ForceFailRound = 0;
    float Percentage = 0.0f;
    TESSALY_JSON_FIELDS(Min, Max, ForceFailRound, Percentage)
};

struct DezaZevorCardPoolConfigData {
    Common::CardRarity CardRarity = Common::CardRarity::Common;
    int CardCount = 0;
    TESSALY_JSON_FIELDS(CardRarity, CardCount)
};

struct DezaZevorSeriesCardPoolConfigData {
    int Min = 0;
    int Max = 0;
    std::vector<DezaZevorCardPoolConfigData> GuaranteedCardPoolConfigDataList;
    std::vector<Common::CardRarity> FillerCardRarityList;
    TESSALY_JSON_FIELDS(Min, Max, GuaranteedCardPoolConfigDataList, FillerCardRarityList)
};

struct DezaZevorCardRarityPriceConfigData {
    // Also filled by position: the floats have to stay in the order Common, Rare, Epic, or prices
    // would change places without an error.
    std::string VCType;
    float Common = 0.0f;
    float Rare = 0.0f;
    float Epic = 0.0f;
    TESSALY_JSON_FIELDS(VCType, Common, Rare, Epic)
};

// Config "ConfigDezaZevor"; title data "DezaZevorConfig_v4" has the same members and replaces
// them on every load.
struct DezaZevorConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    int UnlockLevel = 0;
    // In seconds, added to the last free entry to get the next one: 3600 means an hour later.
    int FreeEntryTimeThreshold = 0;
    int GemEntryCost = 0;
    // The price of a run's first foul, doubled for each further one: 10 gives 10, 20, then 40
    // gems.
    int BaseContinueWithGemCost = 0;
    int TotalRoundCount = 0;
    // Every round whose number is a multiple of it never holds a foul; at least 1.
    int EveryGuaranteeRoundCount = 1;
    std::vector<DezaZevorSeriesFailPercentageConfigData> SeriesFailPercentageConfigDataList;
    std::vector<DezaZevorSeriesForceFailPercentageConfigData> SeriesForceFailPercentageConfigDataList;
    std::vector<DezaZevorSeriesCardPoolConfigData> SeriesCardPoolConfigDataList;
    Data::DezaZevorCardRarityPriceConfigData CardRarityPriceConfigData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, UnlockLevel,
                                  FreeEntryTimeThreshold, GemEntryCost, BaseContinueWithGemCost,
                                  TotalRoundCount, EveryGuaranteeRoundCount,
                                  SeriesFailPercentageConfigDataList, SeriesForceFailPercentageConfigDataList,
                                  SeriesCardPoolConfigDataList, CardRarityPriceConfigData)
};

class DezaZevorConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<DezaZevorConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // Title data with an EveryGuaranteeRoundCount of 0 leaves that one value as it was, while the
    // other members are still replaced.
    void OnInjectDataCollection(DezaZevorConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
