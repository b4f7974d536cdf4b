#include "cards/application/data/DezaZevorConfigDataRepository.h"

#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {

void DezaZevorConfigDataRepository::OnInjectDataCollection(
    DezaZevorConfigDataRepositoryCollection& collection) {
    // Every value and row comes from the title data, in its order; the config shares nothing
    // with the title record.
    Tessaly::Data::KTitleDataReader::Take<DezaZevorConfigDataRepositoryCollection>(
        ClassName(), "DezaZevorConfig_v4", [&](DezaZevorConfigDataRepositoryCollection& title) {
            collection.UnlockLevel = title.UnlockLevel;
            collection.FreeEntryTimeThreshold = title.FreeEntryTimeThreshold;
            collection.GemEntryCost = title.GemEntryCost;
            collection.BaseContinueWithGemCost = title.BaseContinueWithGemCost;
            collection.TotalRoundCount = title.TotalRoundCount;
            collection.EveryGuaranteeRoundCount = title.EveryGuaranteeRoundCount;
            collection.SeriesFailPercentageConfigDataList =
                std::move(title.SeriesFailPercentageConfigDataList);
            collection.SeriesForceFailPercentageConfigDataList =
                std::move(title.SeriesForceFailPercentageConfigDataList);
            collection.SeriesCardPoolConfigDataList = std::move(title.SeriesCardPoolConfigDataList);
            collection.CardRarityPriceConfigData = title.CardRarityPriceConfigData;
        });
}

}  // namespace Tessaly::Swishvale::Data
