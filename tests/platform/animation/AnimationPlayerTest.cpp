/*
 * Steps an engine through chosen frame lengths and compares the hooks that were raised, in order,
 * with the expected sequence. The fixture puts the player and a listener on one scene object, and
 * each test adds its own clips as states, the first of which is where the player starts. Hooks
 * note their names in a shared log, while tests on visibility and scale look at the scene objects
 * themselves. States, parameters and hooks are set up before the first tick, because events at
 * time 0 are raised by that tick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/AnimationRunner.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;

namespace {

// A behaviour on the player's object that registers hooks and notes each call.
struct Listener : Behaviour {
    // Borrowed from the fixture, and null until set: a Listener added by hand must not be given
    // hooks through Listen before that.
    std::vector<std::string>* log = nullptr;
    std::function<void(const std::string&)> onHook;

    void Listen(AnimationPlayer* player, const std::string& hook) {
        // The name is captured by value because the callback outlives this call. It is logged
        // before onHook runs, so a hook that hides the player still appears in the log.
        player->AddHook(this, hook, [this, hook] {
            log->push_back(hook);
            if (onHook) onHook(hook);
        });
    }
};

class AnimationPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = SceneObject::Create("View");
        player = view->AddBehaviour<AnimationPlayer>();
        listener = view->AddBehaviour<Listener>();
        listener->log = &log;
    }

    std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop = false) {
        return std::make_shared<AnimationClip>(name, length, loop);
    }

    Engine engine;
    std::vector<std::string> log;
    SceneObject* view = nullptr;
    AnimationPlayer* player = nullptr;
    Listener* listener = nullptr;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(AnimationPlayerTest, LoopingClipRaisesItsEndHookOncePerPass) {
    auto hand = Clip("Hand", 1.0f, true);
    hand->AddEvent(0.0f, "OnAnimationStart").AddEvent(1.0f, "OnAnimationEnd");
    player->AddState("Hand", hand);
    listener->Listen(player, "OnAnimationStart");
    listener->Listen(player, "OnAnimationEnd");

    engine.Run(10, 0.25f);  // 2.5 s: passes begin at 0, 1 and 2
    EXPECT_EQ(log, (Calls{"OnAnimationStart", "OnAnimationEnd", "OnAnimationStart", "OnAnimationEnd",
                          "OnAnimationStart"}));

    log.clear();
    // Time goes from 2.5 to 5.5 and crosses 3, 4 and 5. At each crossing the end of the old pass
    // comes before the start of the new one.
    engine.Tick(3.0f);  // one long frame across three pass ends, still in order
    EXPECT_EQ(log, (Calls{"OnAnimationEnd", "OnAnimationStart", "OnAnimationEnd", "OnAnimationStart",
                          "OnAnimationEnd", "OnAnimationStart"}));
    // For a looping clip the whole passes stay in the value: 5.5, not 0.5.
    EXPECT_NEAR(player->NormalizedTime(), 5.5f, 1e-4f);
}

TEST_F(AnimationPlayerTest, EventsFireOnceWhenPassedAlsoWhenAFrameSkipsThem) {
    auto clip = Clip("Banner", 1.0f);
    // Added out of order on purpose: the events fire by time, not by order of adding.
    clip->AddEvent(0.45f, "c").AddEvent(0.2f, "a").AddEvent(0.4f, "b").AddEvent(1.0f, "end");
    player->AddState("Banner", clip);
    for (const char* hook : {"a", "b", "c", "end"}) listener->Listen(player, hook);

    engine.Tick(0.1f);
    EXPECT_TRUE(log.empty());
    engine.Tick(0.5f);  // from 0.1 to 0.6 in one frame
    EXPECT_EQ(log, (Calls{"a", "b", "c"}));
    // This runs to 1.6 s, well past the end at 1.0, and "end" still fires only once because the
    // clip does not loop.
    engine.Run(10, 0.1f);
    EXPECT_EQ(log, (Calls{"a", "b", "c", "end"}));
    EXPECT_TRUE(player->HasEnded());

    log.clear();
    // Playing the current state again rewinds it and lets its events fire once more.
    player->Play("Banner");  // from the start again
    engine.Tick(2.0f);
    EXPECT_EQ(log, (Calls{"a", "b", "c", "end"}));
}

TEST_F(AnimationPlayerTest, ClipShowsChildrenByPathWhenItsKeysArePassed) {
    // A transition screen: the appear clip shows the content and says when it has covered.
    SceneObject* content = view->CreateChild("Content");
    SceneObject* appear = content->CreateChild("Appear");
    content->SetActive(false);
    appear->SetActive(false);
    auto idle = Clip("Idle", 0.0f);
    auto clip = Clip("TransitionScreenAppearAnim", 0.5f);
    // Paths start below the player's own object. The first key applies on the first tick after
    // Play; the second is passed when 0.1 + 0.2 reaches 0.3.
    clip->AddActiveKeys("Content", {{0.0f, true}}).AddActiveKeys("Content/Appear", {{0.25f, true}});
    clip->AddEvent(0.5f, "OnAppearAnimationFinished");
    player->AddState("Idle", idle);
    player->AddState("TransitionScreenAppearAnim", clip);
    listener->Listen(player, "OnAppearAnimationFinished");

    engine.Tick(0.1f);
    EXPECT_FALSE(content->ActiveSelf());  // the default state shows nothing
    player->Play("TransitionScreenAppearAnim");
    engine.Tick(0.1f);
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_FALSE(appear->ActiveSelf());
    engine.Tick(0.2f);
    EXPECT_TRUE(appear->ActiveInHierarchy());

    content->SetActive(false);  // code may override between keys: the key is not re-applied
    // From 0.3 s to 0.8 s, past the end event at 0.5. It fires although Content is hidden, because
    // the player sits on the view, which is still active.
    engine.Run(5, 0.1f);
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_EQ(log, (Calls{"OnAppearAnimationFinished"}));
}

TEST_F(AnimationPlayerTest, TriggerAndBoolTransitionsMoveBetweenStates) {
    auto idle = Clip("Idle", 1.0f, true);
    auto splash = Clip("SplashAnimation", 0.5f);
    splash->AddEvent(0.0f, "splash");
    auto shake = Clip("Shake", 1.0f, true);
    player->AddState("Idle", idle);
    player->AddState("SplashAnimation", splash);
    player->AddState("Shake", shake);
    player->AddParameter("Hit", ParameterType::Trigger);
    player->AddParameter("AllowShake", ParameterType::Bool);
    player->AddTransition({"", "SplashAnimation", {{"Hit", Compare::Triggered}}});
    // No condition, only an exit time of 1.0, measured in clip lengths: for this clip that is 0.5
    // s.
    player->AddTransition({"SplashAnimation", "Idle", {}, true, 1.0f});
    player->AddTransition({"Idle", "Shake", {{"AllowShake", Compare::IsTrue}}});
    listener->Listen(player, "splash");

    engine.Tick(0.1f);
    EXPECT_TRUE(player->IsInState("Idle"));
    player->SetTrigger("Hit");
    // A trigger takes effect on the next tick, and the new state's event at time 0 is raised in
    // that same tick.
    engine.Tick(0.1f);
    EXPECT_TRUE(player->IsInState("SplashAnimation"));
    EXPECT_EQ(log, (Calls{"splash"}));

    // 0.6 s is enough to leave the 0.5 s clip. A trigger that stayed set would start it again and
    // log a second "splash".
    engine.Run(6, 0.1f);  // the clip ends, its exit time takes it back; the trigger is used up
    EXPECT_TRUE(player->IsInState("Idle"));
    EXPECT_EQ(log.size(), 1u);

    player->SetBool(AnimationPlayer::IdOf("AllowShake"), true);
    engine.Tick(0.1f);
    EXPECT_TRUE(player->IsInState("Shake"));
    EXPECT_EQ(player->CurrentStateId(), AnimationPlayer::IdOf("Shake"));
}

TEST_F(AnimationPlayerTest, SpeedScalesTheClip) {
    // A countdown clip of 1 s played in 0.5 s: speed 1 / 0.5.
    auto ring = Clip("BallIndicator", 1.0f);
    ring->AddEvent(1.0f, "OnAnimationEnd");
    player->AddState("BallIndicator", ring);
    listener->Listen(player, "OnAnimationEnd");
    player->SetSpeed(1.0f / 0.5f);
    // At speed 2 four frames of 0.1 s cover 0.8 s of the clip, so only the fifth reaches its end
    // at 1.0.
    engine.Run(4, 0.1f);
    EXPECT_TRUE(log.empty());
    engine.Tick(0.1f);
    EXPECT_EQ(log, (Calls{"OnAnimationEnd"}));
}

TEST_F(AnimationPlayerTest, ShowingTheObjectAgainRestartsTheDefaultState) {
    auto rest = Clip("Rest", 1.0f);
    rest->AddEvent(0.0f, "rest begins");
    player->AddState("Rest", rest);
    player->AddState("Other", Clip("Other", 1.0f));
    player->AddParameter("AllowShake", ParameterType::Bool);
    listener->Listen(player, "rest begins");

    engine.Tick(0.1f);
    player->SetBool("AllowShake", true);
    player->Play("Other");
    engine.Tick(0.1f);
    view->SetActive(false);
    view->SetActive(true);
    // Checked before any tick: the state and the parameter are already reset once the object is
    // shown. The start event waits for the tick below.
    EXPECT_TRUE(player->IsInState("Rest"));
    EXPECT_FALSE(player->GetBool("AllowShake"));
    engine.Tick(0.1f);
    EXPECT_EQ(log, (Calls{"rest begins", "rest begins"}));
    EXPECT_EQ(player->Speed(), 1.0f);
}

TEST_F(AnimationPlayerTest, FloatCurvesWriteWhileTheClipMovesThenLetGo) {
    SceneObject* circle = view->CreateChild("Circle");
    auto clip = Clip("Grow", 1.0f);
    clip->AddFloatCurve("Circle", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f),
                        AnimationClip::UniformScale());
    player->AddState("Grow", clip);
    engine.Tick(0.5f);
    EXPECT_FLOAT_EQ(circle->GetTransform().LocalScale().x, 1.0f);
    // The time is now 1.25 s, past the end, and the scale is left at the curve's last value, 2.
    engine.Tick(0.75f);
    EXPECT_FLOAT_EQ(circle->GetTransform().LocalScale().y, 2.0f);
    circle->GetTransform().SetLocalScale({3, 3, 3});  // the ended clip no longer writes
    engine.Tick(0.1f);
    EXPECT_FLOAT_EQ(circle->GetTransform().LocalScale().x, 3.0f);
}

TEST_F(AnimationPlayerTest, HookThatHidesThePlayerStopsTheRestOfTheUpdate) {
    auto clip = Clip("Finish", 1.0f);
    // Both events share one time, so they fall in one frame and run in the order added. The first
    // hides the view, which must keep the second from running.
    clip->AddEvent(0.5f, "hide").AddEvent(0.5f, "after");
    player->AddState("Finish", clip);
    listener->Listen(player, "hide");
    listener->Listen(player, "after");
    listener->onHook = [this](const std::string& hook) {
        if (hook == "hide") view->SetActive(false);
    };
    engine.Tick(1.0f);
    EXPECT_EQ(log, (Calls{"hide"}));
    // The hidden player has also left the runner, so it costs no further updates.
    EXPECT_EQ(AnimationRunner::Current().Count(), 0u);
}

TEST_F(AnimationPlayerTest, DestroyedReceiversAreSkippedAndUnheardEventsLoggedOnce) {
    LogCapture capture;
    auto clip = Clip("Pulse", 0.5f, true);
    clip->AddEvent(0.25f, "pulse").AddEvent(0.5f, "nobody");
    player->AddState("Pulse", clip);
    int calls = 0;
    auto* other = view->AddBehaviour<Listener>();
    // `other` is named as the receiver, which ties the hook to its lifetime.
    player->AddHook(other, "pulse", [other, &calls] {
        ++calls;
        other->log = nullptr;  // freed memory once `other` is gone
    });
    engine.Tick(0.3f);
    EXPECT_EQ(calls, 1);
    Behaviour::Destroy(other);
    engine.Tick(0.1f);
    // By 2.4 s the clip has passed "pulse" four more times and "nobody" four times in all. The
    // count stays at 1 and the missing receiver is logged once, not once per pass.
    engine.Run(4, 0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(capture.Count("clip event nobody has no receiver"), 1);
}

TEST_F(AnimationPlayerTest, BadNamesAndInactivePlayersAreLoggedNotObeyed) {
    LogCapture capture;
    player->AddState("Idle", Clip("Idle", 1.0f));
    player->AddState("Shake", Clip("Shake", 1.0f));
    player->Play("Missing");
    player->SetBool("NoSuchParameter", true);
    player->AddParameter("Count", ParameterType::Int);
    // The parameter is an Int, so a float is refused and the value stays 0.
    player->SetFloat("Count", 2.0f);
    view->SetActive(false);
    player->Play("Shake");
    // Showing the view restarts the default state anyway, so it is the warning below that proves
    // Shake was refused while the player was inactive.
    view->SetActive(true);
    EXPECT_TRUE(player->IsInState("Idle"));
    EXPECT_EQ(player->GetInteger("Count"), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "has no state Missing"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "has no parameter"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "parameter Count is a int"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "is not active; Shake does not play"));
}
