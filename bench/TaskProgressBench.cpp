// One won match's nine progress reports through the tasks manager, as the matchmaking manager
// sends them at a match's end: match, score, clean shots, the three shot types, the win, the
// court and the score difference. The app is launched into the lobby once, so the mission
// module holds the first day's missions with their processors. One figure: the wall time of
// the nine reports.

#include <benchmark/benchmark.h>

#include <memory>

#include "FreshInstall.h"
#include "LobbyLaunch.h"
#include "app/AppManagerContainer.h"
#include "common/TaskProgress.h"
#include "passes/application/TasksManager.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"

using namespace Tessaly;

namespace {

using Swishvale::Data::IncreaseMakeSpecificShotTaskProgressData;
using Swishvale::Data::IncreaseWinMatchOnCourtTaskProgressData;
using Swishvale::Data::IncreaseWinMatchWithScoreDifferenceTaskProgressData;
using Swishvale::Data::TaskProgress;
using Swishvale::Data::TaskSubType;

void ReportWonMatch(Swishvale::Application::Managers::TasksManager& tasks) {
    tasks.IncreaseTaskProgress(TaskProgress(TaskSubType::PlayMatch, 1));
    tasks.IncreaseTaskProgress(TaskProgress(TaskSubType::ScorePoint, 24));
    tasks.IncreaseTaskProgress(TaskProgress(TaskSubType::MakeCleanShot, 3));
    const std::pair<Swishvale::Common::BallPoint, int> shots[] = {{Swishvale::Common::BallPoint::OnePt, 4},
                                                                  {Swishvale::Common::BallPoint::TwoPts, 5},
                                                                  {Swishvale::Common::BallPoint::ThreePts, 2}};
    for (const auto& [type, count] : shots) {
        auto shot = TaskProgress<IncreaseMakeSpecificShotTaskProgressData>(TaskSubType::MakeSpecificShot, count);
        shot.ShotType = type;
        tasks.IncreaseTaskProgress(shot);
    }
    tasks.IncreaseTaskProgress(TaskProgress(TaskSubType::WinMatch, 1));
    auto court = TaskProgress<IncreaseWinMatchOnCourtTaskProgressData>(TaskSubType::WinMatchOnCourt, 1);
    court.CourtId = "1";
    tasks.IncreaseTaskProgress(court);
    auto difference = TaskProgress<IncreaseWinMatchWithScoreDifferenceTaskProgressData>(
        TaskSubType::WinMatchWithScoreDifference, 1);
    difference.ScoreDifference = 8;
    tasks.IncreaseTaskProgress(difference);
}

void WonMatchTaskReports(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("tasks");
    {
        Platform::Engine engine;
        auto* tasks = Bench::LaunchIntoLobby(engine)
                          ? Swishvale::App::AppManagerContainer::Find<Swishvale::App::AppManagerSlot::Tasks>()
                          : nullptr;
        if (tasks == nullptr) {
            state.SkipWithError("the launch did not reach the lobby with its tasks manager");
            engine.Quit();
            return;
        }
        for (auto _ : state) ReportWonMatch(*tasks);
        engine.Quit();
    }
}
BENCHMARK(WonMatchTaskReports)->Unit(benchmark::kMicrosecond);

}  // namespace
