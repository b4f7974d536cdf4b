/*
 * Turns the court's JSON text into a checked layout and derives the right half from the stored
 * left one. Load fetches the text and hands it to Parse, which reads the fields through nested
 * Readers that share one error string. That string decides the result: a layout comes out only if
 * it is still empty after the reading and the geometry check. Hoop, SpawnArea and Locked3PtsSpot
 * then return copies, with x negated for the right side.
 */
#include "game/presentation/gameplay/CourtLayout.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Json = nlohmann::json;

// Reads fields of one JSON object and remembers the first fault, so a broken file is
// reported by the field that broke it.
class Reader {
public:
    // Holds references to the object and the error, so both must outlive the Reader. The path is a
    // prefix that ends in a dot: with "Hoop.RimMaterial." a lost field is reported as
    // "Hoop.RimMaterial.Friction is missing".
    Reader(const Json& object, std::string path, std::string& error)
        : _object(object), _path(std::move(path)), _error(error) {}

    Reader Child(const char* key) const {
        const Json* child = Find(key);
        if (child && !child->is_object()) Fail(key, "is not an object");
        // Static because the Reader returned keeps a reference to it. Reads from this empty object
        // fail too, but only the first fault is kept, so a lost "Hoop" is reported as such and not
        // as its first field.
        static const Json empty = Json::object();
        return Reader(child && child->is_object() ? *child : empty, _path + key + ".", _error);
    }

    float Float(const char* key) const {
        const Json* value = Find(key);
        if (!value) return 0.0f;
        if (!value->is_number()) {
            Fail(key, "is not a number");
            return 0.0f;
        }
        const float f = value->get<float>();
        // Tested after the narrowing to float: 1e39 is a valid double in the file but lies beyond
        // float's range.
        if (!std::isfinite(f)) {
            Fail(key, "is not a finite number");
            return 0.0f;
        }
        return f;
    }

    Platform::Vec2 Vec(const char* key) const {
        Reader v = Child(key);
        return {v.Float("x"), v.Float("y")};
    }

    bool Bool(const char* key) const {
        const Json* value = Find(key);
        if (!value) return false;
        if (!value->is_boolean()) {
            Fail(key, "is not true or false");
            return false;
        }
        return value->get<bool>();
    }

    std::string String(const char* key) const {
        const Json* value = Find(key);
        if (!value) return {};
        if (!value->is_string()) {
            Fail(key, "is not a text");
            return {};
        }
        return value->get<std::string>();
    }

    Platform::PhysicsMaterial Material(const char* key) const {
        Reader m = Child(key);
        return {m.Float("Friction"), m.Float("Bounciness")};
    }

    ShootLineData Line(const char* key) const {
        Reader l = Child(key);
        return {l.Float("CloseXPosition"), l.Float("FarXPosition")};
    }

    // Keeps the first fault only. It can be const because the error is a reference to the caller's
    // string.
    void Fail(const std::string& key, const char* what) const {
        if (_error.empty()) _error = _path + key + " " + what;
    }

private:
    const Json* Find(const char* key) const {
        auto it = _object.find(key);
        if (it == _object.end()) {
            Fail(key, "is missing");
            return nullptr;
        }
        return &*it;
    }

    const Json& _object;
    std::string _path;
    std::string& _error;
};

Platform::Vec2 Mirror(Platform::Vec2 p) {
    return {-p.x, p.y};
}
// Close and far keep their meaning relative to the hoop, so their order in x turns round: -5 and
// -3 become 5 and 3. On the right side the close edge has the larger x.
ShootLineData Mirror(ShootLineData line) {
    return {-line.CloseXPosition, -line.FarXPosition};
}

