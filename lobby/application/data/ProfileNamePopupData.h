#pragma once

#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "ProfileNamePopup": none, the popup reads the live profile.
struct ProfileNamePopupData : UI::KPopupData {};

}  // namespace Tessaly::Swishvale::Data
