#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Lobby {

// The play area holds its pages; it has no data of its own.
class PlayAreaMenuModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Lobby
