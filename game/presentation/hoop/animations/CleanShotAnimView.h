#pragma once

#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Game {

// The clean-shot bonus clip's view: besides the clip's start and end it reports the moment
// the bonus circle should leave for the scoreboard (the clip event
// "OnAmountContainerActivated"). The clip's player is the one the base class finds or is
// given.
class CleanShotAnimView : public UI::Views::AnimViewController {
public:
    static constexpr const char* AMOUNT_CONTAINER_ACTIVATED_EVENT = "OnAmountContainerActivated";

    Core::KEventHandler<> OnAmountContainerActivatedEvent;

    // Called by the clip event; raises the event when anybody listens.
    void OnAmountContainerActivated();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void BindAmountContainerHook();

    // The hook's owner: the base class clears its own hooks when it binds them, this one stays.
    Platform::Trackable _amountContainerHookOwner;
};

}  // namespace Tessaly::Swishvale::Game
