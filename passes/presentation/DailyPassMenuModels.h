#pragma once

#include "framework/core/KModel.h"
#include "passes/application/data/DailyPassDataRepository.h"

// The models of the World Tour and Casino Royale menus, their tier lists and tier rows. The
// twins share one model each; the pass type tells them apart.
namespace Tessaly::Swishvale::Passes {

struct DailyPassMenuModel : Tessaly::Mvc::KModel {
    // The player's pass of the menu's type, as the menu was opened.
    Data::DailyPassUserData DailyPassUserData;
    // Opened from the events screen's pass button (back goes to the events screen).
    bool IsOpenedFromEventsMenu = false;
};
struct WorldTourMenuModel : DailyPassMenuModel {};
struct CasinoRoyaleMenuModel : DailyPassMenuModel {};

// Copied from the menu's model on every show.
struct DailyPassTierListModel : Tessaly::Mvc::KModel {
    Data::DailyPassUserData DailyPassUserData;
};
struct WorldTourTierModel : DailyPassTierListModel {};
struct CasinoRoyaleTierModel : DailyPassTierListModel {};

struct DailyPassTierEntityModel : Tessaly::Mvc::KModel {
    Data::DailyPassType DailyPassType = Data::DailyPassType::WorldTour;
    // Owned by the daily pass config.
    const Data::DailyPassTierConfigData* TierConfigData = nullptr;
    // A copy of the player's tier; a refresh reads it again.
    Data::DailyPassTierUserData TierUserData;

    // Available when completed and not claimed, Claimed when claimed, else Locked.
    Data::DailyPassTierRewardState State() const {
        if (!TierUserData.IsCompleted) return Data::DailyPassTierRewardState::Locked;
        return TierUserData.IsRewardClaimed ? Data::DailyPassTierRewardState::Claimed
                                            : Data::DailyPassTierRewardState::Available;
    }
};

}  // namespace Tessaly::Swishvale::Passes
