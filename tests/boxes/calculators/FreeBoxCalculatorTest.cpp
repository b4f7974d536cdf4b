#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boxes/application/calculators/FreeBoxCalculator.h"
#include "boxes/calculators/BoxRollTestSupport.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Application::Calculators::Testing {
namespace {

Data::FreeBoxConfigData Config() {
    Data::FreeBoxConfigData config;
    config.DropRates = {{"1", {{"FreeGoldBox", 30}, {"FreeCardBox", 70}}},
                        {"2", {{"Low", 20}, {"Lower", 30}}},
                        {"3", {{"Never", 0}, {"Rest", 100}}},
                        {"3", {{"Shadowed", 100}}}};
    return config;
}

TEST(FreeBoxCalculatorTest, TheRunningTotalThatReachesTheDrawNamesTheBox) {
    struct Case {
        std::string court;
        int draw;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"1", 0, "FreeGoldBox"},  {"1", 30, "FreeGoldBox"}, {"1", 31, "FreeCardBox"},
        {"1", 99, "FreeCardBox"}, {"2", 50, "Lower"},       {"2", 51, ""},
        {"3", 0, "Never"},        {"3", 1, "Rest"},
    };
    const Data::FreeBoxConfigData config = Config();
    for (const Case& rollCase : cases) {
        SCOPED_TRACE(rollCase.court + " " + std::to_string(rollCase.draw));
        ScriptedRandom random({rollCase.draw});
        Platform::LogCapture log;
        EXPECT_EQ(FreeBoxCalculator::RollFreeBox(rollCase.court, config, random), rollCase.expected);
        EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 99}}));
        EXPECT_EQ(
            log.Count("CourtId: " + rollCase.court + " - Is FreeBoxCourtBasedDropRateConfig null: False"), 2);
    }
}

TEST(FreeBoxCalculatorTest, ACourtWithoutATableGivesNoBoxWithoutADraw) {
    ScriptedRandom random({});
    Platform::LogCapture log;
    EXPECT_EQ(FreeBoxCalculator::RollFreeBox("9", Config(), random), "");
    EXPECT_TRUE(random.asked.empty());
    EXPECT_EQ(log.Count("CourtId: 9 - Is FreeBoxCourtBasedDropRateConfig null: True"), 2);
}

TEST(FreeBoxCalculatorTest, WithoutTheLatestUnlockedCourtTheGameRollSkips) {
    Platform::LogCapture log;
    EXPECT_EQ(FreeBoxCalculator::RollFreeBox(), "");
    EXPECT_EQ(Core::MissingLine::Count(log, "FreeBoxCalculator",
                                       "CourtStateDataRepository (GetLatestUnlockedCourtId)"),
              1);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Application::Calculators::Testing
