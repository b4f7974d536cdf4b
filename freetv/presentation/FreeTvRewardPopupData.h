#pragma once

#include <functional>

#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// "FreeTVRewardPopup": what the advert just paid and what the next step of the ladder would.
struct FreeTvRewardPopupData : UI::KPopupData {
    // 0 gems, 1 gold (the Free TV reward type codes).
    int RewardType = 0;
    int RewardedAmount = 0;
    int NextRewardAmount = 0;
    // Shows the advert of this ladder step (0 first); the opening screen's.
    std::function<void(int)> ShowAd;
    // The popup goes away: true starts the ladder again from its first step.
    std::function<void(bool)> HidePopup;
};

}  // namespace Tessaly::Swishvale::Data
