#pragma once

#include <string>

#include "framework/core/KObject.h"

namespace Tessaly::UI {

// One request to show a popup: which popup (the name of its scene object), the record to
// hand it, and whether the request is recorded in the history when the popup hides.
//
// Requests are compared by identity: they travel as std::shared_ptr, and two requests with
// the same name are different requests (the queue refuses only that very request twice).
// Build them with PopupManager::CreatePopupConfigData.
struct KPopupConfigData {
    std::string PopupName;
    // A KPopupData record of the popup's own type, or nothing. Held for as long as the request
    // lives, so a queued request keeps its data.
    Core::Behaviours::KObject Data;
    bool AllowHistory = false;
};

}  // namespace Tessaly::UI
