/*
 * Drives tweens through a running engine in hand-picked time steps and checks the values they
 * write. A test builds a tween with a getter and a setter, advances time with engine.Tick or
 * engine.Run, then compares the written field with a number worked out from the ease, delay, loops
 * or time scale. Ease::Linear is set where the expected number should be a plain fraction of the
 * way. Tweens are held by TweenRunner::Current(), whose count, default ease and random source some
 * tests read or replace. Further tests cover when a tween stops being held: completion, a kill,
 * the death of its target, or a pause that nobody can undo.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

using namespace Tessaly::Platform;

namespace {

// A behaviour whose field a tween writes: freed memory if the tween outlives it.
struct Holder : Behaviour {
    float value = 0.0f;
    Color color = Color::White();
};

// googletest builds a new fixture for each TEST_F, so a test starts with its own engine and with
// value at 0. The tweened field lives in the fixture, where it outlasts the test body and the
// lambdas that refer to it.
class TweenTest : public ::testing::Test {
protected:
    Engine engine;
    float value = 0.0f;

    // The getter and setter capture this, so the tween reads its start from value and writes back
    // to the same field. The empty WeakAny names no target, so these tweens end by completing, by
    // a direct kill or by being dropped, not through an object's death.
    TweenPtr ValueTo(float end, float duration) {
        return Tweens::To(
            WeakAny{}, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // The pointer is borrowed: the behaviour belongs to its scene object and dangles once that
    // object has been destroyed and freed.
    Holder* MakeHolder(const char* name = "Holder") {
        return SceneObject::Create(name)->AddBehaviour<Holder>();
    }
    // h is passed twice for two purposes: as the target, which Tweens::Kill(h) and IsTweening(h)
    // match, and inside the lambdas, which read and write its field.
    static TweenPtr HolderTo(Holder* h, float end, float duration) {
        return Tweens::To(
            h, [h] { return h->value; }, [h](float v) { h->value = v; }, end, duration);
    }
};

}  // namespace

TEST_F(TweenTest, OutQuartHalfwayGivesTheEaseValueAndEndsExactly) {
    int completed = 0;
    ValueTo(1.0f, 1.0f)->SetEase(Ease::OutQuart).OnComplete([&] { ++completed; });

    // Two steps of 0.25 s are half of the 1 s duration, so the ease is evaluated at 0.5: 1 -
    // 0.0625 = 0.9375.
    engine.Run(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.9375f);  // 1 - (1 - 0.5)^4

    engine.Run(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
    // Three more frames after the end would expose a completion reported twice.
    engine.Run(3, 0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenRunner::Current().Count(), 0u);  // auto-killed and dropped
}

TEST_F(TweenTest, DefaultEaseIsOutQuadUntilTheAppChangesIt) {
    auto before = ValueTo(1.0f, 1.0f);
    EXPECT_EQ(before->GetEase(), Ease::OutQuad);
    TweenRunner::Current().SetDefaultEase(Ease::Linear);
    float other = 0.0f;
    Tweens::To(
        WeakAny{}, [&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);

    // Halfway, the tween made first still gives OutQuad, 1 - 0.5^2 = 0.75, while the one made
    // after the change gives the linear 0.5.
    engine.Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);  // the ease is fixed when a tween is made
    EXPECT_FLOAT_EQ(other, 0.5f);
}

TEST_F(TweenTest, StartIsReadAfterTheDelayUnlessGivenExplicitly) {
    ValueTo(10.0f, 1.0f)->SetEase(Ease::Linear).SetDelay(1.0f);
    float fixed = 3.0f;
    Tweens::FromTo(WeakAny{}, 0.0f, 10.0f, 1.0f, [&](float v) { fixed = v; })
        ->SetEase(Ease::Linear)
        .SetDelay(1.0f);

    engine.Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(fixed, 3.0f);  // nothing written during the delay
    // Changing the field in the middle of the delay tells the two kinds of start apart: a start
    // read when the tween was made would be 0 and lead to 5 below, not 7.5.
    value = 5.0f;
    engine.Tick(0.5f);  // the delay ends: the start is read now
    // Half of the run has now passed: 5 + (10 - 5) * 0.5 = 7.5 for the start that was read, 0 + 10
    // * 0.5 = 5 for the given one.
    engine.Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FLOAT_EQ(fixed, 5.0f);
}

TEST_F(TweenTest, BuiltRewoundAndPlayedLaterFadesFromTheColourAtPlayTime) {
    // A ball's fade-out: built when the ball shows (half transparent then), rewound so it
    // waits, played when the ball scores (fully opaque by then).
    Holder* ball = MakeHolder("Ball");
    ball->color = Color{1, 0, 0, 0.5f};
    auto fade = Tweens::To(
        ball, [ball] { return ball->color; }, [ball](Color c) { ball->color = c; }, Color{1, 0, 0, 0}, 1.0f);
    // Auto-kill must be off, because the tween is rewound and restarted after it has completed,
    // and a killed tween could not play again.
    fade->SetEase(Ease::Linear).SetAutoKill(false);
    // Rewinding before the first update leaves the tween waiting with no start read yet, so there
    // is no value to write back and the colour stays as it is.
    fade->Rewind();
    engine.Run(3, 0.5f);
    EXPECT_FALSE(fade->IsPlaying());
    EXPECT_FALSE(fade->HasStarted());
    EXPECT_FLOAT_EQ(ball->color.a, 0.5f);  // nothing read, nothing written

    ball->color.a = 1.0f;
    fade->Restart();
    engine.Tick(0.5f);
    EXPECT_FLOAT_EQ(ball->color.a, 0.5f);  // from 1, read at the first update after start
    engine.Tick(0.5f);
    EXPECT_TRUE(fade->IsComplete());
    EXPECT_TRUE(fade->IsActive());  // auto-kill off
    EXPECT_FLOAT_EQ(ball->color.a, 0.0f);

    fade->Rewind();
    EXPECT_FLOAT_EQ(ball->color.a, 1.0f);  // the value read is written back

    // The value read is kept: a restart plays from it again, whatever the colour is now.
    ball->color.a = 0.3f;
    fade->Restart();
    // From the kept start of 1, a quarter of the way to 0 is 0.75. Reading the start anew would
    // give 0.3 * 0.75 = 0.225.
    engine.Tick(0.25f);
    EXPECT_FLOAT_EQ(ball->color.a, 0.75f);
}

TEST_F(TweenTest, UnscaledTweenRunsOnUnderTimeScaleZero) {
    float unscaled = 0.0f;
    Tweens::To(
        WeakAny{}, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetUnscaled();
    ValueTo(1.0f, 1.0f)->SetEase(Ease::Linear);

    engine.SetTimeScale(0.0f);
    engine.Run(2, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);

    engine.SetTimeScale(0.5f);
    // At half speed a 0.5 s frame adds 0.25 s to the scaled tween, while the unscaled one gets the
    // full 0.5 s on top of its earlier 0.5 s and ends.
    engine.Tick(0.5f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenAndNothingIsCalled) {
    Holder* holder = MakeHolder();
    int reads = 0, updates = 0, completes = 0;
    auto tween = Tweens::To(
        holder,
        [holder, &reads] {
            // Counting the reads shows that the getter runs once, at the first update, and not
            // again while the tween is playing.
            ++reads;
            return holder->value;
        },
        [holder](float v) { holder->value = v; }, 10.0f, 1.0f);
    tween->OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });

    engine.Tick(0.1f);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(updates, 1);
    SceneObject::Destroy(&holder->Object());
    engine.Tick(0.1f);  // still alive in this frame's update stage; freed at its end
    // The count is taken after the frame in which the object dies, so the test leaves open whether
    // that frame still updates the tween. What it fixes is that no update follows once the object
    // is freed.
    int updatesBeforeDeath = updates;

    engine.Run(20, 0.1f);  // the setter would write freed memory (the sanitizer watches)
    EXPECT_EQ(updates, updatesBeforeDeath);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(TweenRunner::Current().Count(), 0u);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        int loops;
        // The value after 1.25 s, a quarter into the second pass; atEnd is the value once the last
        // loop is done.
        float at1_25;
        float atEnd;
    };
    // A quarter into the second pass, Restart is at 2.5 again, Yoyo is on its way back at 10 - 2.5
    // = 7.5, and Incremental goes on from 10 to 12.5. At the end a Yoyo with an odd count rests at
    // 10 and one with an even count at 0, while three Incremental loops add up to 30.
    const Case cases[] = {
        {LoopType::Restart, 3, 2.5f, 10.0f},
        {LoopType::Yoyo, 3, 7.5f, 10.0f},
        {LoopType::Yoyo, 2, 7.5f, 0.0f},
        {LoopType::Incremental, 3, 12.5f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        // The reset has to come before the tween's first update, which reads value as its start;
        // the case before may have left it at 10 or 30.
        value = 0.0f;
        int steps = 0, completes = 0;
        ValueTo(10.0f, 1.0f)
            ->SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        engine.Run(5, 0.25f);
        EXPECT_NEAR(value, c.at1_25, 1e-4f);
        // Ten more seconds run far past the longest case of 3 s, so surplus step or completion
        // calls would show in the counts.
        engine.Run(40, 0.25f);
        EXPECT_NEAR(value, c.atEnd, 1e-4f);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, OneLongFrameCrossesEveryLoop) {
    int steps = 0;
    ValueTo(10.0f, 1.0f)->SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // The single frame passes the loop ends at 1, 2 and 3 s, and each must report its own step
    // instead of being merged into one.
    engine.Tick(3.5f);
    EXPECT_EQ(steps, 3);
    EXPECT_NEAR(value, 5.0f, 1e-4f);  // halfway back on the fourth pass
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledOrCompleted) {
    int completes = 0;
    auto endless = ValueTo(10.0f, 1.0f);
    endless->SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completes; });
    // 41 steps of 0.25 s make 10.25 s: ten whole loops and a quarter of the eleventh, hence 2.5.
    engine.Run(41, 0.25f);
    EXPECT_TRUE(endless->IsPlaying());
    EXPECT_EQ(endless->CompletedLoops(), 10);
    EXPECT_NEAR(value, 2.5f, 1e-4f);

    endless->Complete();  // ends with the current loop
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(endless->IsActive());
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    float other = 0.0f;
    std::vector<std::string> calls;
    auto completing = ValueTo(10.0f, 1.0f);
    completing->OnComplete([&] { calls.push_back("completed"); });
    auto stopping = Tweens::To(
        WeakAny{}, [&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f);
    stopping->OnComplete([&] { calls.push_back("stopped"); });

    engine.Tick(0.3f);
    float stoppedAt = other;
    // Kill(true) first jumps to the end value and calls OnComplete; a plain Kill leaves the value
    // where it stands and calls nothing. Both leave the tween inactive.
    completing->Kill(true);
    stopping->Kill();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"completed"});

    engine.Run(10, 0.3f);
    EXPECT_FLOAT_EQ(other, stoppedAt);
    EXPECT_FALSE(completing->IsActive());
    EXPECT_FALSE(stopping->IsActive());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    Holder* a = MakeHolder("A");
    Holder* b = MakeHolder("B");
    HolderTo(a, 10.0f, 1.0f)->SetEase(Ease::Linear);
    // This one is still inside its delay when the kill comes, yet it counts towards the two that
    // Kill reports.
    HolderTo(a, 10.0f, 1.0f)->SetEase(Ease::Linear).SetDelay(0.5f);
    HolderTo(b, 10.0f, 1.0f)->SetEase(Ease::Linear);
    engine.Tick(0.25f);

    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    engine.Tick(0.25f);
    // The killed tweens leave the field at its value after 0.25 s, while the other holder's tween
    // reaches 5 at 0.5 s.
    EXPECT_FLOAT_EQ(a->value, 2.5f);
    EXPECT_FLOAT_EQ(b->value, 5.0f);

    EXPECT_EQ(Tweens::Kill(b, true), 1);
    EXPECT_FLOAT_EQ(b->value, 10.0f);
}

TEST_F(TweenTest, PausedTweenHoldsAndResumes) {
    auto tween = ValueTo(1.0f, 1.0f);
    tween->SetEase(Ease::Linear);
    engine.Tick(0.25f);
    tween->Pause();
    // A whole second passes while paused, enough to finish the tween. None of it is caught up on
    // after Play, so one more 0.25 s step gives 0.5.
    engine.Run(4, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Play();
    engine.Tick(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, UnheldPausedTweenIsDroppedButAHeldOneStays) {
    ValueTo(1.0f, 1.0f)->Pause();  // nobody can ever play it again
    auto held = ValueTo(1.0f, 1.0f);
    held->Pause();
    // The runner lets go of a paused tween during its update when no TweenPtr outside refers to
    // it; held keeps the second one in the count.
    engine.Tick(0.1f);
    EXPECT_EQ(TweenRunner::Current().Count(), 1u);
    held->Play();
    engine.Tick(0.1f);
    EXPECT_TRUE(held->IsPlaying());
}

TEST_F(TweenTest, IntegerCounterCountsInWholeNumbersToItsEnd) {
    int shown = 200;
    std::vector<int> seen;
    // Both ends are ints, so the setter receives whole numbers. Recording each of them lets the
    // test check that the counter never steps backwards.
    Tweens::FromTo(WeakAny{}, 200, 350, 0.8f, [&](int v) {
        shown = v;
        seen.push_back(v);
    })->SetEase(Ease::OutQuart);
    engine.Tick(0.4f);
    EXPECT_EQ(shown, 341);  // 200 + 150 * 0.9375 = 340.6, rounded
    engine.Run(10, 0.1f);
    EXPECT_EQ(shown, 350);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));

    // The getter's type decides: a float property tweened to the literal 1 keeps fractions.
    Tweens::To(
        WeakAny{}, [this] { return value; }, [this](float v) { value = v; }, 1, 1.0f)
        ->SetEase(Ease::Linear);
    // Two uneven steps add up to 0.266 s. Had the literal 1 made this an int tween, value would be
    // a whole number here.
    engine.Tick(0.016f);
    engine.Tick(0.25f);
    EXPECT_NEAR(value, 0.266f, 1e-4f);
}

TEST_F(TweenTest, RotationTakesTheShortWayOrTurnsBeyond360) {
    SceneObject* dial = SceneObject::Create("Dial");
    dial->GetTransform().SetLocalRotation(350.0f);
    // From 350 to 10 the short way is +20 degrees, so the middle is 360. The angle is left
    // unwrapped; a straight blend of the two numbers would give 180.
    Tweens::RotateLocal(dial, 10.0f, 1.0f)->SetEase(Ease::Linear);
    engine.Tick(0.5f);
    EXPECT_NEAR(dial->GetTransform().LocalRotation(), 360.0f, 1e-3f);  // through 0, not back through 180

    SceneObject* star = SceneObject::Create("Star");
    Tweens::RotateLocal(star, -360.0f, 1.0f);  // the same angle: no turn at all
    SceneObject* dots = SceneObject::Create("Dots");
    // Here the end is taken as an amount to add, 0 + 360, and is not reduced to the nearest equal
    // angle: half the time gives 180, the full time 360.
    Tweens::RotateLocal(dots, 360.0f, 1.0f, RotateMode::Beyond360)->SetEase(Ease::Linear).SetRelative();
    engine.Tick(0.5f);
    EXPECT_NEAR(star->GetTransform().LocalRotation(), 0.0f, 1e-3f);
    EXPECT_NEAR(dots->GetTransform().LocalRotation(), 180.0f, 1e-3f);
    engine.Tick(0.5f);
    EXPECT_NEAR(dots->GetTransform().LocalRotation(), 360.0f, 1e-3f);
}

TEST_F(TweenTest, AlphaTweenKeepsTheOtherChannelsAsTheyAre) {
    Color color{1, 1, 1, 1};
    Tweens::Alpha(
        WeakAny{}, [&] { return color; }, [&](Color c) { color = c; }, 0.0f, 1.0f)
        ->SetEase(Ease::Linear);
    engine.Tick(0.25f);
    color.g = 0.2f;  // someone else tints it meanwhile
    // The setter replaces the whole colour, so the tween has to combine its alpha with the colour
    // read at this update. Writing back the channels it saw at the start would undo the tint.
    engine.Tick(0.25f);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    EXPECT_FLOAT_EQ(color.g, 0.2f);
}

TEST_F(TweenTest, PunchSwingsBothWaysAndSettlesAtTheStart) {
    SceneObject* ball = SceneObject::Create("Ball");
    Tweens::PunchScale(ball, {0.15f, 0.15f, 0.15f}, 0.15f, 10, 1.0f)->SetEase(Ease::Linear);
    float highest = 1.0f, lowest = 1.0f;
    // 300 steps of 0.5 ms cover the 0.15 s duration, fine enough to catch the peak of the first
    // swing within the tolerance.
    for (int i = 0; i < 300; ++i) {
        engine.Tick(0.0005f);
        float s = ball->GetTransform().LocalScale().x;
        highest = std::max(highest, s);
        lowest = std::min(lowest, s);
    }
    EXPECT_NEAR(highest, 1.15f, 1e-3f);  // the first swing reaches the punch
    EXPECT_LT(lowest, 1.0f);             // elasticity 1 swings past the start
    EXPECT_FLOAT_EQ(ball->GetTransform().LocalScale().x, 1.0f);

    // Vibrato 0 and elasticity 0: one swing out and back, never past the start.
    SceneObject* hand = SceneObject::Create("Hand");
    Tweens::PunchRotation(hand, -20.0f, 0.2f, 0, 0.0f)->SetEase(Ease::Linear);
    // Half of 0.2 s is the peak of the single swing, where the full -20 degrees is reached; the
    // second half brings it back to 0.
    engine.Tick(0.1f);
    EXPECT_NEAR(hand->GetTransform().LocalRotation(), -20.0f, 1e-3f);
    engine.Tick(0.1f);
    EXPECT_FLOAT_EQ(hand->GetTransform().LocalRotation(), 0.0f);
}

TEST_F(TweenTest, ShakeDrawsFromTheRangeFunctionAndEndsAtTheStart) {
    // A range function that always answers the low end: the first jump points along +x,
    // each next one turns by 180 - 90 degrees.
    int draws = 0;
    TweenRunner::Current().SetRandomRange([&](float min, float) {
        ++draws;
        return min;
    });
    SceneObject* camera = SceneObject::Create("Camera");
    camera->GetTransform().SetLocalPosition({5, 5, -10});
    // With a vibrato of 2, the 1 s is cut into thirds: a jump at 1/3, another at 2/3, then the way
    // back to the start.
    Tweens::ShakePosition(camera, 1.0f, 1.0f, 2, 90.0f, true)->SetEase(Ease::Linear);

    engine.Tick(1.0f / 3.0f);  // at the first jump: full strength along +x
    Vec3 p = camera->GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, 6.0f, 1e-4f);
    EXPECT_NEAR(p.y, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(p.z, -10.0f);
    engine.Tick(1.0f / 3.0f);  // the second jump, turned 90 degrees and faded to half
    p = camera->GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, 5.0f, 1e-4f);
    EXPECT_NEAR(p.y, 5.5f, 1e-4f);
    engine.Tick(0.5f);
    EXPECT_EQ(camera->GetTransform().LocalPosition(), (Vec3{5, 5, -10}));
    // One draw picks the first direction and one the turn to the second jump; the way home needs
    // none.
    EXPECT_EQ(draws, 2);
}

TEST_F(TweenTest, BuiltInShakeChanceRepeatsFromTheSameSeed) {
    auto track = [&] {
        // Reseeding before each run gives both the same sequence. The first shake has ended by the
        // time the second starts, so it takes no numbers from it.
        TweenRunner::Current().BuiltInRandom() = Random(7);
        SceneObject* camera = SceneObject::Create("Camera");
        Tweens::ShakePosition(camera, 1.0f, 0.3f, 10, 90.0f, false);
        std::vector<Vec3> points;
        // Twelve steps of 0.1 s go past the 1 s duration, so the last recorded point is the
        // resting position.
        for (int i = 0; i < 12; ++i) {
            engine.Tick(0.1f);
            points.push_back(camera->GetTransform().LocalPosition());
        }
        return points;
    };
    std::vector<Vec3> first = track();
    EXPECT_EQ(first, track());
    // The factor is just above the square root of 2, the length of an offset that has the full
    // strength on both axes.
    for (const Vec3& p : first) EXPECT_LE(p.XY().Length(), 0.3f * 1.415f);
    EXPECT_EQ(first.back(), (Vec3{0, 0, 0}));
}

TEST_F(TweenTest, ZeroDurationTweenEndsAtItsFirstUpdate) {
    int completes = 0;
    ValueTo(4.0f, 0.0f)->OnComplete([&] { ++completes; });
    engine.Tick(0.016f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, MissingObjectGivesAnInertTweenAndALogLine) {
    LogCapture log;
    // A missing object still yields a usable pointer, so chained setters and later calls need no
    // null check.
    auto tween = Tweens::Move(nullptr, {1, 2, 3}, 1.0f);
    // FAIL() in the callback makes the test fail if Complete() or a later frame reports completion
    // of a tween that never had an object.
    tween->SetEase(Ease::InBack).OnComplete([] { FAIL(); });
    tween->Restart();
    tween->Complete();
    engine.Run(3, 0.5f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Move: no scene object"));
}

TEST_F(TweenTest, SceneObjectMovesInWorldAndLocalSpace) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    SceneObject* child = parent->CreateChild("Child");
    // Tweens run in the order they were made: the parent moves first in each frame, and the
    // child's world target is written through the parent where it stands then.
    Tweens::MoveLocalY(parent, 2.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::Move(child, {12, 4, 0}, 1.0f)->SetEase(Ease::Linear);
    // A single frame runs both tweens to their ends. The parent reaches y = 2 first, so the child
    // needs a local y of 2 to stand at 4; in the opposite order the parent's move would carry it
    // on to 6.
    engine.Tick(1.0f);
    EXPECT_NEAR(child->GetTransform().Position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(child->GetTransform().Position().y, 4.0f, 1e-4f);
    EXPECT_NEAR(parent->GetTransform().LocalPosition().y, 2.0f, 1e-4f);
}
