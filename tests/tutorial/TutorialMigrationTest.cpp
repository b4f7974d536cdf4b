// Saved tutorial progress of earlier data versions, loaded through the real repository: which
// migration runs for which saved version, and how far an updating player has come in the
// current step lists.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "framework/data/KRepositoryInfo.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "tutorial/application/TutorialManager.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Application::Managers::TutorialManager;
using Rewards = std::map<std::string, int>;

// Counted in the captured log to tell whether a launch migrated: the first-version test expects
// one line after loading a "1.0" file and none after the relaunch.
constexpr const char* MIGRATION_LINE = "OnUpdateDataCollection: saved version";

// A part's step states as digits in list order: "3332000" is steps 1 to 3 Complete, 4
// InProgress, the rest Wait.
template <typename TPart>
std::string States(const TPart& part) {
    // One character per step, so a whole list compares as one string and a failed check prints
    // both lists side by side. This works while the enum's values stay below 10.
    std::string states;
    for (const auto& step : part.StepDataList)
        states += static_cast<char>('0' + static_cast<int>(step.State));
    return states;
}

// A saved step list, ids 1, 2, ... with the digits' states.
std::string Steps(const std::string& states) {
    // The digit goes in unquoted, so it is read as a JSON number. "32" becomes a list of step 1
    // with State 3 and step 2 with State 2; no digits give an empty list.
    std::string json = "[";
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (i > 0) json += ",";
        json += R"({"Id":)" + std::to_string(i + 1) + R"(,"State":)" + states[i] + "}";
    }
    return json + "]";
}

