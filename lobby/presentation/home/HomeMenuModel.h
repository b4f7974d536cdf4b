#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Lobby {

// The Home tab holds its main screen and sub-screens; it has no data of its own.
class HomeMenuModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Lobby
