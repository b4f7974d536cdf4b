#pragma once

#include <string>

#include "boxes/application/calculators/BoxRewardCalculator.h"
#include "common/BoxConfigData.h"

namespace Tessaly::Swishvale::Application::Calculators {

// Which free box the free box gives: one draw against the choice table of the player's latest
// unlocked court. Static and stateless. Main thread only.
class FreeBoxCalculator {
public:
    FreeBoxCalculator() = delete;

    // For the game's latest unlocked court, from the game's free-box config, with the shared
    // generator. The empty text when there is nothing to choose from.
    static std::string RollFreeBox();

    // The box id chosen from the first table of `courtId`: a draw x from 0 to 99, and the first
    // entry whose running total of percentages reaches x. The empty text when the court has no
    // table (then nothing is drawn) or the percentages never reach x.
    static std::string RollFreeBox(const std::string& courtId, const Data::FreeBoxConfigData& config,
                                   BoxRollRandom& random);
};

}  // namespace Tessaly::Swishvale::Application::Calculators
