// The tutorial scene's step machine with the completers the scene has: its own timer and the
// first touch, the ball module's prepared and scored calls, and the intro animation's end
// (completed as the animation controller does).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "TutorialSceneTestSupport.h"
#include "framework/core/KMissing.h"
#include "platform/sdk/Attribution.h"
#include "app/TutorialHelper.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "tutorial/application/scene/TutorialConfig.h"

namespace Tessaly::Swishvale::Tutorial::Testing {
namespace {

using Data::TutorialPartState;

class TutorialSceneFlowTest : public TutorialSceneFixture {
protected:
    TutorialSceneFlowTest() {
        Launch();
        State().OnTutorialStepStartedEvent.Add(
            [this](Core::KEventSender, const TutorialScenePartStepStartedEventArgs& e) {
                started.emplace_back(e.ScenePartStepId, engine.Time());
            });
        State().OnTutorialStepFinishedEvent.Add(
            [this](Core::KEventSender, const TutorialScenePartStepFinishedEventArgs& e) {
                finished.push_back(e.ScenePartStepId);
            });
        State().OnTutorialFinishedEvent.Add(
            [this](Core::KEventSender, const TutorialScenePartFinishedEventArgs& e) {
                ends.push_back(e.Skipped);
            });
    }

    // The scene screen's start, then the intro animation's end.
    void PlayIntro() {
        Modules().StartTutorial();
        ASSERT_EQ(Step(), 9);
        State().CompleteTutorialStep();
    }
    // From a Spawn step: the ball becomes ready, the touch ends the Input step, the release
    // shoots, the gameplay view reports the basket.
    void PlayBasket() {
        Seconds(1.0f);
        Shot();
        ASSERT_EQ(Ball().BallState(), TutorialBallState::InAir);
        Ball().BallScored(false);
    }
    std::vector<int> StartedIds() const {
        std::vector<int> ids;
        for (const auto& [id, time] : started) ids.push_back(id);
        return ids;
    }
    double StartedAt(int id) const {
        for (const auto& [step, time] : started)
            if (step == id) return time;
        return -1.0;
    }
    // The attribution events tracked so far, by token.
    static std::vector<std::string> AttributionTokens() {
        std::vector<std::string> tokens;
        for (const auto& event : Platform::Attribution::TrackedEvents()) tokens.push_back(event.EventToken);
        return tokens;
    }
    static bool ScenePartCompleted() {
        return Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Scene, "test");
    }

    std::vector<std::pair<int, double>> started;
    std::vector<int> finished;
    std::vector<bool> ends;
};

TEST_F(TutorialSceneFlowTest, WithoutSkipEveryStepRunsInOrderAndTheScenePartIsSavedComplete) {
    PlayIntro();
    ASSERT_EQ(Step(), 10);
    PlayBasket();  // 10 spawn, 11 touch, 12 basket
    ASSERT_EQ(Step(), 13);
    PlayBasket();  // 13 .. 15
    ASSERT_EQ(Step(), 16);
    Seconds(2.0f);
    ASSERT_EQ(Step(), 17);
    PlayBasket();  // 17 .. 19
    ASSERT_EQ(Step(), 20);
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(ScenePartCompleted());
    Seconds(4.0f);

    const std::vector<int> all{9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    EXPECT_EQ(StartedIds(), all);
    EXPECT_EQ(finished, all);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(State().PartState(), TutorialPartState::Complete);
    EXPECT_EQ(TutorialSteps(), (std::vector<std::string>{"1 Lets_Make_Some_Shots False", "2 Pt1_Shot False",
                                                         "3 Pt2_Shot False", "4 Pt3_Shot False"}));
    // The two pauses run on the manager's own timer.
    EXPECT_NEAR(StartedAt(17) - StartedAt(16), 2.0, 1e-6);
    EXPECT_TRUE(ScenePartCompleted());
    // Saved, not only changed in memory: a fresh load of the player's file reads it back.
    App::RepositoryContainer& players = App::RepositoryContainer::Instance();
    players.Get<App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData.ScenePartState = TutorialPartState::Wait;
    players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Tutorial>()));
    EXPECT_TRUE(ScenePartCompleted());
    EXPECT_FALSE(input->AllowUpdateShootInputs()) << "input is off for good once the part ends";
    EXPECT_EQ(AttributionTokens(), (std::vector<std::string>{"j8r3ce", "z1y6vb"})) << "begin, then end";
}

TEST_F(TutorialSceneFlowTest, TheClosingPauseLastsFourSecondsAndNoMore) {
    PlayIntro();
    PlayBasket();
    PlayBasket();
    Seconds(2.0f);
    PlayBasket();
    ASSERT_EQ(Step(), 20);
    const double closingStart = StartedAt(20);
    Frames(31);  // 3.875 s
    EXPECT_TRUE(ends.empty());
    Frames(1);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_NEAR(engine.Time() - closingStart, 4.0, 1e-6);
}

