#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Cards {

// The card-burn menu keeps its state in the card-burn manager; its model holds nothing.
class CardBurnMenuModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Cards
