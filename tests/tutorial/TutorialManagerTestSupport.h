#pragma once

// What the lobby tutorial manager's tests share: step states written and read as one letter
// each, the analytics service the manager reports to, and a log of the manager's events.

#include <memory>
#include <string>
#include <vector>

#include "app/ServiceContainer.h"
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

// The analytics service, built and begun, in `services`.
inline void AddAnalyticService(App::ServiceContainer& services) {
    services.Set<App::ServiceSlot::Analytic>(
        std::make_unique<Infrastructure::Services::Analytics::AnalyticService>());
    services.Get<App::ServiceSlot::Analytic>()->Build();
    services.Get<App::ServiceSlot::Analytic>()->Begin();
}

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
