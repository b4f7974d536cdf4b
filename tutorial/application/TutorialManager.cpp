#include "tutorial/application/TutorialManager.h"

// Placeholder bodies: the manager's behaviour is being written.
namespace Tessaly::Swishvale::Application::Managers {

TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

Data::TutorialData* TutorialManager::TutorialData() const { return nullptr; }
Data::SceneTutorialRewardData* TutorialManager::SceneTutorialRewardData() const { return nullptr; }
const Data::SceneTutorialScoreRewardData* TutorialManager::SceneTutorialScoreRewardData() const {
    return nullptr;
}
Data::TimedBoxData* TutorialManager::TutorialBoxData() const { return nullptr; }

bool TutorialManager::AllowStartPlayNormalModePartTutorial() { return false; }
void TutorialManager::StartPlayNormalModePartTutorial() {}
void TutorialManager::CompletePlayNormalModePartTutorialStep() {}
void TutorialManager::SetScenePartCompleted() {}
void TutorialManager::IncreaseSceneTutorialCurrencyRewardValue(const std::string&, int) {}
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
