/*
 * Draws one free box id by percentage from a court's choice table. The overload without arguments
 * gathers the court, the loaded config and the shared generator, then hands them to the other one,
 * which works only on what it is given. Empty text stands for every way of getting no box, so a
 * caller can't tell a missing config from a court without a table.
 */
#include "boxes/application/calculators/FreeBoxCalculator.h"

#include <cstdint>

#include "app/ConfigRepositoryContainer.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "framework/core/KMissing.h"
#include "lobby/application/data/CourtStateDataRepository.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Application::Calculators {
namespace {

constexpr const char* OWNER = "FreeBoxCalculator";

}  // namespace

std::string FreeBoxCalculator::RollFreeBox() {
    const Data::CourtStateDataRepository* courtStates =
        App::Need<App::RepositorySlot::CourtState>(OWNER, "RollFreeBox");
    if (courtStates == nullptr) return {};
    const Data::BoxConfigDataRepository* boxes = App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>();
    // Null covers both a missing repository and one with no configuration loaded; the two are
    // reported alike.
    const Data::FreeBoxConfigData* config = boxes != nullptr ? boxes->GetFreeBoxConfigData() : nullptr;
    if (config == nullptr) {
        Core::Missing(OWNER, "RollFreeBox", "BoxConfigDataRepository (FreeBoxConfigData)");
        return {};
    }
    // No playable court open yet: no court has a table, so nothing is drawn.
    const std::string courtId = courtStates->GetLatestUnlockedCourtId().value_or(std::string());
    return RollFreeBox(courtId, *config, BoxRollRandom::Shared());
}

std::string FreeBoxCalculator::RollFreeBox(const std::string& courtId, const Data::FreeBoxConfigData& config,
                                           BoxRollRandom& random) {
    // The first entry for a court wins; later duplicates are never looked at.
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
    // With percentages 50, 30 and 20 the totals are 50, 80 and 100, so a draw of 65 passes the
    // first entry and stops at the second.
    for (const Data::FreeBoxDropRateConfig& rate : entry->DropRate) {
        reached += rate.Percentage;
        if (reached >= x) return rate.Id;
    }
    // Reached when the totals stay below the draw, for example a sum of 90 and a draw of 95.
    return {};
}

}  // namespace Tessaly::Swishvale::Application::Calculators
