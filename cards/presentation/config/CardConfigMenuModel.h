#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Cards {

// The card tuning editor keeps its values in the configurator's tuning assets; its model holds
// nothing.
class CardConfigMenuModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Cards
