// The seven courts' play fields as their templates build them, and as the player sees them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "CourtTestSupport.h"
#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "game/presentation/gameplay/BallSpawnAreaController.h"
#include "game/presentation/gameplay/GroundController.h"
#include "game/presentation/gameplay/ShootAreaController.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/storage/TextAssets.h"

using namespace Tessaly;
using Tessaly::Platform::SceneObject;
using Tessaly::Platform::Vec2;
using Tessaly::Swishvale::Common::HoopSide;
using Tessaly::Swishvale::Components::EventDispatcher::KCollisionEnter2DEventDispatcher;
using Tessaly::Swishvale::Game::BallSpawnAreaController;
using Tessaly::Swishvale::Game::CourtLayout;
using Tessaly::Swishvale::Game::GameplayViewTemplate;
using Tessaly::Swishvale::Game::GroundController;
using Tessaly::Swishvale::Game::ShootAreaController;
using Tessaly::Swishvale::Game::Testing::CourtTest;
using Tessaly::Swishvale::Game::Testing::ShippedLayout;

namespace {

// Builds each court template in turn and compares the resulting object tree with the shipped
// layout, then renders court 1 off screen and compares single pixels with the colours of its
// sprites. Objects are found by path, so a renamed child breaks the checks even where its place is
// right. Positions go through ExpectAt, which compares x and y to 1e-4 without stopping the test,
// so one run can report several misplaced parts. The physics world and the text asset root are
// shared by the courts, which is why the tests set them before placing a court and check the
// world's gravity and layers afterwards.
void ExpectAt(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

class GameplayViewTemplateTest : public CourtTest {};

// One pass per court id, with the same expected numbers for each, so a court that differs in
// geometry fails here. The id is in the trace because the failure texts name only the path.
TEST_F(GameplayViewTemplateTest, EveryCourtBuildsTheLayoutAtTheWorldOriginUnderStablePaths) {
    const CourtLayout layout = ShippedLayout();
    for (const char* id : GameplayViewTemplate::COURT_IDS) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(Platform::ObjectTemplates::Has(std::string("GameplayView_") + id));
        // A gravity that differs from the layout's is set first. Without it the check after the
        // placing would also pass on the value the previous court left behind.
        Platform::PhysicsWorld::Current().SetGravity({0.0f, -1.0f});
        SceneObject& court = PlaceCourt(id);
        EXPECT_EQ(Platform::PhysicsWorld::Current().Gravity(), Vec2(0.0f, layout.GravityY))
            << "the court's gravity rules its world";

        GroundController* ground = Part(court, "Ground").Get<GroundController>();
        ASSERT_NE(ground, nullptr);
        EXPECT_FLOAT_EQ(ground->GetFloorTopPosition(), -5.0f);
        const auto* floor = Part(court, "Ground/Floor").Get<Platform::BoxCollider>();
        ASSERT_NE(floor, nullptr);
        // Size is the collider's own, unscaled measure, while GetBounds is in world units. The
        // height of 1 together with the top edge at -5 therefore checks both that the scale sits
        // on the object and that it is right.
        EXPECT_FLOAT_EQ(floor->Size().y, 1.0f) << "a unit floor, scaled in y";
        EXPECT_NEAR(floor->GetBounds().Max().y, -5.0f, 1e-4f);
        // Compares pointers: the ground must hand out the dispatcher sitting on this very floor
        // object, since listeners added to another one would not hear the floor's collisions.
        EXPECT_EQ(ground->FloorColliderEventDispatcher(),
                  Part(court, "Ground/Floor").Get<KCollisionEnter2DEventDispatcher>());
        EXPECT_EQ(ground->EnvironmentColliderEventDispatchers().size(), 2u);

        for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
            const CourtLayout::HoopLayout hoop = layout.Hoop(side);
            const std::string path = GameplayViewTemplate::HoopPath(side);
            // Left and right are meant in world x on both sides, not as front and back. For the
            // left hoop the left end is the one at the board, for the right hoop it is the one
            // away from it.
            ExpectAt(WorldOf(court, path + "/ColliderContainer/LeftCollider"), hoop.LeftRingEnd(),
                     path + " left end");
            ExpectAt(WorldOf(court, path + "/ColliderContainer/RightCollider"), hoop.RightRingEnd(),
                     path + " right end");
            ExpectAt(WorldOf(court, path + "/Backboard"), hoop.BackboardCentre, path + " backboard");
            ExpectAt(WorldOf(court, path + "/CleanShotPoint"), hoop.CleanShotPoint, path + " clean shot");
            ExpectAt(WorldOf(court, path + "/BankShotPoint"), hoop.BankShotPoint, path + " bank shot");
            EXPECT_NE(Part(court, path + "/RimContainer/Rim").Get<Platform::SpriteRenderer>(), nullptr);
            for (const char* rim : {"LeftCollider", "RightCollider"}) {
                SceneObject& end = Part(court, path + "/ColliderContainer/" + rim);
                // Stops here if the collider is missing, because the next line dereferences it.
                ASSERT_NE(end.Get<Platform::CircleCollider>(), nullptr);
                EXPECT_FLOAT_EQ(end.Get<Platform::CircleCollider>()->Radius(), 0.08f);
                EXPECT_NE(end.Get<KCollisionEnter2DEventDispatcher>(), nullptr);
            }
            EXPECT_NE(Part(court, path + "/Backboard").Get<KCollisionEnter2DEventDispatcher>(), nullptr);
        }
        // Mirrored, the right hoop's left end is its front end, nearer the centre.
        EXPECT_FLOAT_EQ(WorldOf(court, "Hoops/RightHoop/ColliderContainer/LeftCollider").x, 7.3f);
        // The left hoop is the unmirrored one: its left end at -9.0 is the back end, next to the
        // board, whose middle is drawn near -9.25.
        EXPECT_FLOAT_EQ(WorldOf(court, "Hoops/LeftHoop/ColliderContainer/LeftCollider").x, -9.0f);

        auto* spawn = Part(court, "BallSpawnArea").Get<BallSpawnAreaController>();
        ASSERT_NE(spawn, nullptr);
        // The size is asserted before the entries are indexed. Entry 1 must be the right side, so
        // the order of the areas is part of what is checked.
        ASSERT_EQ(spawn->HorizontalUserBallSpawnAreas().size(), 2u);
        EXPECT_EQ(spawn->HorizontalUserBallSpawnAreas()[1].HoopSide, HoopSide::Right);
        EXPECT_FLOAT_EQ(spawn->HorizontalUserBallSpawnAreas()[1].ThreePtSpawnArea.FarXPosition, 1.5f);
        EXPECT_FLOAT_EQ(spawn->VerticalBallSpawnArea().LowerYPosition, -3.35f);
        ASSERT_EQ(spawn->Locked3PtsSpawnPositionDatas().size(), 2u);
        EXPECT_FLOAT_EQ(spawn->Locked3PtsSpawnPositionDatas()[1].SpawnPosition.x, 2.0f);

        EXPECT_NE(Part(court, "ShootArea").Get<ShootAreaController>(), nullptr);
        const auto* removal = Part(court, "BallRemovalZone").Get<Platform::BoxCollider>();
        ASSERT_NE(removal, nullptr);
        // The zone has to be a trigger so that balls pass into it and are noticed instead of
        // bouncing off. Its bounds reach out to x = -13 and up to y = 18, well past what the
        // camera shows.
        EXPECT_TRUE(removal->IsTrigger());
        EXPECT_NEAR(removal->GetBounds().Min().x, -13.0f, 1e-4f);
        EXPECT_NEAR(removal->GetBounds().Max().y, 18.0f, 1e-4f);
        // The destroyed court goes at the end of a frame, so the tick is needed before the next
        // pass. Otherwise two courts would stand at the origin in one physics world.
        SceneObject::Destroy(&court);
        engine.Tick(0.02f);
    }
    // Read after the last court is gone: the collision matrix belongs to the world and not to a
    // court, so the setting has to outlast them.
    Platform::PhysicsLayers& layers = Platform::PhysicsWorld::Current().Layers();
    const int ball = layers.IndexOf("Ball");
    // A negative index would mean the layer name is unknown, and it must not reach Collides.
    ASSERT_GE(ball, 0);
    EXPECT_FALSE(layers.Collides(ball, ball)) << "two balls fly through each other";
    EXPECT_TRUE(layers.Collides(ball, Platform::PhysicsLayers::DEFAULT));
}

