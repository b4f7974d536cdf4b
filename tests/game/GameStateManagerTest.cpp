// The match clock: the countdown with its sounds, the period, extra time, clutch time and the
// buzzer beater's slow motion, driven frame by frame from the test.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "MatchTestSupport.h"
#include "app/Config.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "game/application/managers/GameStateManager.h"
#include "matchmaking/application/data/MatchConfigData.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;

// Exact in binary, so ticks land on whole seconds.
constexpr float FRAME = 0.125f;

struct Tick {
    int timeLeft;
    int currentTime;
};

// Plays the gameplay module's part: every clock tick refreshes the shown time, the end of the
// countdown starts the period; the test reads the ticks and the stops.
class GameStateManagerTest : public Testing::MatchServicesFixture {
protected:
    GameStateManagerTest() {
        state->Build();
        state->Begin();
        state->Register();
        state->OnRoundTimerTickedEvent.Add([this](Core::KEventSender, const RoundTimerTickedEventArgs& e) {
            ticks.push_back({e.TimeLeft, e.CurrentTime});
        });
        state->Timer()->OnTick.Add([this](Services::Timer::KTimer&, float) { state->RefreshTime(); });
        state->Timer()->OnStop.Add([this](Services::Timer::KTimer&, float) {
            ++stops;
            if (state->State() == GameState::Starting) state->StartTurn();
        });
    }
    ~GameStateManagerTest() override {
        state->UnRegister();
        state->End();
    }

    void Run(double seconds, float frame = FRAME) { engine.RunFor(seconds, frame); }
    // Through the countdown into the period.
    void StartPeriod() {
        state->StartRound();
        Run(5.0);
        ASSERT_EQ(state->State(), GameState::Playing);
        ticks.clear();
        stops = 0;
    }

    std::unique_ptr<GameStateManager> state = std::make_unique<GameStateManager>();
    std::vector<Tick> ticks;
    int stops = 0;
};

TEST(GameStateManagerTurnDurationTest, TheTutorialLengthEndsAtTheCountAndTheManipulatedLengthAtTheLevel) {
    Data::MatchConfigData config;
    config.MatchDuration = 60;
    config.ManipulatedLevel = 3;
    config.ManipulatedMatchDuration = 45;
    config.TutorialMatchCount = 2;
    config.TutorialMatchDuration = 40;
    struct Case {
        int totalMatchCount, level, expected;
    };
    for (const Case& c : std::vector<Case>{
             {0, 1, 40},
             {1, 9, 40},  // the first two matches, whatever the level
             {2, 1, 45},
             {2, 3, 45},  // then up to and at the manipulated level
             {2, 4, 60},
             {50, 20, 60},  // one level higher
         })
        EXPECT_EQ(GameStateManager::TurnDuration(config, c.totalMatchCount, c.level), c.expected)
            << "matches " << c.totalMatchCount << ", level " << c.level;
}

TEST_F(GameStateManagerTest, BeginPutsTimeAtNormalSpeedAndTheStateAtStarting) {
    managers->Set<App::AppManagerSlot::Stats>(nullptr);  // no player's figures
    Platform::Time::SetTimeScale(0.3f);
    GameStateManager other;
    other.Build();
    other.Begin();
    EXPECT_EQ(other.State(), GameState::Starting);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), Config::DEFAULT_TIME_SCALE);
    EXPECT_FLOAT_EQ(Platform::Time::FixedDeltaTime(), Config::DEFAULT_FIXED_DELTA_TIME);
    EXPECT_EQ(other.Timer(), state->Timer()) << "one clock timer, reused by id";
    // Without the player's figures the first match is a tutorial-length one.
    EXPECT_EQ(other.TurnDurationSeconds(), 40);
    EXPECT_GE(Core::MissingLine::Count(log, "StatsManager"), 1);
}

