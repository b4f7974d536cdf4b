/*
 * Answers the current time either from the machine's clock plus a skew or from a manual clock that
 * moves only on request. One shared state holds the mode, the amounts for both modes and the
 * cached local offset. UtcNowTicks combines them at each reading, and UtcNowMs is derived from it.
 */
#include "platform/time/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/core/ProcessReset.h"

namespace Tessaly::Platform {
namespace {

struct ClockState {
    bool manual = false;
    std::int64_t manualTicks = 0;
    // Frame times summed since the last SetManual or Jump, rounded to ticks only when read,
    // so thousands of 1/60 s frames do not drift.
    double advancedSeconds = 0;
    // Applies in system mode only: Jump adds to it and UseSystem clears it.
    std::int64_t skewTicks = 0;
    std::optional<int> offsetMinutes;
};

ClockState& State() {
    static ClockState state;
    return state;
}

const ProcessReset::Registrar resetClock{"Clock", [] { Clock::Reset(); }};

std::int64_t SystemTicks() {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    // Dividing by ten million per second gives 100-nanosecond ticks, whatever unit the system
    // clock counts in.
    return duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch).count();
}

int MachineOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0;
    // The field holds seconds east of UTC, daylight saving included: 3600 becomes 60.
    return static_cast<int>(local.tm_gmtoff / 60);
}

std::int64_t SecondsToTicks(double seconds) {
    // Rounds to the nearest tick: 1/60 s gives 166667. Sixty such rounded frames would add up to
    // 10000020 ticks, 20 more than a second, hence the sum kept in seconds.
    return static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(Clock::TICKS_PER_SECOND)));
}

// Floor division, so instants before 1970 still round towards the past.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    // Division truncates towards zero, so -1 / 10000 gives 0; the remainder and the differing
    // signs lower it to -1.
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --quotient;
    return quotient;
}

}  // namespace

std::int64_t Clock::UtcNowTicks() {
    const ClockState& state = State();
    return state.manual ? state.manualTicks + SecondsToTicks(state.advancedSeconds)
                        : SystemTicks() + state.skewTicks;
}

std::int64_t Clock::UtcNowMs() {
    return FloorDiv(UtcNowTicks(), TICKS_PER_MILLISECOND);
}

void Clock::SetManual(std::int64_t utcMs) {
    ClockState& state = State();
    state.manual = true;
    state.manualTicks = utcMs * TICKS_PER_MILLISECOND;
    state.advancedSeconds = 0;
}

void Clock::Advance(double seconds) {
    ClockState& state = State();
    if (!state.manual || !std::isfinite(seconds) || seconds <= 0) return;
    state.advancedSeconds += seconds;
}

void Clock::Jump(double seconds) {
    if (!std::isfinite(seconds)) return;
    ClockState& state = State();
    if (state.manual) {
        // Folds the summed frame time into the base before clearing it, so no advanced time is
        // lost.
        state.manualTicks += SecondsToTicks(state.advancedSeconds) + SecondsToTicks(seconds);
        state.advancedSeconds = 0;
    } else {
        state.skewTicks += SecondsToTicks(seconds);
    }
}

void Clock::UseSystem() {
    ClockState& state = State();
    state.manual = false;
    state.skewTicks = 0;
}

bool Clock::IsManual() {
    return State().manual;
}

int Clock::LocalOffsetMinutes() {
    ClockState& state = State();
    // Asked once and then kept, so a daylight saving change during the run does not shift local
    // times.
    if (!state.offsetMinutes) state.offsetMinutes = MachineOffsetMinutes();
    return *state.offsetMinutes;
}

void Clock::SetLocalOffsetMinutes(int minutes) {
    State().offsetMinutes = minutes;
}

void Clock::UseMachineOffset() {
    State().offsetMinutes.reset();
}

void Clock::Reset() {
    UseSystem();
    UseMachineOffset();
}

}  // namespace Tessaly::Platform
