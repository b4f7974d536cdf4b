#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Lobby {

// The home offer button shows nothing from data.
class HomeMenuOfferButtonModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Lobby
