#include "boxes/application/calculators/FreeBoxCalculator.h"

#include <cstdint>

#include "framework/core/KMissing.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Application::Calculators {

std::string FreeBoxCalculator::RollFreeBox() {
    // The latest unlocked court comes from the court state repository, which cannot name it yet.
    Core::Missing("FreeBoxCalculator", "RollFreeBox", "CourtStateDataRepository (GetLatestUnlockedCourtId)");
    return {};
}

std::string FreeBoxCalculator::RollFreeBox(const std::string& courtId, const Data::FreeBoxConfigData& config,
                                           BoxRollRandom& random) {
    const Data::FreeBoxCourtBasedDropRateConfig* entry = nullptr;
    for (const Data::FreeBoxCourtBasedDropRateConfig& candidate : config.DropRates) {
        if (candidate.CourtId == courtId) {
            entry = &candidate;
            break;
        }
    }
    const char* missing = entry == nullptr ? "True" : "False";
    Platform::Log::Info("CourtId: {0} - Is FreeBoxCourtBasedDropRateConfig null: {1}", courtId, missing);
    Platform::Log::Info("CourtId: {0} - Is FreeBoxCourtBasedDropRateConfig null: {1}", courtId, missing);
    if (entry == nullptr) return {};

    const int x = random.Range(0, 99);
    std::int64_t reached = 0;
    for (const Data::FreeBoxDropRateConfig& rate : entry->DropRate) {
        reached += rate.Percentage;
        if (reached >= x) return rate.Id;
    }
    return {};
}

}  // namespace Tessaly::Swishvale::Application::Calculators
