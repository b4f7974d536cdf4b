/*
 * Runs a table of court and period end times through the static IsNextMatchAllowed and compares
 * its answer with the expected flag. The test is handed its own clock value and a court built on
 * the spot, so no screen, manager or real time is involved.
 */
#include <gtest/gtest.h>

#include <optional>

#include "contracts/BlacktopUserData.h"
#include "matchmaking/presentation/gameend/blacktop/GameEndScreenBlacktopView.h"
#include "platform/time/DateTime.h"

// When the Blacktop end screen offers the next match on the court.
namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Platform::DateTime;

constexpr int THRESHOLD = 3600;

struct NextMatchCase {
    const char* name;
    bool hasEntry;
    bool active;
    double courtEndsIn;   // seconds from now
    double periodEndsIn;  // seconds from now
    bool allowed;
};

class NextMatchTest : public ::testing::TestWithParam<NextMatchCase> {};

TEST_P(NextMatchTest, OnlyARunningCourtWithMoreThanTheLastEntranceThresholdLeftInThePeriod) {
    const NextMatchCase& c = GetParam();
    // A fixed now makes the boundary rows exact: an offset of 0 is the very instant of now.
    const DateTime now = *DateTime::FromParts(2026, 1, 6, 10, 0, 0, 0, Platform::DateTimeKind::Utc);
    Contracts::BlacktopCourtData court;
    court.CourtId = "1";
    court.IsActive = c.active;
    court.EndDate = now.AddSeconds(c.courtEndsIn);
    EXPECT_EQ(GameEndScreenBlacktopView::IsNextMatchAllowed(c.hasEntry ? &court : nullptr,
                                                            now.AddSeconds(c.periodEndsIn), THRESHOLD, now),
              c.allowed)
        << c.name;
}

// Both limits are exclusive. A court with 0 s left is refused, and so is a period with exactly
// 3600 s left, while 3601 s passes. Each refused row spoils one condition of the first row.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextMatchTest,
    ::testing::Values(NextMatchCase{"running", true, true, 600, 86400, true},
                      NextMatchCase{"no entry", false, true, 600, 86400, false},
                      NextMatchCase{"completed", true, false, 600, 86400, false},
                      NextMatchCase{"court ended now", true, true, 0, 86400, false},
                      NextMatchCase{"threshold exactly left", true, true, 600, THRESHOLD, false},
                      NextMatchCase{"one second more", true, true, 600, THRESHOLD + 1, true}));

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
