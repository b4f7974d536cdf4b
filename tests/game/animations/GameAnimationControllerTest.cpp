// The match animations' hub on a launched match: the countdown at the round's start, the
// result banner (after the buzzer beater's graffiti) once per match, the extra-time banner,
// the points text and the shooting hint, driven frame by frame from the test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/UserType.h"
#include "framework/core/KMissing.h"
#include "game/animations/AnimationsTestSupport.h"
#include "game/application/GameConfig.h"
#include "game/presentation/animations/ExtraTimeAnimView.h"
#include "game/presentation/animations/PointIndicatorAnimationController.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/WorldText.h"
#include "ui/views/AnimViewController.h"
#include "ui/views/HandAnimationController.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::UserType;
using Platform::SceneObject;

// Runs a launched match frame by frame and checks which view the animation hub shows, at which
// moment, and how often it reports a finished result or extra time. The helpers set a score and
// end the turn through the gameplay manager; the tests then read the views through refs(). Game
// time moves on where a test ticks or runs the engine, so what is checked straight after a call
// must have happened inside that call. The score has to be set before the turn ends, because a tie
// leads to extra time and not to a result.
class GameAnimationControllerTest : public Testing::AnimationsFixture {
protected:
    // Init runs before the test body, so a test starts with a working hub; the DeInit test takes
    // it down itself.
    GameAnimationControllerTest() { animations->Init(); }

    // The player leads (or trails) by one when the horn goes with no ball in the air.
    void EndMatch(bool playerWins) {
        // Both sides score, so the match ends 2 to 1 or 1 to 2. A level score would leave the
        // state at Playing and the check below would fail.
        score()->IncreaseScore(playerWins ? 2 : 1, 0, UserType::Player);
        score()->IncreaseScore(playerWins ? 1 : 2, 0, UserType::Enemy);
        gameplay()->TurnFinishSequence(false);
        // A fatal check in a helper leaves only the helper: the calling test runs on, already
        // marked as failed. Such checks also need a function that returns void.
        ASSERT_EQ(state()->State(), GameState::Ended);
    }
    // The horn with a ball in the air while the opponent leads; the last ball's basket
    // (the player's, when `playerScores`) decides the match.
    void EndMatchWithBuzzerBeater(bool playerScores) {
        // The opponent leads 1 to 0. The player's late basket of 2 turns that into 2 to 1, and
        // without it 0 to 1 stands, so neither path ends in a tie.
        score()->IncreaseScore(1, 0, UserType::Enemy);
        gameplay()->ActivateBuzzerBeaterSequence(true);
        ASSERT_EQ(state()->State(), GameState::BuzzerBeater);
        engine.RunFor(0.5, FRAME);
        // The basket has to count before the sequence is finished, because the next call ends the
        // match on the score as it then stands.
        if (playerScores) score()->IncreaseScore(2, 0, UserType::Player);
        gameplay()->FinishBuzzerBeaterSequence();
        ASSERT_EQ(state()->State(), GameState::Ended);
    }
    // Frames until `done`, at most `seconds` of game time; the game time it happened at.
    template <typename F>
    double RunUntil(F done, double seconds) {
        // The condition is tested before the first tick, so one that already holds costs no frame
        // and returns the current time.
        const double start = engine.Time();
        while (!done() && engine.Time() - start < seconds) engine.Tick(FRAME);
        // A timeout also returns the current time, so the result alone does not tell whether the
        // condition was met; callers check that separately.
        return engine.Time();
    }
    std::string PointsText() const {
        SceneObject* text = refs().PointIndicator->Object().FindChild("AnimationContainer/TxtPointIndicator");
        return text ? text->Get<Platform::WorldText>()->GetText() : "<none>";
    }
};

TEST_F(GameAnimationControllerTest, TheTemplateHoldsEveryViewHiddenAndIsTheScenesOneInstance) {
    EXPECT_EQ(animations->Object().Name(), "GameAnimationController");
    EXPECT_EQ(GameAnimationController::Instance(), animations);
    const auto& r = refs();
    ASSERT_NE(r.PointIndicator, nullptr);
    ASSERT_NE(r.ExtraTime, nullptr);
    ASSERT_NE(r.Hand, nullptr);
    // The null check inside the loop is fatal because the lines after it go through the pointer,
    // even to build their failure messages.
    for (const UI::Views::AnimViewController* view :
         {r.YouWin, r.YouLose, r.Countdown, r.BuzzerBeaterGraffiti}) {
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(Shown(view)) << view->Object().Name();
        EXPECT_NE(view->Object().Get<Platform::AnimationPlayer>(), nullptr) << view->Object().Name();
    }

    // A second copy in the scene removes itself and leaves the first in charge.
    auto* copy =
        Mvc::MvcFactory::Instance().PlaceView<GameAnimationController>(*engine.Scenes().ActiveScene());
    // The copy is expected to be destroyed, so a raw pointer to it would dangle; the weak one
    // reads as null once its target is gone.
    Platform::Weak<GameAnimationController> weakCopy(copy);
    // The removal is looked for after a frame, not straight after the placing.
    engine.Tick(FRAME);
    EXPECT_EQ(weakCopy.Get(), nullptr);
    EXPECT_EQ(GameAnimationController::Instance(), animations);
}

