// The lobby tutorial manager against the local backend: the repair at launch, the start check,
// the PlayNormalMode walk with its timed steps, and the scene reward's grant through the real
// reward manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TutorialManagerTestSupport.h"
#include "app/ServiceContainer.h"
#include "app/TutorialHelper.h"
#include "framework/core/KMissing.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/StatsManager.h"
#include "platform/core/Log.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/SettingsStore.h"
#include "services/analytics/AnalyticService.h"
#include "tutorial/application/TutorialManager.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::TutorialManager;
using Data::TutorialPartState;
using Data::TutorialStepState;
using Platform::Json;
using Slot = App::AppManagerSlot;

constexpr const char* REWARD_REFUSED =
    "TutorialManager.AllowStartPlayNormalModePartTutorial - SceneTutorialRewardData.IsRewardGiven: False";

// The scene reward's managers (TutorialRewardTest); `heard` lists the tutorial's events in
// order ("part started 2", "step started 1").
class TutorialManagerTest : public TutorialRewardTest {
protected:
    // The tutorial manager made, begun and registered over the progress as the test left it.
    TutorialManager& Begin() {
        // Adding the manager already begins it. The listeners come after that and the analytics
        // are cleared, so a test sees only what its own calls cause.
        tutorial = Add<Slot::Tutorial>();
        ListenToTutorial(*tutorial, heard);
        Platform::Analytics::ClearLoggedEvents();
        return *tutorial;
    }
    // A lobby whose menu is not Home, so that a part start shows in its menu.
    Application::Managers::LobbyManager& OpenLobby() {
        auto* container = Platform::SceneObject::Create(Lobby::LobbyManagerContainer::OBJECT_NAME)
                              ->AddBehaviour<Lobby::LobbyManagerContainer>();
        container->Init();
        container->Launch();
        // Needs the finished Init and Launch above, as the lobby is reached through the container.
        container->Lobby()->ChangeLobbyMenu(Lobby::LobbyMenu::Cards);
        return *container->Lobby();
    }

    Data::TutorialDataRepositoryCollection& Collection() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>()->DataCollection();
    }
    Data::TutorialPlayNormalModePartData& Part() { return *Collection().TutorialData.PlayNormalModePartData; }
    Data::TutorialBoxPartData& Box() { return *Collection().TutorialData.BoxPartData; }
    Data::SceneTutorialRewardData& SceneReward() { return *Collection().SceneTutorialRewardData; }
    // Parses the stored text and not the live objects, so a test can tell a saved change from one
    // made in memory alone.
    Json Saved() const { return Json::parse(folders.ReadStored("Data/Common/Tutorial")); }
    // The reward granted and the part ready, as after the scene reward popup.
    void RewardGiven() {
        // Writes the state straight into the collection: no event is raised and nothing is saved.
        // Call it after Begin(), or the repair would work on these values.
        SceneReward().IsRewardGiven = true;
        Part().State = TutorialPartState::Ready;
        SetLetters(Part().StepDataList, "RWWWWWW");
    }

    static int Events(const std::string& name) {
        int count = 0;
        for (const auto& event : Platform::Analytics::LoggedEvents()) count += event.name == name ? 1 : 0;
        return count;
    }
    // Counts an event only if id, name and skip all match within it, in any order. A step 10 event
    // named Matchmaking with Skip "True" gives 0 when "False" is asked for.
    static int TutorialSteps(int id, const std::string& name, const std::string& skip) {
        int count = 0;
        for (const auto& event : Platform::Analytics::LoggedEvents()) {
            if (event.name != "tutorial_step") continue;
            // Reset for each event, so matches from two different events can't add up to one.
            bool idOk = false, nameOk = false, skipOk = false;
            for (const auto& p : event.parameters) {
                idOk |= p == Platform::AnalyticsParameter{"Step_Id", id};
                nameOk |= p == Platform::AnalyticsParameter{"Step_Name", name};
                skipOk |= p == Platform::AnalyticsParameter{"Skip", skip};
            }
            count += idOk && nameOk && skipOk ? 1 : 0;
        }
        return count;
    }

    // Null until the manager is made; the repair test uses this to tell its first row from the
    // later ones.
    TutorialManager* tutorial = nullptr;
    std::vector<std::string> heard;
};

