/*
 * Carries one ball from show to hide through its State: Init sets Preparing, PrepareBall sets
 * Shooting (waiting to be pulled, not yet flying), ShootBall sets InAir and hiding sets Hidden.
 * BallSpawnPosition, recorded at show, is the anchor the pull, the lines and the launch are
 * measured from. Being invisible is a matter of sprite alpha, so a ball can be shown and still
 * unseen until PrepareBall. OnUpdate keeps the shadow under the ball, while _allowUpdateAlpha
 * decides whether height or the fade-out controls the shadow's alpha. Both endings meet in
 * Destroy, which raises the event before hiding.
 */
#include "tutorial/presentation/scene/gameplay/TutorialBall.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "app/Config.h"
#include "game/presentation/animations/BallIndicatorAnimView.h"
#include "platform/animation/LineRenderer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallShakeAnimationController.h"
#include "tutorial/presentation/scene/gameplay/TutorialFieldLookups.h"
#include "ui/assets/SpriteResourceProvider.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using App::Config;
using Platform::Vec2;
using Platform::Vec3;

constexpr Vec3 PREPARE_PUNCH{0.15f, 0.15f, 0.15f};
constexpr float PREPARE_PUNCH_DURATION = 0.15f;
constexpr int PREPARE_PUNCH_VIBRATO = 10;
constexpr float PREPARE_PUNCH_ELASTICITY = 1.0f;
// The shadow at the floor and how it grows and fades with the ball's height (units).
constexpr float SHADOW_MIN_SCALE = 0.3f;
// With the ball 5 units up the shadow's scale is 0.3 + 0.1 * 5 = 0.8; it reaches its cap of 1 at 7
// units.
constexpr float SHADOW_SCALE_PER_UNIT = 0.1f;
// At 5 units the shadow is half transparent and at 10 it is gone, so between 7 and 10 units it
// only fades and no longer grows.
constexpr float SHADOW_ALPHA_PER_UNIT = 0.1f;