// The countdown is sampled at three points: one frame in, one frame past 3.5 s, and two frames
// past 4 s. That pins the switch to the last text before the second sample, and the end of the
// view between the second and the third.
TEST_F(GameAnimationControllerTest, TheCountdownShowsFromTheRoundsStartAndHidesAtItsEnd) {
    gameplay()->StartRound();
    // No frame has run yet, so the view must be switched on inside StartRound itself.
    EXPECT_TRUE(Shown(refs().Countdown));
    engine.Tick(FRAME);
    // The child texts are read only after a tick, when the animation has had a frame to set them.
    EXPECT_TRUE(refs().Countdown->Object().FindChild("Txt3")->ActiveSelf());
    EXPECT_FALSE(refs().Countdown->Object().FindChild("TxtGo")->ActiveSelf());
    engine.RunFor(3.5, FRAME);
    EXPECT_TRUE(Shown(refs().Countdown));
    EXPECT_TRUE(refs().Countdown->Object().FindChild("TxtGo")->ActiveSelf());
    engine.RunFor(0.5 + FRAME, FRAME);
    EXPECT_FALSE(Shown(refs().Countdown));
}

// Whether the player wins the match.
class GameResultAnimationTest : public GameAnimationControllerTest,
                                public ::testing::WithParamInterface<bool> {};

// Bool() yields false and true, so each TEST_P below runs twice: once for the loss and once for
// the win.
INSTANTIATE_TEST_SUITE_P(WonAndLost, GameResultAnimationTest, ::testing::Bool());

TEST_P(GameResultAnimationTest, AMatchWithoutABuzzerBeaterShowsItsResultAtOnceAndFinishesOnce) {
    const bool playerWins = GetParam();
    StartPeriod();
    EndMatch(playerWins);
    // The expected and the unwanted banner are picked once, so the same checks serve both
    // outcomes.
    UI::Views::AnimViewController* shown = playerWins ? refs().YouWin : refs().YouLose;
    UI::Views::AnimViewController* other = playerWins ? refs().YouLose : refs().YouWin;
    // No frame lies between the end of the match and this check: without a buzzer beater the
    // banner has no delay.
    EXPECT_TRUE(Shown(shown));
    EXPECT_FALSE(Shown(other));
    EXPECT_FALSE(Shown(refs().BuzzerBeaterGraffiti));
    EXPECT_EQ(PlayedCount(playerWins ? "GameYouWin_SfxAudioData" : "GameYouLose_SfxAudioData"), 1);

    const double shownAt = engine.Time();
    // The 10 s limit only keeps a banner that never ends from hanging the test; the count on the
    // next line proves that the event came.
    const double finishedAt = RunUntil([this] { return resultsFinished > 0; }, 10.0);
    EXPECT_EQ(resultsFinished, 1);
    EXPECT_GT(finishedAt - shownAt, 1.0) << "at the end of the banner's clip, not before";
    EXPECT_FALSE(Shown(shown));
    // This sound belongs to the losing banner alone. It is counted after the banner has finished,
    // so it may fall anywhere within the clip.
    EXPECT_EQ(PlayedCount("GameBirdBlink_SfxAudioData"), playerWins ? 0 : 1);

    // Whatever asks again, the match has had its result.
    animations->PlayGameResultAnimation();
    // The second route to a result: the turn is finished again after the direct request above.
    // Neither may raise the count past one.
    state()->FinishTurn(false);
    // A repeated banner gets time to play and report its end before the count is read again.
    engine.RunFor(5.0, FRAME);
    EXPECT_EQ(resultsFinished, 1);
    EXPECT_FALSE(Shown(refs().YouWin));
    EXPECT_FALSE(Shown(refs().YouLose));
}

