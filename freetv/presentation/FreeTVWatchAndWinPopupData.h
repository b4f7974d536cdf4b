#pragma once

#include <string>
#include <vector>

#include "freetv/application/data/FreeTVRewardConfigData.h"
#include "platform/time/DateTime.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// A box ladder as its opener saw it; the popup counts on its own copy.
struct FreeTVWatchAndWinPopupRewardData {
    std::string Id;
    // Steps already paid.
    int Count = 0;
    bool Completed = false;
    int RequiredAdCount = 0;
    // The steps of the box's config, in order (the config outlives the popup).
    std::vector<const FreeTVBoxRewardContent*> RewardList;
};

// "FreeTVWatchAndWinPopup": one box ladder and the end of its renewal (unset for a one-time box).
struct FreeTVWatchAndWinPopupData : UI::KPopupData {
    Platform::DateTime EndDate;
    FreeTVWatchAndWinPopupRewardData RewardData;
};

}  // namespace Tessaly::Swishvale::Data
