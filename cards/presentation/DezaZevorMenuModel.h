#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Cards {

// The DezaZevor screen keeps nothing of its own.
class DezaZevorMenuModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Cards
