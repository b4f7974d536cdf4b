#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Tutorial {

// The training screen holds no state of its own.
class TrainingModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Tutorial
