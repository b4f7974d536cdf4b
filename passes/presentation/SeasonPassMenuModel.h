#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Data {
struct SeasonPassUserData;
}

namespace Tessaly::Swishvale::Passes {

// The season pass menu: the season record of the season pass repository, set by the host
// when it creates the menu, before every show and before a reset.
struct SeasonPassMenuModel : Tessaly::Mvc::KModel {
    Data::SeasonPassUserData* SeasonPassUserData = nullptr;
};

}  // namespace Tessaly::Swishvale::Passes
