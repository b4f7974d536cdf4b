#pragma once

#include <cstdint>

namespace Tessaly::Platform {

// The wall clock behind one seam. Every reading of "now" in the game (UTC and local) comes
// from here, so tests and the headless runner can hold time still and move it themselves.
//
// System mode (the default) reads the machine's clock. Manual mode starts at a given UTC
// instant and only moves when told: the frame loop calls Advance with each frame's unscaled
// time, and tests Jump over hours or days. Main thread only.
class Clock {
public:
    // 100-nanosecond ticks per millisecond and per second, shared with DateTime.
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    // Unix time in milliseconds (floored).
    static std::int64_t UtcNowMs();
    // Unix time in 100-ns ticks, for readers that want more than milliseconds.
    static std::int64_t UtcNowTicks();

    // Switches to a manual clock standing at this Unix time (milliseconds).
    static void SetManual(std::int64_t utcMs);
    // Moves a manual clock forward by a frame's unscaled time; ignored in system mode
    // (the machine's clock moves by itself) and for negative or non-finite values.
    static void Advance(double seconds);
    // Leaps the clock by any amount, backwards too: a manual clock moves, a system clock
    // keeps a lasting skew (as when the player changes the device's time).
    static void Jump(double seconds);
    // Back to the machine's clock, without skew.
    static void UseSystem();
    static bool IsManual();

    // Offset of local time from UTC in minutes (+60 for UTC+01:00). One fixed offset for the
    // whole run: by default the machine's offset when first asked.
    static int LocalOffsetMinutes();
    static void SetLocalOffsetMinutes(int minutes);
    static void UseMachineOffset();

    // System mode, no skew, the machine's offset: the state a test starts from.
    static void Reset();
};

}  // namespace Tessaly::Platform
