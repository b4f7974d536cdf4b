// The training ball module's arithmetic: which zone a draw picks, where in its zone a ball
// stands, the player's own velocity before the sector limit, and the snap's tolerance.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "app/Config.h"
#include "platform/random/Random.h"
#include "tutorial/application/training/TrainingBallModule.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Common::BallPoint;
using Platform::Vec2;

// The shares put the borders at 0.5 and 0.75. A draw exactly on a border belongs to the zone above
// it, and 1.0, which has no zone above, still falls to ThreePts.
TEST(TrainingBallModuleTest, TheDrawPicksTheZoneByTheConfiguredShares) {
    const struct {
        float r;
        BallPoint zone;
    } cases[] = {{0.0f, BallPoint::OnePt},     {0.4999f, BallPoint::OnePt},  {0.5f, BallPoint::TwoPts},
                 {0.7499f, BallPoint::TwoPts}, {0.75f, BallPoint::ThreePts}, {1.0f, BallPoint::ThreePts}};
    for (const auto& c : cases)
        EXPECT_EQ(TrainingBallModule::SpawnAreaOf(App::Config::SPAWN_AREA_PERCENTAGES, c.r), c.zone) << c.r;
    // The lower bound is included and the upper is not, so neighbouring ranges share no value.
    EXPECT_TRUE(TrainingBallModule::IsInBetween(1.0f, 1.0f, 2.0f));
    EXPECT_FALSE(TrainingBallModule::IsInBetween(2.0f, 1.0f, 2.0f));
}

TEST(TrainingBallModuleTest, ASpotWithinThreeOfTheTargetsXStandsOneHigher) {
    // A fixed seed gives the same draws on each run.
    Platform::Random random(7);
    TrainingBallModule module(&random);
    const Platform::Vec3 target{-8.0f, 4.0f, 0.0f};
    const Game::VerticalSpawnAreaData band{0.0f, 1.0f};
    // An area of zero width pins x to the given value and leaves only the height to chance.
    auto at = [&](float x) {
        Game::HorizontalSpawnAreaData area;
        area.TwoPtSpawnArea = {x, x};
        return module.CalculateSpawnPosition(BallPoint::TwoPts, area, band, target);
    };
    // Exactly three away: the band's lower edge is lifted onto its upper one.
    EXPECT_EQ(at(-5.0f).y, 1.0f);
    EXPECT_EQ(at(-5.0f).x, -5.0f);
    // At -4.9 the spot is 3.1 from the target's x of -8, so the band keeps its full height from 0
    // to 1. Twenty draws are held against both edges.
    for (int i = 0; i < 20; ++i) {
        const Platform::Vec3 far = at(-4.9f);
        EXPECT_GE(far.y, 0.0f);
        EXPECT_LE(far.y, 1.0f);
        EXPECT_EQ(far.z, 0.0f);
    }
}

TEST(TrainingBallModuleTest, ABareTouchPushesAlongTheSameBaseOnBothSides) {
    for (Common::HoopSide side : {Common::HoopSide::Left, Common::HoopSide::Right}) {
        const Vec2 v = TrainingBallModule::NormalVelocity({}, 0.0f, side);
        EXPECT_NEAR(v.x, -2.4f, 1e-5f);
        EXPECT_NEAR(v.y, 9.6f, 1e-5f);
    }
    // A drag toward the hoop adds 0.07 per reference pixel.
    const Vec2 pulled = TrainingBallModule::NormalVelocity({-1.0f, 0.0f}, 100.0f, Common::HoopSide::Left);
    EXPECT_NEAR(pulled.x, -9.4f, 1e-4f);
    EXPECT_NEAR(pulled.y, 9.6f, 1e-4f);
}

TEST(TrainingBallModuleTest, ExactlyOnePerAxisSnapsAndTheNextFloatDoesNot) {
    TrainingBallModule module;
    std::vector<bool> snaps;
    module.OnSnapStateChangedEvent.Add(
        [&snaps](Core::KEventSender, const TrainingBallSnapStateChangedEventArgs& e) {
            snaps.push_back(e.IsSnapped);
        });
    const Vec2 snapped{4.0f, 10.0f};
    // The smallest float above 5: it is more than one away from 4, so even the least excess must
    // prevent the snap.
    const float past = std::nextafter(5.0f, 6.0f);
    EXPECT_EQ(module.GetNormalOrSnappedVelocity({5.0f, 11.0f}, snapped).x, 4.0f);
    EXPECT_EQ(module.GetNormalOrSnappedVelocity({past, 11.0f}, snapped).x, past);
    // Here x is within one but y is just over, so both axes have to fit before either is snapped.
    EXPECT_EQ(module.GetNormalOrSnappedVelocity({5.0f, std::nextafter(11.0f, 12.0f)}, snapped).x, 5.0f);
    module.ReverseAllowSnap();
    EXPECT_FALSE(module.AllowSnap());
    EXPECT_EQ(module.GetNormalOrSnappedVelocity(snapped, snapped).x, 4.0f) << "its own, equal by chance";
    // One entry for each of the four calls, so the event is raised even when the state repeats,
    // and switching the snap off raises none by itself.
    EXPECT_EQ(snaps, (std::vector<bool>{true, false, false, false}));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial
