#pragma once

#include <string>
#include <utility>

#include "framework/core/KEventArgs.h"

// The popup manager's three events travel with these records.
namespace Tessaly::Swishvale::Application::Managers {

// A popup was shown: the name of the request it was shown with.
struct OnPopupShowEventArgs : Core::KEventArgs {
    explicit OnPopupShowEventArgs(std::string popupName = {}) : PopupName(std::move(popupName)) {}
    std::string PopupName;
};

// A popup was hidden: the name of the request it had been shown with.
struct OnPopupHideEventArgs : Core::KEventArgs {
    explicit OnPopupHideEventArgs(std::string popupName = {}) : PopupName(std::move(popupName)) {}
    std::string PopupName;
};

// HideAll has ended (also when an advert kept it from hiding anything).
struct OnHideAllPopupEventArgs : Core::KEventArgs {};

}  // namespace Tessaly::Swishvale::Application::Managers
