#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Tutorial {

// The tutorial's play field holds no state of its own.
class TutorialGameplayModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Tutorial
