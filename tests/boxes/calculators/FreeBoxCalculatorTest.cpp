/*
 * Checks the weighted roll that picks a free box from a court's drop rate table. The first tests
 * hand a small table and a scripted random source to the roll, so both the box and the range asked
 * for can be compared. The later ones call the roll without arguments, which finds court and table
 * through the global containers. Those must be initialised and launched before they hold data to
 * edit, and a last Init replaces the edited set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "app/launch/GameHarness.h"
#include "boxes/application/calculators/FreeBoxCalculator.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "boxes/calculators/BoxRollTestSupport.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Application::Calculators::Testing {
namespace {

Data::FreeBoxConfigData Config() {
    Data::FreeBoxConfigData config;
    // Court "2" adds up to only 50, which leaves draws from 51 up without a box, and court "3"
    // opens with a rate of 0. Court "3" is also listed twice: the lookup has to stop at the first
    // entry, so "Shadowed" must not come out.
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
    // A box is named once the total up to and including it is at least the draw. Rates 30 and 70
    // give totals 30 and 100: draw 30 still names FreeGoldBox, 31 goes on to FreeCardBox. A total
    // of 0 reaches a draw of 0, so even the box rated 0 is named then.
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
        // One draw per roll with bounds 0 and 99, also for the table that adds up to 50: the range
        // is not scaled to the sum of the rates.
        EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 99}}));
        EXPECT_EQ(
            log.Count("CourtId: " + rollCase.court + " - Is FreeBoxCourtBasedDropRateConfig null: False"), 2);
    }
}

TEST(FreeBoxCalculatorTest, ACourtWithoutATableGivesNoBoxWithoutADraw) {
    // The script holds no numbers, so the court has to be looked up before the random source is
    // asked.
    ScriptedRandom random({});
    Platform::LogCapture log;
    EXPECT_EQ(FreeBoxCalculator::RollFreeBox("9", Config(), random), "");
    EXPECT_TRUE(random.asked.empty());
    EXPECT_EQ(log.Count("CourtId: 9 - Is FreeBoxCourtBasedDropRateConfig null: True"), 2);
}

TEST(FreeBoxCalculatorTest, BeforeTheBoxConfigIsLoadedTheGameRollSkips) {
    App::ConfigRepositoryContainer::Instance().Init();  // made, not loaded
    Platform::LogCapture log;
    EXPECT_EQ(FreeBoxCalculator::RollFreeBox(), "");
    EXPECT_EQ(
        Core::MissingLine::Count(log, "FreeBoxCalculator", "BoxConfigDataRepository (FreeBoxConfigData)"), 1);
}

// The game's roll reads the table of the latest unlocked court: the greatest playable court
// the level opens, so coming-soon court "3" never gives its box.
TEST(FreeBoxCalculatorTest, TheGameRollUsesTheTableOfTheLatestUnlockedPlayableCourt) {
    Tessaly::Testing::ContainerTestFolders folders;
    Platform::Engine engine;
    Swishvale::Testing::GameHarness harness(engine);
    harness.LoadBare();
    harness.Set<App::AppManagerSlot::Level>(std::make_unique<Managers::LevelManager>());
    App::RepositoryContainer::Instance().Init();
    App::RepositoryContainer::Instance().Launch();
    App::ConfigRepositoryContainer::Instance().Init();
    App::ConfigRepositoryContainer::Instance().Launch();
    auto court = [](const std::string& id, int level, bool comingSoon) {
        Data::CourtConfigInfoData data;
        data.Id = id;
        data.CourtEntryRequirementsConfig.RequiredLevel = level;
        data.AllowShowComingSoon = comingSoon;
        return data;
    };
    App::ConfigRepositoryContainer::Instance()
        .Get<App::ConfigRepositorySlot::CourtConfig>()
        ->DataCollection()
        ->CourtConfigInfoDataList = {court("1", 1, false), court("2", 3, false), court("3", 6, true)};
    // Taken by reference, so the tables set next are the ones the roll reads. With a single box at
    // 100 per court, the box named tells which court was used, whatever number is drawn.
    Data::FreeBoxConfigData& config = App::ConfigRepositoryContainer::Instance()
                                          .Get<App::ConfigRepositorySlot::BoxConfig>()
                                          ->DataCollection()
                                          ->FreeBoxConfigData;
    config.DropRates = {{"1", {{"One", 100}}}, {"2", {{"Two", 100}}}, {"3", {{"Three", 100}}}};

    // Level 7 meets all three requirements (1, 3 and 6), but court "3" is coming soon, so court
    // "2" answers. Level 2 reaches only court "1", and level 0 opens no court, which gives the
    // empty id.
    const struct {
        int level;
        const char* box;
    } cases[] = {{7, "Two"}, {2, "One"}, {0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = c.level;
        EXPECT_EQ(FreeBoxCalculator::RollFreeBox(), c.box);
    }
    App::ConfigRepositoryContainer::Instance().Init();  // the edited configs stay with the test
}

}  // namespace
}  // namespace Tessaly::Swishvale::Application::Calculators::Testing
