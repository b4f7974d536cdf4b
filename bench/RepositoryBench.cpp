// The launch's data steps: loading all 60 repositories (31 config from their shipped defaults,
// 29 player ones from saved files), and saving the 29 player repositories as the exit does.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

using namespace Tessaly;

namespace {

// A fresh data folder for the run, removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "swishvale-bench-XXXXXX").string();
        _path = ::mkdtemp(pattern.data()) ? pattern : std::string();
        Platform::DataFolder::Set(_path);
        Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    }
    ~BenchFolder() {
        Platform::DataFolder::UseDefault();
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }

private:
    std::string _path;
};

void LoadAllRepositories(benchmark::State& state) {
    BenchFolder folder;
    auto& config = Swishvale::App::ConfigRepositoryContainer::Instance();
    auto& player = Swishvale::App::RepositoryContainer::Instance();
    player.Init();
    player.Launch();
    player.SaveRepositories();  // the player repositories read saved files, as on any later launch
    for (auto _ : state) {
        config.Init();
        config.Launch();
        player.Init();
        player.Launch();
        benchmark::DoNotOptimize(player.Ready());
    }
    state.SetItemsProcessed(state.iterations() * 60);
}

void SavePlayerRepositories(benchmark::State& state) {
    BenchFolder folder;
    auto& player = Swishvale::App::RepositoryContainer::Instance();
    player.Init();
    player.Launch();
    for (auto _ : state) player.SaveRepositories();
    state.SetItemsProcessed(state.iterations() * 29);
}

}  // namespace

BENCHMARK(LoadAllRepositories)->Unit(benchmark::kMillisecond);
BENCHMARK(SavePlayerRepositories)->Unit(benchmark::kMillisecond);