TEST_P(GameResultAnimationTest, ABuzzerBeaterShowsTheResultOneSecondOfGameTimeAfterTheTurn) {
    // The player wins with the last basket, or the opponent's lead holds.
    const bool playerScores = GetParam();
    StartPeriod();
    EndMatchWithBuzzerBeater(playerScores);
    // The helper returns in the frame in which the match ended, so this is the zero point for the
    // delay measured below.
    const double turnEnd = engine.Time();
    // Nothing may show yet on either outcome: the result is still waiting for the delay to pass.
    EXPECT_FALSE(Shown(refs().BuzzerBeaterGraffiti));
    EXPECT_FALSE(Shown(refs().YouWin));
    EXPECT_FALSE(Shown(refs().YouLose));

    // The graffiti comes first only when the player's last basket went in; a loss goes straight to
    // its own banner.
    UI::Views::AnimViewController* first = playerScores ? refs().BuzzerBeaterGraffiti : refs().YouLose;
    // A view is noticed at frame steps, so it can be seen up to one frame late. The tolerance
    // allows for that frame, plus a little for rounding.
    const double firstAt = RunUntil([&] { return Shown(first); }, 3.0);
    EXPECT_NEAR(firstAt - turnEnd, GameAnimationController::BUZZER_BEATER_ZOOM_OUT_TWEEN_DURATION,
                FRAME + 1e-6);
    EXPECT_FALSE(Shown(playerScores ? refs().YouLose : refs().BuzzerBeaterGraffiti));
    EXPECT_FALSE(Shown(refs().YouWin)) << "the win banner waits for the graffiti";

    if (playerScores) {
        // Measured from the moment the graffiti appeared, so the delay before it does not count
        // towards the second demanded below.
        const double winAt = RunUntil([this] { return Shown(refs().YouWin); }, 5.0);
        EXPECT_GT(winAt - firstAt, 1.0) << "the graffiti plays to its end first";
        EXPECT_FALSE(Shown(refs().BuzzerBeaterGraffiti));
        EXPECT_EQ(PlayedCount("GameYouWin_SfxAudioData"), 1);
    }
    RunUntil([this] { return resultsFinished > 0; }, 5.0);
    // Two more seconds after the first report give a second one the chance to appear before the
    // count is checked.
    engine.RunFor(2.0, FRAME);
    EXPECT_EQ(resultsFinished, 1);
}

// The helper returns at the end of the turn, while the result is still waiting, so DeInit falls
// inside the delay. The 5 s that follow are well beyond it, and a result that had survived would
// have shown by then.
TEST_F(GameAnimationControllerTest, DeInitDropsTheBuzzerBeatersPendingResultAndStopsListening) {
    StartPeriod();
    EndMatchWithBuzzerBeater(true);
    animations->DeInit();
    engine.RunFor(5.0, FRAME);
    EXPECT_FALSE(Shown(refs().BuzzerBeaterGraffiti));
    EXPECT_FALSE(Shown(refs().YouWin));
    EXPECT_EQ(resultsFinished, 0);

    // The last basket's points have floated away; later ones show nothing.
    SceneObject* points = refs().PointIndicator->Object().FindChild("AnimationContainer/TxtPointIndicator");
    // This has to hold before the next basket; with the old text still floating, the check after
    // it would say nothing about that basket.
    ASSERT_FALSE(points->ActiveSelf());
    score()->IncreaseScore(1, 0, UserType::Player);
    engine.Tick(FRAME);
    EXPECT_FALSE(points->ActiveSelf());
    // The text still holds the last basket of 2. An indicator that was still listening would have
    // written "1 Pt" for the basket of 1 above.
    EXPECT_EQ(PointsText(), "2 Pts");
}