// Changes alpha alone and keeps the tint. A null renderer is accepted, so callers can pass
// optional references unchecked.
void SetAlpha(Platform::SpriteRenderer* renderer, float alpha) {
    if (renderer == nullptr) return;
    Platform::Color color = renderer->GetColor();
    color.a = alpha;
    renderer->SetColor(color);
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// --- life ---

void TutorialBall::Init() {
    // Runs at each show, not once per object, because a pooled ball comes back with the state of
    // its last life.
    Platform::Transform* body = BallTransform();
    _ballRigidBody2D = body != nullptr ? body->Owner().Get<Platform::RigidBody>() : nullptr;
    _imgBallShadow = _references.BallShadow != nullptr
                         ? _references.BallShadow->Owner().Get<Platform::SpriteRenderer>()
                         : nullptr;
    State = Game::BallState::Preparing;
    _fadeOutStarted = false;
    _allowUpdateAlpha = false;

    if (Platform::SpriteRenderer* image = ImgBall()) {
        // Without the sprite (its group not loaded, which the group logs) the template's stays.
        if (auto sprite = Infrastructure::Services::SpriteResourceProvider::GetCharacterBall(
                Config::DefaultCharacterName))
            image->SetSprite(sprite->name);
        image->SetFlipX(TutorialFieldLookups::PlayerHoopSide() == Common::HoopSide::Left);
    }
    // Has to precede the indicator below, which is placed at BallSpawnPosition.
    InitPositionFields();
    BuildFadeOut();

    if (Game::BallIndicatorAnimView* indicator = BallIndicatorAnimView()) {
        indicator->Object().GetTransform().SetPosition(BallSpawnPosition);
        indicator->Play(Config::BALL_PREPARING_DURATION);
    }
    if (TutorialBallShakeAnimationController* shake = ShakeAnimationController()) {
        shake->InjectController(this);
        shake->Init();
    }
    // The ball starts unseen: only the indicator marks the spot until PrepareBall raises the alpha
    // again.
    HideBall();
    HideLineRenderer();
}

// Builds the sequence that DestroyBall starts. With a delay of 1 s and a fade of 1 s, Destroy runs
// about 2 s after DestroyBall.
void TutorialBall::BuildFadeOut() {
    // A ball shown again still holds the sequence of its previous life; without this, two could
    // act on the same sprites.
    if (_fadeOutSequence) _fadeOutSequence->Kill();
    _fadeOutSequence = Platform::Tweens::NewSequence();
    for (Platform::SpriteRenderer* renderer : Object().GetAllInChildren<Platform::SpriteRenderer>(true)) {
        // Inserting every tween at 0 makes the sprites fade together instead of one after another.
        _fadeOutSequence->Insert(0.0f, Platform::Tweens::Alpha(
                                           renderer, [renderer] { return renderer->GetColor(); },
                                           [renderer](Platform::Color color) { renderer->SetColor(color); },
                                           0.0f, FADE_OUT_DURATION));
    }
    // The callback goes through a weak reference, so it does nothing if the ball is gone by then.
    Platform::Weak<TutorialBall> self(this);
    _fadeOutSequence->InsertCallback(FADE_OUT_DURATION, [self] {
        if (TutorialBall* ball = self.Get()) ball->Destroy();
    });
    _fadeOutSequence->SetDelay(FADE_OUT_DELAY);
    // Kept after its end and rewound by Destroy; it ends with the ball it fades.
    _fadeOutSequence->SetAutoKill(false);
    _fadeOutSequence->SetTarget(Platform::WeakAny(this));
    // Left at its beginning, where it waits for the Restart in DestroyBall.
    _fadeOutSequence->Rewind();
}

// The fade's tweens capture plain renderer pointers, so the sequence must not outlive the ball.
void TutorialBall::OnDestroy() {
    if (_fadeOutSequence) _fadeOutSequence->Kill();
    _fadeOutSequence.reset();
}

void TutorialBall::OnUpdate() {
    if (!Visible() || Data() == nullptr) return;
    // A ball in Preparing has no visible shadow to move. A fading ball keeps its InAir state, so
    // its shadow still follows it.
    if (State != Game::BallState::Shooting && State != Game::BallState::InAir) return;
    UpdateShadow();
}

// Takes the world position of the body, so the body must already stand at its spawn point. Calling
// this during a pull would make the pulled position the new rest point.
void TutorialBall::InitPositionFields() {
    if (Platform::Transform* body = BallTransform()) BallSpawnPosition = body->Position();
}

void TutorialBall::HideBall() {
    SetAlpha(ImgBall(), 0.0f);
    SetAlpha(_imgBallShadow, 0.0f);
}

void TutorialBall::ShowBall() {
    SetAlpha(ImgBall(), 1.0f);
    SetAlpha(_imgBallShadow, 1.0f);
}

// --- the shot's life ---

void TutorialBall::PrepareBall() {
    // Set before UpdateShadow, so that the full shadow alpha ShowBall gives is corrected to the
    // ball's height in the same call.
    _allowUpdateAlpha = true;
    State = Game::BallState::Shooting;
    ShowBall();
    UpdateShadow();
    PlayPrepareAnimation();
    ShowLineRenderer();
}

void TutorialBall::PlayPrepareAnimation() {
    if (Platform::Transform* body = BallTransform())
        Platform::Tweens::PunchScale(&body->Owner(), PREPARE_PUNCH, PREPARE_PUNCH_DURATION,
                                     PREPARE_PUNCH_VIBRATO, PREPARE_PUNCH_ELASTICITY);
}

void TutorialBall::ShootBall(Vec2 totalInitialVelocity) {
    if (!std::isfinite(totalInitialVelocity.x) || !std::isfinite(totalInitialVelocity.y)) {
        Platform::Log::Warning(
            "[TutorialBall] - ShootBall: the launch velocity is not finite, the ball leaves at rest");
        totalInitialVelocity = {};
    }
    State = Game::BallState::InAir;
    Platform::Transform* body = BallTransform();
    if (body != nullptr) {
        // A prepare punch still running would scale the flying ball.
        Platform::Tweens::Kill(&body->Owner());
        // The pull moved only the picture of the shot: the flight starts from the rest point, not
        // from where the ball was dragged to. The rotation is left at the aim angle.
        body->SetPosition(BallSpawnPosition);
    }
    if (_ballRigidBody2D != nullptr) {
        _ballRigidBody2D->SetType(Platform::BodyType::Dynamic);
        _ballRigidBody2D->SetVelocity(totalInitialVelocity);
        const float spin = SPIN_PER_SPEED * totalInitialVelocity.Length();
        // The sign follows the horizontal direction: 10 m/s to the right gives +200 degrees per
        // second, the same speed to the left -200. A launch straight up counts as rightward.
        _ballRigidBody2D->SetAngularVelocity(totalInitialVelocity.x >= 0.0f ? spin : -spin);
    }
    // Removes the stretch of UpdateBallForSlingshot and whatever the killed punch left behind.
    if (body != nullptr) body->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (Game::BallIndicatorAnimView* indicator = BallIndicatorAnimView())
        indicator->Object().SetActive(false);
    HideLineRenderer();
}

void TutorialBall::DestroyBall() {
    // From here the fade owns the shadow's alpha; UpdateShadow would otherwise overwrite it from
    // the height on the next update.
    _allowUpdateAlpha = false;
    _fadeOutStarted = true;
    if (_fadeOutSequence) _fadeOutSequence->Restart(true);
}

bool TutorialBall::AllowDestroyBall() const {
    // Once the fade has started this answers false until the next show, so a caller that keeps
    // asking does not restart the fade over and over.
    return !_fadeOutStarted && Data() != nullptr &&
           Data()->GroundTouchCount > Config::BALL_GROUND_TOUCH_COUNT_FOR_SCORE_THRESHOLD && Visible();
}

// Can be called directly or from the end of the fade-out sequence itself.
void TutorialBall::Destroy() {
    if (_fadeOutSequence && _fadeOutSequence->IsActive()) _fadeOutSequence->Rewind();
    Platform::Tweens::Kill(&Object());
    // Raised ahead of Hide, because OnHide sets State to Hidden and listeners should still find
    // the state the ball ended in.
    if (OnBallDestroyedEvent.HasHandlers()) {
        TutorialBallDestroyedEventArgs args;
        args.Ball = this;
        OnBallDestroyedEvent.Raise(this, args);
    }
    Hide();
}

// --- the slingshot ---

void TutorialBall::UpdateSlingshot(Vec3 direction, float velocity) {
    // A broken aim would send the ball's body where the physics engine cannot take it.
    if (!Finite(direction) || !std::isfinite(velocity)) return;
    const Vec2 full = Config::REF_RESOLUTION * Config::BALL_FORCE_MULTIPLIER;
    // Speed as a share of the reference screen's diagonal times the force multiplier; 1 stands for
    // a pull over that whole diagonal.
    const float velocityPercentage = velocity / full.Length();
    const Vec3 end = CalculateSlingshotEndPosition(direction, velocityPercentage);
    UpdateLineRenderer(end);
    UpdateBallForSlingshot(direction, end);
}

// The ball is pulled opposite to the launch. A percentage of 0.5 moves it by half of
// SLINGSHOT_DISTANCE_MULTIPLIER, unless that exceeds SLINGSHOT_MAX_DISTANCE. The cap is exact only
// for a direction of length 1.
Vec3 TutorialBall::CalculateSlingshotEndPosition(Vec3 direction, float velocityPercentage) const {
    Vec3 offset = direction * (velocityPercentage * Config::SLINGSHOT_DISTANCE_MULTIPLIER);
    if (offset.Length() > Config::SLINGSHOT_MAX_DISTANCE) offset = direction * Config::SLINGSHOT_MAX_DISTANCE;
    return BallSpawnPosition - offset;
}

void TutorialBall::UpdateLineRenderer(Vec3 endPosition) {
    const std::vector<Vec3> points = GetLineRendererPositions(BallSpawnPosition, endPosition);
    for (Platform::LineRenderer* line : {LineRendererOutside(), LineRendererInside()})
        if (line != nullptr) line->SetPositions(points);
    MoveLineRendererWidthCurve(endPosition);
    for (Platform::LineRenderer* line : {LineRendererOutside(), LineRendererInside()})
        if (line != nullptr) line->Object().GetTransform().SetPosition(BallSpawnPosition);
}

std::vector<Vec3> TutorialBall::GetLineRendererPositions(Vec3 startPosition, Vec3 endPosition) {
    std::vector<Vec3> points(LINE_POINT_COUNT);
    points.front() = startPosition;
    points.back() = endPosition;
    // The inner points at 0.3 to 0.7 of the way.
    for (int i = 1; i < LINE_POINT_COUNT - 1; ++i)
        points[static_cast<std::size_t>(i)] =
            startPosition + (endPosition - startPosition) * (static_cast<float>(i + 2) / 10.0f);
    return points;
}

void TutorialBall::MoveLineRendererWidthCurve(Vec3 endPosition) {
    // 0 at rest, 1 at the longest pull; the clamp keeps the width from going past its minimum.
    const float t =
        std::clamp((endPosition - BallSpawnPosition).Length() / Config::SLINGSHOT_MAX_DISTANCE, 0.0f, 1.0f);
    for (auto [line, minimum] : {std::pair{LineRendererInside(), _lineRendererInsideMinMiddleValue},
                                 std::pair{LineRendererOutside(), _lineRendererOutsideMinMiddleValue}}) {
        if (line == nullptr) continue;
        Platform::AnimationCurve curve = line->WidthCurve();
        if (curve.KeyCount() < 3) continue;  // no middle key to thin
        const float rest = (curve.Keys()[0].value + curve.Keys()[2].value) * 0.5f;
        Platform::Keyframe middle = curve.Keys()[1];
        // The middle thins from the mean of its neighbours towards the minimum. With both
        // neighbours at 0.3, the inside line's minimum 0.14 and t 0.5, it becomes 0.3 - 0.16 * 0.5
        // = 0.22. The mean comes from keys 0 and 2, which stay unchanged, so repeated calls do not
        // add up.
        middle.value = rest + (minimum - rest) * t;
        curve.MoveKey(1, middle);
        line->SetWidthCurve(std::move(curve));
    }
}

void TutorialBall::UpdateBallForSlingshot(Vec3 direction, Vec3 endPosition) {
    Platform::Transform* body = BallTransform();
    if (body == nullptr) return;
    // The ball faces its hoop: along the launch on the right side, against it on the left.
    const Vec2 axis = TutorialFieldLookups::PlayerHoopSide() == Common::HoopSide::Right
                          ? Vec2{direction.x, direction.y}
                          : Vec2{-direction.x, -direction.y};
    // A zero axis has no angle, so the last rotation stays.
    if (axis.Length() > 1e-6f)
        body->SetRotation(std::atan2(axis.y, axis.x) * 180.0f / std::numbers::pi_v<float>);
    body->SetPosition(endPosition);
    const float s = (endPosition - BallSpawnPosition).Length() / Config::SLINGSHOT_DISTANCE_MULTIPLIER;
    // Rotation has laid local x along the aim, so this stretches the ball along the pull and
    // flattens it across: s of 0.2 gives 1.2 by 0.8.
    body->SetLocalScale({1.0f + s, 1.0f - s, 1.0f});
}

void TutorialBall::ShowLineRenderer() {
    Platform::LineRenderer* inside = LineRendererInside();
    const int count = inside != nullptr ? inside->PositionCount() : 0;
    for (Platform::LineRenderer* line : {LineRendererOutside(), inside}) {
        if (line == nullptr) continue;
        line->Object().SetActive(true);
        // Collapses the lines onto the rest point, so a reused ball does not show the band of its
        // last pull. The count comes from the inside line; without that line no points are reset.
        for (int i = 0; i < count && i < line->PositionCount(); ++i) line->SetPosition(i, BallSpawnPosition);
        line->Object().GetTransform().SetPosition(BallSpawnPosition);
    }
}

void TutorialBall::HideLineRenderer() {
    for (Platform::LineRenderer* line : {LineRendererOutside(), LineRendererInside()})
        if (line != nullptr) line->Object().SetActive(false);
}

// --- the shadow ---

void TutorialBall::UpdateShadow() {
    Platform::Transform* body = BallTransform();
    Platform::Transform* shadow = _references.BallShadow;
    if (body == nullptr || shadow == nullptr || Data() == nullptr) return;
    const float ground = Data()->GroundTopPosition;
    const Vec3 local = body->LocalPosition();
    shadow->SetLocalPosition({local.x, ground, 0.0f});
    // The gap between the ball's bottom and the floor's top.
    const float height = local.y - body->LocalScale().y * 0.5f - ground;
    UpdateShadowScale(height);
    if (_allowUpdateAlpha) UpdateShadowAlpha(height);
}

void TutorialBall::UpdateShadowScale(float height) {
    if (_references.BallShadow == nullptr) return;
    const float scale = std::min(SHADOW_MIN_SCALE + SHADOW_SCALE_PER_UNIT * height, 1.0f);
    _references.BallShadow->SetLocalScale({scale, scale, scale});
}

void TutorialBall::UpdateShadowAlpha(float height) {
    const float alpha = 1.0f - SHADOW_ALPHA_PER_UNIT * height;
    // Above 10 units the formula turns negative; such values become exactly 0.
    SetAlpha(_imgBallShadow, alpha < std::numeric_limits<float>::min() ? 0.0f : alpha);
}

}  // namespace Tessaly::Swishvale::Tutorial
