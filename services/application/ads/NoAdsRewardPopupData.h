#pragma once

#include <functional>

#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "NoAdsRewardPopup", the offer of the free no-ads period; it carries nothing.
struct NoAdsRewardPopupData : UI::KPopupData {};

// The data of "NoAdsRewardEndPopup": what its claim button runs (the no-ads manager's end
// claim, which leads to the store).
struct NoAdsRewardEndPopupData : UI::KPopupData {
    std::function<void()> OnNoAdsRewardEndClaimed;
};

}  // namespace Tessaly::Swishvale::Data
