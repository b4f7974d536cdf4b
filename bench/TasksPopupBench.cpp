// The missions popup opened in the lobby as the menu bar opens it: the popup manager shows
// "TasksPopup", which builds the big mission and one row per active mission from the row
// template and writes the countdown; one frame is drawn; then it is closed, which releases
// the rows. The app is launched into the lobby once, so the first day's missions are active.
// One figure: the wall time of one show, its frame and its close.

#include <benchmark/benchmark.h>

#include <memory>

#include "FreshInstall.h"
#include "LobbyLaunch.h"
#include "app/AppManagerContainer.h"
#include "passes/application/TasksPopupData.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"
#include "ui/popups/PopupManager.h"

using namespace Tessaly;

namespace {

using Swishvale::Application::Managers::PopupManager;

void ShowMissionsPopup(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    auto install = std::make_unique<Bench::FreshInstall>("tasks-popup");
    {
        Platform::Engine engine;
        auto* popups =
            Bench::LaunchIntoLobby(engine)
                ? Swishvale::App::AppManagerContainer::Find<Swishvale::App::AppManagerSlot::Popup>()
                : nullptr;
        if (popups == nullptr) {
            state.SkipWithError("the launch did not reach the lobby with its popup manager");
            engine.Quit();
            return;
        }
        for (auto _ : state) {
            popups->Show(PopupManager::CreatePopupConfigData(
                Swishvale::Data::TasksPopupData::POPUP, std::make_shared<Swishvale::Data::TasksPopupData>(),
                false));
            engine.Tick(Bench::FRAME);
            popups->HideAll();
            engine.Tick(Bench::FRAME);
        }
        if (!popups->IsPopupOpen()) state.counters["closed"] = 1;
        engine.Quit();
    }
}
BENCHMARK(ShowMissionsPopup)->Unit(benchmark::kMicrosecond);

}  // namespace