// The geometry the play field's logic relies on, checked before anything is built from it.
std::string CheckGeometry(const CourtLayout& layout) {
    // Checking the left hoop is enough, since the right half is computed from it.
    const CourtLayout::HoopLayout& hoop = layout.LeftHoop;
    if (!(layout.GravityY < 0.0f)) return "the gravity does not pull down";
    if (layout.Floor.Thickness <= 0.0f || layout.Floor.Width <= 0.0f) return "the floor has no size";
    if (hoop.RimRadius <= 0.0f || hoop.BackboardSize.x <= 0.0f || hoop.BackboardSize.y <= 0.0f ||
        hoop.StandWidth <= 0.0f)
        return "a rim, the backboard or its stand has no size";
    // Both ends must be at negative x so that the mirrored hoop lands in the other half and the
    // two rings cannot overlap.
    if (hoop.RingBackEnd.x >= hoop.RingFrontEnd.x || hoop.RingBackEnd.x >= 0.0f ||
        hoop.RingFrontEnd.x >= 0.0f)
        return "the stored hoop is not a left hoop (back end left of the front end, both at x < 0)";
    const HorizontalSpawnAreaData& band = layout.LeftSpawnArea;
    const ShootLineData zones[] = {band.OnePtSpawnArea, band.TwoPtSpawnArea, band.ThreePtSpawnArea};
    // Starting from the front ring end keeps the first zone from reaching under the ring. Edges
    // may touch but not cross: with the front end at -6, zones -5 to -4, -4 to -2 and -2 to -1
    // pass, while a second zone from -4.5 is refused.
    float previousFar = hoop.RingFrontEnd.x;
    for (const ShootLineData& zone : zones) {
        if (zone.CloseXPosition >= zone.FarXPosition) return "a zone's close edge is not nearer the hoop";
        if (zone.CloseXPosition < previousFar)
            return "the zones overlap or are not in order away from the hoop";
        previousFar = zone.FarXPosition;
    }
    if (previousFar >= 0.0f) return "the zones reach the other half";
    // The two heights must be at least one diameter apart: with a diameter of 1 and a lower edge
    // at 2, the higher edge must be 3 or more.
    if (layout.VerticalSpawnArea.HigherYPosition <
        layout.VerticalSpawnArea.LowerYPosition + layout.Ball.Diameter)
        return "the spawn band is lower than a ball";
    // The lower edge is taken as a ball's centre, so half a diameter is subtracted: with the
    // floor's top at 0 and a diameter of 1, it must be 0.5 or more.
    if (layout.VerticalSpawnArea.LowerYPosition - layout.Ball.Diameter * 0.5f < layout.Floor.TopY)
        return "the spawn band reaches into the floor";
    if (layout.Ball.Diameter <= 0.0f || layout.Ball.Layer.empty()) return "the ball has no size or no layer";
    const CourtLayout::RemovalZoneLayout& zone = layout.RemovalZone;
    if (zone.MinX >= zone.MaxX || zone.MinY >= zone.MaxY) return "the removal zone is empty";
    return {};
}

}  // namespace

// Changes the current physics world, not just this layout, so the value stays in force there until
// it is set again.
void CourtLayout::ApplyGravity() const {
    Platform::PhysicsWorld::Current().SetGravity({0.0f, GravityY});
}

CourtLayout::HoopLayout CourtLayout::Hoop(Common::HoopSide side) const {
    if (side == Common::HoopSide::Left) return LeftHoop;
    // The copy brings over the sizes and materials, which are the same on both sides; only points
    // need mirroring. Back and front keep their roles, so back -8 and front -7 become 8 and 7, and
    // the back end is now the one with the larger x.
    HoopLayout hoop = LeftHoop;
    hoop.RingBackEnd = Mirror(LeftHoop.RingBackEnd);
    hoop.RingFrontEnd = Mirror(LeftHoop.RingFrontEnd);
    hoop.BackboardCentre = Mirror(LeftHoop.BackboardCentre);
    hoop.CleanShotPoint = Mirror(LeftHoop.CleanShotPoint);
    hoop.BankShotPoint = Mirror(LeftHoop.BankShotPoint);
    return hoop;
}

HorizontalSpawnAreaData CourtLayout::SpawnArea(Common::HoopSide side) const {
    if (side == Common::HoopSide::Left) return LeftSpawnArea;
    HorizontalSpawnAreaData band;
    band.HoopSide = Common::HoopSide::Right;
    band.OnePtSpawnArea = Mirror(LeftSpawnArea.OnePtSpawnArea);
    band.TwoPtSpawnArea = Mirror(LeftSpawnArea.TwoPtSpawnArea);
    band.ThreePtSpawnArea = Mirror(LeftSpawnArea.ThreePtSpawnArea);
    return band;
}

