#include "framework/timing/KTimer.h"

namespace Tessaly::Services::Timer {

void KTimer::ZeroCounters() {
    _elapsedTime = 0.0f;
    _totalElapsedTime = 0.0;
    ++_resets;
}

void KTimer::StartTimer(float interval, double targetTime, bool resetMode) {
    if (_isWorking) return;
    _interval = interval;
    _targetTime = targetTime;
    _resetMode = resetMode;
    ZeroCounters();
    _isWorking = true;
    OnStart.Raise(*this, 0.0f);
}

void KTimer::StopTimer(bool dispatchEvent) {
    ZeroCounters();
    _isWorking = false;
    if (dispatchEvent) OnStop.Raise(*this, 0.0f);
}

void KTimer::RestartTimer(bool dispatchEvent) {
    ZeroCounters();
    _isWorking = true;
    if (dispatchEvent) OnRestart.Raise(*this, 0.0f);
}

void KTimer::PauseTimer(bool dispatchEvent) {
    _isWorking = false;
    if (dispatchEvent) OnPause.Raise(*this, _elapsedTime);
}

void KTimer::ResumeTimer(bool dispatchEvent) {
    _isWorking = true;
    if (dispatchEvent) OnResume.Raise(*this, _elapsedTime);
}

void KTimer::Update(float deltaTime) {
    if (!_isWorking) return;
    _elapsedTime += deltaTime;
    _totalElapsedTime += deltaTime;
    if (_elapsedTime < _interval) return;

    const std::uint64_t resetsBeforeTick = _resets;
    OnTick.Raise(*this, _elapsedTime);
    // A handler that stopped, restarted or re-started the timer has set it up anew; taking
    // the interval off its fresh counters would push its next tick a whole interval late
    // (and make a later resume after a stop count from below zero).
    if (_resets != resetsBeforeTick) return;

    // The frame times are single floats: ten 0.1 s frames add up to a hair under 1 s, and
    // without the tolerance a timer at its last tick would wait one whole interval more.
    if (_totalElapsedTime >= _targetTime - TARGET_TOLERANCE) {
        // The overshoot beyond the target is dropped.
        if (_resetMode) {
            RestartTimer(true);
        } else {
            StopTimer(true);
        }
        return;
    }
    _elapsedTime -= _interval;
}

}  // namespace Tessaly::Services::Timer
