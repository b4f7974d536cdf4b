#pragma once

#include "common/UserType.h"
#include "framework/core/KEventArgs.h"

// The hoop-block module's event records; each names the user whose meter or block changed.
namespace Tessaly::Swishvale::Game {

struct GameHoopBlockShotPointUpdatedEventArgs : Core::KEventArgs {
    Common::UserType UserType = Common::UserType::Player;
};

struct GameHoopBlockActivatedEventArgs : Core::KEventArgs {
    Common::UserType UserType = Common::UserType::Player;
};

struct GameHoopBlockDeactivatedEventArgs : Core::KEventArgs {
    Common::UserType UserType = Common::UserType::Player;
};

}  // namespace Tessaly::Swishvale::Game
