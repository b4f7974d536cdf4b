#pragma once

#include "framework/core/KViewTemplate.h"

namespace Tessaly::Swishvale::Common::Presentation {

// The shared error popup's layout, "ErrorPopup" (ui/popups/ErrorPopup), so a scene's popup
// container can hold it:
//     Mvc::MvcFactory::Instance().PlaceView<Common::Presentation::ErrorPopup>(container,
//                                                                         ErrorPopupTemplate::TEMPLATE);
struct ErrorPopupTemplate {
    ErrorPopupTemplate() = delete;
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "ErrorPopup"
};

}  // namespace Tessaly::Swishvale::Common::Presentation
