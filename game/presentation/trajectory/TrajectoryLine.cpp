/*
 * Draws a dotted flight line by stepping along the ball's parabola and placing a fixed set of dots
 * on it. Init copies the dots from a template that SetSceneReferences must have supplied;
 * SetPointPositions then advances the crawl, places the lead dot and lays out the row, in that
 * order, because the row uses the new crawl time. For a snap line it skips the crawl and the lead
 * dot and turns the dots instead. Dots are held weakly, so their existence is checked at each use.
 */
#include "game/presentation/trajectory/TrajectoryLine.h"

#include <cmath>
#include <string>

#include "app/Feedback.h"
#include "framework/audio/HapticPreset.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "game/presentation/trajectory/TrajectoryPointUI.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Platform::Vec3;

// Over the court and the balls: borders at 9, dots at 10.
constexpr int ORDER_BORDER = 9;
constexpr TrajectoryPointUI::Look AIM_POINT{0.14f, 0.2f, ORDER_BORDER};
constexpr TrajectoryPointUI::Look AIM_LEAD_POINT{0.28f, 0.36f, ORDER_BORDER};
constexpr TrajectoryPointUI::Look SNAP_POINT{0.09f, 0.13f, ORDER_BORDER};

// A dot too far from the one before it is pulled back by shortening its time step to 90%, at
// most this many times.
constexpr int MAX_SHORTENINGS = 21;
// 21 shortenings leave about 11% of the first step (0.9^21 = 0.109), which bounds the work per dot
// even if the spacing is still exceeded.
constexpr float SHORTENING = 0.9f;
constexpr float RADIANS_TO_DEGREES = 57.29577951308232f;
constexpr float ROTATION_OFFSET_DEGREES = 270.0f;

TrajectoryPointUI* BuildDot(SceneObject& root, const char* name, const TrajectoryPointUI::Look& look) {
    SceneObject& object = GameplayViewTemplate::AddChild(root, name);
    TrajectoryPointUI* dot = TrajectoryPointUI::Build(object, look);
    object.SetActive(false);
    return dot;
}

float Distance(Vec2 a, Vec3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy + b.z * b.z);
}

}  // namespace

// A snap line gets a lead dot as well, but ShowTrajectory and SetPointPositions activate it only
// for an aim line.
TrajectoryLine::Parts TrajectoryLine::BuildParts(SceneObject& root, bool snapLine) {
    Parts parts;
    parts.LeadPoint = BuildDot(root, "LeadPoint", snapLine ? SNAP_POINT : AIM_LEAD_POINT);
    parts.PointTemplate = BuildDot(root, "PointTemplate", snapLine ? SNAP_POINT : AIM_POINT);
    return parts;
}

void TrajectoryLine::SetSceneReferences(TrajectoryPointUI* leadPoint, TrajectoryPointUI* pointTemplate) {
    _leadPointUI = leadPoint;
    _pointTemplate = pointTemplate;
}

void TrajectoryLine::Init(SceneObject& parent, const TrajectoryLineSettings& settings) {
    // Stored before the early return, so a new spacing or length takes effect even when the dots
    // are kept.
    _settings = settings;
    const std::size_t count =
        settings.MaxPointCount > 0 ? static_cast<std::size_t>(settings.MaxPointCount) : 0;
    // One dead dot is enough to rebuild the whole row. The survivors are destroyed first, as they
    // would otherwise stay in the scene without an entry in the list.
    bool kept = _pointUIList.size() == count;
    for (const auto& dot : _pointUIList) kept = kept && dot.IsAlive();
    if (kept) return;
    for (const auto& dot : _pointUIList)
        if (TrajectoryPointUI* old = dot.Get()) SceneObject::Destroy(&old->Object());
    _pointUIList.clear();
    TrajectoryPointUI* source = PointTemplate();
    if (source == nullptr) return;
    _pointUIList.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        TrajectoryPointUI* dot = source->CopyTo(parent, "Point_" + std::to_string(i));
        dot->Object().SetActive(false);
        _pointUIList.emplace_back(dot);
    }
}

