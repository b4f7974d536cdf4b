#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Cards {

// The Cards tab keeps its state in the lobby manager; its model holds nothing.
class CardsMenuModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Cards
