/*
 * Checks the log line that Missing writes for a skipped step and the way MissingLine reads it
 * back. The tests parse a line's text into owner, step and name, or capture the log and count the
 * lines that name a given thing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/KMissing.h"
#include "platform/core/Log.h"

using Tessaly::Core::Missing;
using Tessaly::Core::MissingLine;
using Tessaly::Platform::LogCapture;
using Tessaly::Platform::LogLevel;

TEST(KMissingTest, OneFixedInfoLineThatReadsBackAsItsThreeParts) {
    LogCapture log;
    Missing("ServiceContainer", "BuildServices", "AdService");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text, "[ServiceContainer] - BuildServices: AdService is missing, skipped");

    auto line = MissingLine::Parse(log.Lines()[0].text);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->owner, "ServiceContainer");
    EXPECT_EQ(line->step, "BuildServices");
    EXPECT_EQ(line->what, "AdService");
}

// The first line names three things, so it counts for its whole text and for a single name in it.
// ResourceService comes to 2 and not 3 because the warning has the right text but the wrong level;
// Parse gets the text alone, so Count has to weigh the level. CurrencyManager gives 0 since the
// name written is the longer one with (Coin).
TEST(KMissingTest, CountsByWhatIsMissingWholeOrAsOneNameOfAList) {
    LogCapture log;
    Missing("AppManagerContainer", "BuildManagers", "AI, Ad, Currency");
    Missing("AppController", "OnLaunchReady", "ResourceService");
    Missing("AppStateManager", "LoadResourcePack", "ResourceService");
    Missing("CurrencyBarView", "Balance", "CurrencyManager (Coin)");
    // Not skip lines: another sentence, and a warning of the same shape.
    Tessaly::Platform::Log::Info("[AppController] - ResourceService is ready");
    Tessaly::Platform::Log::Warning("[AppController] - Init: ResourceService is missing, skipped");

    EXPECT_EQ(MissingLine::Count(log, "ResourceService"), 2);
    EXPECT_EQ(MissingLine::Count(log, "AppController", "ResourceService"), 1);
    EXPECT_EQ(MissingLine::Count(log, "Ad"), 1);
    EXPECT_EQ(MissingLine::Count(log, "AI, Ad, Currency"), 1);
    EXPECT_EQ(MissingLine::Count(log, "Currency"), 1) << "a name of the list, not a part of another name";
    EXPECT_EQ(MissingLine::Count(log, "CurrencyManager (Coin)"), 1);
    EXPECT_EQ(MissingLine::Count(log, "CurrencyManager"), 0);
    EXPECT_EQ(MissingLine::Parse(log.Lines()[0].text)->Names(),
              (std::vector<std::string>{"AI", "Ad", "Currency"}));
}

// Besides the empty and the plain text, each case breaks one part of the form: the ending, the
// dash, the colon or the brackets.
TEST(KMissingTest, OtherLinesAreNoSkipLines) {
    for (const char* text :
         {"", "plain text", "[Owner] - Step: what is missing", "[Owner] Step: what is missing, skipped",
          "[Owner] - Step what is missing, skipped", "Owner - Step: what is missing, skipped"})
        EXPECT_FALSE(MissingLine::Parse(text).has_value()) << text;
}
