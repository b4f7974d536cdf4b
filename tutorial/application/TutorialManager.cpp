#include "tutorial/application/TutorialManager.h"

#include "app/RepositoryContainer.h"
#include "tutorial/application/data/TutorialDataRepository.h"

// Placeholder bodies: the manager's behaviour is being written.
namespace Tessaly::Swishvale::Application::Managers {
namespace {

Data::TutorialDataRepositoryCollection* Collection() {
    Data::TutorialDataRepository* repository = App::RepositoryContainer::Instance().Tutorial();
    return repository != nullptr ? repository->DataCollection() : nullptr;
}

void SaveTutorial() {
    if (Data::TutorialDataRepository* repository = App::RepositoryContainer::Instance().Tutorial())
        repository->Save();
}

}  // namespace

TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

Data::TutorialData* TutorialManager::TutorialData() const {
    Data::TutorialDataRepositoryCollection* collection = Collection();
    return collection != nullptr ? &collection->TutorialData : nullptr;
}
Data::SceneTutorialRewardData* TutorialManager::SceneTutorialRewardData() const {
    Data::TutorialDataRepositoryCollection* collection = Collection();
    return collection != nullptr ? &collection->SceneTutorialRewardData : nullptr;
}
const Data::SceneTutorialScoreRewardData* TutorialManager::SceneTutorialScoreRewardData() const {
    return nullptr;
}
Data::TimedBoxData* TutorialManager::TutorialBoxData() const { return nullptr; }

bool TutorialManager::AllowStartPlayNormalModePartTutorial() { return false; }
void TutorialManager::StartPlayNormalModePartTutorial() {}
void TutorialManager::CompletePlayNormalModePartTutorialStep() {}
void TutorialManager::SetScenePartCompleted() {
    if (Data::TutorialData* data = TutorialData()) data->ScenePartState = Data::TutorialPartState::Complete;
    SaveTutorial();
}
void TutorialManager::IncreaseSceneTutorialCurrencyRewardValue(const std::string& currencyType, int value) {
    if (Data::SceneTutorialRewardData* reward = SceneTutorialRewardData()) reward->RewardPairs[currencyType] += value;
    SaveTutorial();
}
bool TutorialManager::AllowOpenTutorialRewardPopup() const { return false; }
void TutorialManager::OpenTutorialRewardPopup() {}
bool TutorialManager::AllowGiveTutorialScenePartRewards() const { return false; }
void TutorialManager::RequestTutorialScenePartRewards() {}
bool TutorialManager::AllowStartBoxPartTutorial() { return false; }
void TutorialManager::StartBoxPartTutorial() {}
void TutorialManager::CompleteBoxPartTutorialStep() {}
bool TutorialManager::AllowStartUnlockProcessTutorialBox() { return false; }
void TutorialManager::StartUnlockProcessTutorialBox() {}
bool TutorialManager::AllowSkipUnlockProcessTutorialBox() { return false; }
void TutorialManager::SkipUnlockProcessTutorialBox() {}
bool TutorialManager::AllowOpenTutorialBox() { return false; }
void TutorialManager::OpenTutorialBox() {}

void TutorialManager::OnBuild() {}
void TutorialManager::OnBegin() {}
void TutorialManager::OnReBegin() {}
void TutorialManager::OnRegister() {}
void TutorialManager::OnUnRegister() {}
void TutorialManager::OnEnd() {}

}  // namespace Tessaly::Swishvale::Application::Managers
