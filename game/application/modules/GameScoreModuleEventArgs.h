#pragma once

#include "common/UserType.h"
#include "framework/core/KEventArgs.h"

// The score module's event records.
namespace Tessaly::Swishvale::Game {

// Raised after every basket.
struct ScoreChangedEventArgs : Core::KEventArgs {
    // The spot's value, or the free-zone card's value while it runs.
    int BasePoint = 0;
    // BasePoint times the user's score multiplier (neither bonus is in it).
    int Point = 0;
    Common::UserType UserType = Common::UserType::Player;
};

// Raised when a combo grows or is reset.
struct ComboCountUpdatedEventArgs : Core::KEventArgs {
    Common::UserType UserType = Common::UserType::Player;
    // The user's combo after the change.
    int ComboCount = 0;
    // A miss reset the combo (also when it was already 0).
    bool IsFailed = false;
};

}  // namespace Tessaly::Swishvale::Game
