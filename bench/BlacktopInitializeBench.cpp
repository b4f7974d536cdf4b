// One "Blacktop_Initialize" on the local backend over three full court boards: the shipped
// content, a player with a running court and a past one, and on each court's board of the
// running period 100 other players besides the forty computer players. Each iteration is one
// call as the game sends it at launch, which brings the periods and the boards up to the call
// (nothing to pay) and ranks the player on every court. One figure: the wall time of one call.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backendsim/BackendService.h"
#include "backendsim/BackendStore.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/json/Json.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/time/Clock.h"

using namespace Tessaly;

namespace {

using Platform::BackendCallNames;
using Platform::Json;

constexpr int OTHER_PLAYERS = 100;
constexpr const char* COURTS[] = {"1", "2", "3"};

void BlacktopInitialize(benchmark::State& state) {
    std::string root = (std::filesystem::temp_directory_path() / "swishvale-blacktop-bench-XXXXXX").string();
    if (::mkdtemp(root.data()) == nullptr) return state.SkipWithError("no temporary folder");
    Platform::ProcessReset::All();
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    // Tuesday 2026-01-06 10:00Z, early in a week-long period.
    Platform::Clock::SetManual(1'767'693'600'000);
    BackendSim::BackendServiceOptions options;
    options.databasePath = root + "/backend.sqlite";
    {
        BackendSim::BackendService service(options);
        const Json login =
            service
                .Call(BackendCallNames::LOGIN_WITH_CUSTOM_ID,
                      {{"TitleId", ""}, {"CustomId", "bench-player"}, {"CreateAccount", true}}, "")
                .Result;
        const std::string token = login["EntityToken"].value("EntityToken", "");
        const Json call = {{"FunctionName", "Blacktop_Initialize"}, {"FunctionParameter", Json::object()}};
        // The first call opens the period on every board.
        service.Call(BackendCallNames::EXECUTE_FUNCTION, call, token);
        BackendSim::BackendStore& store = service.Store();
        const std::int64_t now = Platform::Clock::UtcNowMs();
        for (int n = 0; n < OTHER_PLAYERS; ++n) {
            std::optional<BackendSim::Account> other = store.CreateAccount(now, {}, "DE");
            if (!other) return state.SkipWithError("no account");
            for (const char* court : COURTS) {
                const std::string name = std::string("Crown_Blacktop_") + court;
                store.SetStatistic(other->Id, name, store.StatisticVersion(name), 3 * (n + 1), now);
            }
        }
        const std::int64_t player = store.FindAccountByPlayFabId(login.value("PlayFabId", ""))->Id;
        const std::string record =
            R"({"Current":{"StartMs":1767571200000,"Courts":[{"CourtId":"1","StartMs":1767690000000,"EndMs":1767776400000,"WinCount":4,"LoseCount":0,"LastAcceptedMs":1767690000000},{"CourtId":"2","StartMs":1767580000000,"EndMs":1767666400000,"WinCount":2,"LoseCount":0,"LastAcceptedMs":1767580000000}]},"Previous":{"StartMs":1766966400000,"Courts":[]},"LastActivate":{"Parameters":"","AtMs":0,"Data":""},"LastEndMatch":{"Parameters":"","AtMs":0,"Data":""}})";
        store.SetInternalData(player, "BlacktopRecord", record, now);
        store.SetStatistic(player, "Crown_Blacktop_1", store.StatisticVersion("Crown_Blacktop_1"), 12, now);
        for (auto _ : state) {
            Platform::BackendCallResult result =
                service.Call(BackendCallNames::EXECUTE_FUNCTION, call, token);
            benchmark::DoNotOptimize(result);
        }
    }
    Platform::ProcessReset::All();
    std::error_code error;
    std::filesystem::remove_all(root, error);
}

}  // namespace

BENCHMARK(BlacktopInitialize)->Unit(benchmark::kMillisecond);