// A saved lobby part; none for a negative state.
std::string Part(const char* name, int state, const std::string& steps) {
    // An absent part adds no text at all, which leaves the surrounding JSON valid.
    if (state < 0) return "";
    // The text starts with a comma, so a caller has to put it after another field of the same
    // object; the callers here write ScenePartState first.
    return std::string(R"(,")") + name + R"(":{"State":)" + std::to_string(state) + R"(,"StepDataList":)" +
           Steps(steps) + "}";
}

// Each test writes a saved file, launches the repository container over it and reads the resulting
// collection. The container and the settings store are shared instances, so a test that loops over
// cases opens fresh folders per case, and resets the store where it checks the "Tutorial_Begin"
// mark.
class TutorialMigrationTest : public ::testing::Test {
protected:
    // The file has to be on disk before the launch that reads it. What comes back is a reference
    // to the repository's own collection, not a copy.
    TutorialDataRepositoryCollection& Load(const std::string& saved) {
        // Into whichever data folder the test holds now.
        EXPECT_TRUE(
            Platform::AtomicFile::WriteText(Platform::DataFolder::Join("Data/Common/Tutorial.json"), saved));
        return Launch();
    }
    // Called alone, this is the player's next start: it reads whatever the data folder holds by
    // then. The null checks are EXPECT_ because the ASSERT_ macros return without a value and do
    // not compile in a function that returns a reference.
    TutorialDataRepositoryCollection& Launch() {
        App::RepositoryContainer::Instance().Init();
        App::RepositoryContainer::Instance().Launch();
        EXPECT_NE(Repository(), nullptr);
        EXPECT_NE(Repository()->DataCollection(), nullptr);
        return *Repository()->DataCollection();
    }
    static TutorialDataRepository* Repository() { return App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>(); }
    // The fallback 0 stands for a key that was never written, so 0 means no first-version
    // migration left its mark and 1 means one did.
    static int TutorialBegin() {
        return Platform::SettingsStore::Shared().GetInt(TutorialManager::TUTORIAL_BEGIN_PREFS_KEY, 0);
    }
    // As in Launch(), a function with a return value can only use EXPECT_. Callers therefore ask
    // for a part only where the case expects one.
    static const TutorialBoxPartData& Box(const TutorialDataRepositoryCollection& c) {
        EXPECT_TRUE(c.TutorialData.BoxPartData.has_value());
        return *c.TutorialData.BoxPartData;
    }
    static const TutorialPlayNormalModePartData& Play(const TutorialDataRepositoryCollection& c) {
        EXPECT_TRUE(c.TutorialData.PlayNormalModePartData.has_value());
        return *c.TutorialData.PlayNormalModePartData;
    }

    // Members are built in this order and destroyed in reverse, so the test's folders exist before
    // the log capture starts and are still there when it ends.
    Tessaly::Testing::ContainerTestFolders folders;
    Platform::LogCapture log;
};

// The table tells the migrations apart by their marks: tutorialBegin 1 with a Ready box for the
// first, a Complete play part for the second, 7 coins for the third. A file without a version
// shows all three marks at once, which is how the test knows that the three ran in one load.
TEST_F(TutorialMigrationTest, EachOldVersionRunsItsOwnMigrationNoVersionRunsAllThreeOthersStay) {
    // Every migration leaves its own mark on the same saved content: the first writes
    // "Tutorial_Begin" and readies the Box part (the old flag is set), the second completes
    // PlayNormalMode (no saved Box part), the third alone carries the collected rewards over.
    struct Case {
        // Without a value, the saved file has no Version field at all.
        std::optional<std::string> version;
        std::optional<std::string> kept;  // none: the file is kept unchanged
        int tutorialBegin;
        TutorialPartState box;
        TutorialPartState play;
        // The "GO" amount after the load: 7 is the saved amount, 0 the default's.
        int coins;
    };
    using S = TutorialPartState;
    // Coins alone do not prove the third migration: "2.0" and "6.0" also end with 7, because their
    // file stays as it was saved. The missing parts and the unchanged version tell those rows from
    // "4.0".
    const std::vector<Case> cases = {
        {"1.0", "5.0", 1, S::Ready, S::Wait, 0},
        {"3.0", "5.0", 0, S::Wait, S::Complete, 0},
        {"4.0", "5.0", 0, S::Wait, S::Wait, 7},
        {"", "5.0", 1, S::Ready, S::Complete, 7},
        {std::nullopt, "5.0", 1, S::Ready, S::Complete, 7},
        {"2.0", std::nullopt, 0, S::Wait, S::Wait, 7},
        {"6.0", std::nullopt, 0, S::Wait, S::Wait, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("saved version " + c.version.value_or("(absent)"));
        Tessaly::Testing::ContainerTestFolders fresh;
        // "Tutorial_Begin" lives in the settings store, not in the tutorial file. Without this
        // reset the 1 written in the "1.0" case could still be read in the "3.0" case, which
        // expects 0.
        Platform::SettingsStore::ResetShared();
        const std::string version = c.version ? R"("Version":")" + *c.version + R"(",)" : "";
        // The content holds the old IsCompleted flag as well as the newer scene state and rewards,
        // so each migration finds its own input in the same file. Both sources mean a finished
        // scene, hence Complete in every row below.
        TutorialDataRepositoryCollection& kept = Load("{" + version + R"("TutorialData":{"ScenePartState":3,
            "IsCompleted":true},"SceneTutorialRewardData":{"IsRewardGiven":false,"RewardPairs":{"GO":7,"GM":4}}})");

        EXPECT_EQ(kept.TutorialData.ScenePartState, TutorialPartState::Complete);
        EXPECT_EQ(TutorialBegin(), c.tutorialBegin);
        ASSERT_TRUE(kept.SceneTutorialRewardData.has_value());
        EXPECT_EQ(kept.SceneTutorialRewardData->RewardPairs.at("GO"), c.coins);
        // An unmigrated file gets no default merged in, so the two lobby parts it never had stay
        // empty. The early continue keeps Box() and Play() from reading them.
        if (!c.kept) {
            EXPECT_EQ(kept.Version, c.version);
            EXPECT_FALSE(kept.TutorialData.BoxPartData.has_value());
            EXPECT_FALSE(kept.TutorialData.PlayNormalModePartData.has_value());
            continue;
        }
        EXPECT_EQ(kept.Version, c.kept) << "the result takes the default's version";
        EXPECT_EQ(Box(kept).State, c.box);
        EXPECT_EQ(Play(kept).State, c.play);
        // The saved content has no steps, so both lists are the default's: 7 play steps and 9 box
        // steps.
        EXPECT_EQ(Play(kept).StepDataList.size(), 7u);
        EXPECT_EQ(Box(kept).StepDataList.size(), 9u);
    }
}

