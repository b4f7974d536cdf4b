#pragma once

#include "framework/core/KViewTemplate.h"

namespace Tessaly::Swishvale::Common::Presentation {

// The shared error popup's layout, "ErrorPopup" (ui/popups/ErrorPopup), which the popup's
// declaration names, so the scenes' popup containers hold it.
struct ErrorPopupTemplate {
    ErrorPopupTemplate() = delete;
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "ErrorPopup"
};

}  // namespace Tessaly::Swishvale::Common::Presentation
