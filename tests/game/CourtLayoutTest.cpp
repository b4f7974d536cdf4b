// The shipped court layout: it reads, both halves mirror each other, and no spawn spot puts a
// ball into the hoop, the board, its stand or the floor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CourtTestSupport.h"
#include "platform/storage/TextAssets.h"

using namespace Tessaly;
using Tessaly::Platform::Vec2;
using Tessaly::Swishvale::Common::HoopSide;
using Tessaly::Swishvale::Game::CourtLayout;
using Tessaly::Swishvale::Game::HorizontalSpawnAreaData;
using Tessaly::Swishvale::Game::ShootLineData;
using Tessaly::Swishvale::Game::Testing::ShippedLayout;

namespace {

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The gap between a circle and an axis-aligned box (negative: they overlap).
float Gap(Vec2 centre, float radius, Vec2 boxCentre, Vec2 boxSize) {
    const float dx = std::max(std::fabs(centre.x - boxCentre.x) - boxSize.x * 0.5f, 0.0f);
    const float dy = std::max(std::fabs(centre.y - boxCentre.y) - boxSize.y * 0.5f, 0.0f);
    return std::hypot(dx, dy) - radius;
}

// Every spot the ball module can draw on `side`: each zone's edges and middle across the y
// band, the raised band near the hoop, and the locked spot.
std::vector<Vec2> Spots(const CourtLayout& layout, HoopSide side) {
    const HorizontalSpawnAreaData band = layout.SpawnArea(side);
    const float lower = layout.VerticalSpawnArea.LowerYPosition;
    const float higher = layout.VerticalSpawnArea.HigherYPosition;
    std::vector<Vec2> spots;
    for (const ShootLineData& zone : {band.OnePtSpawnArea, band.TwoPtSpawnArea, band.ThreePtSpawnArea})
        for (float t : {0.0f, 0.5f, 1.0f}) {
            const float x = zone.CloseXPosition + (zone.FarXPosition - zone.CloseXPosition) * t;
            for (float y : {lower, lower + 1.0f, (lower + higher) * 0.5f, higher}) spots.push_back({x, y});
        }
    spots.push_back(layout.Locked3PtsSpot(side).SpawnPosition);
    return spots;
}

float HoopX(const CourtLayout& layout, HoopSide side) {
    return layout.Hoop(side).RingCentre().x;
}

TEST(CourtLayoutTest, TheShippedHalvesMirrorEachOtherAndTheBandHoldsTheRaisedBand) {
    const CourtLayout layout = ShippedLayout();
    EXPECT_FALSE(layout.Version.empty());
    EXPECT_GE(layout.VerticalSpawnArea.HigherYPosition, layout.VerticalSpawnArea.LowerYPosition + 1.0f);
    // The ball passes between the two rim circles with room to spare.
    const CourtLayout::HoopLayout ring = layout.Hoop(HoopSide::Left);
    EXPECT_GT(layout.Ball.Diameter, 0.0f);
    EXPECT_LT(layout.Ball.Diameter + 0.2f,
              std::fabs(ring.RingFrontEnd.x - ring.RingBackEnd.x) - 2.0f * ring.RimRadius);

    const HorizontalSpawnAreaData left = layout.SpawnArea(HoopSide::Left);
    const HorizontalSpawnAreaData right = layout.SpawnArea(HoopSide::Right);
    EXPECT_EQ(left.HoopSide, HoopSide::Left);
    EXPECT_EQ(right.HoopSide, HoopSide::Right);
    const ShootLineData leftZones[] = {left.OnePtSpawnArea, left.TwoPtSpawnArea, left.ThreePtSpawnArea};
    const ShootLineData rightZones[] = {right.OnePtSpawnArea, right.TwoPtSpawnArea, right.ThreePtSpawnArea};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(rightZones[i].CloseXPosition, -leftZones[i].CloseXPosition);
        EXPECT_FLOAT_EQ(rightZones[i].FarXPosition, -leftZones[i].FarXPosition);
        // The close edge is the one nearer its own hoop, on both sides.
        EXPECT_LT(std::fabs(leftZones[i].CloseXPosition - HoopX(layout, HoopSide::Left)),
                  std::fabs(leftZones[i].FarXPosition - HoopX(layout, HoopSide::Left)));
        EXPECT_LT(std::fabs(rightZones[i].CloseXPosition - HoopX(layout, HoopSide::Right)),
                  std::fabs(rightZones[i].FarXPosition - HoopX(layout, HoopSide::Right)));
    }
    EXPECT_FLOAT_EQ(left.TotalHorizontalArea(), right.TotalHorizontalArea());
    const Vec2 leftSpot = layout.Locked3PtsSpot(HoopSide::Left).SpawnPosition;
    const Vec2 rightSpot = layout.Locked3PtsSpot(HoopSide::Right).SpawnPosition;
    EXPECT_EQ(layout.Locked3PtsSpot(HoopSide::Right).HoopSide, HoopSide::Right);
    EXPECT_FLOAT_EQ(rightSpot.x, -leftSpot.x);
    EXPECT_FLOAT_EQ(rightSpot.y, leftSpot.y);

    // The ring's left end is the one at the smaller x on both hoops: the back end on the left
    // hoop, the front end on the mirrored right one.
    const CourtLayout::HoopLayout leftHoop = layout.Hoop(HoopSide::Left);
    const CourtLayout::HoopLayout rightHoop = layout.Hoop(HoopSide::Right);
    EXPECT_FLOAT_EQ(leftHoop.LeftRingEnd().x, leftHoop.RingBackEnd.x);
    EXPECT_FLOAT_EQ(rightHoop.LeftRingEnd().x, rightHoop.RingFrontEnd.x);
    EXPECT_FLOAT_EQ(rightHoop.LeftRingEnd().x, -leftHoop.RightRingEnd().x);
    EXPECT_LT(rightHoop.LeftRingEnd().x, rightHoop.RightRingEnd().x);
    EXPECT_FLOAT_EQ(rightHoop.CleanShotPoint.x, -leftHoop.CleanShotPoint.x);
    EXPECT_FLOAT_EQ(rightHoop.BankShotPoint.x, -leftHoop.BankShotPoint.x);
}