// The old flag is the sole input here. True finishes the scene part and opens the Box part at its
// first step; false leaves every part and step waiting.
TEST_F(TutorialMigrationTest, FirstVersionTakesTheOldFlagForTheScenePartAndIsNeverMigratedAgain) {
    struct Case {
        const char* flag;
        TutorialPartState scene;
        TutorialPartState box;
        const char* boxSteps;
    };
    const std::vector<Case> cases = {
        {"true", TutorialPartState::Complete, TutorialPartState::Ready, "100000000"},
        {"false", TutorialPartState::Wait, TutorialPartState::Wait, "000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("IsCompleted ") + c.flag);
        Tessaly::Testing::ContainerTestFolders fresh;
        Platform::SettingsStore::ResetShared();
        const std::string saved =
            std::string(R"({"Version":"1.0","TutorialData":{"IsCompleted":)") + c.flag + "}}";
        {
            TutorialDataRepositoryCollection& kept = Load(saved);
            EXPECT_EQ(kept.TutorialData.ScenePartState, c.scene);
            EXPECT_EQ(Box(kept).PartId, Common::TutorialPartId::Box);
            EXPECT_EQ(Box(kept).State, c.box);
            EXPECT_EQ(States(Box(kept)), c.boxSteps);
            // The play part waits even when the flag is true: the old flag speaks for the scene
            // alone. It takes a saved, finished Box part to complete PlayNormalMode on this path,
            // as the merge test below shows.
            EXPECT_EQ(Play(kept).State, TutorialPartState::Wait);
            EXPECT_EQ(States(Play(kept)), "0000000");
            // The default's step records, whole.
            ASSERT_TRUE(Box(kept).StepDataList[1].BoxPartActionObjectData.has_value());
            EXPECT_EQ(Box(kept).StepDataList[1].BoxPartActionObjectData->Name,
                      "Btn_BoxSlot_TutorialBoxUnlock");
            EXPECT_EQ(TutorialBegin(), 1) << "an updating player has seen the tutorial begin";
            ASSERT_TRUE(kept.SceneTutorialRewardData.has_value());
            EXPECT_FALSE(kept.SceneTutorialRewardData->IsRewardGiven);
            // The saved file has no reward record, so the default's is used, with both currencies
            // present at 0.
            EXPECT_EQ(kept.SceneTutorialRewardData->RewardPairs, (Rewards{{"GO", 0}, {"GM", 0}}));
            EXPECT_EQ(log.Count(MIGRATION_LINE), 1);
        }

        // Saved under the default's version, the next launch keeps it as it is.
        Repository()->Save();
        // Clearing here lets the next count see the relaunch alone. It also readies the log for
        // the next case, whose first load again expects exactly one line.
        log.Clear();
        TutorialDataRepositoryCollection& again = Launch();
        EXPECT_EQ(log.Count(MIGRATION_LINE), 0);
        EXPECT_EQ(again.Version, "5.0");
        EXPECT_EQ(again.TutorialData.ScenePartState, c.scene);
        EXPECT_EQ(States(Box(again)), c.boxSteps);
    }
}

// The saved steps come out of order (42, 2, 1) and incomplete. The result follows the default's
// list: saved steps are matched by id, the unknown 42 is dropped, and steps 3 to 9 are the
// default's.
TEST_F(TutorialMigrationTest, FirstVersionMergesASavedBoxPartFieldByFieldOverTheDefault) {
    // Step 2 holds a few values of its own; step 42 is no step of the default's.
    TutorialDataRepositoryCollection& kept = Load(R"({"Version":"1.0","TutorialData":{"IsCompleted":true,
        "BoxPartData":{"State":3,"StepDataList":[
            {"Id":42,"State":3},{"Id":2,"State":2,"IsSavePoint":false,
             "BoxPartDimData":{"IsActive":false,"AllowDelay":false,"Name":"","Width":500,"Height":0}},
            {"Id":1,"State":3}]}}})");
    const TutorialBoxPartData& box = Box(kept);
    EXPECT_EQ(box.PartId, Common::TutorialPartId::Box) << "an unset saved id takes the default's";
    EXPECT_EQ(box.State, TutorialPartState::Complete);
    ASSERT_EQ(box.StepDataList.size(), 9u);
    for (std::size_t i = 0; i < box.StepDataList.size(); ++i) EXPECT_EQ(box.StepDataList[i].Id, int(i) + 1);
    // Step 1 brings its saved 3 and step 2 its saved 2, although they were saved in the other
    // order; the remaining seven keep the default's Wait.
    EXPECT_EQ(States(box), "320000000");

    const TutorialBoxPartStepData& step = box.StepDataList[1];
    EXPECT_TRUE(step.IsSavePoint) << "either copy's save point counts";
    EXPECT_EQ(step.BoxPartActionType, TutorialActionType::KButton);
    // The saved step has a dim record but no action object or animation record, so the last two
    // can only come from the default. The ASSERT_ stops the test before an empty optional is read.
    ASSERT_TRUE(step.BoxPartDimData && step.BoxPartActionObjectData && step.BoxPartAnimationData);
    EXPECT_FALSE(step.BoxPartDimData->IsActive) << "flags are the saved ones";
    EXPECT_FALSE(step.BoxPartDimData->AllowDelay);
    EXPECT_EQ(step.BoxPartDimData->Name, "Btn_BoxSlot_TutorialBoxUnlock");
    // A saved number other than 0 wins, while 0 counts as unset: Width 500 is kept, and the saved
    // Height 0 gives way to the default's 330.
    EXPECT_FLOAT_EQ(step.BoxPartDimData->Width, 500.0f);
    EXPECT_FLOAT_EQ(step.BoxPartDimData->Height, 330.0f);
    EXPECT_EQ(step.BoxPartActionObjectData->Name, "Btn_BoxSlot_TutorialBoxUnlock");
    EXPECT_TRUE(step.BoxPartAnimationData->AllowArrowAnim) << "a sub-record not saved is the default's";

    // A finished box on a "1.0" file without a PlayNormalMode part: the first match was played.
    EXPECT_EQ(Play(kept).State, TutorialPartState::Complete);
    // No play step was saved, yet all seven are Complete: a finished part takes its whole list
    // along.
    EXPECT_EQ(States(Play(kept)), "3333333");
}

