/*
 * Checks a clock that runs either by hand or with the machine, plus the local offset it reports.
 * The clock is reached through static calls, so the tests of time each begin by setting the mode
 * and the starting value they rely on.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/time/Clock.h"

namespace Tessaly::Platform {
namespace {

class ClockTest : public ::testing::Test {};

TEST_F(ClockTest, ManualClockMovesOnlyWhenTold) {
    Clock::SetManual(1'700'000'000'000);
    EXPECT_TRUE(Clock::IsManual());
    EXPECT_EQ(Clock::UtcNowMs(), 1'700'000'000'000);
    EXPECT_EQ(Clock::UtcNowMs(), 1'700'000'000'000);

    // Sixty frames of 1/60 s add up to one second without drift.
    for (int i = 0; i < 60; ++i) Clock::Advance(1.0 / 60.0);
    EXPECT_EQ(Clock::UtcNowMs(), 1'700'000'001'000);

    // Half a millisecond is 5,000 ticks and would not show in UtcNowMs.
    Clock::Advance(0.0005);
    EXPECT_EQ(Clock::UtcNowTicks(), 1'700'000'001'000 * Clock::TICKS_PER_MILLISECOND + 5'000);

    // An hour of frames lands on the hour to the tick.
    Clock::SetManual(0);
    for (int i = 0; i < 60 * 3600; ++i) Clock::Advance(1.0 / 60.0);
    EXPECT_EQ(Clock::UtcNowTicks(), 3600 * Clock::TICKS_PER_SECOND);
}

TEST_F(ClockTest, AdvanceIgnoresNegativeAndNonFiniteTime) {
    Clock::SetManual(5'000);
    Clock::Advance(-1.0);
    Clock::Advance(std::numeric_limits<double>::infinity());
    // NaN compares false with everything, so a test for negative values alone would not stop it.
    Clock::Advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Clock::UtcNowMs(), 5'000);
}

TEST_F(ClockTest, JumpMovesEitherWay) {
    Clock::SetManual(10'000'000);
    Clock::Jump(3600);
    EXPECT_EQ(Clock::UtcNowMs(), 10'000'000 + 3'600'000);
    Clock::Jump(-7200);
    EXPECT_EQ(Clock::UtcNowMs(), 10'000'000 - 3'600'000);
}

TEST_F(ClockTest, SystemModeFollowsTheMachineAndKeepsAJumpAsSkew) {
    using namespace std::chrono;
    const auto machineMs = [] {
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    };
    Clock::SetManual(0);
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsManual());
    Clock::Advance(86400);  // no effect in system mode
    // The machine is read before and after the clock, since time passes between the calls and only
    // a range can be checked.
    std::int64_t before = machineMs();
    std::int64_t now = Clock::UtcNowMs();
    EXPECT_GE(now, before);
    EXPECT_LE(now, machineMs());

    Clock::Jump(86400);
    before = machineMs();
    now = Clock::UtcNowMs();
    EXPECT_GE(now, before + 86'400'000);
    EXPECT_LE(now, machineMs() + 86'400'000);

    Clock::UseSystem();  // drops the skew
    // A skew that survived would put the clock a whole day above this bound.
    EXPECT_LE(Clock::UtcNowMs(), machineMs());
}

TEST_F(ClockTest, LocalOffsetIsSettableAndResettable) {
    const int machine = Clock::LocalOffsetMinutes();
    Clock::SetLocalOffsetMinutes(330);
    EXPECT_EQ(Clock::LocalOffsetMinutes(), 330);
    Clock::UseMachineOffset();
    EXPECT_EQ(Clock::LocalOffsetMinutes(), machine);
}

}  // namespace
}  // namespace Tessaly::Platform
