#pragma once

#include "lobby/presentation/playarea/PlayAreaMenuDailyPassButtonModel.h"

namespace Tessaly::Swishvale::Lobby {

// The World Tour pass and its current tier, for the play area's World Tour button.
class PlayAreaMenuWorldTourButtonModel : public PlayAreaMenuDailyPassButtonModel {};

}  // namespace Tessaly::Swishvale::Lobby