TEST_F(GameplayViewTemplateTest, WithoutItsLayoutFileACourtStaysEmptyAndSaysWhy) {
    // The capture has to exist before the court is placed, since the message is logged while the
    // template builds.
    Platform::LogCapture log;
    // The root is static state shared with the other tests of the process, so the temporary folder
    // covers just the placing and is replaced before the first check.
    Platform::TextAssets::SetRoot(std::filesystem::temp_directory_path().string());
    SceneObject& court = PlaceCourt("3");
    Platform::TextAssets::SetRoot("");
    EXPECT_EQ(court.ChildCount(), 0u);
    EXPECT_EQ(log.Count("the court layout is missing"), 1);
}

// Off screen at 1920 x 1080 the camera shows 100 pixels per world unit around the origin.
class GameplayViewScreenshotTest : public CourtTest {
protected:
    // Maps a world point to a pixel of the 1920 x 1080 image, whose centre is (960, 540). The left
    // rim's (-8, 2.5) becomes (160, 790). Nothing clamps the result, so a probe must stay within
    // 9.6 units of the centre in x and 5.4 in y.
    static Platform::Color PixelColor(const Platform::PixelImage& image, Vec2 world) {
        // Pixels count from the bottom-left corner, like screen points.
        const int x = static_cast<int>(std::lround(960.0f + world.x * 100.0f));
        const int y = static_cast<int>(std::lround(540.0f + world.y * 100.0f));
        Platform::Rgba p = image.Pixel(x, y);
        return Platform::Color::FromBytes(p.r, p.g, p.b);
    }
    // The tolerance of 0.06 per channel is about 15 of 255 steps, enough for rounding and slight
    // blending. Two colours closer than that cannot be told apart by a probe, and alpha is not
    // compared.
    static bool Near(Platform::Color a, Platform::Color b) {
        return std::fabs(a.r - b.r) < 0.06f && std::fabs(a.g - b.g) < 0.06f && std::fabs(a.b - b.b) < 0.06f;
    }
    // The object must carry a sprite renderer: the pointer is used unchecked.
    static Platform::Color ColorOf(SceneObject& object) {
        return object.Get<Platform::SpriteRenderer>()->GetColor();
    }
};

TEST_F(GameplayViewScreenshotTest, TheFloorTheRimsAndTheBoardsAreDrawnWhereTheirCollidersAre) {
    SceneObject& court = PlaceCourt("1");
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    // One file per process: the in-order and the shuffled runs go side by side.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("swishvale-court-1-" + std::to_string(::getpid()) + ".png"))
                                 .string();
    // The picture is written for a person to look at after a failure, and its path is printed
    // below. The probes read the image in memory, and the test leaves the file in place.
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "court: " << path << "\n";

    // Expected colours come from the live sprites, so repainting a court needs no change here. The
    // left hoop's colours serve for both hoops, which therefore have to look alike.
    const Platform::Color floor = ColorOf(Part(court, "Ground/Floor"));
    const Platform::Color rim = ColorOf(Part(court, "Hoops/LeftHoop/RimContainer/Rim"));
    const Platform::Color board = ColorOf(Part(court, "Hoops/LeftHoop/Backboard"));
    const Platform::Color background = Platform::Camera::Main()->Background();
    struct Probe {
        const char* what;
        Vec2 world;
        Platform::Color color;
    };
    // Probes come in pairs around an edge. The floor's top at -5 lies between -5.3 (pixel row 10,
    // floor) and -4.9 (row 50, background); the left board's top lies between 4.45 and 4.6. A
    // sprite shifted or scaled away from its collider flips one of the pair.
    const Probe probes[] = {
        {"floor, centre", {0.0f, -5.3f}, floor},
        {"floor, left edge of the screen", {-9.5f, -5.3f}, floor},
        {"above the floor", {0.0f, -4.9f}, background},
        {"left rim", {-8.0f, 2.5f}, rim},
        {"left rim, its back end", {-8.95f, 2.5f}, rim},
        {"right rim", {8.0f, 2.5f}, rim},
        {"through the left ring", {-8.0f, 2.2f}, background},
        {"left board", {-9.25f, 3.4f}, board},
        {"left board, near its top", {-9.25f, 4.45f}, board},
        {"above the left board", {-9.25f, 4.6f}, background},
        {"right board", {9.25f, 3.4f}, board},
        {"right board, low", {9.25f, 2.4f}, board},
        {"between the hoops", {0.0f, 2.5f}, background},
    };
    for (const Probe& probe : probes) {
        const Platform::Color seen = PixelColor(shot, probe.world);
        EXPECT_TRUE(Near(seen, probe.color))
            << probe.what << ": " << seen.r << ", " << seen.g << ", " << seen.b;
    }
}

}  // namespace
