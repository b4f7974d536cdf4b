// The unlock price of a box at every second of its countdown, 0 to 28800 s (the longest
// shipped unlock), with the shipped price table: what the lobby's and the match end's box
// slots ask as their countdowns run. One iteration prices all 28801 seconds.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "boxes/application/calculators/PriceCalculator.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "framework/data/KDataConverterJson.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

using namespace Tessaly;
using Swishvale::Application::Calculators::PriceCalculator;

namespace {

constexpr int LONGEST_UNLOCK = 28800;

void PriceEverySecondOfTheLongestUnlock(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    const std::optional<std::string> text = Platform::TextAssets::Load("Data/Config/ConfigBox");
    if (!text) {
        state.SkipWithError("the shipped ConfigBox is missing");
        return;
    }
    Data::KDataConverterJson json;
    auto shipped = json.Deserialize<Swishvale::Data::BoxConfigDataCollection>(*text);
    if (!shipped.Value) {
        state.SkipWithError("the shipped ConfigBox does not read");
        return;
    }
    const Swishvale::Data::BoxPriceConfigData& table = shipped.Value->PriceConfigData;
    long long total = 0;
    for (auto _ : state) {
        for (int second = 0; second <= LONGEST_UNLOCK; ++second)
            total += PriceCalculator::CalculateUnlockingBoxGemPrice(second, table);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * (LONGEST_UNLOCK + 1));
}

}  // namespace

BENCHMARK(PriceEverySecondOfTheLongestUnlock)->Unit(benchmark::kMillisecond);
