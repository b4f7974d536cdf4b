/*
 * Runs timers through an engine that is ticked by hand and checks which events they raise, in
 * which frame and with what elapsed value. Watched gets a timer from the service and makes its six
 * events write to one shared list; a test then starts the timer, runs frames and reads the list by
 * event name or as "frame:event" texts. The frame number goes up before the engine ticks, so an
 * event raised between runs carries the number of the last finished frame, and 0 before the first.
 * A test that makes several passes has to reset the list, the frame number and the service's
 * timers itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/timing/KTimer.h"
#include "framework/timing/KTimerService.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using Tessaly::Services::Timer::KTimer;
using Tessaly::Services::Timer::KTimerService;

namespace {

class ProbeTimerService : public KTimerService {
protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
};

// One raised timer event: the frame it came in, its name, the timer's id and its value.
struct Fired {
    int frame;
    std::string event;
    std::string id;
    float elapsed;
};

// Drives the engine frame by frame and writes down every event of the timers it watches.
class TimerTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    // Members are initialised in the order they are declared, so the engine exists before the
    // scene object and its service are made. The fixture only borrows this pointer and never
    // deletes it.
    KTimerService* service = Platform::SceneObject::Create("Timers")->AddBehaviour<ProbeTimerService>();
    int frame = 0;
    std::vector<Fired> fired;

    // Adds a new set of handlers on each call. As the service returns the same timer for an id it
    // still holds, watching one id twice would write each of its events twice. These handlers are
    // added before a test's own, so a test's handler already finds the current event in the list.
    std::shared_ptr<KTimer> Watched(const std::string& id) {
        auto timer = service->CreateTimer(id);
        const std::pair<KTimer::KTimerEvent*, const char*> events[] = {
            {&timer->OnStart, "Start"},     {&timer->OnTick, "Tick"},     {&timer->OnStop, "Stop"},
            {&timer->OnRestart, "Restart"}, {&timer->OnResume, "Resume"}, {&timer->OnPause, "Pause"}};
        for (auto [event, name] : events) {
            // The name is taken by an initialiser because a C++17 lambda cannot capture a
            // structured binding directly. The handler also keeps a pointer to the fixture, so it
            // must not run after the test has ended.
            event->Add([this, name = std::string(name)](KTimer& t, float elapsed) {
                fired.push_back({frame, name, t.Id(), elapsed});
            });
        }
        return timer;
    }

    // The frame number carries on over calls: after Frames(3, ...) and Frames(10, ...) the next
    // frame is 14.
    void Frames(int count, float deltaTime) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            engine.Tick(deltaTime);
        }
    }

    std::vector<Fired> Named(const std::string& event) const {
        std::vector<Fired> found;
        for (const auto& f : fired)
            if (f.event == event) found.push_back(f);
        return found;
    }
    // Gives texts such as "3:Tick", in the order raised. The timer's id is left out, so this suits
    // tests that watch a single timer.
    std::vector<std::string> Sequence() const {
        std::vector<std::string> names;
        for (const auto& f : fired) names.push_back(std::to_string(f.frame) + ":" + f.event);
        return names;
    }
};

}  // namespace

// --- ticking and overshoot ---

TEST_F(TimerTest, ShortFramesTickOnTheFrameThatCrossesTheIntervalAndCarryTheOvershoot) {
    // The target of 100 s lies far beyond the 4 s that are run, so no stop or restart mixes with
    // the ticks.
    Watched("clock")->StartTimer(1.0f, 100.0, false);
    Frames(10, 0.4f);

    auto ticks = Named("Tick");
    ASSERT_EQ(ticks.size(), 4u);
    EXPECT_EQ(ticks[0].frame, 3);
    EXPECT_NEAR(ticks[0].elapsed, 1.2f, 1e-5f);
    EXPECT_EQ(ticks[1].frame, 5);  // the carried 0.2 plus two frames
    EXPECT_NEAR(ticks[1].elapsed, 1.0f, 1e-5f);
    // The second tick leaves about nothing over, so this one needs three whole frames, like the
    // first. The 0.2 it leaves brings the fourth after two more.
    EXPECT_EQ(ticks[2].frame, 8);
    EXPECT_EQ(ticks[3].frame, 10);
}

TEST_F(TimerTest, ALongFrameGivesOneTickAndTheExcessTicksOnTheFollowingFrames) {
    Watched("clock")->StartTimer(1.0f, 100.0, false);
    Frames(1, 2.5f);  // the engine caps its physics steps, never the frame time
    // The tick in frame 2 leaves 0.6. Frames 3 and 4 bring that to 0.8, still under the interval,
    // so there is no third tick.
    Frames(3, 0.1f);

    auto ticks = Named("Tick");
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0].frame, 1);
    EXPECT_FLOAT_EQ(ticks[0].elapsed, 2.5f);
    EXPECT_EQ(ticks[1].frame, 2);
    EXPECT_NEAR(ticks[1].elapsed, 1.6f, 1e-5f);  // 1.5 carried plus that frame
}

TEST_F(TimerTest, ElapsedCountsInSinglePrecisionAsTheGameDoes) {
    // A 64-bit counter would reach the second one frame later with 0.04 s frames.
    const std::pair<float, int> cases[] = {{0.1f, 10}, {0.04f, 25}};
    for (auto [deltaTime, tickFrame] : cases) {
        SCOPED_TRACE(deltaTime);
        fired.clear();
        frame = 0;
        // Without this, Watched would get the timer of the previous pass, still working, and
        // StartTimer on it would be ignored.
        service->ClearTimers(false);
        Watched("clock")->StartTimer(1.0f, 100.0, false);
        // Only as many frames are run as the tick should need. One tick in the last of them shows
        // that it came neither early nor late.
        Frames(tickFrame, deltaTime);
        auto ticks = Named("Tick");
        ASSERT_EQ(ticks.size(), 1u);
        EXPECT_EQ(ticks[0].frame, tickFrame);
    }
}

TEST_F(TimerTest, TimeScaleZeroFreezesEveryTimerAndScaledTimeDrivesThem) {
    auto timer = Watched("clock");
    timer->StartTimer(1.0f, 100.0, false);
    engine.SetTimeScale(0.0f);
    Frames(50, 0.5f);
    EXPECT_TRUE(Named("Tick").empty());
    EXPECT_EQ(timer->TotalElapsedTime(), 0.0);

    engine.SetTimeScale(0.5f);
    // Each frame now counts 0.5 * 0.5 = 0.25 s, so the fourth reaches the 1 s interval. The 50
    // frozen frames still count in the frame number, which makes it frame 54.
    Frames(4, 0.5f);
    ASSERT_EQ(Named("Tick").size(), 1u);
    EXPECT_EQ(Named("Tick")[0].frame, 54);
    EXPECT_DOUBLE_EQ(timer->TotalElapsedTime(), 1.0);
}

// --- the game's ways of starting a timer ---

struct StartCase {
    const char* name;
    float interval;
    // Total running time, in seconds, at which the timer ends. It is compared only when a tick is
    // raised.
    double target;
    // True makes the timer restart from zero at its target, with a Restart event; false makes it
    // stop, with a Stop event.
    bool resetMode;
    int frames;  // of 0.5 s
    std::vector<std::string> expected;
    bool workingAfter;
};

// Each row runs in a fixture of its own, so its frames count from zero.
class TimerStartTable : public TimerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TimerStartTable, RaisesItsEventsInOrder) {
    const StartCase& c = GetParam();
    auto timer = Watched("t");
    timer->StartTimer(c.interval, c.target, c.resetMode);
    Frames(c.frames, 0.5f);
    EXPECT_EQ(Sequence(), c.expected);
    EXPECT_EQ(timer->IsWorking(), c.workingAfter);
}

// Frames last 0.5 s, which a float holds exactly, so the tick frames follow by plain division: an
// interval of 1.5 ticks in frame 3. Where the target is met, the Stop or Restart comes in the same
// frame, after the Tick. The target of -1 is already passed in frame 1, yet the timer ends in
// frame 2, with its first tick. The last argument names each test; googletest needs these names to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, TimerStartTable,
    ::testing::Values(StartCase{"OneShotDelay", 1.5f, 1.5, false, 5, {"0:Start", "3:Tick", "3:Stop"}, false},
                      StartCase{
                          "Countdown", 1.0f, 2.0, false, 6, {"0:Start", "2:Tick", "4:Tick", "4:Stop"}, false},
                      StartCase{"EndlessClock",
                                1.0f,
                                1.0,
                                true,
                                4,
                                {"0:Start", "2:Tick", "2:Restart", "4:Tick", "4:Restart"},
                                true},
                      StartCase{"ZeroIntervalTicksEveryFrame",
                                0.0f,
                                10.0,
                                false,
                                3,
                                {"0:Start", "1:Tick", "2:Tick", "3:Tick"},
                                true},
                      StartCase{"NonPositiveTargetEndsAtTheFirstTick",
                                1.0f,
                                -1.0,
                                false,
                                3,
                                {"0:Start", "2:Tick", "2:Stop"},
                                false}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(TimerTest, AFinishedTimerShowsItsWholeTargetAsTimeLeftAndDropsTheOvershoot) {
    auto timer = Watched("delay");
    timer->StartTimer(1.0f, 1.0, false);
    // One frame passes both interval and target. The counters go back to zero at the stop, so the
    // time left reads 1.0 and not -0.7.
    Frames(1, 1.7f);
    EXPECT_FALSE(timer->IsWorking());
    EXPECT_DOUBLE_EQ(timer->TimeLeft(), 1.0);

    auto clock = Watched("clock");
    clock->StartTimer(1.0f, 1.0, true);
    Frames(1, 1.7f);
    EXPECT_EQ(clock->TotalElapsedTime(), 0.0);  // no 0.7 carried past the restart
    // With 0.7 carried over, this frame would reach 1.2 and tick a third time.
    Frames(1, 0.5f);
    EXPECT_EQ(Named("Tick").size(), 2u);  // one of each timer: nothing from the dropped 0.7
}

// --- start, stop, pause, resume, restart ---

TEST_F(TimerTest, StartingAWorkingTimerChangesNothingAndRaisesNothing) {
    auto timer = Watched("t");
    timer->StartTimer(1.0f, 10.0, false);
    Frames(1, 0.5f);
    fired.clear();

    // None of the three arguments is taken over while the timer is working. A caller that wants
    // new settings has to stop the timer first.
    timer->StartTimer(5.0f, 50.0, true);
    EXPECT_TRUE(fired.empty());
    EXPECT_DOUBLE_EQ(timer->TotalElapsedTime(), 0.5);
    Frames(1, 0.5f);
    ASSERT_EQ(Named("Tick").size(), 1u);  // still the 1 s interval
    // The old target of 10 less the 1 s that has run; the ignored target would give 49.
    EXPECT_DOUBLE_EQ(timer->TimeLeft(), 9.0);
}

TEST_F(TimerTest, PauseKeepsTheCountersAndResumeGoesOnFromThem) {
    auto timer = Watched("t");
    timer->StartTimer(1.0f, 10.0, false);
    Frames(3, 0.25f);
    // The flag decides whether the call raises its event. The ten paused frames add nothing, so
    // 0.75 is still there at the resume and a single frame of 0.25 completes the interval in frame
    // 14.
    timer->PauseTimer(true);
    Frames(10, 0.25f);
    timer->ResumeTimer(true);
    Frames(1, 0.25f);

    EXPECT_EQ(Sequence(), (std::vector<std::string>{"0:Start", "3:Pause", "13:Resume", "14:Tick"}));
    EXPECT_FLOAT_EQ(Named("Pause")[0].elapsed, 0.75f);
    EXPECT_FLOAT_EQ(Named("Resume")[0].elapsed, 0.75f);
}

TEST_F(TimerTest, StopThenResumeRunsFromZeroWithTheOldSettings) {
    auto timer = Watched("t");
    timer->StartTimer(1.0f, 2.0, true);
    Frames(3, 0.25f);
    // Unlike a pause, a stop drops the 0.75 s that had run. It keeps interval, target and reset
    // mode.
    timer->StopTimer(false);
    EXPECT_FALSE(timer->IsWorking());
    EXPECT_DOUBLE_EQ(timer->TimeLeft(), 2.0);

    timer->ResumeTimer(false);
    Frames(8, 0.25f);
    // From zero, four frames make each interval: ticks in frames 3 + 4 = 7 and 11. The second
    // meets the target of 2 s, and the Restart shows that the reset mode was kept too.
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"0:Start", "7:Tick", "11:Tick", "11:Restart"}));
}

TEST_F(TimerTest, ResumeBeforeAnyStartRunsWithNoIntervalAndNoTarget) {
    auto timer = Watched("t");
    // A timer that was never started has interval and target at zero, so the first frame both
    // ticks and ends it. The second frame adds no event.
    timer->ResumeTimer(true);
    Frames(2, 0.25f);
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"0:Resume", "1:Tick", "1:Stop"}));
}

TEST_F(TimerTest, RestartZeroesTheCountersAndKeepsTheSettings) {
    auto timer = Watched("t");
    timer->StartTimer(1.0f, 2.0, false);
    Frames(3, 0.25f);
    timer->RestartTimer(true);
    // Without the reset to zero, the 0.75 from before would make the first of these frames tick.
    // From zero, three frames reach only 0.75 and the fourth ticks, in frame 7.
    Frames(3, 0.25f);
    EXPECT_TRUE(Named("Tick").empty());
    Frames(1, 0.25f);
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"0:Start", "3:Restart", "7:Tick"}));
}

TEST_F(TimerTest, AHandlerThatReArmsItsTimerOnATickGetsAFullIntervalNotTwo) {
    auto timer = Watched("t");
    timer->OnTick.Add([&](KTimer& t, float) {
        // The recording handler was added first, so the list holds one tick during the first tick
        // and two during the second. The timer is therefore re-armed once only.
        if (Named("Tick").size() == 1) {
            t.StopTimer(false);
            t.StartTimer(1.0f, 10.0, false);
        }
    });
    timer->StartTimer(1.0f, 10.0, false);
    Frames(8, 0.25f);
    // The interval must be taken off the counter before the handlers run. Taken off afterwards, it
    // would turn the fresh zero into -1, and the next tick would come in frame 12 instead of 8.
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"0:Start", "4:Tick", "4:Start", "8:Tick"}));
}

TEST_F(TimerTest, AStopFromATickHandlerLeavesCountersAtZeroForALaterResume) {
    auto timer = Watched("t");
    // Stops the timer silently on every tick, so the expected list holds no Stop.
    timer->OnTick.Add([](KTimer& t, float) { t.StopTimer(false); });
    timer->StartTimer(1.0f, 10.0, false);
    Frames(4, 0.25f);
    EXPECT_FALSE(timer->IsWorking());
    timer->ResumeTimer(false);
    Frames(4, 0.25f);
    // The resumed run needs four whole frames, from 4 to 8. A counter left below zero by the stop
    // in the handler would tick later.
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"0:Start", "4:Tick", "8:Tick"}));
}

// --- the service ---

TEST_F(TimerTest, TheSameIdGivesTheSameTimerToEveryCaller) {
    auto first = service->CreateTimer("shared");
    auto second = service->CreateTimer("shared");
    EXPECT_EQ(first, second);
    EXPECT_NE(first, service->CreateTimer("other"));
}

TEST_F(TimerTest, AClearedTimerLivesOnForItsHolderButIsNeverAdvancedAgain) {
    auto timer = Watched("t");
    timer->StartTimer(1.0f, 10.0, false);
    service->ClearTimer("t", true);
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"0:Start", "0:Stop"}));

    // The timer keeps its own state, so it can be started as before. Time reaches it only through
    // the service's list, though, and ten frames leave its total at zero.
    timer->StartTimer(1.0f, 10.0, false);
    Frames(10, 0.5f);
    EXPECT_TRUE(timer->IsWorking());
    EXPECT_EQ(timer->TotalElapsedTime(), 0.0);
    EXPECT_NE(service->CreateTimer("t"), timer);
}

TEST_F(TimerTest, ClearingAPausedOrAbsentTimerRaisesNoStop) {
    auto timer = Watched("t");
    timer->StartTimer(1.0f, 10.0, false);
    // A paused timer does not count as working, so clearing it raises no Stop even with the flag
    // set. An id the service does not hold is simply ignored.
    timer->PauseTimer(false);
    service->ClearTimer("t", true);
    service->ClearTimer("never-made", true);
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"0:Start"}));
    EXPECT_NE(service->CreateTimer("t"), timer);
}

TEST_F(TimerTest, ClearTimersStopsTheWorkingOnesInListOrderAndEmptiesTheList) {
    auto a = Watched("a");
    auto b = Watched("b");
    auto c = Watched("c");
    a->StartTimer(1.0f, 10.0, false);
    c->StartTimer(1.0f, 10.0, false);
    // Drops the two Start events so that only what ClearTimers raises is left. The timer b was
    // never started and so gives no Stop, though it is removed as well.
    fired.clear();
    service->ClearTimers(true);

    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].id, "a");
    EXPECT_EQ(fired[1].id, "c");
    EXPECT_NE(service->CreateTimer("a"), a);
    EXPECT_NE(service->CreateTimer("b"), b);
}

TEST_F(TimerTest, AStopHandlerMayMakeAFreshTimerWithTheClearedId) {
    auto timer = Watched("shot");
    std::shared_ptr<KTimer> fresh;
    timer->OnStop.Add([&](KTimer&, float) {
        // The cleared timer must be out of the list before its Stop is raised, or the same id
        // would return the old timer here.
        fresh = service->CreateTimer("shot");
        fresh->StartTimer(1.0f, 10.0, false);
    });
    timer->StartTimer(1.0f, 10.0, false);
    service->ClearTimer("shot", true);

    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, timer);
    Frames(2, 0.5f);
    // The fresh timer is still listed, so the clearing did not go on to remove it by its id after
    // the handler had run.
    EXPECT_EQ(service->CreateTimer("shot"), fresh);
    EXPECT_DOUBLE_EQ(fresh->TotalElapsedTime(), 1.0);
}

TEST_F(TimerTest, ATimerMadeByAHandlerDuringThePassIsAdvancedInThatPass) {
    auto first = Watched("first");
    std::shared_ptr<KTimer> made;
    first->OnTick.Add([&](KTimer&, float) {
        made = service->CreateTimer("made");
        made->StartTimer(1.0f, 10.0, false);
    });
    first->StartTimer(0.5f, 0.5, false);
    Frames(1, 0.5f);
    ASSERT_NE(made, nullptr);
    // The new timer stands behind its maker in the list and the running pass still reaches it. It
    // is credited with the whole 0.5 s of the frame in which it was made.
    EXPECT_DOUBLE_EQ(made->TotalElapsedTime(), 0.5);
}

TEST_F(TimerTest, ARemovalDuringThePassMakesTheTimerThatTakesItsIndexWaitAFrame) {
    auto a = Watched("a");
    auto b = Watched("b");
    auto c = Watched("c");
    // Removing a from index 0 moves b from 1 to 0 and c from 2 to 1. The pass goes on at index 1,
    // so it meets c and misses b.
    a->OnTick.Add([&](KTimer&, float) { service->ClearTimer("a", false); });
    a->StartTimer(0.5f, 10.0, false);
    b->StartTimer(1.0f, 10.0, false);
    c->StartTimer(1.0f, 10.0, false);
    Frames(1, 0.5f);

    EXPECT_EQ(b->TotalElapsedTime(), 0.0);  // moved into the index already walked
    EXPECT_DOUBLE_EQ(c->TotalElapsedTime(), 0.5);
    Frames(1, 0.5f);
    // After two frames b has run for one: the missed 0.5 s is not made up later.
    EXPECT_DOUBLE_EQ(b->TotalElapsedTime(), 0.5);
}

// --- float frame times ---

TEST_F(TimerTest, AOneShotTimerStopsAtTheTickThatReachesItsTargetWhateverTheFrameTimesAddUpTo) {
    // 0.01 s frames add up to a little under 5 s by the fifth tick.
    for (float deltaTime : {0.01f, 1.0f / 60.0f, 0.1f}) {
        SCOPED_TRACE(deltaTime);
        fired.clear();
        frame = 0;
        service->ClearTimers(false);
        Watched("highlight")->StartTimer(1.0f, 5.0, false);
        // Running for about 5.2 s leaves room for a stop near 5 s but ends before a sixth tick. A
        // stop that slipped by one interval would therefore be absent, and not just late.
        Frames(static_cast<int>(5.2f / deltaTime), deltaTime);
        ASSERT_EQ(Named("Stop").size(), 1u) << "the stop waited a whole interval more";
        EXPECT_EQ(Named("Tick").size(), 5u);
        // The crossing may fall a frame to either side because of rounding, so one and a half
        // frames are allowed: 0.015 s with frames of 0.01 s.
        EXPECT_NEAR(Named("Stop")[0].frame * deltaTime, 5.0f, deltaTime * 1.5f);
    }
}
