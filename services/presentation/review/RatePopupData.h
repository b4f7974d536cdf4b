#pragma once

#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "RatePopup": nothing; callers pass none.
struct RatePopupData : UI::KPopupData {};

}  // namespace Tessaly::Swishvale::Data
