#pragma once

#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "FreeBoxOpenOneMorePopup", the offer of one more free box for a rewarded
// advert; it carries nothing.
struct FreeBoxOpenOneMorePopupData : UI::KPopupData {};

}  // namespace Tessaly::Swishvale::Data
