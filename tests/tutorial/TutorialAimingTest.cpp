// The waiting ball's aiming visuals: the slingshot's pull, stretch and bands, the shadow's
// scale and alpha with height, and the shake hint of a ball left waiting.

#include <gtest/gtest.h>

#include "TutorialGameplayTestSupport.h"
#include "platform/animation/LineRenderer.h"
#include "platform/animation/SpriteRenderer.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallShakeAnimationController.h"

namespace Tessaly::Swishvale::Tutorial::Testing {
namespace {

using Platform::Vec3;

class TutorialAimingTest : public TutorialFieldFixture {
protected:
    // The bands' width curve is read as three keys: 0 and 2 at the ends, 1 in the middle. Fewer
    // keys would read out of range.
    static float Middle(const Platform::LineRenderer* line) { return line->WidthCurve().Keys()[1].value; }
    // The width halfway between the two ends, which the middle key has when the band is not
    // thinned.
    static float Mean(const Platform::LineRenderer* line) {
        return (line->WidthCurve().Keys()[0].value + line->WidthCurve().Keys()[2].value) * 0.5f;
    }
};

TEST_F(TutorialAimingTest, TheSlingshotPullsBackAtMostItsReachAndThinsItsBands) {
    struct Case {
        float velocity;
        float pull;
        Vec3 scale;
    };
    // 18.51 is past the full pull's 0.12 of 154.2 m/s.
    const Case cases[] = {{18.51f, 1.2f, {1.12f, 0.88f, 1.0f}},
                          {40.0f, 1.2f, {1.12f, 0.88f, 1.0f}},
                          {0.0f, 0.0f, {1.0f, 1.0f, 1.0f}}};
    // A unit vector (0.36 + 0.64 = 1), so the length of the pull depends on the velocity alone.
    const Vec3 direction{0.6f, 0.8f, 0.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velocity);
        // Each case gets its own ball, destroyed at the end, so no stretch or band width carries
        // over from the case before.
        TutorialBall* ball = ReadyBall({4.0f, -3.0f});
        ball->UpdateSlingshot(direction, c.velocity);
        const Vec3 at = ball->BallTransform()->Position();
        // 0.12 of 154.2 is 18.504, so 18.51 lies just past the limit and must give the same 1.2
        // units as 40. Only the distance from the spawn point is checked, not the side the ball
        // moves to.
        EXPECT_NEAR((ball->BallSpawnPosition - at).Length(), c.pull, 1e-4f);
        EXPECT_NEAR(ball->BallTransform()->LocalScale().x, c.scale.x, 1e-4f);
        EXPECT_NEAR(ball->BallTransform()->LocalScale().y, c.scale.y, 1e-4f);
        // At full pull the middles have fixed widths, 0.14 inside and 0.19 outside. Without a pull
        // the middle must equal the mean of the ends, whatever those are.
        if (c.pull > 0.0f) {
            EXPECT_NEAR(Middle(ball->LineRendererInside()), 0.14f, 1e-5f);
            EXPECT_NEAR(Middle(ball->LineRendererOutside()), 0.19f, 1e-5f);
        } else {
            EXPECT_FLOAT_EQ(Middle(ball->LineRendererInside()), Mean(ball->LineRendererInside()));
            EXPECT_FLOAT_EQ(Middle(ball->LineRendererOutside()), Mean(ball->LineRendererOutside()));
        }
        ball->Destroy();
    }
}

TEST_F(TutorialAimingTest, TheBandsInnerPointsLieAtThreeToSevenTenths) {
    const Vec3 start{1.0f, 1.0f, 0.0f};
    const Vec3 end{11.0f, -9.0f, 0.0f};
    const std::vector<Vec3> points = TutorialBall::GetLineRendererPositions(start, end);
    ASSERT_EQ(points.size(), 7u);
    EXPECT_EQ(points.front(), start);
    EXPECT_EQ(points.back(), end);
    for (int i = 1; i <= 5; ++i) {
        // i = 1 gives 0.3 and i = 5 gives 0.7, so point 1 is (4, -2) and point 5 is (8, -6). The
        // two ends are checked apart, since the step from an end to its neighbour is 0.3 and not
        // 0.1.
        const float share = 0.2f + 0.1f * static_cast<float>(i);
        EXPECT_NEAR(points[static_cast<std::size_t>(i)].x, 1.0f + 10.0f * share, 1e-4f);
        EXPECT_NEAR(points[static_cast<std::size_t>(i)].y, 1.0f - 10.0f * share, 1e-4f);
    }
}

TEST_F(TutorialAimingTest, TheShadowGrowsAndFadesWithTheHeight) {
    struct Case {
        float height;
        float scale;
        float alpha;
    };
    // Up to 7 units the scale follows 0.3 + 0.1 * height and the alpha 1 - 0.1 * height, so 3.5
    // gives 0.65 for both. At 12 the scale stays at 1, and the alpha, which would be -0.2, stops
    // at 0.
    const Case cases[] = {{0.0f, 0.3f, 1.0f}, {3.5f, 0.65f, 0.65f}, {7.0f, 1.0f, 0.3f}, {12.0f, 1.0f, 0.0f}};
    const float floorTop = view->GroundContainer()->GetFloorsTopPosition();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // The bottom of a ball of unit scale `height` above the floor.
        TutorialBall* ball = ReadyBall({4.0f, floorTop + 0.5f + c.height});
        // Past the prepare punch, which scales the ball for 0.15 s.
        Physics(10);
        const auto* shadow = ball->ImgBallShadow();
        EXPECT_NEAR(shadow->Object().GetTransform().LocalScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(shadow->GetColor().a, c.alpha, 1e-4f);
        // The shadow stays on the floor at whatever height the ball hangs.
        EXPECT_FLOAT_EQ(shadow->Object().GetTransform().LocalPosition().y, floorTop);
        ball->Destroy();
    }
}

TEST_F(TutorialAimingTest, TheShakeHintPlaysAfterTwoSecondsOnlyInAUserStepAndAPressCancelsIt) {
    StartAtFirstShot();  // step 11 takes the player's input
    TutorialBall* ball = Balls().LastSpawnedBall();
    Platform::SceneObject* hint = ball->ShakeAnimationController()->Content();
    // 1.9 s and then 0.2 s more put the two checks on either side of the two-second mark, with
    // room for the rounding of the steps.
    Physics(static_cast<int>(1.9f / STEP));
    EXPECT_FALSE(hint->ActiveSelf());
    Physics(static_cast<int>(0.2f / STEP));
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_EQ(hint->GetTransform().Position(), ball->BallSpawnPosition);
    // A press hides it, and the timer it stopped shows nothing more.
    Touch();
    EXPECT_FALSE(hint->ActiveSelf());
    // Longer than the full two-second wait, so a timer started afresh by the press would also show
    // up here.
    Physics(static_cast<int>(3.0f / STEP));
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(TutorialAimingTest, NoShakeHintOutsideAUserStep) {
    // Before the part starts no step takes the player's input.
    TutorialBall* ball = ReadyBall({4.0f, -3.0f});
    // One second past the hint's delay, so the hint stays hidden because no user step runs and not
    // because the time was short.
    Physics(static_cast<int>(3.0f / STEP));
    EXPECT_FALSE(ball->ShakeAnimationController()->Content()->ActiveSelf());
    EXPECT_FALSE(ball->ShakeAnimationController()->AllowPlay());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial::Testing