void TrajectoryLine::ShowTrajectory() {
    for (const auto& weak : _pointUIList)
        if (TrajectoryPointUI* dot = weak.Get()) dot->Object().SetActive(true);
    if (!_settings.IsSnapContainer)
        if (TrajectoryPointUI* lead = LeadPointUI()) lead->Object().SetActive(true);
}

void TrajectoryLine::HideTrajectory() {
    for (const auto& weak : _pointUIList)
        if (TrajectoryPointUI* dot = weak.Get()) dot->Object().SetActive(false);
    if (_settings.IsSnapContainer) return;
    if (TrajectoryPointUI* lead = LeadPointUI()) lead->Object().SetActive(false);
    // The flag is cleared before the recolouring, which reads it; the other way round a red line
    // would stay red.
    _isPointingToWrongWay = false;
    UpdatePointColors(false);
}

void TrajectoryLine::SetPointPositions(Vec3 ballPosition, Vec2 velocity, bool pointsToWrongWay,
                                       bool isSnapped) {
    if (!_settings.IsSnapContainer) {
        RefreshExtraTimeForAnimation(std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y));
        RefreshLeadPoint(ballPosition, velocity);
        if (pointsToWrongWay != _isPointingToWrongWay) {
            _isPointingToWrongWay = pointsToWrongWay;
            UpdatePointColors(isSnapped);
        }
    }
    RefreshPoints(ballPosition, velocity);
}

void TrajectoryLine::SnapStateChanged(const char* owner, bool isSnapped) {
    if (_settings.IsSnapContainer) return;
    if (isSnapped)
        App::Feedback::PlayHaptic(owner, "SnapStateChanged",
                                    Tessaly::Services::Haptic::HapticPreset::RigidImpact);
    UpdatePointColors(isSnapped);
}

void TrajectoryLine::UpdatePointColors(bool isSnapped) {
    const TrajectoryPointColor color = isSnapped               ? TrajectoryPointColor::Green
                                       : _isPointingToWrongWay ? TrajectoryPointColor::Red
                                                               : TrajectoryPointColor::White;
    for (const auto& weak : _pointUIList)
        if (TrajectoryPointUI* dot = weak.Get()) dot->UpdatePointColor(color);
    if (TrajectoryPointUI* lead = LeadPointUI()) lead->UpdatePointColor(color);
}

void TrajectoryLine::RefreshLeadPoint(Vec3 ballPosition, Vec2 velocity) {
    TrajectoryPointUI* lead = LeadPointUI();
    if (lead == nullptr) return;
    const float end = EndTime(velocity);
    if (!(velocity.y > 0.0f) || !std::isfinite(end)) {
        lead->Object().SetActive(false);
        return;
    }
    lead->Object().GetTransform().SetLocalPosition(GetPointPosition(end, ballPosition, velocity));
    lead->Object().SetActive(true);
}