TEST_F(GameStateManagerTest, TheCountdownSoundsAtZeroOneAndTwoSecondsFinishesAtThreeAndPlaysAtFive) {
    const double start = engine.Time();
    bool roundStarted = false;
    state->OnRoundStartedEvent.Add(
        [&](Core::KEventSender, const RoundStartedEventArgs&) { roundStarted = true; });
    state->StartRound();
    EXPECT_TRUE(roundStarted);
    Run(5.0 - FRAME);
    EXPECT_EQ(state->State(), GameState::Starting);
    engine.Tick(FRAME);
    EXPECT_EQ(state->State(), GameState::Playing);
    Run(3.0);  // the period's ticks play nothing

    std::vector<std::pair<std::string, double>> expected{
        {GameStateManager::COUNT_DOWN_CLIP, 0.0},
        {GameStateManager::COUNT_DOWN_CLIP, 1.0},
        {GameStateManager::COUNT_DOWN_CLIP, 2.0},
        {GameStateManager::COUNT_DOWN_FINISH_CLIP, 3.0},
    };
    std::vector<std::pair<std::string, double>> played = PlayedClips();
    ASSERT_EQ(played.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(played[i].first, expected[i].first) << i;
        EXPECT_NEAR(played[i].second - start, expected[i].second, FRAME + 1e-6) << i;
    }
}

// The start sound leaves the clock after the first start, the tick sound after the finish
// clip; a begin again on the same clock listens once, not twice.
TEST_F(GameStateManagerTest, TheCountdownListensOnceAcrossBeginsAndLeavesTheClockWhenDone) {
    Services::Timer::KTimer& clock = *state->Timer();
    EXPECT_EQ(clock.OnStart.Count(), 1u);
    EXPECT_EQ(clock.OnTick.Count(), 2u) << "the countdown's and the test's";
    state->Begin();
    ASSERT_EQ(state->Timer().get(), &clock) << "one clock timer, reused by id";
    EXPECT_EQ(clock.OnStart.Count(), 1u);
    EXPECT_EQ(clock.OnTick.Count(), 2u);

    state->StartRound();
    EXPECT_EQ(clock.OnStart.Count(), 0u);
    Run(5.0);
    EXPECT_EQ(clock.OnTick.Count(), 1u) << "only the test's";
    EXPECT_EQ(PlayedClips().size(), 4u) << "three counts and the finish, each once";
}

TEST_F(GameStateManagerTest, ThePeriodEndsOnItsLastTickWhichShowsZeroAtAnyFrameRate) {
    for (float frame : {FRAME, 1.0f / 60.0f, 0.02f}) {
        state->QuitGame();
        state->StartTurn();
        ticks.clear();
        stops = 0;
        Run(40.0 + 1.5 * frame, frame);
        ASSERT_EQ(ticks.size(), 40u) << frame;
        EXPECT_EQ(ticks.front().timeLeft, 39) << frame;
        EXPECT_EQ(ticks.front().currentTime, 1) << frame;
        EXPECT_EQ(ticks.back().timeLeft, 0) << frame;
        EXPECT_EQ(ticks.back().currentTime, 40) << frame;
        EXPECT_EQ(stops, 1) << frame;
    }
}

TEST_F(GameStateManagerTest, ExtraTimeTicksFromNineteenWhileTheMatchTimeCountsOn) {
    StartPeriod();
    Run(40.0);
    ASSERT_EQ(stops, 1);
    int given = 0;
    state->OnExtraTimeGaveEvent.Add([&](Core::KEventSender, const ExtraTimeGaveEventArgs&) { ++given; });
    state->GiveExtraTime();
    ticks.clear();
    Run(1.0);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].timeLeft, 19);
    EXPECT_EQ(ticks[0].currentTime, 40 - 19);
    EXPECT_EQ(state->State(), GameState::Playing);
    Run(19.0);
    EXPECT_EQ(ticks.back().timeLeft, 0);
    EXPECT_EQ(stops, 2);
    state->GiveExtraTime();
    EXPECT_EQ(given, 2);
    EXPECT_FLOAT_EQ(state->TotalTurnTime(), 80.0f);
}

