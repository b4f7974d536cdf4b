#pragma once

#include "lobby/presentation/playarea/PlayAreaMenuDailyPassButtonModel.h"

namespace Tessaly::Swishvale::Lobby {

// The Casino Royale pass and its current tier, for the play area's Casino Royale button.
class PlayAreaMenuCasinoRoyaleButtonModel : public PlayAreaMenuDailyPassButtonModel {};

}  // namespace Tessaly::Swishvale::Lobby
