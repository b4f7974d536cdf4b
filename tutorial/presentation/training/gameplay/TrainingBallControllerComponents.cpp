/*
 * Draws what accompanies a training ball: the slingshot bands while it is pulled, its shadow on
 * the floor and its mirror image below the floor. Each component holds the ball weakly and needs
 * InjectBallController before it can follow it. The slingshot works in world space around the
 * ball's spawn point and writes the ball's own position, rotation and scale. The shadow and the
 * reflection go the other way: they read the ball's transform and place themselves in its local
 * frame, using the floor height from the ball's Data.
 */
#include "tutorial/presentation/training/gameplay/TrainingBallControllerComponents.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "app/Config.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/LineRenderer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tutorial/presentation/scene/gameplay/TutorialFieldLookups.h"
#include "tutorial/presentation/training/gameplay/TrainingBallController.h"
#include "tutorial/presentation/training/gameplay/TrainingFieldLookups.h"
#include "ui/assets/SpriteResourceProvider.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using App::Config;
using Extensions::KExtensions;
using Platform::Vec2;
using Platform::Vec3;

// The shadow at the floor and how it grows and fades with the ball's height (units).
constexpr float SHADOW_MIN_SCALE = 0.3f;
// Starting from 0.3, the shadow reaches full scale at a gap of 7 units: 0.3 + 0.1 * 7 = 1.
constexpr float SHADOW_SCALE_PER_UNIT = 0.1f;
// The shadow is fully transparent from a gap of 10 units on.
constexpr float SHADOW_ALPHA_PER_UNIT = 0.1f;

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void SetAlpha(Platform::SpriteRenderer* renderer, float alpha) {
    if (renderer != nullptr) KExtensions::SetAlpha(*renderer, alpha);
}

}  // namespace

// --- the slingshot ---

void TrainingBallControllerSlingshotComponent::SetSceneReferences(Platform::LineRenderer* outside,
                                                                  Platform::LineRenderer* inside) {
    _lineRendererOutside = outside;
    _lineRendererInside = inside;
}

void TrainingBallControllerSlingshotComponent::InjectBallController(TrainingBallController* ball) {
    _ballController = ball;
}

// Falls back to the world origin when no ball is injected or the ball is gone.
Vec3 TrainingBallControllerSlingshotComponent::SpawnPosition() const {
    const TrainingBallController* ball = _ballController.Get();
    return ball != nullptr ? ball->BallSpawnPosition : Vec3{};
}

// Shows the bands collapsed: every point lies on the spawn position, so no stretch from an earlier
// pull is seen before the first UpdateSlingshot. Both lines take their point count from the inside
// one, and it is zero if that one is missing.
void TrainingBallControllerSlingshotComponent::ShowLineRenderer() {
    Platform::LineRenderer* inside = LineRendererInside();
    const int count = inside != nullptr ? inside->PositionCount() : 0;
    const std::vector<Vec3> points(static_cast<std::size_t>(count), SpawnPosition());
    for (Platform::LineRenderer* line : {LineRendererOutside(), inside}) {
        if (line == nullptr) continue;
        line->Object().SetActive(true);
        line->SetPositionCount(count);
        line->SetPositions(points);
        line->Object().GetTransform().SetPosition(SpawnPosition());
    }
}

void TrainingBallControllerSlingshotComponent::HideLineRenderer() {
    for (Platform::LineRenderer* line : {LineRendererOutside(), LineRendererInside()})
        if (line != nullptr) line->Object().SetActive(false);
}

void TrainingBallControllerSlingshotComponent::UpdateSlingshot(Vec3 direction, float velocity) {
    // A broken aim would send the ball's body where the physics engine cannot take it.
    if (!Finite(direction) || !std::isfinite(velocity)) return;
    // The launch speed is measured against the length of the scaled reference resolution: half of
    // that length gives a share of 0.5. The share may exceed 1, as the pull is capped later.
    const Vec2 full = Config::REF_RESOLUTION * Config::BALL_FORCE_MULTIPLIER;
    const Vec3 end = CalculateSlingshotEndPosition(direction, velocity / full.Length());
    UpdateLineRenderer(end);
    // The ball gets the same end point as the bands, so it sits where they are stretched to.
    UpdateBallForSlingshot(direction, end);
}

// The pull goes against the launch: with direction (0.6, 0.8) and a pull of 0.5 the end lies at
// the spawn point minus (0.3, 0.4).
Vec3 TrainingBallControllerSlingshotComponent::CalculateSlingshotEndPosition(Vec3 direction,
                                                                             float velocityPercentage) const {
    Vec3 offset = direction * (velocityPercentage * Config::SLINGSHOT_DISTANCE_MULTIPLIER);
    // The cap scales the direction itself, so it gives exactly the maximum distance only if the
    // direction has unit length.
    if (offset.Length() > Config::SLINGSHOT_MAX_DISTANCE) offset = direction * Config::SLINGSHOT_MAX_DISTANCE;
    return SpawnPosition() - offset;
}

