/*
 * Drives a DurationManager through a fake app controller, a real timer service and a frame loop
 * run by hand, and reads the results from the boxes it counts down and from a journal of its
 * events. The fixture builds and begins the manager once its services stand; a test then registers
 * boxes, runs whole seconds and compares durations, states and journal order. A derived fixture
 * adds the player repositories, so that time spent away can be taken off when the manager begins
 * again. The last tests cover ending a manager, replacing it, and running one with no services at
 * all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppStateDataRepository.h"
#include "app/AppTestFakes.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "app/timing/DurationManager.h"
#include "framework/timing/KTimer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/TimerService.h"

using namespace Tessaly;
using Tessaly::Swishvale::App::AppEnterEventArgs;
using Tessaly::Swishvale::App::AppExitEventArgs;
using Tessaly::Swishvale::Application::Managers::DurationManager;
using Tessaly::Swishvale::Application::Managers::DurationManagerEntityCompletedEventArgs;
using Tessaly::Swishvale::Data::DurationEntityState;
using Tessaly::Swishvale::Data::DurationEntityType;
using Strings = std::vector<std::string>;

namespace {

// A timed box as the box feature keeps it: plain stored values.
struct TestEntity : Swishvale::Data::IDurationEntity {
    // In the initialisers the name outside the brackets is the field and the one inside is the
    // parameter, so the moved string is the caller's copy. A new box is Idle; registering it is
    // what turns it to InProgress.
    TestEntity(std::string id, double duration) : id(std::move(id)), duration(duration) {}

    const std::string& GetId() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    DurationEntityType GetDurationType() const override { return type; }
    void SetDurationType(DurationEntityType value) override { type = value; }
    DurationEntityState GetDurationState() const override { return state; }
    void SetDurationState(DurationEntityState value) override { state = value; }
    double GetDuration() const override { return duration; }
    void SetDuration(double value) override { duration = value; }

    // The fields are open so that a test can read what the manager wrote and can force a state
    // without going through the manager.
    std::string id;
    DurationEntityType type = DurationEntityType::Box;
    DurationEntityState state = DurationEntityState::Idle;
    double duration;
};

constexpr std::int64_t START_MS = 1'700'000'000'000;
// A quarter has an exact binary value, so four frames add up to exactly 1.0 and rounding cannot
// push a one-second tick into a later frame.
constexpr float FRAME = 0.25f;

// A manual wall clock, the service container with its timer service, the root controller,
// and a built and begun clock whose events are written into a journal.
class DurationManagerTest : public ::testing::Test {
protected:
    // The timer service must be in the container before MakeManager runs, because Build looks it
    // up and only logs a message when it finds none. The other two service slots stay null, as the
    // manager is tested with the timer service alone.
    DurationManagerTest() {
        Platform::Clock::SetManual(START_MS);
        SceneObject* services = SceneObject::Create("ServiceContainer");
        auto* container = services->AddBehaviour<Swishvale::App::ServiceContainer>();
        timerService = services->CreateChild("TimerService")
                           ->AddBehaviour<Swishvale::Infrastructure::Services::TimerService>();
        container->SetSceneServices(nullptr, timerService, nullptr);
        manager = MakeManager();
    }

    using SceneObject = Platform::SceneObject;

    // Gives back a manager that has already been built and begun. The tag goes in front of its
    // journal entries, so two managers can write into one journal and still be told apart: with
    // "new " a tick reads "new tick".
    std::unique_ptr<DurationManager> MakeManager(const std::string& tag = "") {
        auto made = std::make_unique<DurationManager>();
        made->Build();
        made->Begin();
        made->OnDurationManagerEntityCompletedEvent.Add(
            [this, tag](Core::KEventSender, const DurationManagerEntityCompletedEventArgs& e) {
                journal.push_back(tag + "completed " + e.Id);
            });
        made->OnDurationManagerTimerTickedEvent.Add(
            [this, tag](Core::KEventSender, const Core::KEventArgs&) { journal.push_back(tag + "tick"); });
        return made;
    }
    // Four frames of 0.25 s make one second, so Seconds(2) runs 8 frames and brings two ticks of
    // the manager's timer.
    void Seconds(int seconds) { engine.Run(seconds * 4, FRAME); }
    void Exit() { app.exit.Raise(&app, AppExitEventArgs(false)); }
    void Enter() { app.enter.Raise(&app, AppEnterEventArgs(false)); }

    // Fields are constructed in this order and before the constructor body, so the log is already
    // capturing, and the engine and root controller already exist, when the manager is built and
    // begun.
    Platform::LogCapture log;
    Platform::Engine engine;
    Swishvale::App::Testing::FakeAppController app;
    Swishvale::Infrastructure::Services::TimerService* timerService = nullptr;
    std::unique_ptr<DurationManager> manager;
    Strings journal;
};

}  // namespace

// --- the tick ---

TEST_F(DurationManagerTest, AnEntityAtHalfASecondCompletesOnTheFirstTickBeforeTheTickEvent) {
    TestEntity box("box_1", 0.5);
    manager->RegisterEntity(box);
    EXPECT_EQ(box.state, DurationEntityState::InProgress);

    Seconds(1);

    EXPECT_EQ(journal, (Strings{"completed box_1", "tick"}));
    EXPECT_EQ(box.state, DurationEntityState::Completed);
    EXPECT_TRUE(manager->EntityList().empty());
    // A tick takes a whole second off, so 0.5 ends below zero. Code that reads the duration of a
    // completed box has to expect a negative value.
    EXPECT_LE(box.duration, 0.0) << "not clamped by the tick";
}

// Both short boxes run out within the first second. "late" had more time left (0.9 against 0.1)
// but was registered first, so it is reported first: remaining time plays no part in the order.
TEST_F(DurationManagerTest, CompletionsOfOneTickComeInRegistrationOrderBeforeItsSingleTick) {
    TestEntity late("late", 0.9), early("early", 0.1), long_("long", 5.0);
    manager->RegisterEntity(late);
    manager->RegisterEntity(early);
    manager->RegisterEntity(long_);

    Seconds(2);

    EXPECT_EQ(journal, (Strings{"completed late", "completed early", "tick", "tick"}));
    EXPECT_DOUBLE_EQ(long_.duration, 3.0);
}

TEST_F(DurationManagerTest, PausedAndIdleEntitiesKeepTheirTime) {
    TestEntity paused("paused", 3.0), idle("idle", 3.0);
    manager->RegisterEntity(paused);
    manager->PauseEntity(paused);
    manager->RegisterEntity(idle);
    // Registering sets the state to InProgress, so Idle has to be forced afterwards; set earlier,
    // it would be overwritten and the box would count down.
    idle.state = DurationEntityState::Idle;

    Seconds(5);

    EXPECT_DOUBLE_EQ(paused.duration, 3.0);
    EXPECT_DOUBLE_EQ(idle.duration, 3.0);
    EXPECT_EQ(manager->EntityList().size(), 2u);
    manager->ResumeEntity(paused);
    Seconds(1);
    // The five seconds spent paused are not made up on resuming: 3.0 loses just the one second
    // that ran after it.
    EXPECT_DOUBLE_EQ(paused.duration, 2.0);
}

// Both boxes run out in the same tick, so the second is taken off the list while that tick is
// still reporting. The manager must therefore cope with its list changing under a handler.
TEST_F(DurationManagerTest, AnEntityUnregisteredByACompletionHandlerIsNotReportedAfterwards) {
    TestEntity first("first", 0.5), second("second", 0.5);
    manager->RegisterEntity(first);
    manager->RegisterEntity(second);
    // The owner ends its second box when the first completes (and may drop it then).
    manager->OnDurationManagerEntityCompletedEvent.Add(
        [&](Core::KEventSender, const DurationManagerEntityCompletedEventArgs& e) {
            if (e.Id == "first") manager->UnRegisterEntity(second);
        });

    Seconds(1);

    EXPECT_EQ(journal, (Strings{"completed first", "tick"}));
    // The state reads Completed although no event named this box, so the state alone does not
    // prove that a completion was reported.
    EXPECT_EQ(second.state, DurationEntityState::Completed);
}

// --- away and back ---

TEST_F(DurationManagerTest, LeavingPausesEveryEntityAndComingBackResumesThemAll) {
    TestEntity running("running", 10.0), heldByOwner("held", 10.0);
    manager->RegisterEntity(running);
    manager->RegisterEntity(heldByOwner);
    manager->PauseEntity(heldByOwner);

    Exit();
    EXPECT_EQ(running.state, DurationEntityState::Paused);
    // Frames go on running after the exit event, so it is the Paused state that keeps the 10
    // seconds whole, not a halted engine.
    Seconds(3);
    EXPECT_DOUBLE_EQ(running.duration, 10.0);

    Enter();
    EXPECT_EQ(running.state, DurationEntityState::InProgress);
    EXPECT_EQ(heldByOwner.state, DurationEntityState::InProgress) << "the owner's pause ends too";
}

namespace {

// The player repositories loaded from a fresh data folder, so the catch-up can read the
// app-state data's last online time.
class DurationCatchUpTest : public DurationManagerTest {
protected:
    // The base fixture has already begun the manager at this point, and the temporary folders,
    // being a field, exist before Init and Launch load anything.
    DurationCatchUpTest() {
        repositories.Init();
        repositories.Launch();
    }
    // What the root controller does on exit: the last online time, then the exit event.
    void LeaveApp() {
        repositories.Get<Swishvale::App::RepositorySlot::AppState>()->DataCollection()->AppStateData.LastOnlineTime = Platform::DateTime::UtcNow();
        Exit();
    }
    // On return: the enter event, then the managers' re-begin at the end of the frame.
    void ComeBack() {
        Enter();
        manager->ReBegin();
    }

    Testing::ContainerTestFolders folders;
    Swishvale::App::RepositoryContainer& repositories = Swishvale::App::RepositoryContainer::Instance();
};

}  // namespace

// With 3600 s away, 5000 becomes 1400, and 1000 would become -2600 but stops at 0. The tutorial
// box has the same type and state as the others, so its id is what marks it out and must be kept
// as written.
TEST_F(DurationCatchUpTest, AnHourAwayComesOffEveryCountdownButTheTutorialBox) {
    TestEntity longBox("long", 5000.0), shortBox("short", 1000.0), tutorial("tutorial_box", 700.0);
    for (TestEntity* box : {&longBox, &shortBox, &tutorial}) manager->RegisterEntity(*box);

    LeaveApp();
    Platform::Clock::Jump(3600.0);
    ComeBack();

    EXPECT_DOUBLE_EQ(longBox.duration, 1400.0);
    EXPECT_DOUBLE_EQ(shortBox.duration, 0.0);
    EXPECT_EQ(shortBox.state, DurationEntityState::InProgress) << "completed on the next tick, not here";
    EXPECT_DOUBLE_EQ(tutorial.duration, 700.0);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("DurationManager.OnReBegin - totalSecondsPassedSinceLastOnline: 3600"));

    // The box left at 0 is reported by the ordinary tick, which also takes its usual second off
    // the other two: 1400 to 1399 and 700 to 699. The tutorial box is spared the time away, not
    // the ticking.
    Seconds(1);
    EXPECT_EQ(journal, (Strings{"completed short", "tick"}));
    EXPECT_DOUBLE_EQ(longBox.duration, 1399.0);
    EXPECT_DOUBLE_EQ(tutorial.duration, 699.0);
}

// The stored time lies an hour ahead of the clock on return, a difference of -3600 s. It counts as
// 0; subtracted as it is, it would stretch the box from 500 to 4100 s.
TEST_F(DurationCatchUpTest, AClockSetBackLengthensNothing) {
    TestEntity box("box", 500.0);
    manager->RegisterEntity(box);

    LeaveApp();
    Platform::Clock::Jump(-3600.0);
    ComeBack();

    EXPECT_DOUBLE_EQ(box.duration, 500.0);
    EXPECT_TRUE(log.Contains("DurationManager.OnReBegin - totalSecondsPassedSinceLastOnline: 0"));
}

// --- restart ---

TEST_F(DurationManagerTest, AfterARestartOnlyTheNewManagerHearsTheSameRunningTimer) {
    TestEntity oldBox("old", 0.5);
    manager->RegisterEntity(oldBox);
    const auto timer = manager->Timer();
    manager->End();

    // The old manager is ended but not destroyed, so its silence from here on comes from End
    // having unhooked it from the timer and the app, not from its being gone.
    auto fresh = MakeManager("new ");
    TestEntity newBox("new", 0.5);
    fresh->RegisterEntity(newBox);
    Seconds(1);

    // Both managers get the same timer object from the service, and End leaves it running. The new
    // manager joins it, which is why just one start is logged.
    EXPECT_EQ(fresh->Timer(), timer);
    EXPECT_TRUE(timer->IsWorking());
    EXPECT_EQ(journal, (Strings{"new completed new", "new tick"}));
    EXPECT_DOUBLE_EQ(oldBox.duration, 0.5);
    EXPECT_EQ(log.Count("[DurationManager] - OnTimerStart"), 1) << "the second start request is ignored";

    Exit();
    EXPECT_EQ(oldBox.state, DurationEntityState::InProgress) << "the ended manager no longer hears the app";
}

// End has to unhook from the controller that Begin hooked into. If it looked up the current root
// controller instead, it would find the newer one and leave its handlers behind on the old.
TEST_F(DurationManagerTest, EndLeavesTheRootControllerBeginHeardEvenAfterAnotherTookItsPlace) {
    TestEntity box("box", 10.0);
    manager->RegisterEntity(box);
    {
        Swishvale::App::Testing::FakeAppController next;
        manager->End();
        next.exit.Raise(&next, AppExitEventArgs(false));
        EXPECT_EQ(box.state, DurationEntityState::InProgress) << "the newer controller was never heard";
    }
    Exit();
    EXPECT_EQ(box.state, DurationEntityState::InProgress) << "the controller Begin heard is let go";
    EXPECT_FALSE(app.exit.HasHandlers());
    EXPECT_FALSE(app.enter.HasHandlers());
}

// Uses no fixture, so there is neither a service container nor a root controller. Build, Begin,
// RegisterEntity and End must all get by without them, and 8 frames (2 s) would have shown any
// countdown.
TEST(DurationManagerWithoutServicesTest, WithoutTimerServiceOrRootControllerItSaysSoAndDoesNotRun) {
    Platform::LogCapture log;
    Platform::Engine engine;
    DurationManager manager;
    manager.Build();
    manager.Begin();
    TestEntity box("box", 0.5);
    manager.RegisterEntity(box);
    engine.Run(8, FRAME);
    manager.End();

    EXPECT_EQ(manager.Timer(), nullptr);
    EXPECT_DOUBLE_EQ(box.duration, 0.5);
    EXPECT_TRUE(log.Contains("[DurationManager] - OnBuild: TimerService is missing"));
    EXPECT_TRUE(log.Contains("[DurationManager] - OnBegin: AppController is missing"));
}
