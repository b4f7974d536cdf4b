// Training's snap assist on the built field: from a grid over the three zones of each hoop
// side, the assisted velocity drops the ball through the player's ring at the scene's physics
// step of 0.0166 s.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/RepositoryContainer.h"
#include "app/launch/GameHarness.h"
#include "game/application/modules/ShotVelocity.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tutorial/application/training/TrainingManagerContainer.h"
#include "tutorial/presentation/training/TrainingAnimationController.h"
#include "tutorial/presentation/training/TrainingController.h"
#include "tutorial/presentation/training/TrainingView.h"
#include "tutorial/presentation/training/gameplay/TrainingBallController.h"
#include "tutorial/presentation/training/gameplay/TrainingBallControllerModule.h"
#include "tutorial/presentation/training/gameplay/TrainingBallSpawnAreaController.h"
#include "tutorial/presentation/training/gameplay/TrainingGameplayView.h"
#include "tutorial/presentation/training/gameplay/TrainingGroundController.h"
#include "tutorial/presentation/training/gameplay/TrainingHoopController.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

// Shoots a ball with the computed snap velocity from a grid of spots and lets the physics run,
// expecting exactly one basket from each. The fixture picks the player's hoop side and loads the
// training scene, and the test then drives the ball module directly through spawn, prepare and
// shoot. Every tick lasts this step, so results do not depend on real frame time. Baskets are
// counted from the log, which is cleared for each spot.
constexpr float STEP = 0.0166f;

class TrainingPhysicsTest : public Swishvale::Testing::OfflineGameTest,
                            public ::testing::WithParamInterface<Common::HoopSide> {
protected:
    TrainingPhysicsTest() {
        auto* settings = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Settings>();
        // The collection is null until loaded, and the next line writes into it.
        if (settings->DataCollection() == nullptr) settings->Load();
        // The side is set before the scene loads so that the field is built for it; the test
        // confirms this by the hoop's name.
        settings->DataCollection()->PlayerHoopSide = GetParam();
        engine.Scenes().LoadImmediately("05-Training");
        engine.Tick(STEP);
        // The introduction's end is not heard: the ball cycle stays asleep, the test places the balls.
        TrainingAnimationController::Instance()->RemoveEvents();
    }
    // Goes through the controller's instance, so it is usable only once the scene has loaded.
    static TrainingGameplayView& Field() { return *TrainingController::Instance()->View()->GameplayView(); }
};

TEST_P(TrainingPhysicsTest, TheSnapVelocityScoresFromEverySpotOfTheGrid) {
    TrainingGameplayView& field = Field();
    TrainingBallControllerModule& balls = *field.BallControllerModule();
    const TrainingHoopController* hoop = field.GameplayHoopControllerModule()->PlayerHoopController();
    ASSERT_NE(hoop, nullptr);
    ASSERT_EQ(hoop->Object().Name(), GetParam() == Common::HoopSide::Left ? "LeftHoop" : "RightHoop");
    const Game::HorizontalSpawnAreaData* area = nullptr;
    // The pointer stays null if no area belongs to this side, which the assertion after the loop
    // catches.
    for (const auto& candidate : field.BallSpawnAreaController()->HorizontalUserBallSpawnAreas())
        if (candidate.HoopSide == GetParam()) area = &candidate;
    ASSERT_NE(area, nullptr);
    const Game::VerticalSpawnAreaData band = field.BallSpawnAreaController()->VerticalBallSpawnArea();
    const Platform::Vec3 target = hoop->CleanShotPoint()->GetTransform().Position();

    int spots = 0;
    for (const Game::ShootLineData& zone :
         {area->OnePtSpawnArea, area->TwoPtSpawnArea, area->ThreePtSpawnArea}) {
        for (float fx : {0.0f, 0.5f, 1.0f}) {
            // Interpolates from the close edge to the far edge, and works in either direction:
            // edges at -2 and -6 give -2, -4 and -6.
            const float x = zone.CloseXPosition + (zone.FarXPosition - zone.CloseXPosition) * fx;
            // Spots within 3 units of the target horizontally, exactly 3 included, start one unit
            // higher. With the target at x = -7.5, a spot at -5 is 2.5 away and is raised.
            const float lower =
                std::fabs(x - target.x) <= 3.0f ? band.LowerYPosition + 1.0f : band.LowerYPosition;
            for (float y : {lower, band.HigherYPosition}) {
                SCOPED_TRACE(testing::Message() << "spot (" << x << ", " << y << ")");
                log.Clear();
                balls.SpawnBall({x, y, 0.0f}, Common::BallPoint::OnePt,
                                field.GroundController()->GetFloorsTopPosition(), {});
                // Kept from before the shot, because the loop below still has to watch this ball
                // after it has been released.
                TrainingBallController* ball = balls.LastSpawnedBall();
                ASSERT_NE(ball, nullptr);
                balls.PrepareBall();
                Game::ShotVelocity::SnapTarget snap;
                snap.CleanShotPoint = target;
                snap.BallPosition = {x, y, 0.0f};
                // The far edge of the three-point zone is used for every spot, whichever zone the
                // spot lies in.
                snap.FarXPosition = area->ThreePtSpawnArea.FarXPosition;
                // The length makes gravity a positive magnitude, whatever direction the vector
                // points.
                snap.Gravity = Platform::PhysicsWorld::Current().Gravity().Length();
                const Platform::Vec2 velocity = Game::ShotVelocity::SnapVelocity(snap);
                // Rejects a zero or tiny velocity before it is shot.
                ASSERT_GT(velocity.Length(), 1.0f);
                balls.ShootBall(velocity);
                // Ends as soon as the ball disappears, and after 300 steps, about 4.98 s, at the
                // latest, so a ball that never ends fails the next check instead of hanging the
                // test.
                for (int i = 0; i < 300 && ball->Visible(); ++i) engine.Tick(STEP);
                EXPECT_FALSE(ball->Visible()) << "the ball ended";
                // A ball can also disappear after a miss, so its end alone proves nothing. Exactly
                // one log entry rules out both a miss and a basket counted twice.
                EXPECT_EQ(log.Count("IncreaseScore:"), 1) << "one basket";
                ++spots;
            }
        }
    }
    // Three zones, three x positions and two heights make 18; the count guards against a loop that
    // silently skips spots.
    EXPECT_EQ(spots, 18);
}

INSTANTIATE_TEST_SUITE_P(BothSides, TrainingPhysicsTest,
                         ::testing::Values(Common::HoopSide::Left, Common::HoopSide::Right),
                         [](const auto& info) {
                             // Names the two runs by side in the test output instead of by index;
                             // the names must be unique within the suite.
                             return info.param == Common::HoopSide::Left ? "Left" : "Right";
                         });

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial
