#pragma once

#include "boxes/application/data/BoxData.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "BoxInfoPopup": the timed box of the slot it was opened from, as a copy taken
// when the popup was asked for. The box keeps counting down in the box manager's list, so the
// popup reads the live box there by `ItemInstanceId` (the copy stands in once it has left).
struct BoxInfoPopupData : UI::KPopupData {
    TimedBoxData BoxData;
};

}  // namespace Tessaly::Swishvale::Data
