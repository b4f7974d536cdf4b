#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Data {
struct SeasonPassUserData;
}

namespace Tessaly::Swishvale::Passes {

// The season pass manager's record the home button shows; none before the manager has one.
class HomeMenuSeasonPassButtonModel : public Tessaly::Mvc::KModel {
public:
    const Data::SeasonPassUserData* SeasonPassUserData = nullptr;
};

}  // namespace Tessaly::Swishvale::Passes