TEST_F(GameAnimationControllerTest, ThePlayersBasketsShowTheirPointsTimesTheMultiplierWithoutBonuses) {
    SceneObject* container = refs().PointIndicator->Object().FindChild("AnimationContainer");
    ASSERT_NE(container, nullptr);
    EXPECT_FALSE(container->ActiveSelf());

    // The opponent scores first, while the container has not been used, so any reaction would show
    // as the container switching on.
    score()->IncreaseScore(2, 0, UserType::Enemy);
    EXPECT_FALSE(container->ActiveSelf()) << "the opponent's baskets show nothing";

    struct Case {
        int spot, cleanShot, multiplier;
        const char* text;
    };
    // The text is spot times multiplier, with the singular for 1. The clean-shot bonus stays out:
    // spot 1 with a bonus of 2 still reads "1 Pt", and spot 2 with a bonus of 1 at multiplier 2
    // reads "4 Pts", not 6.
    for (const Case c : {Case{1, 0, 1, "1 Pt"}, Case{2, 0, 2, "4 Pts"}, Case{3, 0, 1, "3 Pts"},
                         Case{1, 2, 1, "1 Pt"}, Case{2, 1, 2, "4 Pts"}}) {
        SCOPED_TRACE(c.text);
        // The table is shared static state, so the value has to be in place before the basket that
        // uses it. The last case leaves it at 2; the basket after the loop checks only timing.
        GameConfig::USERS_SCORE_MULTIPLIER_DICTIONARY[UserType::Player] = c.multiplier;
        score()->IncreaseScore(c.spot, c.cleanShot, UserType::Player);
        // The container and its text are ready inside the scoring call, while the visibility of
        // the text child is checked only after a frame of the clip.
        EXPECT_TRUE(container->ActiveSelf());
        EXPECT_EQ(PointsText(), c.text);
        engine.Tick(FRAME);
        EXPECT_TRUE(container->FindChild("TxtPointIndicator")->ActiveSelf());
        // A later basket while this one floats starts the indicator over.
        engine.RunFor(0.5, FRAME);
        auto* animator = container->Get<Platform::AnimationPlayer>();
        // The clip must be well past its start here, otherwise the low time expected after the
        // loop would not prove a restart.
        EXPECT_GT(animator->StateTime(), 0.4f);
    }
    // The previous clip stands beyond 0.4 s. A time below 0.1 s one frame after this basket can
    // only come from starting over.
    score()->IncreaseScore(1, 0, UserType::Player);
    engine.Tick(FRAME);
    EXPECT_LT(container->Get<Platform::AnimationPlayer>()->StateTime(), 0.1f);
    engine.RunFor(1.5, FRAME);
    EXPECT_FALSE(container->FindChild("TxtPointIndicator")->ActiveSelf()) << "gone at the clip's end";
}

TEST_F(GameAnimationControllerTest, EveryExtraTimeReplaysTheBannerFromScaleFiveHundredInFront) {
    ExtraTimeAnimView* view = refs().ExtraTime;
    SceneObject* banner = view->Object().FindChild("ImgExtraTime");
    ASSERT_NE(banner, nullptr);
    auto* image = banner->Get<Platform::SpriteRenderer>();
    // Read before any banner plays, because the sequence leaves the banner at the disappear point
    // and the resting height could not be read afterwards.
    const float restY = banner->GetTransform().Position().y;
    const float disappearY = view->Object().FindChild("ExtraTimeDisappearPoint")->GetTransform().Position().y;
    EXPECT_FALSE(banner->ActiveSelf());

    StartPeriod();
    // The second round matters most: the first leaves the banner hidden, at scale 0 and at the
    // disappear point, so the opening checks now prove that these are reset.
    for (int extraTime = 1; extraTime <= 2; ++extraTime) {
        SCOPED_TRACE(extraTime);
        // One point each keeps the score level, at 1 to 1 and then at 2 to 2, so both rounds end
        // in extra time.
        score()->IncreaseScore(1, 0, UserType::Player);
        score()->IncreaseScore(1, 0, UserType::Enemy);
        gameplay()->TurnFinishSequence(false);
        ASSERT_EQ(state()->State(), GameState::Playing) << "a tie plays on";
        // The start values are checked without a tick, so they must be set when the turn ends and
        // not in the banner's first frame.
        EXPECT_TRUE(banner->ActiveSelf());
        EXPECT_FLOAT_EQ(banner->GetTransform().LocalScale().x, ExtraTimeAnimView::START_SCALE);
        EXPECT_FLOAT_EQ(banner->GetTransform().Position().y, restY);
        EXPECT_EQ(image->SortingOrder(), ExtraTimeAnimView::FRONT_SORTING_ORDER);

        // Linear from 500 toward 110 over the first 0.1 s.
        engine.Tick(FRAME);
        const float afterOneFrame = banner->GetTransform().LocalScale().x;
        EXPECT_LT(afterOneFrame, ExtraTimeAnimView::START_SCALE);
        EXPECT_GT(afterOneFrame, 110.0f);

        // About a second in, the banner has gone past the 110 of its first step and rests at 120,
        // at its settled sorting order. The completion has not been reported yet, hence extraTime
        // - 1 below.
        engine.RunFor(1.0, FRAME);
        EXPECT_FLOAT_EQ(banner->GetTransform().LocalScale().x, 120.0f);
        EXPECT_EQ(image->SortingOrder(), ExtraTimeAnimView::SETTLED_SORTING_ORDER);
        EXPECT_EQ(extraTimesCompleted, extraTime - 1);

        // About two seconds in, the sequence is over: the banner is hidden, shrunk to nothing and
        // moved to the disappear point.
        engine.RunFor(1.0, FRAME);
        EXPECT_FALSE(banner->ActiveSelf());
        EXPECT_FLOAT_EQ(banner->GetTransform().LocalScale().x, 0.0f);
        EXPECT_FLOAT_EQ(banner->GetTransform().Position().y, disappearY);
        EXPECT_EQ(extraTimesCompleted, extraTime) << "the scoreboard hears of each banner once";
    }
}

