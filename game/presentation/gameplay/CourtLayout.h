#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/HoopSide.h"
#include "game/application/data/SpawnAreaData.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Math.h"

namespace Tessaly::Swishvale::Game {

// The geometry every court's play field is built from, read from the shipped
// "Data/Court/CourtLayout" file. The file holds the left half only; the right half is the
// same with x negated, so both users meet exactly the same shots. World units (1 = 1 m, the
// ball's diameter), play-field space, origin at the centre of the court.
struct CourtLayout {
    static constexpr const char* ASSET_PATH = "Data/Court/CourtLayout";

    struct FloorLayout {
        float TopY = 0.0f;       // where the balls stand
        float Thickness = 1.0f;  // the unit floor collider's y scale
        float Width = 1.0f;      // its x scale, centred on x = 0
    };

    // One hoop. Ring ends are the two rim circles: the back one (at the backboard) carries
    // the inner rim, the front one the outer rim.
    struct HoopLayout {
        Platform::Vec2 RingBackEnd;
        Platform::Vec2 RingFrontEnd;
        float RimRadius = 0.0f;
        Platform::PhysicsMaterial RimMaterial{};
        Platform::Vec2 BackboardCentre;
        Platform::Vec2 BackboardSize;  // overall; its collider has rounded ends
        Platform::PhysicsMaterial BackboardMaterial{};
        float StandWidth = 0.0f;  // the post under the backboard, down to the floor
        Platform::Vec2 CleanShotPoint;
        Platform::Vec2 BankShotPoint;

        // Basket detection reads the ring between the end at the smaller x and the other one,
        // whichever side the hoop stands on.
        Platform::Vec2 LeftRingEnd() const {
            return RingBackEnd.x < RingFrontEnd.x ? RingBackEnd : RingFrontEnd;
        }
        Platform::Vec2 RightRingEnd() const {
            return RingBackEnd.x < RingFrontEnd.x ? RingFrontEnd : RingBackEnd;
        }
        Platform::Vec2 RingCentre() const { return (RingBackEnd + RingFrontEnd) * 0.5f; }
    };

    struct BallLayout {
        float Diameter = 1.0f;
        float Bounciness = 0.0f;
        float Friction = 0.0f;
        float LinearDrag = 0.0f;
        bool Continuous = true;
        std::string Layer;  // a physics layer that does not collide with itself
    };

    struct RemovalZoneLayout {
        float MinX = 0.0f;
        float MaxX = 0.0f;
        float MinY = 0.0f;
        float MaxY = 0.0f;
        bool Contains(Platform::Vec2 p) const { return p.x > MinX && p.x < MaxX && p.y > MinY && p.y < MaxY; }
        Platform::Vec2 Centre() const { return {(MinX + MaxX) * 0.5f, (MinY + MaxY) * 0.5f}; }
        Platform::Vec2 Size() const { return {MaxX - MinX, MaxY - MinY}; }
    };

    std::string Version;
    // The y of the physics world's gravity while this court is played, m/s² (negative: down).
    // The aim line, the aim assist and the opponent read the world's, so they follow it.
    float GravityY = 0.0f;
    FloorLayout Floor;
    HoopLayout LeftHoop;                         // the stored half
    HorizontalSpawnAreaData LeftSpawnArea;       // HoopSide Left
    VerticalSpawnAreaData VerticalSpawnArea;     // shared by both sides
    Locked3PtsSpawnAreaData LeftLocked3PtsSpot;  // HoopSide Left
    BallLayout Ball;
    RemovalZoneLayout RemovalZone;

    // Sets the physics world's gravity to the court's. Every play field built from the layout
    // does, before its first step.
    void ApplyGravity() const;

    // The hoop, band and locked spot of `side`: as stored for Left, mirrored for Right.
    HoopLayout Hoop(Common::HoopSide side) const;
    HorizontalSpawnAreaData SpawnArea(Common::HoopSide side) const;
    Locked3PtsSpawnAreaData Locked3PtsSpot(Common::HoopSide side) const;

    // The shipped layout; none (with an error line naming the fault) when the file is
    // missing or malformed. Callers build no court from a broken file rather than a wrong one.
    static std::optional<CourtLayout> Load();
    // The layout in `text`; none with `error` set when a field is missing, not a finite
    // number, or the geometry cannot work (zones out of order, a band lower than a ball).
    static std::optional<CourtLayout> Parse(std::string_view text, std::string& error);
};

}  // namespace Tessaly::Swishvale::Game
