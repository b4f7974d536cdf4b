#pragma once

#include "common/UserType.h"
#include "framework/core/KEventArgs.h"

namespace Tessaly::Swishvale::Data {
struct CardConfigData;
}

// The card module's event records. Each carries the card catalogue's own config record of
// the card (owned by the card manager, never null when raised by the module) and its user.
namespace Tessaly::Swishvale::Game {

// A card was used: its effect has just started.
struct CardUsedEventArgs : Core::KEventArgs {
    const Data::CardConfigData* CardConfigData = nullptr;
    Common::UserType UserType = Common::UserType::Player;
};

// A running card's time is up: its effect has just been restored.
struct CardUseCompletedEventArgs : Core::KEventArgs {
    const Data::CardConfigData* CardConfigData = nullptr;
    Common::UserType UserType = Common::UserType::Player;
};

// Once a frame for every running card that is not over yet.
struct TotalElapsedTimeUpdatedEventArgs : Core::KEventArgs {
    const Data::CardConfigData* CardConfigData = nullptr;
    Common::UserType UserType = Common::UserType::Player;
    // Seconds since the card was used, on the match's scaled frame time.
    float TotalElapsedTime = 0.0f;
};

}  // namespace Tessaly::Swishvale::Game
