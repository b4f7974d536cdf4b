#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Lobby {

// The lobby root holds its tabs; it has no data of its own.
class LobbyModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Lobby
