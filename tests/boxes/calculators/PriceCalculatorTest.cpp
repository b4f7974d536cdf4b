#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "boxes/application/calculators/PriceCalculator.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Application::Calculators {
namespace {

using Data::BoxPriceConfigData;
using Data::TimedBoxConfigData;

BoxPriceConfigData Table(int interval, std::vector<Data::BoxPriceDurationValueConfigData> points) {
    BoxPriceConfigData config;
    config.PriceUpdateInterval = interval;
    config.InstantUnlockSlotFullPricePercentage = 50;
    config.InstantUnlockActiveProcessPricePercentage = 50;
    config.BoxPriceDurationValueConfigList = std::move(points);
    return config;
}

// The table the game ships and the backend's title data holds.
BoxPriceConfigData Shipped() {
    BoxPriceConfigData config = Table(60, {{600, 5}, {3600, 18}, {10800, 42}, {28800, 96}});
    config.InstantUnlockSlotFullPricePercentage = 100;
    config.InstantUnlockActiveProcessPricePercentage = 80;
    return config;
}

TimedBoxConfigData Box(const std::string& id, int basePrice) {
    TimedBoxConfigData box;
    box.Id = id;
    box.InstantUnlockBasePrice = basePrice;
    return box;
}

struct UnlockCase {
    int duration;
    int price;
};

void ExpectUnlockPrices(const BoxPriceConfigData& config, const std::vector<UnlockCase>& cases) {
    Platform::LogCapture log;
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.duration);
        EXPECT_EQ(PriceCalculator::CalculateUnlockingBoxGemPrice(c.duration, config), c.price);
    }
}

TEST(PriceCalculatorTest, ShippedTableIsPricedInDecimalArithmetic) {
    // 5 / 600 is 0.0083333333333333333333333333: 180 s costs 1.4999... and 420 s 3.4999...,
    // where exact arithmetic gives the ties 1.5 and 3.5 and so 2 and 4.
    ExpectUnlockPrices(Shipped(), {{180, 1},
                                   {420, 3},
                                   {121, 1},
                                   {1, 0},
                                   {0, 0},
                                   {600, 5},
                                   {3600, 18},
                                   {3000, 15},
                                   {10800, 42},
                                   {28800, 96},
                                   {28741, 96},
                                   // Beyond the table: its last point's value.
                                   {28801, 96},
                                   {86400, 96},
                                   {2147483647, 96}});
}

TEST(PriceCalculatorTest, UnlockPriceFollowsTheLineRaisedToTheInterval) {
    // Points (600, 10) and (3600, 40), interval 60.
    ExpectUnlockPrices(Table(60, {{600, 10}, {3600, 40}}),
                       {
                           {1, 1},      // raised to 60: 10 / 600 * 60
                           {60, 1},     // already a multiple
                           {601, 11},   // 660: 10.6
                           {600, 10},   // on a point: its value
                           {3600, 40},  // on the last point
                           {0, 0},
                           {-30, 1},    // a countdown just past zero
                           {-59, 1},    // still within one interval
                           {-60, 0},    // nothing left: never a negative price
                           {-3600, 0},  // likewise
                       });
    // Ties go to the even gem: 0.25 * 10 = 2.5 and 0.25 * 14 = 3.5.
    ExpectUnlockPrices(Table(1, {{100, 25}}), {{10, 2}, {14, 4}, {6, 2}, {2, 0}});
    // An interval of 0 or less raises nothing: 601 s costs 10 + 0.01.
    ExpectUnlockPrices(Table(0, {{600, 10}, {3600, 40}}), {{601, 10}, {1, 0}, {31, 1}});
    ExpectUnlockPrices(Table(-60, {{600, 10}, {3600, 40}}), {{601, 10}, {1, 0}});
    // A point at 0 s priced at 0 s has no line below it: the point's own value.
    ExpectUnlockPrices(Table(60, {{0, 7}, {600, 10}}), {{0, 7}, {300, 8}});
    // No table: nothing to price.
    ExpectUnlockPrices(Table(60, {}), {{600, 0}});
}

TEST(PriceCalculatorTest, PointsAreTakenInConfiguredOrder) {
    // The upper point is the first at or above d, the lower the last below it, and beyond the
    // table is past the last point listed: nothing is sorted. 900 s lies on the line from
    // (600, 10) to (3600, 40), not on the one to (1200, 70).
    ExpectUnlockPrices(Table(60, {{600, 10}, {3600, 40}, {1200, 70}}), {{900, 13}, {2000, 60}, {4000, 70}});
}

