#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Data {
struct SeasonPassTierUserData;
}

namespace Tessaly::Swishvale::Passes {

// One tier row: the tier's record, shared with the season record and updated in place.
struct SeasonPassTierEntityModel : Tessaly::Mvc::KModel {
    Data::SeasonPassTierUserData* TierUserData = nullptr;
};

}  // namespace Tessaly::Swishvale::Passes