Locked3PtsSpawnAreaData CourtLayout::Locked3PtsSpot(Common::HoopSide side) const {
    if (side == Common::HoopSide::Left) return LeftLocked3PtsSpot;
    return {Common::HoopSide::Right, Mirror(LeftLocked3PtsSpot.SpawnPosition)};
}

std::optional<CourtLayout> CourtLayout::Parse(std::string_view text, std::string& error) {
    error.clear();
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches, instead of a throw.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    // This Reader and its children point into root, so root has to stay alive and unchanged while
    // they read.
    Reader file(root, "", error);
    CourtLayout layout;
    layout.Version = file.String("Version");
    layout.GravityY = file.Float("GravityY");

    Reader floor = file.Child("Floor");
    // The values go in by position, so their order must match the struct's fields; a swap of two
    // floats would still compile. The same holds for the ball and the removal zone below.
    layout.Floor = {floor.Float("TopY"), floor.Float("Thickness"), floor.Float("Width")};

    Reader hoop = file.Child("Hoop");
    HoopLayout& h = layout.LeftHoop;
    h.RingBackEnd = hoop.Vec("RingBackEnd");
    h.RingFrontEnd = hoop.Vec("RingFrontEnd");
    h.RimRadius = hoop.Float("RimRadius");
    h.RimMaterial = hoop.Material("RimMaterial");
    h.BackboardCentre = hoop.Vec("BackboardCentre");
    h.BackboardSize = hoop.Vec("BackboardSize");
    h.BackboardMaterial = hoop.Material("BackboardMaterial");
    h.StandWidth = hoop.Float("StandWidth");
    h.CleanShotPoint = hoop.Vec("CleanShotPoint");
    h.BankShotPoint = hoop.Vec("BankShotPoint");

    Reader spawn = file.Child("SpawnArea");
    layout.LeftSpawnArea.HoopSide = Common::HoopSide::Left;
    layout.LeftSpawnArea.OnePtSpawnArea = spawn.Line("OnePt");
    layout.LeftSpawnArea.TwoPtSpawnArea = spawn.Line("TwoPts");
    layout.LeftSpawnArea.ThreePtSpawnArea = spawn.Line("ThreePts");
    layout.VerticalSpawnArea = {spawn.Float("LowerYPosition"), spawn.Float("HigherYPosition")};
    layout.LeftLocked3PtsSpot = {Common::HoopSide::Left, spawn.Vec("Locked3PtsSpawnPosition")};

    Reader ball = file.Child("Ball");
    layout.Ball = {ball.Float("Diameter"),   ball.Float("Bounciness"), ball.Float("Friction"),
                   ball.Float("LinearDrag"), ball.Bool("Continuous"),  ball.String("Layer")};

    Reader zone = file.Child("RemovalZone");
    layout.RemovalZone = {zone.Float("MinX"), zone.Float("MaxX"), zone.Float("MinY"), zone.Float("MaxY")};

    // Skipped after a reading fault, because fields that could not be read hold zeros and the
    // geometry check would blame the wrong thing.
    if (error.empty()) error = CheckGeometry(layout);
    if (!error.empty()) return std::nullopt;
    return layout;
}

std::optional<CourtLayout> CourtLayout::Load() {
    std::optional<std::string> text = Platform::TextAssets::Load(ASSET_PATH);
    if (!text) {
        Platform::Log::Error("[CourtLayout] - Load: the court layout is missing (Path: {0})", ASSET_PATH);
        return std::nullopt;
    }
    std::string error;
    std::optional<CourtLayout> layout = Parse(*text, error);
    if (!layout)
        Platform::Log::Error("[CourtLayout] - Load: the court layout is broken: {0} (Path: {1})", error,
                             ASSET_PATH);
    return layout;
}

}  // namespace Tessaly::Swishvale::Game
