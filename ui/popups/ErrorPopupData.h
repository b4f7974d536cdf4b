#pragma once

#include <string>

#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Common::Presentation {

// What the shared "ErrorPopup" shows.
struct ErrorPopupData : UI::KPopupData {
    // The message line; PopupHelper::ShowErrorPopup leaves it empty.
    std::string ErrorMessage;
    // The decimal text of the failure's status code.
    std::string ErrorCode;
};

}  // namespace Tessaly::Swishvale::Common::Presentation
