#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Tutorial {

// The tutorial scene screen holds no state in its model.
class TutorialModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Tutorial
