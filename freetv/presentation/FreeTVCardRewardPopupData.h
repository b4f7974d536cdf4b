#pragma once

#include <functional>
#include <vector>

#include "common/CardConfigData.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// "FreeTVCardRewardPopup": the cards a Free TV card advert just granted, and for epic cards
// whether one more advert of the ladder may follow.
struct FreeTVCardRewardPopupData : UI::KPopupData {
    // 2 common, 3 rare, 4 epic (the Free TV reward type codes).
    int RewardType = 0;
    // In the order the manager drew them.
    std::vector<Data::CardData> RewardedCardList;
    bool HasNextReward = false;
    // Cards of the next step.
    int NextRewardAmount = 0;
    // Shows the advert of this ladder step (0 first); the opening screen's.
    std::function<void(int)> ShowAd;
    // The popup goes away: true starts the ladder again from its first step.
    std::function<void(bool)> HidePopup;
};

}  // namespace Tessaly::Swishvale::Data
