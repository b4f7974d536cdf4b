#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Lobby {

// The training button shows nothing from data.
class PlayAreaMenuTrainingButtonModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Lobby
