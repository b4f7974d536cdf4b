#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Cards {

// The DezaZevor board reads the run from the DezaZevor manager; its model holds nothing.
class DezaZevorGameplayModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Cards