// `t` is a dot's time without the crawl, and `extra` shifts the whole row forward. Each step is
// the spacing divided by the speed at the dot before, an estimate that is corrected afterwards. A
// lost dot is skipped without using up time, so the next one takes its place.
void TrajectoryLine::RefreshPoints(Vec3 ballPosition, Vec2 velocity) {
    const float g = Gravity();
    const float extra = _extraTimeForAnimation;
    const float spacing = _settings.TrajectoryPointDistance;
    const float end = EndTime(velocity);
    // Without a finite end (no downward gravity) nothing is drawn.
    bool ended = !std::isfinite(end);
    float t = 0.0f;
    Vec3 previousWorld = ballPosition;
    const TrajectoryPointUI* previous = nullptr;
    // The same formula as GetPointPosition, with gravity read once; the two have to agree, or the
    // lead dot leaves the path.
    auto at = [&](float time) {
        return Vec2{ballPosition.x + velocity.x * time,
                    ballPosition.y + velocity.y * time + 0.5f * g * time * time};
    };
    for (const auto& weak : _pointUIList) {
        TrajectoryPointUI* dot = weak.Get();
        if (dot == nullptr) continue;
        SceneObject& object = dot->Object();
        if (!ended) {
            const float speed = GetVelocityAtTime(t + extra, velocity);
            float dt = GetTravelTimeWithDistance(spacing, speed);
            // A ball at rest at the top of a straight-up flight moves no further: the line ends.
            ended = !std::isfinite(dt);
            if (!ended) {
                t += dt;
                float time = t + extra;
                Vec2 q = at(time);
                if (previous != nullptr) {
                    const Vec3 last = previous->Object().GetTransform().LocalPosition();
                    // Where the ball speeds up, the estimated step overshoots the spacing. With t
                    // = 0.50 and dt = 0.10, one round gives t = 0.49 and dt = 0.09. This runs
                    // before the end test, so an overlong step near the top does not end the line
                    // early.
                    for (int i = 0; i < MAX_SHORTENINGS && Distance(q, last) > spacing; ++i) {
                        t = t - dt + SHORTENING * dt;
                        dt = SHORTENING * dt;
                        time = t + extra;
                        q = at(time);
                    }
                }
                // Each dot's time is past the one before it, so once one is past the end, so
                // are all after it.
                ended = time >= end;
                if (!ended) {
                    Platform::Transform& transform = object.GetTransform();
                    transform.SetLocalPosition({q.x, q.y, 0.0f});
                    if (_settings.IsSnapContainer) {
                        // Needs the new position already set and `previousWorld` still at the dot
                        // before, or at the ball for the first dot.
                        RotatePoint(*dot, previousWorld);
                        if (_settings.AllowUpdateAlpha) dot->SetAlpha(time / end);
                    }
                    object.SetActive(true);
                    previousWorld = transform.Position();
                    previous = dot;
                    continue;
                }
            }
        }
        // Reached once the line has ended; it clears dots still lit from a longer line or from
        // ShowTrajectory.
        object.SetActive(false);
    }
}

void TrajectoryLine::RotatePoint(TrajectoryPointUI& dot, Vec3 previous) {
    Platform::Transform& transform = dot.Object().GetTransform();
    const Vec3 position = transform.Position();
    // A step straight up gives 90 + 270 = 360, which leaves the dot unturned.
    const float degrees = std::atan2(position.y - previous.y, position.x - previous.x) * RADIANS_TO_DEGREES;
    transform.SetRotation(degrees + ROTATION_OFFSET_DEGREES);
}

void TrajectoryLine::RefreshExtraTimeForAnimation(float speed) {
    const float step = GetTravelTimeWithDistance(_settings.TrajectoryPointDistance, speed);
    const float extra = _extraTimeForAnimation + step * _settings.TrajectoryPointAnimationSpeed;
    // With a spacing of 0.5, a speed of 10 and an animation speed of 0.4, the step is 0.05 s and
    // the time goes 0.02, 0.04, then back to 0, as 0.06 exceeds the step. A faster shot has a
    // shorter step and can start over sooner.
    _extraTimeForAnimation = extra > step ? 0.0f : extra;
}

bool TrajectoryLine::IsDrawable(Vec2 velocity) {
    // A NaN would stick in the crawl time, since every comparison with it is false and the reset
    // would not happen. A speed of 0 would make the crawl step infinite.
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) return false;
    return std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y) != 0.0f;
}

Vec3 TrajectoryLine::GetPointPosition(float t, Vec3 position, Vec2 velocity) {
    const float g = Gravity();
    return {position.x + velocity.x * t, position.y + velocity.y * t + 0.5f * g * t * t, 0.0f};
}

float TrajectoryLine::GetVelocityAtTime(float t, Vec2 velocity) {
    const float vy = velocity.y + Gravity() * t;
    return std::sqrt(velocity.x * velocity.x + vy * vy);
}

float TrajectoryLine::Gravity() {
    return Platform::PhysicsWorld::Current().Gravity().y;
}

float TrajectoryLine::EndTime(Vec2 velocity) const {
    const float g = Gravity();
    if (!(g < 0.0f)) return NAN;
    // With velocity.y = 10, gravity -10 and a length of 1.5, the line ends after 1.5 s. A falling
    // shot gives a negative end, so no dot is placed.
    return (-velocity.y / g) * _settings.TrajectoryLength;
}

}  // namespace Tessaly::Swishvale::Game