TEST(CourtLayoutTest, NoSpotPutsTheBallIntoARimABoardAStandOrTheFloorAndTheRemovalZoneHoldsThemAll) {
    const CourtLayout layout = ShippedLayout();
    const float r = layout.Ball.Diameter * 0.5f;
    for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
        const CourtLayout::HoopLayout hoop = layout.Hoop(side);
        const float standTop = hoop.BackboardCentre.y - hoop.BackboardSize.y * 0.5f;
        const Vec2 standCentre{hoop.BackboardCentre.x, (standTop + layout.Floor.TopY) * 0.5f};
        const Vec2 standSize{hoop.StandWidth, standTop - layout.Floor.TopY};
        for (Vec2 spot : Spots(layout, side)) {
            SCOPED_TRACE(testing::Message()
                         << "side " << static_cast<int>(side) << " spot " << spot.x << ", " << spot.y);
            EXPECT_GT(Distance(spot, hoop.RingBackEnd), r + hoop.RimRadius);
            EXPECT_GT(Distance(spot, hoop.RingFrontEnd), r + hoop.RimRadius);
            EXPECT_GT(Gap(spot, r, hoop.BackboardCentre, hoop.BackboardSize), 0.0f);
            EXPECT_GT(Gap(spot, r, standCentre, standSize), 0.0f);
            EXPECT_GT(spot.y - r, layout.Floor.TopY);
            // The whole ball is inside the zone, so it never starts out of it.
            EXPECT_TRUE(layout.RemovalZone.Contains({spot.x - r, spot.y - r}));
            EXPECT_TRUE(layout.RemovalZone.Contains({spot.x + r, spot.y + r}));
        }
        // A ball at any point it can still score from is inside the zone: over the ring and
        // at the aim points, a ball's width around them.
        for (Vec2 p : {hoop.RingBackEnd, hoop.RingFrontEnd, hoop.CleanShotPoint, hoop.BankShotPoint,
                       Vec2{hoop.BackboardCentre.x, hoop.BackboardCentre.y + hoop.BackboardSize.y * 0.5f}}) {
            EXPECT_TRUE(layout.RemovalZone.Contains({p.x - 1.0f, p.y - 1.0f}));
            EXPECT_TRUE(layout.RemovalZone.Contains({p.x + 1.0f, p.y + 1.0f}));
        }
    }
    // The floor reaches past the removal zone, so a rolling ball leaves the zone sideways
    // before it could drop off the floor's end.
    EXPECT_GT(layout.Floor.Width * 0.5f, layout.RemovalZone.MaxX);
    EXPECT_LT(-layout.Floor.Width * 0.5f, layout.RemovalZone.MinX);
    EXPECT_LT(layout.RemovalZone.MinY, layout.Floor.TopY);
}

TEST(CourtLayoutTest, ABrokenLayoutIsRefusedWithTheFieldThatBrokeIt) {
    const nlohmann::json shipped =
        nlohmann::json::parse(*Platform::TextAssets::Load(CourtLayout::ASSET_PATH));
    struct Case {
        const char* name;
        void (*mutate)(nlohmann::json&);
        const char* error;
    };
    const Case cases[] = {
        {"no floor", [](nlohmann::json& j) { j.erase("Floor"); }, "Floor is missing"},
        {"a text for a number", [](nlohmann::json& j) { j["Hoop"]["RimRadius"] = "big"; },
         "Hoop.RimRadius is not a number"},
        {"a vector without y", [](nlohmann::json& j) { j["Hoop"]["CleanShotPoint"].erase("y"); },
         "Hoop.CleanShotPoint.y is missing"},
        {"zones out of order",
         [](nlohmann::json& j) { std::swap(j["SpawnArea"]["OnePt"], j["SpawnArea"]["ThreePts"]); },
         "not in order"},
        {"edges swapped",
         [](nlohmann::json& j) {
             std::swap(j["SpawnArea"]["TwoPts"]["CloseXPosition"], j["SpawnArea"]["TwoPts"]["FarXPosition"]);
         },
         "close edge"},
        {"a band lower than a ball", [](nlohmann::json& j) { j["SpawnArea"]["HigherYPosition"] = -3.0; },
         "lower than a ball"},
        {"a right hoop stored", [](nlohmann::json& j) { j["Hoop"]["RingBackEnd"]["x"] = 9.0; },
         "not a left hoop"},
        {"an empty removal zone", [](nlohmann::json& j) { j["RemovalZone"]["MaxY"] = -7.0; }, "removal zone"},
        {"no gravity", [](nlohmann::json& j) { j.erase("GravityY"); }, "GravityY is missing"},
        {"a gravity pulling up", [](nlohmann::json& j) { j["GravityY"] = 9.81; }, "does not pull down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json broken = shipped;
        c.mutate(broken);
        std::string error;
        EXPECT_FALSE(CourtLayout::Parse(broken.dump(), error).has_value());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(CourtLayout::Parse("{\"Floor\": ", error).has_value());
    EXPECT_EQ(error, "not a JSON object");
    EXPECT_TRUE(CourtLayout::Parse(shipped.dump(), error).has_value()) << error;
}

}  // namespace