// One saved step of seven: step 2 brings its state, and the other six stay at Wait. The saved
// action type 0 counts as unset, so the default's MenuShow stands.
TEST_F(TutorialMigrationTest, FirstVersionMergesASavedPlayNormalModeStep) {
    TutorialDataRepositoryCollection& kept = Load(R"({"Version":"1.0","TutorialData":{"IsCompleted":false,
        "PlayNormalModePartData":{"State":2,"StepDataList":[{"Id":2,"State":2,"PartActionType":0,"Time":0,
            "MenuName":"","UITextData":{"Allow":false,"Text":"Old text"},"ActionObjectData":{"Type":1,"Name":""}}]}}})");
    const TutorialPlayNormalModePartData& play = Play(kept);
    EXPECT_EQ(play.PartId, Common::TutorialPartId::PlayNormalMode);
    // This merge keeps a running part InProgress. The fourth-version migration treats the same
    // state differently and sets it back to Ready.
    EXPECT_EQ(play.State, TutorialPartState::InProgress);
    EXPECT_EQ(States(play), "0200000");
    const TutorialPlayNormalModePartStepData& step = play.StepDataList[1];
    EXPECT_EQ(step.PartActionType, TutorialActionType::MenuShow);
    EXPECT_EQ(step.MenuName, "PlayAreaMenuView");
    ASSERT_TRUE(step.UITextData && step.ActionObjectData && step.DimData);
    EXPECT_FALSE(step.UITextData->Allow);
    EXPECT_EQ(step.UITextData->Text, "Old text");
    EXPECT_EQ(step.ActionObjectData->Type, TutorialActionObjectType::SceneObject);
    EXPECT_EQ(Box(kept).State, TutorialPartState::Wait) << "a saved box part is needed to finish it";
}