TEST_F(TutorialManagerTest, TheBeginEventIsSentOncePerInstallation) {
    EXPECT_EQ(Platform::SettingsStore::Shared().GetInt("Tutorial_Begin", 0), 0);
    // Cleared before the manager is added, because adding it sends the event. Begin() would clear
    // the log afterwards and lose the event this test counts.
    Platform::Analytics::ClearLoggedEvents();
    tutorial = Add<Slot::Tutorial>();
    EXPECT_EQ(Events("tutorial_begin"), 1);
    EXPECT_EQ(Platform::SettingsStore::Shared().GetInt("Tutorial_Begin", 0), 1);

    // The next launch's begin sends nothing.
    tutorial->End();
    // The log is not cleared in between, so a second event would make the count 2. The stored flag
    // is what holds it back.
    tutorial->Begin();
    EXPECT_EQ(Events("tutorial_begin"), 1);
    // A fresh install starts the part at its first step, the part itself still waiting.
    EXPECT_EQ(Letters(Part().StepDataList), "RWWWWWW");
    EXPECT_EQ(Part().State, TutorialPartState::Wait);
}

TEST_F(TutorialManagerTest, TheRepairAtBeginResumesRightAfterTheLastCompleteSavePoint) {
    struct Case {
        const char* what;
        std::vector<int> savePoints;
        const char* before;
        const char* after;
        TutorialPartState part;
        TutorialPartState box;
        TutorialStepState boxStep1;
    };
    const Case cases[] = {
        {"save points 2 and 4 passed",
         {2, 4},
         "CCCCIWW",
         "CCCCRWW",
         TutorialPartState::Ready,
         TutorialPartState::Wait,
         TutorialStepState::Wait},
        {"only the match left",
         {6},
         "CCCCCCI",
         "CCCCCCC",
         TutorialPartState::Complete,
         TutorialPartState::Ready,
         TutorialStepState::Ready},
        {"no save point passed",
         {6},
         "CCCIWWW",
         "RWWWWWW",
         TutorialPartState::Ready,
         TutorialPartState::Wait,
         TutorialStepState::Wait},
        {"the last step is the save point",
         {7},
         "CCCCCCC",
         "CCCCCCC",
         TutorialPartState::Ready,
         TutorialPartState::Wait,
         TutorialStepState::Wait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one collection, so each sets the flag on all steps and clears what the
        // row before had marked.
        for (auto& step : Part().StepDataList)
            step.IsSavePoint =
                std::find(c.savePoints.begin(), c.savePoints.end(), step.Id) != c.savePoints.end();
        SetLetters(Part().StepDataList, c.before);
        // The state a part has when the game was closed in the middle of it.
        Part().State = TutorialPartState::InProgress;
        // The second row leaves the box part and its first step Ready; without this reset the
        // third would fail on them.
        Box().State = TutorialPartState::Wait;
        for (auto& step : Box().StepDataList) step.State = TutorialStepState::Wait;

        // The first row makes the manager and the later ones begin the same one again. Either way
        // the repair runs once for the row.
        if (tutorial == nullptr)
            Begin();
        else
            tutorial->Begin();
        EXPECT_EQ(Letters(Part().StepDataList), c.after);
        EXPECT_EQ(Part().State, c.part);
        EXPECT_EQ(Box().State, c.box);
        EXPECT_EQ(Box().StepDataList[0].State, c.boxStep1);
        // Readying the box part touches its first step alone.
        EXPECT_EQ(Box().StepDataList[1].State, TutorialStepState::Wait);
    }
}

TEST_F(TutorialManagerTest, TheStartCheckRefusesUntilTheSceneRewardIsGivenAndThePartIsReady) {
    Begin();
    // Set after Begin(), so that the reward is the only thing left to refuse the start.
    Part().State = TutorialPartState::Ready;
    Platform::LogCapture log;
    EXPECT_FALSE(tutorial->AllowStartPlayNormalModePartTutorial());
    EXPECT_EQ(log.Count(REWARD_REFUSED), 1);

    SceneReward().IsRewardGiven = true;
    EXPECT_TRUE(tutorial->AllowStartPlayNormalModePartTutorial());
    // With the reward given, the refusal now has to come from the part's state, and its own log
    // line names that state.
    Part().State = TutorialPartState::Wait;
    EXPECT_FALSE(tutorial->AllowStartPlayNormalModePartTutorial());
    EXPECT_EQ(log.Count("TutorialManager.AllowStartPlayNormalModePartTutorial - "
                        "TutorialData.PlayNormalModePartData.State != TutorialPartState.Ready - State: Wait"),
              1);
}

TEST_F(TutorialManagerTest, TheStartCheckFinishesAPartWhoseMatchIsAllThatIsLeft) {
    Begin();
    SceneReward().IsRewardGiven = true;
    Part().State = TutorialPartState::InProgress;
    // Six steps are done and only the match, step 7, is left: the check itself closes the part
    // instead of starting it.
    SetLetters(Part().StepDataList, "CCCCCCR");
    // Starts as a value the box part never has here, so the comparison with Wait fails if the
    // event isn't raised at all.
    TutorialPartState boxSeenByTheFinishedEvent = TutorialPartState::Complete;
    tutorial->OnTutorialPartFinishedEvent.Add(
        [&](Core::KEventSender, const auto&) { boxSeenByTheFinishedEvent = Box().State; });

    EXPECT_FALSE(tutorial->AllowStartPlayNormalModePartTutorial()) << "the part is no longer Ready";
    EXPECT_EQ(Part().State, TutorialPartState::Complete);
    EXPECT_EQ(Letters(Part().StepDataList), "CCCCCCC");
    EXPECT_EQ(TutorialSteps(10, "Matchmaking", "False"), 1);
    // Closing the part this way raises the part's event alone, with no "step finished 7" as in the
    // normal walk.
    EXPECT_EQ(heard, (std::vector<std::string>{"part finished 2"}));
    // Listeners run before the box part is readied: they still see Wait, and Ready comes only
    // after the event.
    EXPECT_EQ(boxSeenByTheFinishedEvent, TutorialPartState::Wait);
    EXPECT_EQ(Box().State, TutorialPartState::Ready);
    EXPECT_EQ(Box().StepDataList[0].State, TutorialStepState::Ready);
    const Json saved = Saved();
    // States are stored as numbers: Complete as 3 and Ready as 1. Both changes have to be in the
    // store, or a restart would bring the finished part back.
    EXPECT_EQ(saved["TutorialData"]["PlayNormalModePartData"]["State"], 3);
    EXPECT_EQ(saved["TutorialData"]["BoxPartData"]["State"], 1);
}

TEST_F(TutorialManagerTest, ThePartWalksItsStepsToTheMatchAndThenReadiesTheBoxPart) {
    Application::Managers::LobbyManager& lobby = OpenLobby();
    Begin();
    RewardGiven();
    ASSERT_TRUE(tutorial->AllowStartPlayNormalModePartTutorial());
    tutorial->StartPlayNormalModePartTutorial();
    EXPECT_EQ(lobby.LobbyMenu(), Lobby::LobbyMenu::Home);
    EXPECT_EQ(Part().State, TutorialPartState::InProgress);
    // The helper reads the live collection, so it already sees the step though nothing has been
    // written.
    EXPECT_TRUE(Application::Helpers::TutorialHelper::IsPlayNormalModeStepInProgress(1, "test"))
        << "before any save";
    // The file may not exist at this point, so it is read only if it does.
    if (folders.Stored("Data/Common/Tutorial")) {
        EXPECT_NE(Saved()["TutorialData"]["PlayNormalModePartData"]["State"], 2)
            << "a start alone is not saved";
    }

    // Each call finishes the running step and starts the next. The seventh finds no next step and
    // finishes the part.
    for (int i = 0; i < 7; ++i) tutorial->CompletePlayNormalModePartTutorialStep();
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "part started 2", "step started 1", "step finished 1", "step started 2",
                         "step finished 2", "step started 3", "step finished 3", "step started 4",
                         "step finished 4", "step started 5", "step finished 5", "step started 6",
                         "step finished 6", "step started 7", "step finished 7", "part finished 2"}));
    EXPECT_EQ(Part().State, TutorialPartState::Complete);
    EXPECT_EQ(Box().State, TutorialPartState::Ready);
    EXPECT_EQ(TutorialSteps(10, "Matchmaking", "False"), 1);
}

