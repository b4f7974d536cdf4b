// The tutorial's saved progress and its configuration: what a first launch holds, what a saved
// file keeps, what the title data's reward table becomes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "framework/data/KTitleData.h"
#include "framework/data/KTitleDataTable.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonCodec.h"
#include "tutorial/application/data/TutorialConfigDataRepository.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Platform::Json;

// Each test gets its own fixture object. A test that needs an existing save must put it in
// `folders` before calling Load(), because the launch inside Load() is what reads the file. A test
// that stores nothing sees a first launch.
class TutorialDataTest : public ::testing::Test {
protected:
    // Goes through the process-wide container, Init() before Launch(), and hands back the
    // repository's own collection by reference. The tests therefore look at the same object that a
    // later Save() on that repository works from.
    TutorialDataRepositoryCollection& Load() {
        App::RepositoryContainer::Instance().Init();
        App::RepositoryContainer::Instance().Launch();
        TutorialDataRepository* repository =
            App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>();
        EXPECT_NE(repository, nullptr);
        EXPECT_NE(repository->DataCollection(), nullptr);
        return *repository->DataCollection();
    }
    // Parsed afresh on each call, so take it after Save() to see what that call wrote.
    Json Saved() const { return Json::parse(folders.ReadStored("Data/Common/Tutorial")); }

    Tessaly::Testing::ContainerTestFolders folders;
};

