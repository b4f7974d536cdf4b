#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Lobby {

// The court menu presents the court list; it has no data of its own.
class NormalModeMenuModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Lobby