TEST_F(GameStateManagerTest, ClutchTimeAtThreePointFourLeftShowsFourteenAndStopsOnTheFourteenthTick) {
    StartPeriod();
    Run(36.5);
    engine.Tick(0.1f);
    ASSERT_NEAR(state->GetTurnTimeLeft(), 3.4, 1e-4);
    ticks.clear();
    state->GiveClutchTime(10.0f);
    ASSERT_EQ(ticks.size(), 1u) << "the new time shows at once";
    EXPECT_EQ(ticks[0].timeLeft, 14);
    EXPECT_FLOAT_EQ(state->TotalTurnTime(), 50.0f);

    Run(0.875);
    EXPECT_EQ(ticks.size(), 1u) << "the next tick comes a whole second after the card";
    Run(13.125);
    ASSERT_EQ(ticks.size(), 15u);
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(ticks[i].timeLeft, 14 - i) << "tick " << i;
    EXPECT_EQ(stops, 1) << "stopped on the 14th tick";
    EXPECT_EQ(ticks.back().currentTime, 40);
}

TEST_F(GameStateManagerTest, SlowMotionEasesOutOnUnscaledTimeAndEasesBackIn) {
    StartPeriod();
    state->ActivateBuzzerBeaterSequence(true);
    EXPECT_EQ(state->State(), GameState::BuzzerBeater);
    // Half way on unscaled time: OutQuart has gone 15/16 of the way.
    Run(0.75);
    EXPECT_NEAR(Platform::Time::TimeScale(), 1.0f - 0.6f * 0.9375f, 1e-3);
    EXPECT_NEAR(Platform::Time::FixedDeltaTime(), 0.0166f - 0.00996f * 0.9375f, 1e-5);
    Run(0.875);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 0.4f);
    EXPECT_NEAR(Platform::Time::FixedDeltaTime(), 0.00664f, 1e-6);

    state->FinishBuzzerBeaterSequence();
    // Half way back: InQuart has gone 1/16 of the way.
    Run(0.5);
    EXPECT_NEAR(Platform::Time::TimeScale(), 0.4f + 0.6f * 0.0625f, 1e-3);
    Run(0.625);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 1.0f);
    EXPECT_NEAR(Platform::Time::FixedDeltaTime(), 0.0166f, 1e-6);
}

TEST_F(GameStateManagerTest, EndingTheManagerMidTweenLeavesNormalSpeedForGood) {
    for (bool duringReturn : {false, true}) {
        auto other = std::make_unique<GameStateManager>();
        other->Build();
        other->Begin();
        other->StartTurn();
        other->ActivateBuzzerBeaterSequence(true);
        Run(duringReturn ? 1.625 : 0.5);
        if (duringReturn) {
            other->FinishBuzzerBeaterSequence();
            Run(0.5);
        }
        ASSERT_LT(Platform::Time::TimeScale(), 0.9f);
        other->UnRegister();
        other->End();
        EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 1.0f) << duringReturn;
        EXPECT_FLOAT_EQ(Platform::Time::FixedDeltaTime(), 0.0166f) << duringReturn;
        // A tween left running would go on writing the time scale into the next scene.
        Run(2.0);
        EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 1.0f) << duringReturn;
        EXPECT_FLOAT_EQ(Platform::Time::FixedDeltaTime(), 0.0166f) << duringReturn;
        state->Begin();  // the other's end removed the shared clock; take a new one
    }
}

TEST_F(GameStateManagerTest, QuitStopsTheClockWithoutItsStopEvent) {
    StartPeriod();
    Run(3.0);
    state->QuitGame();
    EXPECT_EQ(state->State(), GameState::Ended);
    Run(60.0);
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(ticks.size(), 3u);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
