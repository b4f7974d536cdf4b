/*
 * Checks sequences, which place tweens, pauses, callbacks and other sequences on one timeline that
 * the engine's Tick plays. The fixture owns the engine and a log; Noted builds a linear tween on a
 * plain float that logs its start and end, and Note builds a callback that logs a text. A test
 * lays out a sequence, ticks by chosen amounts, then compares the log for order and the floats for
 * values. Items are accepted only until the sequence has started, so the layout comes before the
 * first tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

using namespace Tessaly::Platform;

namespace {

struct Holder : Behaviour {
    float value = 0.0f;
};

class SequenceTest : public ::testing::Test {
protected:
    Engine engine;
    std::vector<std::string> log;

    // A linear tween of `field` that notes its start and completion.
    TweenPtr Noted(float& field, float end, float duration, const std::string& name) {
        // The lambdas keep a reference to field, so the float must outlive the tween's last
        // update. With no target given, killing by target does not reach this tween.
        auto tween = Tweens::To(
            WeakAny{}, [&field] { return field; }, [&field](float v) { field = v; }, end, duration);
        tween->SetEase(Ease::Linear)
            .OnStart([this, name] { log.push_back(name + " start"); })
            .OnComplete([this, name] { log.push_back(name + " done"); });
        return tween;
    }
    Tween::Callback Note(std::string text) {
        return [this, text] { log.push_back(text); };
    }
};

}  // namespace

TEST_F(SequenceTest, InsertAtZeroAndAppendRunInTimeOrderWhateverTheFrameLength) {
    // Items that share a time run in the order they were placed: A starts before the callback at
    // 0. At 1.0, A finishes before B starts.
    const std::vector<std::string> expected = {"seq start", "A start", "at 0",   "A done",
                                               "B start",   "B done",  "at end", "seq done"};
    // Short frames, frames that step across the boundaries at 1.0 and 1.5, and one frame longer
    // than the whole sequence must give the same log.
    for (float frame : {0.1f, 0.45f, 10.0f}) {
        SCOPED_TRACE(frame);
        log.clear();
        float a = 0.0f, b = 0.0f;
        auto sequence = Tweens::NewSequence();
        // A takes 0 to 1, B is appended from 1 to 1.5 and the first callback lands at 1.5. The
        // last insertion goes back to 0 and leaves the end where it was.
        sequence->Insert(0.0f, Noted(a, 1.0f, 1.0f, "A"))
            .Append(Noted(b, 1.0f, 0.5f, "B"))
            .AppendCallback(Note("at end"))
            .InsertCallback(0.0f, Note("at 0"));
        sequence->OnStart(Note("seq start")).OnComplete(Note("seq done"));

        engine.RunFor(2.0, frame);
        EXPECT_EQ(log, expected);
        EXPECT_FLOAT_EQ(a, 1.0f);
        EXPECT_FLOAT_EQ(b, 1.0f);
        // A sequence is dropped once it completes unless SetAutoKill(false) was called.
        EXPECT_FALSE(sequence->IsActive());
    }
}

TEST_F(SequenceTest, JoinIntervalAndCallbacksLandAtTheirTimes) {
    float a = 0.0f, b = 0.0f;
    auto sequence = Tweens::NewSequence();
    sequence->Append(Noted(a, 1.0f, 1.0f, "A"))
        .Join(Noted(b, 1.0f, 0.5f, "B"))  // alongside A, from 0
        .AppendInterval(0.5f)
        .AppendCallback(Note("after interval"));
    // Join does not move the end, so the interval runs from A's end at 1.0 to 1.5, not from B's
    // end at 0.5. The callback adds no length.
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.5f);

    engine.Tick(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"A start", "B start", "B done"}));
    EXPECT_FLOAT_EQ(a, 0.5f);
    // The time is now 1.25: past A's end, but short of the callback at 1.5.
    engine.Tick(0.75f);
    EXPECT_EQ(log.back(), "A done");
    engine.Tick(0.25f);
    EXPECT_EQ(log.back(), "after interval");
}

TEST_F(SequenceTest, DelayedFadeRewindsItselfFromItsOwnCallback) {
    // A ball's fade-out: fades over 1 s after a 1 s delay; the callback at 1 s (the ball's
    // destruction) stops and rewinds the very sequence that is calling it.
    float alpha = 1.0f;
    int ends = 0;
    auto fade = Tweens::NewSequence();
    fade->Insert(0.0f, Noted(alpha, 0.0f, 1.0f, "fade"));
    fade->InsertCallback(1.0f, [&] {
        ++ends;
        fade->Rewind();
    });
    // Without automatic killing the sequence stays usable, so Restart can play it after it has
    // been stopped.
    fade->SetDelay(1.0f).SetAutoKill(false);
    fade->Rewind();
    // Two seconds would cover both delay and fade, so the unchanged value shows that Rewind also
    // pauses.
    engine.Run(4, 0.5f);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_FALSE(fade->HasStarted());

    fade->Restart();
    // Restart plays the delay again: 1.5 s is one second of waiting and half a second of fading.
    engine.Run(3, 0.5f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    // This tick brings the fade to 0 and fires the callback, which rewinds the sequence in the
    // middle of its own update. Nothing may be written after that, or alpha would not stay at the
    // restored 1.
    engine.Tick(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(alpha, 1.0f);  // rewound: the colour read at the start is back
    EXPECT_FALSE(fade->IsPlaying());
    // Three more seconds would be enough for another full run, so a steady count shows the
    // sequence remained stopped.
    engine.Run(6, 0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
}

TEST_F(SequenceTest, KillFromAChildsCallbackDropsTheRestAtOnce) {
    // The magnet path: the path's completion kills the sequence holding it.
    SceneObject* ball = SceneObject::Create("Ball");
    float after = 0.0f;
    auto sequence = Tweens::NewSequence();
    auto path = Tweens::MovePath(ball, {{1, 1, 0}, {2, 0, 0}}, 0.5f);
    // The callback reaches the parent while the parent is still working through this child, so the
    // sequence has to notice its own end before it goes on to the next item.
    path->OnComplete([&] { sequence->Kill(); });
    sequence->Append(path).Join(Noted(after, 1.0f, 1.0f, "other")).AppendCallback(Note("never"));

    // This one tick passes the end of each item. The log still lacks the end of the joined tween
    // and the final callback, because the kill at 0.5 comes first.
    engine.Tick(2.0f);
    EXPECT_FALSE(sequence->IsActive());
    // The end position is written before the completion callback runs, so the kill does not leave
    // the ball short of it.
    EXPECT_EQ(ball->GetTransform().Position(), (Vec3{2, 0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"other start"}));
    engine.Run(3, 0.5f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SequenceTest, ChildWhoseTargetDiesIsSkippedAndTheSequenceGoesOn) {
    Holder* doomed = SceneObject::Create("Doomed")->AddBehaviour<Holder>();
    float survivor = 0.0f;
    auto sequence = Tweens::NewSequence();
    sequence
        ->Insert(0.0f, Tweens::To(
                           doomed, [doomed] { return doomed->value; },
                           [doomed](float v) { doomed->value = v; }, 1.0f, 1.0f))
        .Insert(0.0f, Noted(survivor, 1.0f, 1.0f, "survivor"));
    sequence->OnComplete(Note("sequence done"));
    engine.Tick(0.25f);
    SceneObject::Destroy(&doomed->Object());
    engine.Run(8, 0.25f);
    EXPECT_FLOAT_EQ(survivor, 1.0f);
    EXPECT_EQ(log.back(), "sequence done");
}

TEST_F(SequenceTest, KillByTargetReachesTweensInsideSequences) {
    SceneObject* ball = SceneObject::Create("Ball");
    float other = 0.0f;
    auto sequence = Tweens::NewSequence();
    sequence->Insert(0.0f, Tweens::MoveLocalX(ball, 10.0f, 1.0f))
        .Insert(0.0f, Noted(other, 1.0f, 1.0f, "other"));
    engine.Tick(0.25f);
    // The position is read, not computed, because this tween keeps the default ease.
    float x = ball->GetTransform().LocalPosition().x;

    // The count covers the one tween aimed at the ball. The sequence around it is not killed and
    // carries the other tween to its end.
    EXPECT_EQ(Tweens::Kill(ball), 1);
    engine.Run(4, 0.25f);
    EXPECT_FLOAT_EQ(ball->GetTransform().LocalPosition().x, x);
    EXPECT_FLOAT_EQ(other, 1.0f);
}

TEST_F(SequenceTest, RestartReplaysFromTheStartValuesEvenWhereStepsShareAProperty) {
    // The extra-time banner: two scale steps drive one property; each replay begins at 500.
    SceneObject* banner = SceneObject::Create("Banner");
    auto sequence = Tweens::NewSequence();
    // SetEase returns a reference for chaining, and shared_from_this turns it back into the shared
    // pointer that Insert takes.
    sequence->Insert(0.0f, Tweens::Scale(banner, 110.0f, 0.1f)->SetEase(Ease::Linear).shared_from_this())
        .Insert(0.3f, Tweens::Scale(banner, 120.0f, 0.3f)->SetEase(Ease::Linear).shared_from_this());
    sequence->SetAutoKill(false);
    sequence->Rewind();

    std::vector<float> firstRun, secondRun;
    for (std::vector<float>* run : {&firstRun, &secondRun}) {
        banner->GetTransform().SetLocalScale({500, 500, 500});
        sequence->Restart();
        // The steps fill 0 to 0.1 and 0.3 to 0.6, so 0.8 s covers them and the gap between them.
        for (int i = 0; i < 8; ++i) {
            engine.Tick(0.1f);
            run->push_back(banner->GetTransform().LocalScale().x);
        }
    }
    EXPECT_EQ(firstRun, secondRun);
    EXPECT_FLOAT_EQ(firstRun.back(), 120.0f);
    // The second step began at 110, where the first had left the scale. Start values must be put
    // back from the last step to the first, so that 500 is written last; the other order would
    // leave 110.
    sequence->Rewind();
    EXPECT_FLOAT_EQ(banner->GetTransform().LocalScale().x, 500.0f);  // the earlier step's start wins
}

TEST_F(SequenceTest, YoyoReplaysTheContentBackwardsWithValuesOnly) {
    float v = 0.0f;
    auto sequence = Tweens::NewSequence();
    sequence->Append(Noted(v, 10.0f, 1.0f, "step"));
    // Three passes of one second run forward, back and forward. At 1.5 s the second pass is
    // halfway back and at 2.5 s the third is halfway up, so both read 5.
    sequence->SetLoops(3, LoopType::Yoyo);
    engine.Tick(1.5f);
    EXPECT_NEAR(v, 5.0f, 1e-4f);
    engine.Tick(1.0f);
    EXPECT_NEAR(v, 5.0f, 1e-4f);  // forward again on the third pass
    engine.Tick(1.0f);
    EXPECT_FLOAT_EQ(v, 10.0f);
    // Two pairs for three passes: the backward one moves the value but fires no callbacks.
    EXPECT_EQ(log, (std::vector<std::string>{"step start", "step done", "step start", "step done"}));
}

TEST_F(SequenceTest, CompleteRunsTheRemainingCallbacksInOrder) {
    float a = 0.0f;
    auto sequence = Tweens::NewSequence();
    sequence->Append(Noted(a, 1.0f, 1.0f, "A")).AppendCallback(Note("cb")).AppendInterval(1.0f);
    sequence->OnComplete(Note("seq done"));
    engine.Tick(0.25f);
    // Passing true finishes the sequence before dropping it, so what was still due at 0.25 s runs
    // in timeline order, ending with the sequence's own completion.
    sequence->Kill(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A start", "A done", "cb", "seq done"}));
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, PlacingIsRefusedOnceStartedOrForForeignTweens) {
    LogCapture capture;
    float a = 0.0f;
    auto first = Tweens::NewSequence();
    auto shared = Noted(a, 1.0f, 1.0f, "shared");
    first->Append(shared).AppendInterval(1.0f);
    auto second = Tweens::NewSequence();
    second->Append(shared);  // already in `first`
    // The refused tween leaves second empty and stays with first, its only owner.
    EXPECT_EQ(second->ItemCount(), 0u);

    engine.Tick(0.1f);
    first->AppendCallback(Note("late"));
    // The one item is the shared tween; an interval lengthens the sequence without counting as an
    // item.
    EXPECT_EQ(first->ItemCount(), 1u);
    // One message for each refusal: the tween already owned and the callback added after the
    // start.
    EXPECT_EQ(capture.Count("[Sequence]"), 2);
}

TEST_F(SequenceTest, NestedSequencePlaysAsOneItemOfItsParent) {
    float a = 0.0f, b = 0.0f;
    auto inner = Tweens::NewSequence();
    inner->Append(Noted(a, 1.0f, 0.5f, "A")).AppendCallback(Note("inner end"));
    auto outer = Tweens::NewSequence();
    outer->Append(inner).Append(Noted(b, 1.0f, 0.5f, "B"));
    outer->OnComplete(Note("outer done"));
    EXPECT_FLOAT_EQ(outer->Duration(), 1.0f);

    // One tick spans the whole timeline. The inner sequence's closing callback and B's start both
    // fall at 0.5, and the inner one must be finished first.
    engine.Tick(5.0f);
    EXPECT_EQ(
        log, (std::vector<std::string>{"A start", "A done", "inner end", "B start", "B done", "outer done"}));
    EXPECT_FALSE(inner->IsActive());
}
