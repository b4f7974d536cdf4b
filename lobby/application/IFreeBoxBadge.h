#pragma once

#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Application::Managers {

// What the menu bar's shop badge asks of the box manager (`Box` of the app manager container),
// which lives in the boxes above the lobby: whether a free box waits, and the free box's
// renewals, after which the badge is set again. The bar reaches the slot's manager as this
// interface (`App::NeedAs<App::AppManagerSlot::Box, IFreeBoxBadge>`), which skips with the one
// skip line naming "BoxManager" while the slot is empty.
class IFreeBoxBadge {
public:
    virtual ~IFreeBoxBadge() = default;

    virtual bool IsFreeBoxAvailable() const = 0;
    virtual Core::KEventHandler<>& FreeBoxRefreshSucceededEvent() = 0;
    virtual Core::KEventHandler<>& FreeBoxRefreshFailedEvent() = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
