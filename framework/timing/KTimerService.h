#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/KServiceBehaviour.h"
#include "framework/timing/KTimer.h"

namespace Tessaly::Services::Timer {

// Owns every framework timer, finds it by id and advances all of them once per frame with
// the scaled frame time (a time scale of zero freezes them). A scene service: its per-frame
// step is the behaviour's own OnUpdate. The life-cycle hooks are the derived service's.
//
// Timers are shared: a timer taken out of the list (ClearTimer, ClearTimers) still exists
// for whoever holds it but is never advanced again; a later CreateTimer with its id makes
// a new, different timer.
class KTimerService : public Core::Services::KServiceBehaviour {
public:
    // The timer with this id, the same object for every caller; made and appended when the
    // list holds none.
    std::shared_ptr<KTimer> CreateTimer(const std::string& id);
    // Takes the timer with this id out of the list, then stops it as StopTimer would when it
    // was working (OnStop when `dispatchEvent`). An absent id does nothing. Taking it out
    // first lets an OnStop handler make a fresh timer with the same id that keeps running.
    void ClearTimer(const std::string& id, bool dispatchEvent);
    // Empties the list, then stops every timer that was working, in list order.
    void ClearTimers(bool dispatchEvent);

protected:
    void OnUpdate() override;

private:
    std::shared_ptr<KTimer> GetTimer(const std::string& id) const;
    // The count is read anew for every index: a timer created by a handler during the pass
    // is advanced in it; a removal shifts the later ones down, so the one that takes the
    // removed index waits for the next frame.
    void UpdateTimers(float deltaTime);

    std::vector<std::shared_ptr<KTimer>> _timerList;
};

}  // namespace Tessaly::Services::Timer
