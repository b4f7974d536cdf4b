#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"

namespace Tessaly::Services::Timer {

// A named, passive counter with events. It does nothing by itself: the timer service
// advances it once per frame with the frame time (after the time scale), so it runs only
// in the foreground and fires on the main thread.
//
// StartTimer(interval, targetTime, resetMode) as the game uses it:
//   (d, d, false)  one-shot delay: one OnTick after d seconds, then OnStop in the same step
//   (1, n, false)  countdown: an OnTick about every second, OnStop after n seconds
//   (1, 1, true)   endless one-second clock: an OnTick then an OnRestart every second
//   (p, p, true)   repeating action every p seconds
//
// At most one OnTick per frame. A frame longer than the interval gives one tick whose
// elapsed value covers the whole frame; the overshoot above one interval carries into the
// next frames. Nothing is validated: an interval of zero or less ticks every frame, a
// target of zero or less ends (or restarts) the timer at its first tick.
class KTimer {
public:
    // How far below the target time a tick still counts as reaching it (seconds).
    static constexpr double TARGET_TOLERANCE = 1e-4;

    // Every event passes the timer and an elapsed value in seconds (0 where the event
    // zeroes the counters).
    using KTimerEvent = Platform::Event<KTimer&, float>;

    // Counters at zero, not working, no interval, target or mode until the first start.
    explicit KTimer(std::string id) : _id(std::move(id)) {}
    KTimer(const KTimer&) = delete;
    KTimer& operator=(const KTimer&) = delete;

    KTimerEvent OnStart;
    KTimerEvent OnTick;
    KTimerEvent OnStop;
    KTimerEvent OnRestart;
    KTimerEvent OnResume;
    KTimerEvent OnPause;

    const std::string& Id() const { return _id; }
    // Seconds since the start or the last restart.
    double TotalElapsedTime() const { return _totalElapsedTime; }
    bool IsWorking() const { return _isWorking; }
    // Target minus total: a non-reset timer that reached its target shows its whole
    // target again, since its counters are back at zero.
    double TimeLeft() const { return _targetTime - _totalElapsedTime; }

    // Ignored while working (no event either). Otherwise stores the settings, zeroes the
    // counters, starts and raises OnStart(timer, 0).
    void StartTimer(float interval, double targetTime, bool resetMode);
    // Zeroes the counters and stops, working or not; OnStop(timer, 0) when asked.
    void StopTimer(bool dispatchEvent);
    // Zeroes the counters and runs again with the stored settings; OnRestart(timer, 0).
    void RestartTimer(bool dispatchEvent);
    // Stops counting and keeps the counters; OnPause(timer, elapsed since the last tick).
    void PauseTimer(bool dispatchEvent);
    // Runs again from the kept counters, also after a stop (then from zero with the old
    // settings) or before any start (then with no interval: it ticks on the next advance);
    // OnResume(timer, elapsed since the last tick).
    void ResumeTimer(bool dispatchEvent);

    // One step of counting; the timer service calls it once per frame.
    void Update(float deltaTime);

private:
    void ZeroCounters();

    std::string _id;
    float _interval = 0.0f;
    double _targetTime = 0.0;
    // 32-bit on purpose: the game's tick frames follow float rounding (ten 0.1 s frames
    // reach 1 s on the tenth frame).
    float _elapsedTime = 0.0f;
    double _totalElapsedTime = 0.0;
    bool _isWorking = false;
    bool _resetMode = false;
    // Counts the calls that zero the counters (start, stop, restart), so a tick can tell
    // that one of its handlers has already reset the timer.
    std::uint64_t _resets = 0;
};

}  // namespace Tessaly::Services::Timer
