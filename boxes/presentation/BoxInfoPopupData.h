#pragma once

#include "boxes/application/data/BoxData.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "BoxInfoPopup": the timed box of the slot it was opened from.
struct BoxInfoPopupData : UI::KPopupData {
    TimedBoxData BoxData;
};

}  // namespace Tessaly::Swishvale::Data
