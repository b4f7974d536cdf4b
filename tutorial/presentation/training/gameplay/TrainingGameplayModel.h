#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Tutorial {

// Training's play field holds no state of its own.
class TrainingGameplayModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Tutorial
