/*
 * Checks KCounterFields::ClampLoaded, which walks a loaded record through its JsonFields and
 * raises negative whole numbers to zero. Career mixes counts at several depths with fields that
 * must stay untouched. The result is true when nothing had to change, and each changed value
 * leaves one warning with its path.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/KCounterFields.h"
#include "framework/data/KJsonEnumName.h"
#include "platform/core/Log.h"

namespace Tessaly::Data {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

struct Court {
    std::string Id;
    int Wins = 0;
    TESSALY_JSON_FIELDS(Id, Wins)
};

struct Streaks {
    int Win = 0;
    int Lose = 0;
    TESSALY_JSON_FIELDS(Win, Lose)
};

// Counts at every depth the walk reaches, beside fields that are not counts.
struct Career {
    int Matches = 0;
    // Negative by default, like the text in Name, so a walk that took it for a count would be
    // noticed.
    float Ratio = -1.0f;
    bool Flag = false;
    std::string Name = "-5";
    Streaks Recent;
    std::vector<Court> Courts;
    std::map<std::string, int> Purse;
    std::optional<Streaks> Best;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        visit("Matches", self.Matches);
        visit("Ratio", self.Ratio);
        visit("Flag", self.Flag);
        visit("Name", self.Name);
        visit("Recent", self.Recent);
        visit("Courts", self.Courts);
        visit("Purse", self.Purse);
        visit("Best", self.Best);
        // Negative as well, yet there is no member behind it to clamp; the total of five lines in
        // the first test shows that it is passed over.
        VisitWriteOnly(self, visit, "Derived", -7);
    }
};

TEST(KCounterFieldsTest, EveryNegativeCountIsClampedToZeroWithAWarningNamingItsPath) {
    Career career;
    career.Matches = -3;
    career.Recent = {INT_MIN, 4};
    career.Courts = {{"1", 9}, {"2", -1}};
    career.Purse = {{"GO", -20}, {"GM", INT_MAX}};
    career.Best = Streaks{-2, 0};

    LogCapture log;
    // The last argument starts the path. Record fields add a dot and their name, list items their
    // index and map entries their key in brackets, while an optional adds nothing: the second
    // court's wins become Career.Courts[1].Wins and the best streak Career.Best.Win.
    EXPECT_FALSE(KCounterFields::ClampLoaded(career, "CareerRepository", "Career"));

    EXPECT_EQ(career.Matches, 0);
    EXPECT_EQ(career.Recent.Win, 0);
    EXPECT_EQ(career.Recent.Lose, 4);
    EXPECT_EQ(career.Courts[0].Wins, 9);
    EXPECT_EQ(career.Courts[1].Wins, 0);
    EXPECT_EQ(career.Purse.at("GO"), 0);
    EXPECT_EQ(career.Purse.at("GM"), INT_MAX);
    EXPECT_EQ(career.Best->Win, 0);
    EXPECT_EQ(career.Ratio, -1.0f) << "only whole numbers are counts";
    EXPECT_EQ(career.Name, "-5");

    for (const char* line : {"[CareerRepository] - Load: Career.Matches -3 is outside",
                             "[CareerRepository] - Load: Career.Recent.Win -2147483648 is outside",
                             "[CareerRepository] - Load: Career.Courts[1].Wins -1 is outside",
                             "[CareerRepository] - Load: Career.Purse[GO] -20 is outside",
                             "[CareerRepository] - Load: Career.Best.Win -2 is outside"})
        EXPECT_TRUE(log.Contains(LogLevel::Warning, line)) << line;
    EXPECT_EQ(log.Lines().size(), 5u) << "one line per value outside, none for the others";
}

TEST(KCounterFieldsTest, CountsInsideTheirRangeAreLeftAsTheyAreWithoutALine) {
    Career career;
    // INT_MAX here and the 0 below are the ends of the range, and both count as inside.
    career.Matches = INT_MAX;
    career.Courts = {{"1", 0}};
    LogCapture log;
    EXPECT_TRUE(KCounterFields::ClampLoaded(career, "CareerRepository", ""));
    EXPECT_EQ(career.Matches, INT_MAX);
    EXPECT_TRUE(log.Lines().empty());

    career.Courts[0].Wins = -4;
    EXPECT_FALSE(KCounterFields::ClampLoaded(career, "CareerRepository", ""));
    EXPECT_TRUE(log.Contains("[CareerRepository] - Load: Courts[0].Wins -4 is outside")) << "no leading dot";
}

}  // namespace
}  // namespace Tessaly::Data