TEST_F(TutorialSceneFlowTest, ASkipReportsItsGroupAndNothingLateCompletesAStep) {
    struct Case {
        const char* name;
        int skipIn;
        std::vector<std::string> analytics;
    };
    // Each case is a fresh visit: the fixture's part starts again from its own table.
    const std::vector<Case> cases = {
        {"skip in 12", 12, {"1 Lets_Make_Some_Shots False", "2 Pt1_Shot True"}},
        {"skip in 16",
         16,
         {"1 Lets_Make_Some_Shots False", "2 Pt1_Shot False", "3 Pt2_Shot False", "3 Pt2_Shot True"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Analytics::ClearLoggedEvents();
        Platform::Attribution::Reset();
        started.clear();
        finished.clear();
        ends.clear();
        container->DeInit();
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData.ScenePartState =
            TutorialPartState::Wait;
        Launch();
        State().OnTutorialStepFinishedEvent.Add(
            [this](Core::KEventSender, const TutorialScenePartStepFinishedEventArgs& e) {
                finished.push_back(e.ScenePartStepId);
            });
        State().OnTutorialFinishedEvent.Add(
            [this](Core::KEventSender, const TutorialScenePartFinishedEventArgs& e) {
                ends.push_back(e.Skipped);
            });

        PlayIntro();
        if (c.skipIn == 12) {
            Seconds(1.0f);
            Touch();  // ends 11; the ball is still held in 12
            ASSERT_EQ(Step(), 12);
        } else {
            PlayBasket();
            PlayBasket();
            ASSERT_EQ(Step(), 16);
        }
        State().FinishTutorial(true);  // the skip button

        EXPECT_EQ(ends, std::vector<bool>{true});
        EXPECT_EQ(TutorialSteps(), c.analytics);
        EXPECT_EQ(std::count(finished.begin(), finished.end(), c.skipIn), 0)
            << "the skipped step does not finish";
        EXPECT_TRUE(ScenePartCompleted());
        const std::vector<int> finishedAtSkip = finished;
        int spawns = 0;
        Ball().OnBallSpawnRequestedEvent.Add(
            [&spawns](Core::KEventSender, const TutorialGameBallSpawnRequestedEventArgs&) { ++spawns; });
        const int spawnsAtSkip = 0;

        // What was under way still reports: the release, the basket, the pause's timer.
        Lift();
        Ball().BallScored(true);
        Ball().BallMissed();
        Seconds(5.0f);
        State().FinishTutorial(true);
        EXPECT_EQ(Step(), c.skipIn);
        EXPECT_EQ(finished, finishedAtSkip);
        EXPECT_EQ(ends, std::vector<bool>{true}) << "a second skip ends nothing again";
        EXPECT_EQ(AttributionTokens(), (std::vector<std::string>{"j8r3ce", "z1y6vb"})) << "one end";
        EXPECT_EQ(TutorialSteps(), c.analytics);
        EXPECT_EQ(spawns, spawnsAtSkip) << "no ball is spawned after the end";
    }
}

TEST_F(TutorialSceneFlowTest, ATouchDownWhileTheBallPreparesEndsNoInputStep) {
    PlayIntro();
    ASSERT_EQ(Step(), 10);
    EXPECT_FALSE(input->AllowUpdateShootInputs());
    Touch();
    Frames(7);  // 1 s after the spawn, still held
    ASSERT_EQ(Step(), 11);
    EXPECT_TRUE(input->AllowUpdateShootInputs());
    Frames(2);
    Lift();
    EXPECT_EQ(Step(), 11) << "a touch that went down before the ball was ready is not the step's touch";
    Touch();
    EXPECT_EQ(Step(), 12);
}

TEST_F(TutorialSceneFlowTest, ACompletionBeforeTheStartOrAfterTheEndChangesNothing) {
    // Nothing is in progress yet: no step to finish, and above all no part to save complete.
    State().CompleteTutorialStep();
    EXPECT_EQ(State().PartState(), TutorialPartState::Wait);
    EXPECT_TRUE(finished.empty());
    EXPECT_FALSE(ScenePartCompleted());

    PlayIntro();
    PlayBasket();
    PlayBasket();
    Seconds(2.0f);
    PlayBasket();
    Seconds(4.0f);
    ASSERT_EQ(ends, std::vector<bool>{false});
    State().CompleteTutorialStep();
    State().FinishTutorial(true);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(finished.size(), 12u);
    EXPECT_EQ(TutorialSteps().size(), 4u);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial::Testing
