#pragma once

#include "passes/application/DailyPassCachedData.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// What the match-end screen hands "DailyPassPopup": the last snapshot entry's kind and tier,
// and the current tier of the last active pass.
struct DailyPassPopupData : UI::KPopupData {
    Data::DailyPassType DailyPassType = Data::DailyPassType::WorldTour;
    Data::DailyPassTierUserData CurrentTierUserData;
    Data::DailyPassCachedTierUserData PreviousTierUserData;
};

}  // namespace Tessaly::Swishvale::Data
