/*
 * Puts title data in front of the app's config container and checks what the card, DezaZevor and
 * hoop-block configs hold after a launch. Each test fills the fixture's table under a config's
 * key, calls Launch, then reads the resulting collection through the container by its slot. The
 * table has to be filled before Launch, since the tests read the collections straight after it.
 * The container is one shared instance, so TearDown shuts it down between tests. Captured log
 * lines show whether a bad or missing value was reported as well as handled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "cards/application/data/DezaZevorConfigDataRepository.h"
#include "framework/data/KTitleDataTable.h"
#include "game/application/data/HoopBlockConfigDataRepository.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace Common = Tessaly::Swishvale::Common;
namespace Data = Tessaly::Swishvale::Data;
namespace KData = Tessaly::Data;
namespace Platform = Tessaly::Platform;
using Common::CardRarity;
using Platform::Json;
using Platform::LogCapture;
using Platform::LogLevel;
using Tessaly::Swishvale::App::ConfigRepositoryContainer;

namespace {

// The card, DezaZevor and hoop-block configs over the real shipped defaults, with the title
// data each test sets.
class CardAndHoopBlockConfigTitleDataTest : public ::testing::Test {
protected:
    // Returns void because ASSERT_TRUE can only be used in a function that does.
    void Launch() {
        // Hands over the address of the fixture's own table before Init and Launch run, so the
        // container starts up with the test's entries in place.
        KData::KTitleData::SetSource(&titleData);
        container.Init();
        container.Launch();
        // Also holds for the tests with faulty entries: an unknown card Id or a series length of 0
        // must not keep the container from becoming ready.
        ASSERT_TRUE(container.Ready());
    }
    // GoogleTest runs TearDown before it destroys the fixture, so the container shuts down while
    // the folders, the log capture and the table still exist.
    void TearDown() override { container.DeInit(); }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Tessaly::Testing::ContainerTestFolders folders;
    LogCapture log;
    KData::KTitleDataTable titleData;
    ConfigRepositoryContainer& container = ConfigRepositoryContainer::Instance();
};

// Four entries go in and two come out: "Banana" and the null are dropped, and the order of the
// rest is kept, so DrDiet moves from index 3 to index 1.
TEST_F(CardAndHoopBlockConfigTitleDataTest, ACardNamedByNoIdIsLeftOutAndTheOthersAreTheConfig) {
    titleData.Set("PowerUpCardConfig", Json::parse(R"({"CardConfigDataList": [
        {"Id": "Gravity", "ExtraGravityScaleYValue": 0.6},
        {"Id": "Banana", "Duration": 3},
        null,
        {"Id": "DrDiet", "RimScale": 0.8}]})"));
    Launch();
    const Data::CardConfigDataCollection& config =
        *container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::CardConfig>()->DataCollection();
    // A fatal check, because the lines below index the list and would read past its end if it were
    // shorter.
    ASSERT_EQ(config.CardConfigDataList.size(), 2u);
    EXPECT_NE(dynamic_cast<Data::GravityCardConfigData*>(config.CardConfigDataList[0].get()), nullptr);
    auto* drDiet = dynamic_cast<Data::DrDietCardConfigData*>(config.CardConfigDataList[1].get());
    ASSERT_NE(drDiet, nullptr);
    EXPECT_FLOAT_EQ(drDiet->RimScale, 0.8f);
    // The copies stay one for one with the configs in use.
    ASSERT_EQ(config.OriginalCardConfigDataList.size(), 2u);
    // A cast to a reference throws on the wrong type instead of giving null, so a mismatched copy
    // still fails the test.
    EXPECT_FLOAT_EQ(dynamic_cast<Data::DrDietCardConfigData&>(*config.OriginalCardConfigDataList[1]).RimScale,
                    0.8f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Id \"Banana\" names no power-up card"));
    // One bad row costs a warning for that row; the key as a whole must not be reported as
    // unreadable.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "title data unreadable (Key: PowerUpCardConfig)"));
}

TEST_F(CardAndHoopBlockConfigTitleDataTest, DezaZevorTakesEveryValueAndRowOfTheTitleData) {
    titleData.Set("DezaZevorConfig_v4", Json::parse(R"({
        "UnlockLevel": 8, "FreeEntryTimeThreshold": 60, "GemEntryCost": 25, "BaseContinueWithGemCost": 7,
        "TotalRoundCount": 6, "EveryGuaranteeRoundCount": 3,
        "SeriesFailPercentageConfigDataList": [{"Min": 1, "Max": 6, "DefaultPercentage": 12.5, "FailedCurrentSeriesPercentage": 2}],
        "SeriesForceFailPercentageConfigDataList": [],
        "SeriesCardPoolConfigDataList": [
            {"Min": 4, "Max": 6, "GuaranteedCardPoolConfigDataList": [{"CardRarity": "Epic", "CardCount": 1}],
             "FillerCardRarityList": ["Rare", "Common"]},
            {"Min": 1, "Max": 6, "FillerCardRarityList": ["Common"]}],
        "CardRarityPriceConfigData": {"VCType": "GM", "Common": 1.5, "Rare": 4, "Epic": 9}})"));
    Launch();
    const Data::DezaZevorConfigDataRepositoryCollection& config =
        *container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::DezaZevorConfig>()->DataCollection();
    EXPECT_EQ(config.UnlockLevel, 8);
    EXPECT_EQ(config.FreeEntryTimeThreshold, 60);
    EXPECT_EQ(config.GemEntryCost, 25);
    EXPECT_EQ(config.BaseContinueWithGemCost, 7);
    EXPECT_EQ(config.TotalRoundCount, 6);
    EXPECT_EQ(config.EveryGuaranteeRoundCount, 3);
    ASSERT_EQ(config.SeriesFailPercentageConfigDataList.size(), 1u);
    EXPECT_FLOAT_EQ(config.SeriesFailPercentageConfigDataList[0].DefaultPercentage, 12.5f);
    EXPECT_FLOAT_EQ(config.SeriesFailPercentageConfigDataList[0].FailedCurrentSeriesPercentage, 2.0f);
    // The shipped force-fail row is replaced by the empty list, not kept.
    EXPECT_TRUE(config.SeriesForceFailPercentageConfigDataList.empty());
    // Rows keep the order of the title data: the one with Min 4 stays ahead of the one with Min 1,
    // which sorting by Min would swap.
    ASSERT_EQ(config.SeriesCardPoolConfigDataList.size(), 2u);
    const auto& first = config.SeriesCardPoolConfigDataList[0];
    EXPECT_EQ(first.Min, 4);
    EXPECT_EQ(first.FillerCardRarityList, (std::vector<CardRarity>{CardRarity::Rare, CardRarity::Common}));
    ASSERT_EQ(first.GuaranteedCardPoolConfigDataList.size(), 1u);
    EXPECT_EQ(first.GuaranteedCardPoolConfigDataList[0].CardRarity, CardRarity::Epic);
    EXPECT_EQ(first.GuaranteedCardPoolConfigDataList[0].CardCount, 1);
    // The second row gives no guaranteed pool at all, and that reads as an empty list.
    EXPECT_TRUE(config.SeriesCardPoolConfigDataList[1].GuaranteedCardPoolConfigDataList.empty());
    EXPECT_EQ(config.CardRarityPriceConfigData.VCType, "GM");
    EXPECT_FLOAT_EQ(config.CardRarityPriceConfigData.Common, 1.5f);
    EXPECT_FLOAT_EQ(config.CardRarityPriceConfigData.Epic, 9.0f);
}

// Values are judged one by one: the 9 is taken although the 0 beside it is refused, and the
// refused one falls back to the shipped 4.
TEST_F(CardAndHoopBlockConfigTitleDataTest, DezaZevorKeepsItsSeriesLengthWhenTheTitleDataGivesNone) {
    titleData.Set("DezaZevorConfig_v4",
                  Json::parse(R"({"TotalRoundCount": 9, "EveryGuaranteeRoundCount": 0})"));
    Launch();
    const Data::DezaZevorConfigDataRepositoryCollection& config =
        *container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::DezaZevorConfig>()->DataCollection();
    EXPECT_EQ(config.TotalRoundCount, 9);
    EXPECT_EQ(config.EveryGuaranteeRoundCount, 4) << "the shipped series length stays";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "EveryGuaranteeRoundCount 0 is below 1"));
}

// Unlike a refused number, a missing list or record does not fall back to the shipped one. It ends
// up empty or zero with a warning, while a list given as [] ends up empty without one.
TEST_F(CardAndHoopBlockConfigTitleDataTest, DezaZevorReadsAListOrPriceRecordTheTitleDataLeavesOutAsEmpty) {
    titleData.Set("DezaZevorConfig_v4", Json::parse(R"({"TotalRoundCount": 9, "EveryGuaranteeRoundCount": 3,
        "SeriesFailPercentageConfigDataList": [], "SeriesCardPoolConfigDataList": []})"));
    Launch();
    const Data::DezaZevorConfigDataRepositoryCollection& config =
        *container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::DezaZevorConfig>()->DataCollection();
    EXPECT_TRUE(config.SeriesForceFailPercentageConfigDataList.empty()) << "the shipped rows are replaced";
    EXPECT_FLOAT_EQ(config.CardRarityPriceConfigData.Epic, 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no SeriesForceFailPercentageConfigDataList"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no CardRarityPriceConfigData"));
    EXPECT_FALSE(log.Contains("has no SeriesFailPercentageConfigDataList")) << "an empty list is a list";
    EXPECT_FALSE(log.Contains("has no SeriesCardPoolConfigDataList"));
}

// Each settings record gives only some members, at the top level for the tutorial and nested under
// a CourtId for a court.
TEST_F(CardAndHoopBlockConfigTitleDataTest, TheHoopBlockTakesTheTutorialAndCourtSettings) {
    titleData.Set("HoopBlockConfig", Json::parse(R"({
        "TutorialMatchHoopBlockConfigData": {"ScoreThresholdForActivation": 3, "BlockMovementSpeed": 0.9},
        "CourtHoopBlockConfigDataList": [
            {"CourtId": "2", "HoopBlockConfigData": {"BlockActiveDuration": 6.5, "BlockMinY": -0.3}}]})"));
    Launch();
    const Data::HoopBlockConfigDataRepositoryCollection& config =
        *container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::HoopBlockConfig>()->DataCollection();
    EXPECT_EQ(config.TutorialMatchHoopBlockConfigData.ScoreThresholdForActivation, 3);
    EXPECT_FLOAT_EQ(config.TutorialMatchHoopBlockConfigData.BlockMovementSpeed, 0.9f);
    EXPECT_FLOAT_EQ(config.TutorialMatchHoopBlockConfigData.BlockMaxY, 0.0f) << "absent members keep zero";
    ASSERT_EQ(config.CourtHoopBlockConfigDataList.size(), 1u);
    EXPECT_EQ(config.CourtHoopBlockConfigDataList[0].CourtId, "2");
    EXPECT_FLOAT_EQ(config.CourtHoopBlockConfigDataList[0].HoopBlockConfigData.BlockActiveDuration, 6.5f);
    // The minimum may be negative and keeps its sign. The float comparison allows for rounding, as
    // -0.3 has no exact binary form.
    EXPECT_FLOAT_EQ(config.CourtHoopBlockConfigDataList[0].HoopBlockConfigData.BlockMinY, -0.3f);
}

}  // namespace
