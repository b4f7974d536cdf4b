#pragma once

#include "framework/timing/KTimerService.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

// The game's timer service, the service container's `Timer`. The framework service does
// all the work; the life-cycle steps have nothing to add.
class TimerService : public Tessaly::Services::Timer::KTimerService {
protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnEnd() override;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services
