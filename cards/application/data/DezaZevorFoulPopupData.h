#pragma once

#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "DezaZevorFoulPopup", filled by the DezaZevor manager when a foul is revealed.
struct DezaZevorFoulPopupData : UI::KPopupData {
    // Gems for going on.
    int ContinuePrice = 0;
    // Only the run's first foul may be skipped with a rewarded advert.
    bool SkipWithAdAvailable = false;
};

}  // namespace Tessaly::Swishvale::Data
