#pragma once

#include "common/BlacktopCourtConfigData.h"
#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Events {

// One court of the last-tournament rewards popup.
class BlacktopCourtRewardModel : public Tessaly::Mvc::KModel {
public:
    // The Blacktop configuration's court; none for a court no longer configured.
    const Data::BlacktopCourtConfigData* CourtConfigData = nullptr;
    // The player earned something on this court.
    bool HasReward = false;
    int CrownRewardValue = 0;
};

}  // namespace Tessaly::Swishvale::Events