// A banner whose disappear point went before its sequence was made shrinks away where it
// stands, rather than toward a point that is no more.
TEST_F(GameAnimationControllerTest, WithoutItsDisappearPointTheBannerShrinksWhereItStands) {
    // The view is built by hand, apart from the match's own banner, so that its disappear point
    // can be destroyed.
    SceneObject* object = SceneObject::Create("LoneExtraTimeAnimation");
    SceneObject* banner = object->CreateChild("ImgExtraTime");
    banner->GetTransform().SetLocalPosition(Platform::Vec2{0.0f, 0.5f});
    auto* image = banner->AddBehaviour<Platform::SpriteRenderer>();
    SceneObject* point = object->CreateChild("ExtraTimeDisappearPoint");
    point->GetTransform().SetLocalPosition(Platform::Vec2{0.0f, 4.6f});
    auto* view = object->AddBehaviour<ExtraTimeAnimView>();
    // The reference is handed over while the point still exists; the view is thus left holding one
    // whose target then goes.
    view->SetSceneReferences(image, &point->GetTransform());
    SceneObject::Destroy(point);
    // The tick lets the destruction take effect, and the check below makes sure that the point is
    // gone before the animation is asked for.
    engine.Tick(FRAME);
    ASSERT_EQ(object->FindChild("ExtraTimeDisappearPoint"), nullptr);

    view->PlayExtraTimeDisappearAnim();
    // The margin of 0.1 s carries the run past the last frame of the sequence, whatever the frame
    // steps add up to.
    engine.RunFor(ExtraTimeAnimView::SEQUENCE_DURATION + 0.1, FRAME);
    EXPECT_FALSE(banner->ActiveSelf());
    EXPECT_FLOAT_EQ(banner->GetTransform().LocalScale().x, 0.0f);
    // The height is still the 0.5 set above. A move towards the lost point would have ended at
    // 4.6.
    EXPECT_FLOAT_EQ(banner->GetTransform().Position().y, 0.5f);
}

TEST_F(GameAnimationControllerTest, TheHintShowsBeforeABeginnersShotsAndHidesAtTheShot) {
    // The events are raised directly, with the ball manager as sender, so the hint can be tested
    // without a ball being prepared or shot.
    auto raisePrepare = [this](UserType user) {
        GameBallPrepareRequestedEventArgs e;
        e.UserType = user;
        ball()->OnBallPrepareRequestedEvent.Raise(ball(), e);
    };
    auto raiseShot = [this](UserType user) {
        GameBallShotRequestedEventArgs e;
        e.UserType = user;
        ball()->OnBallShotRequestedEvent.Raise(ball(), e);
    };
    SceneObject* hand = refs().Hand->Object().FindChild("HandAnimationContainer");
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->ActiveSelf());

    // The level is set before the request because it decides whether the hint appears; the end of
    // the test repeats the request at level 5 and expects none.
    SetLevel(1);
    raisePrepare(UserType::Enemy);
    EXPECT_FALSE(hand->ActiveSelf()) << "the opponent's balls are not the player's business";
    raisePrepare(UserType::Player);
    EXPECT_TRUE(hand->ActiveSelf());
    // A shot by the opponent must leave the player's hint alone, just as the opponent's request
    // did not bring it up.
    raiseShot(UserType::Enemy);
    EXPECT_TRUE(hand->ActiveSelf());
    raiseShot(UserType::Player);
    EXPECT_FALSE(hand->ActiveSelf());

    // Unshot, the hand plays its clip twice and goes.
    raisePrepare(UserType::Player);
    // No shot is raised here, so only the end of the hand's own animation can hide it.
    engine.RunFor(2.5, FRAME);
    EXPECT_FALSE(hand->ActiveSelf());

    SetLevel(5);
    raisePrepare(UserType::Player);
    EXPECT_FALSE(hand->ActiveSelf()) << "not for a seasoned player";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
