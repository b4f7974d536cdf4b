/*
 * Keeps the timers in one list, in creation order, and hands the frame time to each by index.
 * Event handlers run inside these calls and may create or clear timers, so the clearing methods
 * finish their change to the list before they stop a timer, and the frame pass holds no iterator
 * across an update.
 */
#include "framework/timing/KTimerService.h"

#include <algorithm>

#include "platform/time/Engine.h"

namespace Tessaly::Services::Timer {

std::shared_ptr<KTimer> KTimerService::CreateTimer(const std::string& id) {
    if (auto timer = GetTimer(id)) return timer;
    auto timer = std::make_shared<KTimer>(id);
    _timerList.push_back(timer);
    return timer;
}

std::shared_ptr<KTimer> KTimerService::GetTimer(const std::string& id) const {
    auto it = std::find_if(_timerList.begin(), _timerList.end(),
                           [&](const std::shared_ptr<KTimer>& t) { return t->Id() == id; });
    return it == _timerList.end() ? nullptr : *it;
}

void KTimerService::ClearTimer(const std::string& id, bool dispatchEvent) {
    auto it = std::find_if(_timerList.begin(), _timerList.end(),
                           [&](const std::shared_ptr<KTimer>& t) { return t->Id() == id; });
    if (it == _timerList.end()) return;
    // Keeps the timer alive past the erase, which may drop the last other reference.
    std::shared_ptr<KTimer> timer = *it;
    _timerList.erase(it);
    if (timer->IsWorking()) timer->StopTimer(dispatchEvent);
}

void KTimerService::ClearTimers(bool dispatchEvent) {
    // Timers that an OnStop handler creates go into the emptied member list, so they neither
    // disturb the loop below nor get stopped by it.
    std::vector<std::shared_ptr<KTimer>> cleared;
    cleared.swap(_timerList);
    for (const auto& timer : cleared)
        if (timer->IsWorking()) timer->StopTimer(dispatchEvent);
}

void KTimerService::OnUpdate() {
    UpdateTimers(Platform::Time::DeltaTime());
}

void KTimerService::UpdateTimers(float deltaTime) {
    for (std::size_t i = 0; i < _timerList.size(); ++i) {
        // Held for the step: a handler may clear this very timer.
        std::shared_ptr<KTimer> timer = _timerList[i];
        timer->Update(deltaTime);
    }
}

}  // namespace Tessaly::Services::Timer
