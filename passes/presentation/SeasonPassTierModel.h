#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Data {
struct SeasonPassUserData;
}

namespace Tessaly::Swishvale::Passes {

// The tier list: the season record whose tiers it shows, one row each.
struct SeasonPassTierModel : Tessaly::Mvc::KModel {
    Data::SeasonPassUserData* SeasonPassUserData = nullptr;
};

}  // namespace Tessaly::Swishvale::Passes
