#pragma once

#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Application::Managers {

// What the menu bar asks of the Blacktop manager (`Blacktop` of the app manager container),
// which lives in the events above the lobby: whether the Blacktop screens are up in the play
// area (the bar then shows its Home button), and when that changes. The bar reaches the
// slot's manager as this interface (`App::NeedAs<App::AppManagerSlot::Blacktop,
// IBlacktopViews>`), which skips with the one skip line naming "BlacktopManager" while the
// slot is empty.
class IBlacktopViews {
public:
    virtual ~IBlacktopViews() = default;

    virtual bool IsBlacktopViewsVisible() const = 0;
    virtual Core::KEventHandler<>& BlacktopViewsVisibilityChangedEvent() = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
