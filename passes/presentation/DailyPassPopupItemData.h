#pragma once

#include "common/DailyPassType.h"
#include "framework/core/KBehaviourData.h"
#include "passes/application/data/DailyPassDataRepository.h"

namespace Tessaly::Swishvale::Passes {

// What one item of the daily pass popup animates: the pass's current tier now and the copy of
// its tier taken when the match started.
struct DailyPassPopupItemData : Core::Behaviours::KBehaviourData {
    Data::DailyPassType DailyPassType = Data::DailyPassType::WorldTour;
    Data::DailyPassTierUserData CurrentTierUserData;
    Data::DailyPassTierUserData PreviousTierUserData;
};

struct CasinoRoyaleDailyPassPopupItemData : DailyPassPopupItemData {
    CasinoRoyaleDailyPassPopupItemData() { DailyPassType = Data::DailyPassType::CasinoRoyale; }
};

struct WorldTourDailyPassPopupItemData : DailyPassPopupItemData {
    WorldTourDailyPassPopupItemData() { DailyPassType = Data::DailyPassType::WorldTour; }
};

}  // namespace Tessaly::Swishvale::Passes
