#pragma once

#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "DezaZevorGiveUpPopup", opened by the foul popup's lose button and by the round
// board's collect button.
struct DezaZevorGiveUpPopupData : UI::KPopupData {
    // A foul is pending: giving up loses the run's cards. False: the player leaves a running
    // run and keeps the cards won so far.
    bool IsUserFailed = false;
};

}  // namespace Tessaly::Swishvale::Data
