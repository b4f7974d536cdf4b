#include "tutorial/application/data/TutorialDataRepository.h"

#include <utility>

namespace Tessaly::Swishvale::Data {

void TutorialDataRepository::InitializeSceneTutorialRewardData() {
    TutorialDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr || collection->SceneTutorialRewardData) return;
    collection->SceneTutorialRewardData.emplace();
    collection->SceneTutorialRewardData->IsRewardGiven = false;
    collection->SceneTutorialRewardData->RewardPairs = {{"GO", 0}, {"GM", 0}};
}

std::shared_ptr<TutorialDataRepositoryCollection> TutorialDataRepository::OnUpdateDataCollection(
    std::shared_ptr<TutorialDataRepositoryCollection> local,
    std::shared_ptr<TutorialDataRepositoryCollection> persistent) {
    // The one place where saved files of earlier versions are to be carried over.
    return KRepositorySingle::OnUpdateDataCollection(std::move(local), std::move(persistent));
}

void TutorialDataRepository::OnInjectDataCollection(TutorialDataRepositoryCollection&) {
    InitializeSceneTutorialRewardData();
}

}  // namespace Tessaly::Swishvale::Data