TEST_F(TutorialManagerTest, ATimedStepCompletesOnItsTimerAndALateStopCompletesNothing) {
    Begin();
    RewardGiven();
    // Index 1 is step 2. It is made a timed step before the part starts, so its timer is set when
    // step 1 completes.
    Part().StepDataList[1].PartActionType = Data::TutorialActionType::Time;
    Part().StepDataList[1].Time = 2.0f;
    tutorial->StartPlayNormalModePartTutorial();
    tutorial->CompletePlayNormalModePartTutorialStep();  // step 1 done, the 2 s step runs
    ASSERT_EQ(Letters(Part().StepDataList), "CIWWWWW");

    // 1.8 s is short of the 2 s timer; the next 0.4 s brings it to 2.2 s and past the end.
    Run(1.8);
    EXPECT_EQ(Letters(Part().StepDataList), "CIWWWWW");
    Run(0.4);
    EXPECT_EQ(Letters(Part().StepDataList), "CCIWWWW") << "completed by its timer";

    // Once more, but the player moves on before the timer ends: its stop is ignored.
    Part().StepDataList[3].PartActionType = Data::TutorialActionType::Time;
    Part().StepDataList[3].Time = 2.0f;
    tutorial->CompletePlayNormalModePartTutorialStep();  // step 3 done, the 2 s step 4 runs
    ASSERT_EQ(Letters(Part().StepDataList), "CCCIWWW");
    Run(0.5);
    tutorial->CompletePlayNormalModePartTutorialStep();  // step 4 done by hand, step 5 runs
    // Step 4 began 2.5 s ago in all, so its 2 s timer would have ended by now. If that stop still
    // counted, it would complete step 5 and give CCCCCIW.
    Run(2.0);
    EXPECT_EQ(Letters(Part().StepDataList), "CCCCIWW");
}