void TrainingBallControllerSlingshotComponent::UpdateLineRenderer(Vec3 endPosition) {
    const std::vector<Vec3> points = GetLineRendererPositions(SpawnPosition(), endPosition);
    for (Platform::LineRenderer* line : {LineRendererInside(), LineRendererOutside()}) {
        if (line == nullptr) continue;
        line->SetPositionCount(LINE_POINT_COUNT);
        line->SetPositions(points);
    }
    MoveLineRendererWidthCurve(endPosition);
    for (Platform::LineRenderer* line : {LineRendererInside(), LineRendererOutside()})
        if (line != nullptr) line->Object().GetTransform().SetPosition(SpawnPosition());
}

// The ends are set exactly and the inner points by share of the way: index 1 lies at (1 + 2) / 10
// = 0.3, so on a pull of 2 units it is 0.6 from the start.
std::vector<Vec3> TrainingBallControllerSlingshotComponent::GetLineRendererPositions(Vec3 startPosition,
                                                                                     Vec3 endPosition) {
    std::vector<Vec3> points(LINE_POINT_COUNT);
    points.front() = startPosition;
    points.back() = endPosition;
    // The inner points at 0.3 to 0.7 of the way.
    for (int i = 1; i < LINE_POINT_COUNT - 1; ++i)
        points[static_cast<std::size_t>(i)] =
            startPosition + (endPosition - startPosition) * (static_cast<float>(i + 2) / 10.0f);
    return points;
}

void TrainingBallControllerSlingshotComponent::MoveLineRendererWidthCurve(Vec3 endPosition) {
    // How far the band is stretched: 0 at rest, 1 at the maximum pull or beyond.
    const float t =
        std::clamp((endPosition - SpawnPosition()).Length() / Config::SLINGSHOT_MAX_DISTANCE, 0.0f, 1.0f);
    for (auto [line, minimum] : {std::pair{LineRendererInside(), _lineRendererInsideMinMiddleValue},
                                 std::pair{LineRendererOutside(), _lineRendererOutsideMinMiddleValue}}) {
        if (line == nullptr) continue;
        // This is a copy, so the change takes effect only through SetWidthCurve below.
        Platform::AnimationCurve curve = line->WidthCurve();
        if (curve.KeyCount() < 3) continue;  // no middle key to thin
        // The unstretched width comes from the two outer keys, not from the middle one, which the
        // previous call has already thinned. Repeated calls therefore do not add up.
        const float rest = (curve.Keys()[0].value + curve.Keys()[2].value) * 0.5f;
        Platform::Keyframe middle = curve.Keys()[1];
        // Moves from the rest width to the minimum as the pull grows: outer keys of 0.4, a minimum
        // of 0.1 and t = 0.5 give 0.4 - 0.3 * 0.5 = 0.25.
        middle.value = rest + (minimum - rest) * t;
        curve.MoveKey(1, middle);
        line->SetWidthCurve(std::move(curve));
    }
}

void TrainingBallControllerSlingshotComponent::UpdateBallForSlingshot(Vec3 direction, Vec3 endPosition) {
    TrainingBallController* ball = _ballController.Get();
    Platform::Transform* body = ball != nullptr ? ball->BallTransform() : nullptr;
    if (body == nullptr) return;
    // The ball faces its hoop: along the launch on the right side, against it on the left.
    const Vec2 axis = TutorialFieldLookups::PlayerHoopSide() == Common::HoopSide::Right
                          ? Vec2{direction.x, direction.y}
                          : Vec2{-direction.x, -direction.y};
    // A direction of almost no length has no usable angle, so the ball keeps its rotation.
    // Otherwise (0.6, 0.8) on the right side gives about 53 degrees; on the left, (-0.6, 0.8) is
    // turned round to (0.6, -0.8) and gives about -53, which goes with the sprite's horizontal
    // flip on that side.
    if (axis.Length() > 1e-6f)
        body->SetRotation(std::atan2(axis.y, axis.x) * 180.0f / std::numbers::pi_v<float>);
    body->SetPosition(endPosition);
    // Stretches the ball along its turned x axis and narrows it across by the same amount: s = 0.2
    // gives a scale of 1.2 by 0.8. For a unit direction s equals the speed share until the pull is
    // capped. ShootBall sets the scale back to 1.
    const float s = (endPosition - SpawnPosition()).Length() / Config::SLINGSHOT_DISTANCE_MULTIPLIER;
    body->SetLocalScale({1.0f + s, 1.0f - s, 1.0f});
}