TEST_F(TutorialDataTest, AFirstLaunchHoldsTheShippedDefaultWithAnUnpaidSceneReward) {
    TutorialDataRepositoryCollection& collection = Load();
    EXPECT_EQ(collection.Version, "5.0");
    EXPECT_EQ(collection.TutorialData.ScenePartState, TutorialPartState::Wait);
    ASSERT_TRUE(collection.SceneTutorialRewardData.has_value());
    EXPECT_FALSE(collection.SceneTutorialRewardData->IsRewardGiven);
    // The map comparison covers keys and amounts together: both currencies must be present at 0,
    // and a missing or additional currency fails as well.
    EXPECT_EQ(collection.SceneTutorialRewardData->RewardPairs,
              (std::map<std::string, int>{{"GO", 0}, {"GM", 0}}));

    // Both parts are optional, and reading an empty optional is undefined, so these checks must
    // stop the test before the references below are bound.
    ASSERT_TRUE(collection.TutorialData.PlayNormalModePartData.has_value());
    ASSERT_TRUE(collection.TutorialData.BoxPartData.has_value());
    const TutorialPlayNormalModePartData& play = *collection.TutorialData.PlayNormalModePartData;
    const TutorialBoxPartData& box = *collection.TutorialData.BoxPartData;
    EXPECT_EQ(play.PartId, Common::TutorialPartId::PlayNormalMode);
    EXPECT_EQ(box.PartId, Common::TutorialPartId::Box);
    EXPECT_EQ(play.State, TutorialPartState::Wait);
    EXPECT_EQ(box.State, TutorialPartState::Wait);

    // The lobby's walk: what each step waits for, and only the court's Play tap is a save
    // point (the lobby reopens on Home, where the menus of steps 2 to 6 cannot resume).
    struct Expected {
        TutorialActionType action;
        // Compared with the step's action object name and, while its dim is active, with the dim's
        // name too. Empty means that the step must name no object.
        const char* target;
        const char* menu;
    };
    // Row order is step order: row i describes the step with Id i + 1, so a step inserted in the
    // default shifts every row after it.
    const std::vector<Expected> table = {
        {TutorialActionType::KButton, "Btn_MenuBar_Play", ""},
        {TutorialActionType::MenuShow, "", "PlayAreaMenuView"},
        {TutorialActionType::KButton, "Btn_PlayAreaMenu_1vs1", ""},
        {TutorialActionType::MenuShow, "", "NormalModeMenuView"},
        {TutorialActionType::AutoScroll, "", ""},
        {TutorialActionType::KButton, "Btn_NormalModeMenu_Court1Play", ""},
        {TutorialActionType::MatchStart, "", ""},
    };
    // The loop indexes the step list by the table's length, so a shorter list has to end the test
    // here.
    ASSERT_EQ(play.StepDataList.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TutorialPlayNormalModePartStepData& step = play.StepDataList[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(step.Id, static_cast<int>(i) + 1);
        EXPECT_EQ(step.State, TutorialStepState::Wait);
        EXPECT_EQ(step.PartActionType, table[i].action);
        EXPECT_EQ(step.MenuName, table[i].menu);
        // Index 5 is the sixth row, Id 6, the tap on Btn_NormalModeMenu_Court1Play. The comparison
        // runs for every row, so a save point on another step fails just as a missing one here
        // does.
        EXPECT_EQ(step.IsSavePoint, i == 5);
        // Tests only that the four optional records exist. It has to come before the lines below,
        // which reach into two of them.
        ASSERT_TRUE(step.ActionObjectData && step.UITextData && step.DimData && step.AutoScrollData);
        EXPECT_EQ(step.ActionObjectData->Name, table[i].target);
        // An inactive dim may carry whatever name it likes; an active one must highlight the
        // object the step waits for.
        if (step.DimData->IsActive) {
            EXPECT_EQ(step.DimData->Name, table[i].target);
        }
    }
    ASSERT_EQ(box.StepDataList.size(), 9u);
    for (std::size_t i = 0; i < box.StepDataList.size(); ++i) {
        const TutorialBoxPartStepData& step = box.StepDataList[i];
        EXPECT_EQ(step.Id, static_cast<int>(i) + 1);
        // Presence alone is checked for the box steps, not their contents. The message carries the
        // Id because this loop sets no trace.
        EXPECT_TRUE(step.BoxPartActionObjectData && step.BoxPartAnimationData && step.BoxPartDimData)
            << "Box step " << step.Id;
    }
}

TEST_F(TutorialDataTest, ASavedFileOfTheCurrentVersionIsKeptAsItIsAndGainsTheRewardRecord) {
    // Whatever it holds: a version equal to the default's is never migrated.
    folders.Store("Data/Common/Tutorial", R"({"Version":"5.0","TutorialData":{"ScenePartState":3,
        "PlayNormalModePartData":{"PartId":2,"State":2,"StepDataList":[{"Id":4,"State":3,"PartActionType":3,"Time":2.5}]}}})");
    TutorialDataRepositoryCollection& collection = Load();
    // States are stored as numbers: the 3 in the file reads back as Complete.
    EXPECT_EQ(collection.TutorialData.ScenePartState, TutorialPartState::Complete);
    EXPECT_FALSE(collection.TutorialData.BoxPartData.has_value()) << "an absent part stays absent";
    ASSERT_TRUE(collection.TutorialData.PlayNormalModePartData.has_value());
    // The file's single step stands alone. A load that merged in the default's steps would give
    // seven here.
    ASSERT_EQ(collection.TutorialData.PlayNormalModePartData->StepDataList.size(), 1u);
    const TutorialPlayNormalModePartStepData& step =
        collection.TutorialData.PlayNormalModePartData->StepDataList[0];
    // The step sits at index 0 but keeps Id 4, so an Id comes from the file and not from the
    // position in the list.
    EXPECT_EQ(step.Id, 4);
    EXPECT_FLOAT_EQ(step.Time, 2.5f);
    // Records missing from a saved step stay empty after loading, so code that reads a step has to
    // test them before use.
    EXPECT_FALSE(step.DimData.has_value());
    EXPECT_FALSE(step.UITextData.has_value());
    ASSERT_TRUE(collection.SceneTutorialRewardData.has_value());
    EXPECT_EQ(collection.SceneTutorialRewardData->RewardPairs,
              (std::map<std::string, int>{{"GO", 0}, {"GM", 0}}));

    // Absent records are left out of the file, not written as null.
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>()->Save();
    const Json saved = Saved();
    // A key holding null still counts as contained, so this check rejects a written null as well
    // as a full record.
    EXPECT_FALSE(saved["TutorialData"].contains("BoxPartData"));
    const Json& savedStep = saved["TutorialData"]["PlayNormalModePartData"]["StepDataList"][0];
    EXPECT_FALSE(savedStep.contains("DimData"));
    EXPECT_FALSE(savedStep.contains("UITextData"));
    // The stored file had no reward record; the one added during the load is written out with the
    // rest.
    EXPECT_EQ(saved["SceneTutorialRewardData"]["RewardPairs"]["GO"], 0);
}