TEST_F(TutorialMigrationTest, ThirdVersionCountsTheFirstMatchPlayedAndAddsTheSecondBoxStep) {
    struct Case {
        const char* name;
        int savedBox;  // -1: no saved Box part
        // Eight digits, one fewer than the current list of nine: the saved list lacks today's
        // second step.
        const char* savedBoxSteps;
        TutorialPartState box;
        const char* boxSteps;
    };
    // The new step goes in after step 1 and is Complete if step 1 is. "32000000" becomes 3, 3, 2
    // and six waiting steps; "20000000" becomes 2, 0 and seven waiting ones. A finished part ends
    // with all nine Complete.
    const std::vector<Case> cases = {
        {"no box part", -1, "", TutorialPartState::Wait, "000000000"},
        {"box complete", 3, "30000000", TutorialPartState::Complete, "333333333"},
        {"first step complete", 2, "32000000", TutorialPartState::InProgress, "332000000"},
        {"first step running", 2, "20000000", TutorialPartState::InProgress, "200000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tessaly::Testing::ContainerTestFolders fresh;
        TutorialDataRepositoryCollection& kept =
            Load(R"({"Version":"3.0","TutorialData":{"ScenePartState":1)" +
                 Part("BoxPartData", c.savedBox, c.savedBoxSteps) +
                 R"(},"SceneTutorialRewardData":{"IsRewardGiven":true,"RewardPairs":{"GO":7,"GM":4}}})");
        EXPECT_EQ(kept.TutorialData.ScenePartState, TutorialPartState::Ready) << "the saved scene state";
        EXPECT_EQ(Play(kept).State, TutorialPartState::Complete);
        EXPECT_EQ(States(Play(kept)), "3333333");
        EXPECT_EQ(Box(kept).State, c.box);
        EXPECT_EQ(States(Box(kept)), c.boxSteps);
        ASSERT_GE(Box(kept).StepDataList.size(), 2u);
        // These two rows hold a part under way, where the saved steps are kept and the new one is
        // put between them.
        if (c.savedBox == 2) {
            ASSERT_TRUE(Box(kept).StepDataList[1].BoxPartActionObjectData.has_value());
            EXPECT_EQ(Box(kept).StepDataList[1].BoxPartActionObjectData->Name,
                      "Btn_BoxSlot_TutorialBoxUnlock")
                << "the default's second step, inserted second";
        }
        ASSERT_TRUE(kept.SceneTutorialRewardData.has_value());
        // The saved 7 and 4 do not survive from "3.0", unlike from "4.0" with a finished scene:
        // the default's zeros are taken.
        EXPECT_EQ(kept.SceneTutorialRewardData->RewardPairs, (Rewards{{"GO", 0}, {"GM", 0}}));
    }
}

// A part under way resumes from its furthest step that is running or done. A running step is set
// back to Ready; after a done one, the next step becomes Ready. Every step before the resume point
// becomes Complete, so gaps close, and no part or step is left InProgress.
TEST_F(TutorialMigrationTest, FourthVersionResumesAtTheLastStepReached) {
    struct Case {
        const char* name;
        int savedPlay;  // -1: no saved part
        const char* savedPlaySteps;
        int savedBox;
        const char* savedBoxSteps;
        TutorialPartState play;
        const char* playSteps;
        TutorialPartState box;
        const char* boxSteps;
    };
    using S = TutorialPartState;
    // Two rows traced: in "300300000" the furthest step is 4 and done, so 1 to 4 become Complete
    // and 5 Ready. In "3020000" it is step 3 and running, so 1 and 2 become Complete and 3 Ready.
    // Play steps that turn out all done finish their part and open the box at step 1, whereas a
    // play part already saved as Complete without a box leaves the box waiting.
    const std::vector<Case> cases = {
        {"box step 5 running", 3, "3333333", 2, "333320000", S::Complete, "3333333", S::Ready, "333310000"},
        {"play step 4 running", 2, "3332000", -1, "", S::Ready, "3331000", S::Wait, "000000000"},
        {"play steps all done, part open", 2, "3333333", -1, "", S::Complete, "3333333", S::Ready,
         "100000000"},
        {"saved box ignored while play runs", 2, "3332000", 2, "330000000", S::Ready, "3331000", S::Wait,
         "000000000"},
        {"no play part", -1, "", 2, "333000000", S::Wait, "0000000", S::Wait, "000000000"},
        {"box complete", 3, "0000000", 3, "000000000", S::Complete, "3333333", S::Complete, "333333333"},
        {"no box part", 3, "3333333", -1, "", S::Complete, "3333333", S::Wait, "000000000"},
        {"box steps all done, part open", 3, "3333333", 2, "333333333", S::Complete, "3333333", S::Complete,
         "333333333"},
        {"box done step, gap before", 3, "3333333", 2, "300300000", S::Complete, "3333333", S::Ready,
         "333310000"},
        {"play gap before a running step", 2, "3020000", -1, "", S::Ready, "3310000", S::Wait, "000000000"},
        {"play nothing reached", 2, "", -1, "", S::Ready, "1000000", S::Wait, "000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tessaly::Testing::ContainerTestFolders fresh;
        TutorialDataRepositoryCollection& kept =
            Load(R"({"Version":"4.0","TutorialData":{"ScenePartState":3)" +
                 Part("PlayNormalModePartData", c.savedPlay, c.savedPlaySteps) +
                 Part("BoxPartData", c.savedBox, c.savedBoxSteps) + "}}");
        EXPECT_EQ(kept.Version, "5.0");
        EXPECT_EQ(Play(kept).State, c.play);
        EXPECT_EQ(States(Play(kept)), c.playSteps);
        EXPECT_EQ(Box(kept).State, c.box);
        EXPECT_EQ(States(Box(kept)), c.boxSteps);
        // Part() writes no PartId, so both ids have to come from the default, for saved and absent
        // parts alike.
        EXPECT_EQ(Box(kept).PartId, Common::TutorialPartId::Box);
        EXPECT_EQ(Play(kept).PartId, Common::TutorialPartId::PlayNormalMode);
    }
}

// The saved reward record survives only with scene state 3. For states 0 and 1 the amounts fall
// back to 0 and IsRewardGiven to false, even where true was saved.
TEST_F(TutorialMigrationTest, FourthVersionKeepsTheSceneRewardsOnlyOfAFinishedScene) {
    struct Case {
        int scene;
        const char* rewards;  // the saved record, or ""
        bool given;
        Rewards kept;
    };
    const std::vector<Case> cases = {
        {3, R"({"IsRewardGiven":true,"RewardPairs":{"GO":30,"GM":5}})", true, {{"GO", 30}, {"GM", 5}}},
        {1, R"({"IsRewardGiven":false,"RewardPairs":{"GO":30,"GM":5}})", false, {{"GO", 0}, {"GM", 0}}},
        {0, R"({"IsRewardGiven":true,"RewardPairs":{"GO":30,"GM":5}})", false, {{"GO", 0}, {"GM", 0}}},
        {3, "", false, {{"GO", 0}, {"GM", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + " rewards " + c.rewards);
        Tessaly::Testing::ContainerTestFolders fresh;
        // The comma belongs to the optional record, so a case without one still gives valid JSON.
        // Looking at the first character tells whether the C string has any text.
        const std::string rewards =
            *c.rewards ? std::string(R"(,"SceneTutorialRewardData":)") + c.rewards : "";
        TutorialDataRepositoryCollection& kept =
            Load(R"({"Version":"4.0","TutorialData":{"ScenePartState":)" + std::to_string(c.scene) + "}" +
                 rewards + "}");
        // The scene state itself is carried over even when its rewards are dropped.
        EXPECT_EQ(static_cast<int>(kept.TutorialData.ScenePartState), c.scene);
        ASSERT_TRUE(kept.SceneTutorialRewardData.has_value());
        EXPECT_EQ(kept.SceneTutorialRewardData->IsRewardGiven, c.given);
        EXPECT_EQ(kept.SceneTutorialRewardData->RewardPairs, c.kept);
    }
}

// The flag holds a string where the old shape expects true or false. A file with no version takes
// the first migration too, so it has to fail in the same way.
TEST_F(TutorialMigrationTest, AnUnreadableFirstVersionFileFailsTheLoadAndIsNotOverwritten) {
    // The saved copy reads (the flag is no field of the current shape), the old shape does not.
    for (const char* version : {R"("Version":"1.0",)", ""}) {
        SCOPED_TRACE(version);
        Tessaly::Testing::ContainerTestFolders fresh;
        Platform::SettingsStore::ResetShared();
        // The counts below expect one line per case, so the previous case's error must not be in
        // the log any more.
        log.Clear();
        const std::string saved = std::string("{") + version + R"("TutorialData":{"IsCompleted":"yes"}})";
        Load(saved);
        EXPECT_EQ(log.Count("[TutorialDataRepository] - LoadProcess: Error! (Key: Data/Common/Tutorial)"), 1);
        EXPECT_EQ(log.Count("not a first-version Tutorial file"), 1);
        const Tessaly::Data::KRepositoryInfo* info =
            App::RepositoryContainer::Instance().GetRepositoryInfo(Repository());
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->State, Tessaly::Data::KRepositoryState::Failed);
        // The failed migration leaves no mark in the settings store either, so the player does not
        // count as having seen the tutorial begin.
        EXPECT_EQ(TutorialBegin(), 0);

        // Both ways of saving are tried, the repository's own and the container's for all
        // repositories; neither may write over the file after a failed load.
        Repository()->Save();
        App::RepositoryContainer::Instance().SaveRepositories();
        // The whole text is compared, so even a rewrite of the same values in another layout would
        // show.
        EXPECT_EQ(fresh.ReadStored("Data/Common/Tutorial"), saved) << "the player's file is kept";
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data
