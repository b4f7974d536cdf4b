#include "cards/application/data/DezaZevorConfigDataRepository.h"

#include "backend/titledata/PlayFabDezaZevorConfigTitleData.h"
#include "framework/data/KTitleData.h"
#include "framework/data/KTitleDataReader.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Backend::PlayFabDezaZevorConfigTitleData;

constexpr const char* TITLE_KEY = "DezaZevorConfig_v4";

DezaZevorSeriesCardPoolConfigData ToCardPool(const Backend::PlayFabDezaZevorSeriesCardPoolConfigData& row) {
    DezaZevorSeriesCardPoolConfigData pool;
    pool.Min = row.Min;
    pool.Max = row.Max;
    for (const auto& guaranteed : row.GuaranteedCardPoolConfigDataList)
        pool.GuaranteedCardPoolConfigDataList.push_back({guaranteed.CardRarity, guaranteed.CardCount});
    pool.FillerCardRarityList = row.FillerCardRarityList;
    return pool;
}

}  // namespace

void DezaZevorConfigDataRepository::OnInjectDataCollection(
    DezaZevorConfigDataRepositoryCollection& collection) {
    // Every value and row comes from the title data, in its order, as new records of the
    // config's own; the config shares nothing with the title record.
    const bool taken = Tessaly::Data::KTitleDataReader::Take<PlayFabDezaZevorConfigTitleData>(
        ClassName(), TITLE_KEY, [&](const PlayFabDezaZevorConfigTitleData& title) {
            collection.UnlockLevel = title.UnlockLevel;
            collection.FreeEntryTimeThreshold = title.FreeEntryTimeThreshold;
            collection.GemEntryCost = title.GemEntryCost;
            collection.BaseContinueWithGemCost = title.BaseContinueWithGemCost;
            collection.TotalRoundCount = title.TotalRoundCount;
            // The series length divides every round number: zero (an absent member) would
            // stop the mini-game dead, so the config keeps the count it had.
            if (title.EveryGuaranteeRoundCount >= 1) {
                collection.EveryGuaranteeRoundCount = title.EveryGuaranteeRoundCount;
            } else {
                Platform::Log::Warning(
                    "[{0}] - OnInjectDataCollection: EveryGuaranteeRoundCount {1} is below 1; {2} stays",
                    ClassName(), title.EveryGuaranteeRoundCount, collection.EveryGuaranteeRoundCount);
            }

            collection.SeriesFailPercentageConfigDataList.clear();
            for (const auto& row : title.SeriesFailPercentageConfigDataList) {
                collection.SeriesFailPercentageConfigDataList.push_back(
                    {row.Min, row.Max, row.DefaultPercentage, row.FailedCurrentSeriesPercentage});
            }
            collection.SeriesForceFailPercentageConfigDataList.clear();
            for (const auto& row : title.SeriesForceFailPercentageConfigDataList) {
                collection.SeriesForceFailPercentageConfigDataList.push_back(
                    {row.Min, row.Max, row.ForceFailRound, row.Percentage});
            }
            collection.SeriesCardPoolConfigDataList.clear();
            for (const auto& row : title.SeriesCardPoolConfigDataList)
                collection.SeriesCardPoolConfigDataList.push_back(ToCardPool(row));

            const auto& price = title.CardRarityPriceConfigData;
            collection.CardRarityPriceConfigData = {price.VCType, price.Common, price.Rare, price.Epic};
        });
    // Every list and the price record belong in the title data; one it leaves out reads empty
    // (the prices 0), which is worth a line for whoever tunes it.
    const Platform::Json* record = taken ? Tessaly::Data::KTitleData::Find(TITLE_KEY) : nullptr;
    if (record != nullptr) {
        for (const char* name :
             {"SeriesFailPercentageConfigDataList", "SeriesForceFailPercentageConfigDataList",
              "SeriesCardPoolConfigDataList", "CardRarityPriceConfigData"}) {
            if (Tessaly::Data::KTitleDataReader::Member(*record, name) == nullptr)
                Platform::Log::Warning("[{0}] - OnInjectDataCollection: {1} has no {2}; it reads empty",
                                       ClassName(), TITLE_KEY, name);
        }
    }
}

}  // namespace Tessaly::Swishvale::Data