TEST_F(TutorialDataTest, ACollectedRewardSurvivesTheNextLaunch) {
    // The amounts are neither zero nor equal, so a reset to the default 0 and 0 would show, and so
    // would a swap of the two currencies.
    folders.Store("Data/Common/Tutorial",
                  R"({"Version":"5.0","TutorialData":{"ScenePartState":3},
                      "SceneTutorialRewardData":{"IsRewardGiven":false,"RewardPairs":{"GO":3,"GM":5}}})");
    TutorialDataRepositoryCollection& collection = Load();
    ASSERT_TRUE(collection.SceneTutorialRewardData.has_value());
    EXPECT_EQ(collection.SceneTutorialRewardData->RewardPairs,
              (std::map<std::string, int>{{"GO", 3}, {"GM", 5}}));
}

// The configuration comes from the title data at every load.
class TutorialConfigTest : public ::testing::Test {
protected:
    // The source is set before the test body runs, so a test can still fill `title` as long as it
    // does so before Load().
    void SetUp() override { Tessaly::Data::KTitleData::SetSource(&title); }
    // The source is a pointer to this fixture's member, while the setting itself is static.
    // Without the reset it would point at a destroyed table once the test ends.
    void TearDown() override { Tessaly::Data::KTitleData::SetSource(nullptr); }

    // Call it after title.Set(), since the launch is what turns the title data into the collection
    // returned here.
    const TutorialConfigDataCollection& Load() {
        App::ConfigRepositoryContainer::Instance().Init();
        App::ConfigRepositoryContainer::Instance().Launch();
        const TutorialConfigDataRepository* config =
            App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::TutorialConfig>();
        EXPECT_NE(config, nullptr);
        EXPECT_NE(config->DataCollection(), nullptr);
        return *config->DataCollection();
    }

    Tessaly::Testing::ContainerTestFolders folders;
    Tessaly::Data::KTitleDataTable title;
};

TEST_F(TutorialConfigTest, BallValueKeysReadByNameOrNumberAndOthersAreSkippedWithAWarning) {
    title.Set("TutorialConfig", Json::parse(R"({
        "CurrencyRewardDataList":[{"VCType":"GO","Amount":100},{"VCType":"GM","Amount":10}],
        "SceneTutorialScoreRewardData":{"CleanShotRewardData":{"VCType":"GM","Amount":2},
            "BallPointRewardData":{"OnePt":{"VCType":"GO","Amount":5},"3":{"VCType":"GO","Amount":20},
                                   "Four":{"VCType":"GO","Amount":40},"7":{"VCType":"GO","Amount":70}}}})"));
    // Capturing has to start before Load(), because the warnings counted below are logged while
    // the configuration is read.
    Platform::LogCapture log;
    const TutorialConfigDataCollection& config = Load();

    const auto& points = config.SceneTutorialScoreRewardData.BallPointRewardData;
    // Four keys go in and two remain: "OnePt" matches by name and "3" by number, giving ThreePts,
    // while "Four" and "7" match no ball value.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points.at(Common::BallPoint::OnePt).Amount, 5);
    EXPECT_EQ(points.at(Common::BallPoint::ThreePts).Amount, 20);
    EXPECT_EQ(config.SceneTutorialScoreRewardData.CleanShotRewardData.Amount, 2);
    // Each skipped key is reported exactly once and by its own text, which lets a wrong entry in
    // the table be found from the log.
    EXPECT_EQ(log.Count("BallPointRewardData key \"Four\""), 1);
    EXPECT_EQ(log.Count("BallPointRewardData key \"7\""), 1);

    // The same configuration read through the repository's accessor; the entries must keep the
    // order of the title data's array.
    const std::vector<TutorialCurrencyRewardData>& rewards =
        App::ConfigRepositoryContainer::Instance()
            .Get<App::ConfigRepositorySlot::TutorialConfig>()
            ->GetCurrencyRewardDataList();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].VCType, "GO");
    EXPECT_EQ(rewards[0].Amount, 100);
    EXPECT_EQ(rewards[1].VCType, "GM");
}

TEST_F(TutorialConfigTest, AnEmptyRewardListInTheTitleDataLeavesTheListEmpty) {
    // Both keys are present but empty, which is a different case from leaving them out: an empty
    // array is a value in its own right and must take effect.
    title.Set("TutorialConfig",
              Json::parse(R"({"CurrencyRewardDataList":[],"SceneTutorialScoreRewardData":{}})"));
    const TutorialConfigDataCollection& config = Load();
    EXPECT_TRUE(config.CurrencyRewardDataList.empty()) << "the shipped entries are replaced, not kept";
    // The empty object has no ball values at all, and the result is a map without entries, not one
    // filled with zero amounts.
    EXPECT_TRUE(config.SceneTutorialScoreRewardData.BallPointRewardData.empty());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data
