#pragma once

// What the lobby tutorial manager's tests share: step states written and read as one letter
// each, the managers the scene reward's grant goes through, and a log of the manager's events.

#include <memory>
#include <string>
#include <vector>

#include "app/ServiceContainer.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/RewardManager.h"
#include "lobby/application/StatsManager.h"
#include "platform/scene/SceneObject.h"
#include "services/analytics/AnalyticService.h"
#include "tutorial/application/TutorialManager.h"

namespace Tessaly::Swishvale::Testing {

// Step states in list order, one letter each: W(ait) R(eady) I(nProgress) C(omplete).
template <typename Step>
std::string Letters(const std::vector<Step>& steps) {
    std::string letters;
    for (const Step& step : steps) letters += "WRIC"[static_cast<int>(step.State)];
    return letters;
}
template <typename Step>
void SetLetters(std::vector<Step>& steps, const std::string& letters) {
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i].State = static_cast<Data::TutorialStepState>(std::string("WRIC").find(letters[i]));
}

// The shipped progress and a title-data scene reward of 100 coins and 10 gems; the timer and
// the analytics service in the service container; the currency, statistics and reward managers.
class TutorialRewardTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        title.Set("TutorialConfig",
                  Platform::Json::parse(R"({"CurrencyRewardDataList":[{"VCType":"GO","Amount":100},
            {"VCType":"GM","Amount":10}],"SceneTutorialScoreRewardData":{}})"));
        services = AddServicesWithAnalytics();
        LoadRepositories();
        Add<App::AppManagerSlot::Currency>();
        Add<App::AppManagerSlot::Stats>();
        reward = Add<App::AppManagerSlot::Reward>();
    }

    App::ServiceContainer* services = nullptr;
    Application::Managers::RewardManager* reward = nullptr;
};

// Appends the manager's events to `heard` in order: "part started 2", "step started 1" (of
// either lobby part), "step finished 1", "part finished 1", "rewards given".
inline void ListenToTutorial(Application::Managers::TutorialManager& tutorial,
                             std::vector<std::string>& heard) {
    tutorial.OnTutorialPartStartedEvent.Add([&heard](Core::KEventSender, const auto& e) {
        heard.push_back("part started " + std::to_string(static_cast<int>(e.PartId)));
    });
    tutorial.OnTutorialPartFinishedEvent.Add([&heard](Core::KEventSender, const auto& e) {
        heard.push_back("part finished " + std::to_string(static_cast<int>(e.PartId)));
    });
    auto started = [&heard](Core::KEventSender, const auto& e) {
        heard.push_back("step started " + std::to_string(e.StepData.Id));
    };
    auto finished = [&heard](Core::KEventSender, const auto& e) {
        heard.push_back("step finished " + std::to_string(e.StepData.Id));
    };
    tutorial.OnTutorialPlayNormalModePartStepStartedEvent.Add(started);
    tutorial.OnTutorialPlayNormalModePartStepFinishedEvent.Add(finished);
    tutorial.OnTutorialBoxPartStepStartedEvent.Add(started);
    tutorial.OnTutorialBoxPartStepFinishedEvent.Add(finished);
    tutorial.OnTutorialBoxInitialRewardsGivenEvent.Add(
        [&heard](Core::KEventSender, const auto&) { heard.push_back("rewards given"); });
}

}  // namespace Tessaly::Swishvale::Testing
