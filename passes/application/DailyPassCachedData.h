#pragma once

#include <vector>

#include "passes/application/data/DailyPassDataRepository.h"

// The daily passes' snapshot taken when a match starts, from which the post-match popup
// animates the progress the match brought.
namespace Tessaly::Swishvale::Data {

struct DailyPassCachedTierUserData {
    Data::DailyPassType DailyPassType = Data::DailyPassType::WorldTour;
    // A copy of the pass's current tier at snapshot time.
    Data::DailyPassTierUserData DailyPassTierUserData;
};

struct DailyPassCachedConfigData {
    Data::DailyPassType DailyPassType = Data::DailyPassType::WorldTour;
    // The pass's configured ladder, owned by the config repository (which never changes it).
    const std::vector<DailyPassTierConfigData>* TierDataList = nullptr;
};

}  // namespace Tessaly::Swishvale::Data
