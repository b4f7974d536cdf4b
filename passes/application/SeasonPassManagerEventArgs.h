#pragma once

#include "framework/core/KEventArgs.h"

namespace Tessaly::Swishvale::Application::Managers {

// A tier skip was bought and merged.
struct SeasonPassTierSkipSuccessEventArgs : Core::KEventArgs {
    explicit SeasonPassTierSkipSuccessEventArgs(int tierId = 0) : TierId(tierId) {}
    int TierId = 0;
};

// A claimed reward was handed over; IsPremium tells the track.
struct SeasonPassTierRewardClaimSuccessEventArgs : Core::KEventArgs {
    SeasonPassTierRewardClaimSuccessEventArgs(int tierId = 0, bool isPremium = false)
        : TierId(tierId), IsPremium(isPremium) {}
    int TierId = 0;
    bool IsPremium = false;
};

}  // namespace Tessaly::Swishvale::Application::Managers