TEST_F(TutorialManagerTest, TheGrantPaysConfiguredPlusCollectedAndOnlyItsOwnAnswerCounts) {
    Application::Managers::LobbyManager& lobby = OpenLobby();
    Begin();
    // Collected during the scene, on top of the configured amounts; the grant below has to carry
    // both.
    tutorial->IncreaseSceneTutorialCurrencyRewardValue("GO", 3);
    tutorial->IncreaseSceneTutorialCurrencyRewardValue("GM", 5);
    EXPECT_EQ(Saved()["SceneTutorialRewardData"]["RewardPairs"]["GM"], 5)
        << "every collected reward is saved";
    ASSERT_TRUE(tutorial->AllowOpenTutorialRewardPopup());
    ASSERT_TRUE(tutorial->AllowGiveTutorialScenePartRewards());

    // Another feature's grant answered while the scene reward waits changes nothing.
    reward->RequestCommand_GrantVirtualCurrency({{"GO", 40}});
    // Long enough for the backend to answer the other grant, which the tutorial hears too but must
    // not take for its own.
    Run(1.0);
    EXPECT_FALSE(SceneReward().IsRewardGiven);
    EXPECT_EQ(Part().State, TutorialPartState::Wait);
    EXPECT_TRUE(heard.empty());

    Platform::LogCapture log;
    // The other feature's grant is already in this number, so one more means that the tutorial
    // sent exactly one.
    const std::size_t sentBefore = GrantsSent().size();
    tutorial->RequestTutorialScenePartRewards();
    Run(1.0);
    const std::vector<Json> grants = GrantsSent();
    ASSERT_EQ(grants.size(), sentBefore + 1);
    // The configured amounts are 100 GO and 10 GM: 100 + 3 gives 103 and 10 + 5 gives 15.
    EXPECT_EQ(grants.back(), Json::parse(R"({"VirtualCurrencies":[{"VirtualCurrency":"GO","Amount":103},
                                              {"VirtualCurrency":"GM","Amount":15}]})"));
    EXPECT_TRUE(SceneReward().IsRewardGiven);
    // The reward can be given only once, so the popup is refused from here on.
    EXPECT_FALSE(tutorial->AllowOpenTutorialRewardPopup());
    EXPECT_TRUE(Saved()["SceneTutorialRewardData"]["IsRewardGiven"].get<bool>());
    EXPECT_EQ(TutorialSteps(5, "Congratulations_Screen", "False"), 1);
    // No such service is registered here, so its skip line is the trace that the manager tried to
    // reach it.
    EXPECT_EQ(Core::MissingLine::Count(log, "TutorialManager", "PlayFabService"), 1)
        << "the mirroring was asked for";
    // Given, then the part started on Home at its first step.
    ASSERT_GE(heard.size(), 3u);
    // The reward's event comes before the part's start, since the start check refuses while the
    // reward isn't given.
    EXPECT_EQ(heard[0], "rewards given");
    EXPECT_EQ(heard[1], "part started 2");
    EXPECT_EQ(heard[2], "step started 1");
    EXPECT_EQ(Part().State, TutorialPartState::InProgress);
    EXPECT_EQ(lobby.LobbyMenu(), Lobby::LobbyMenu::Home);
}

TEST_F(TutorialManagerTest, TheBoxPartWaitsForThePlayNormalModePartAndNoBoxStepRunsBeforeIt) {
    Platform::LogCapture log;
    Begin();
    // The box part depends on the part before it, which is still waiting on a fresh install.
    EXPECT_FALSE(tutorial->AllowStartBoxPartTutorial());
    EXPECT_EQ(
        log.Count(
            "TutorialManager.AllowStartBoxPartTutorial - false - PlayNormalMode Part is not completed!"),
        1);
    EXPECT_FALSE(tutorial->AllowStartUnlockProcessTutorialBox());
    EXPECT_FALSE(tutorial->AllowSkipUnlockProcessTutorialBox());
    EXPECT_FALSE(tutorial->AllowOpenTutorialBox());
    // The refusals come from the state of an existing part. A line here would mean that the box
    // part's data could not be found.
    EXPECT_EQ(Core::MissingLine::Count(log, "TutorialManager", "TutorialBoxPart"), 0);
    // Asking is free of side effects: after four refused checks the box part still waits.
    EXPECT_EQ(Box().State, TutorialPartState::Wait);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
