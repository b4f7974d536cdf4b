#pragma once

#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Application::Managers {

// What the lobby asks of the box manager (`Box` of the app manager container), in the boxes
// feature above it: the level the last box slot opens at, and for the menu bar's shop badge
// whether a free box waits and the free box's renewals. Reached as
// `App::NeedAs<App::AppManagerSlot::Box, ILobbyBoxes>`, which writes the one skip line naming
// "BoxManager" while the slot is empty.
class ILobbyBoxes {
public:
    virtual ~ILobbyBoxes() = default;

    virtual int RequiredLevelForLastBoxSlot() const = 0;
    virtual bool IsFreeBoxAvailable() const = 0;
    virtual Core::KEventHandler<>& FreeBoxRefreshSucceededEvent() = 0;
    virtual Core::KEventHandler<>& FreeBoxRefreshFailedEvent() = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
