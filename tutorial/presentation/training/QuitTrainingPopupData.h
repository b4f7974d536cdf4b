#pragma once

#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Tutorial {

// The quit popup is opened without data; the record exists so it is a popup like any other.
struct QuitTrainingPopupData : UI::KPopupData {};

}  // namespace Tessaly::Swishvale::Tutorial
