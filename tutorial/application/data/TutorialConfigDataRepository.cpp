#include "tutorial/application/data/TutorialConfigDataRepository.h"

#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {

void TutorialConfigDataRepository::OnInjectDataCollection(TutorialConfigDataCollection& collection) {
    Tessaly::Data::KTitleDataReader::Take<TutorialConfigDataCollection>(
        ClassName(), "TutorialConfig", [&](TutorialConfigDataCollection& title) {
            collection.CurrencyRewardDataList = std::move(title.CurrencyRewardDataList);
            collection.SceneTutorialScoreRewardData = std::move(title.SceneTutorialScoreRewardData);
        });
}

}  // namespace Tessaly::Swishvale::Data