TEST(PriceCalculatorTest, UnlockPriceIsLoggedWithTheRaisedDuration) {
    Platform::LogCapture log;
    PriceCalculator::CalculateUnlockingBoxGemPrice(601, Table(60, {{600, 10}, {3600, 40}}));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info,
                             "PriceCalculator.CalculateUnlockingBoxGemPrice: Duration: 660 - Price: 11"));
}

TEST(PriceCalculatorTest, InstantPricesArePercentagesOfTheBasePriceTiesToEven) {
    const std::vector<TimedBoxConfigData> boxes = {Box("B30", 30), Box("B25", 25), Box("B35", 35),
                                                   Box("tutorial_box", 0), Box("B25", 99)};
    struct Case {
        std::string id;
        int price;
    };
    const std::vector<Case> cases = {
        {"B30", 15}, {"B25", 12}, {"B35", 18}, {"tutorial_box", 0}, {"Unknown", 0}};
    const BoxPriceConfigData config = Table(60, {});
    Platform::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(PriceCalculator::CalculateInstantUnlockSlotFullBoxGemPrice(c.id, boxes, config), c.price);
        EXPECT_EQ(PriceCalculator::CalculateInstantUnlockActiveProcessBoxGemPrice(c.id, boxes, config),
                  c.price);
    }
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Info,
                     "PriceCalculator.CalculateInstantUnlockSlotFullBoxGemPrice: ItemId: B25 - Price: 12"));
    EXPECT_TRUE(log.Contains(
        Platform::LogLevel::Info,
        "PriceCalculator.CalculateInstantUnlockActiveProcessBoxGemPrice: ItemId: B35 - Price: 18"));

    // Each price reads its own percentage.
    const std::vector<TimedBoxConfigData> shipped = {Box("CommonBox", 6), Box("RareBox", 18),
                                                     Box("LegendaryBox", 96)};
    EXPECT_EQ(PriceCalculator::CalculateInstantUnlockSlotFullBoxGemPrice("RareBox", shipped, Shipped()), 18);
    EXPECT_EQ(
        PriceCalculator::CalculateInstantUnlockActiveProcessBoxGemPrice("CommonBox", shipped, Shipped()), 5);
    EXPECT_EQ(PriceCalculator::CalculateInstantUnlockActiveProcessBoxGemPrice("RareBox", shipped, Shipped()),
              14);
    EXPECT_EQ(
        PriceCalculator::CalculateInstantUnlockActiveProcessBoxGemPrice("LegendaryBox", shipped, Shipped()),
        77);
}

TEST(PriceCalculatorTest, WithoutAPriceConfigurationTheCallersGetReadFromTheBoxConfig) {
    Platform::LogCapture log;
    Testing::ContainerTestFolders folders;
    App::ConfigRepositoryContainer& container = App::ConfigRepositoryContainer::Instance();
    // A new set not loaded yet: skipped, nothing priced.
    container.Init();
    EXPECT_EQ(PriceCalculator::CalculateUnlockingBoxGemPrice(180), 0);
    EXPECT_EQ(PriceCalculator::CalculateInstantUnlockSlotFullBoxGemPrice("RareBox", {Box("RareBox", 18)}), 0);
    EXPECT_EQ(Core::MissingLine::Count(log, "PriceCalculator", "BoxConfigDataRepository"), 2);

    // The shipped defaults, loaded as the launch loads them.
    container.Launch();
    ASSERT_NE(container.Get<App::ConfigRepositorySlot::BoxConfig>(), nullptr);
    ASSERT_NE(container.Get<App::ConfigRepositorySlot::BoxConfig>()->DataCollection(), nullptr);
    const auto& timedBoxes = container.Get<App::ConfigRepositorySlot::BoxConfig>()->DataCollection()->TimedBoxConfigDataList;
    EXPECT_EQ(PriceCalculator::CalculateUnlockingBoxGemPrice(180), 1);
    EXPECT_EQ(PriceCalculator::CalculateUnlockingBoxGemPrice(420), 3);
    EXPECT_EQ(PriceCalculator::CalculateInstantUnlockSlotFullBoxGemPrice("RareBox", timedBoxes), 18);
    EXPECT_EQ(PriceCalculator::CalculateInstantUnlockActiveProcessBoxGemPrice("RareBox", timedBoxes), 14);
    EXPECT_EQ(Core::MissingLine::Count(log, "PriceCalculator", "BoxConfigDataRepository"), 2);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Application::Calculators