// --- the shadow ---

void TrainingBallControllerShadowComponent::InjectBallController(TrainingBallController* ball) {
    _ballController = ball;
}

void TrainingBallControllerShadowComponent::Show() {
    SetAlpha(_imgBallShadow.Get(), 1.0f);
}

void TrainingBallControllerShadowComponent::Hide() {
    SetAlpha(_imgBallShadow.Get(), 0.0f);
}

// Puts the shadow straight below the ball at floor height, then sizes and fades it by the gap.
// Half the ball's y scale stands for its radius, so the ball counts as one unit high at scale 1.
void TrainingBallControllerShadowComponent::UpdateShadow(bool allowUpdateAlpha) {
    TrainingBallController* ball = _ballController.Get();
    Platform::Transform* body = ball != nullptr ? ball->BallTransform() : nullptr;
    if (body == nullptr || ball->Data() == nullptr) return;
    const float ground = ball->Data()->GroundTopPosition;
    const Vec3 local = body->LocalPosition();
    Object().GetTransform().SetLocalPosition({local.x, ground, 0.0f});
    // The gap between the ball's bottom and the floor's top.
    const float height = local.y - body->LocalScale().y * 0.5f - ground;
    // With the ball at y = 3, scale 1 and the floor at -1, the gap is 3 - 0.5 + 1 = 3.5, which
    // gives a scale of 0.65 and an alpha of 0.65.
    UpdateScale(height);
    if (allowUpdateAlpha) UpdateAlpha(height);
}

void TrainingBallControllerShadowComponent::UpdateScale(float positionDifference) {
    const float scale = std::min(SHADOW_MIN_SCALE + SHADOW_SCALE_PER_UNIT * positionDifference, 1.0f);
    Object().GetTransform().SetLocalScale({scale, scale, scale});
}

void TrainingBallControllerShadowComponent::UpdateAlpha(float positionDifference) {
    const float alpha = 1.0f - SHADOW_ALPHA_PER_UNIT * positionDifference;
    // numeric_limits<float>::min() is the smallest positive normal value, so negative and
    // vanishing alphas both become 0: a gap of 12 gives -0.2 and ends as 0.
    SetAlpha(_imgBallShadow.Get(), alpha < std::numeric_limits<float>::min() ? 0.0f : alpha);
}

// --- the reflection ---

void TrainingBallControllerReflectionComponent::InjectBallController(TrainingBallController* ball) {
    _ballController = ball;
}

// Sets flip and alpha but no sprite; the sprite arrives with UpdateReflection, which PrepareBall
// calls straight after showing the ball.
void TrainingBallControllerReflectionComponent::Show() {
    Platform::SpriteRenderer* image = _imgBallReflected.Get();
    if (image == nullptr) return;
    image->SetFlipX(TutorialFieldLookups::PlayerHoopSide() == Common::HoopSide::Left);
    SetAlpha(image, ALPHA);
}

void TrainingBallControllerReflectionComponent::Hide() {
    SetAlpha(_imgBallReflected.Get(), 0.0f);
}

// Keeps the present sprite if the provider has none for the equipped character.
void TrainingBallControllerReflectionComponent::SetImageReflectedBall() {
    Platform::SpriteRenderer* image = _imgBallReflected.Get();
    if (image == nullptr) return;
    if (auto sprite = Infrastructure::Services::SpriteResourceProvider::GetCharacterBall(
            TrainingFieldLookups::EquippedCharacterName()))
        image->SetSprite(sprite->name);
}

// Leaves the alpha alone, so it can go on running during the fade-out without undoing it.
void TrainingBallControllerReflectionComponent::UpdateReflection() {
    TrainingBallController* ball = _ballController.Get();
    Platform::Transform* body = ball != nullptr ? ball->BallTransform() : nullptr;
    if (body == nullptr || ball->Data() == nullptr) return;
    SetImageReflectedBall();
    const float ground = ball->Data()->GroundTopPosition;
    const Vec3 local = body->LocalPosition();
    Platform::Transform& transform = Object().GetTransform();
    // Mirrors the height about the floor: with the floor at -1 and the ball at 3 the image lies at
    // -2 - 3 = -5, four units below the floor as the ball is four above.
    transform.SetLocalPosition({local.x, 2.0f * ground - local.y, 0.0f});
    transform.SetRotation(body->Rotation());
}

}  // namespace Tessaly::Swishvale::Tutorial
