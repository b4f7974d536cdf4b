/*
 * Takes a training ball through its life, with State as the guide: Preparing on show, Shooting
 * once it can be pulled, InAir after launch and Hidden at the end. OnShow runs Init, which hands
 * the ball to its animation, shadow, reflection and slingshot helpers; PrepareBall and ShootBall
 * then move it on, and OnUpdate keeps shadow and reflection with it. DestroyBall starts the
 * fade-out, whose callback comes back to Destroy, and that raises the event and hides the ball.
 * The helpers read BallSpawnPosition and Data from here, so both have to be set before they are
 * played or updated.
 */
#include "tutorial/presentation/training/gameplay/TrainingBallController.h"

#include <cmath>

#include "app/Config.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "tutorial/presentation/scene/gameplay/TutorialFieldLookups.h"
#include "tutorial/presentation/training/gameplay/TrainingBallAnimationControllers.h"
#include "tutorial/presentation/training/gameplay/TrainingBallControllerComponents.h"
#include "tutorial/presentation/training/gameplay/TrainingFieldLookups.h"
#include "ui/assets/SpriteResourceProvider.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using App::Config;
using Extensions::KExtensions;
using Platform::Vec2;
using Platform::Vec3;

constexpr Vec3 PREPARE_PUNCH{0.15f, 0.15f, 0.15f};
constexpr float PREPARE_PUNCH_DURATION = 0.15f;
constexpr int PREPARE_PUNCH_VIBRATO = 10;
constexpr float PREPARE_PUNCH_ELASTICITY = 1.0f;
// Degrees per second of spin per m/s of launch speed.
constexpr float SPIN_PER_SPEED = 20.0f;

void SetAlpha(Platform::SpriteRenderer* renderer, float alpha) {
    if (renderer != nullptr) KExtensions::SetAlpha(*renderer, alpha);
}

}  // namespace

// --- life ---

void TrainingBallController::Init() {
    Platform::Transform* body = BallTransform();
    // Looked up again on each show. It stays null without a ball transform, and InitGravityConfig
    // and ShootBall then leave the physics out.
    _ballRigidBody2D = body != nullptr ? body->Owner().Get<Platform::RigidBody>() : nullptr;
    State = Game::BallState::Preparing;
    _allowUpdateAlpha = false;
    if (Platform::SpriteRenderer* image = ImgBall())
        image->SetFlipX(TutorialFieldLookups::PlayerHoopSide() == Common::HoopSide::Left);
    SetBallImage();
    // Must come before the spawn animation is played below, which puts the pin and the ring at
    // BallSpawnPosition.
    InitPositionFields();

    // The fade sequence keeps its callback, so the callback holds the ball weakly and does nothing
    // once the ball is gone.
    Platform::Weak<TrainingBallController> self(this);
    if (TrainingBallFadeOutAnimationController* fade = FadeOutAnimationController()) {
        // Injection goes before Init because Init collects the sprites to fade from the injected
        // ball.
        fade->InjectController(this);
        fade->Init([self] {
            if (TrainingBallController* ball = self.Get()) ball->Destroy();
        });
    }
    if (TrainingBallSpawnAnimationController* spawn = SpawnAnimationController()) {
        spawn->InjectController(this);
        if (spawn->AllowPlay()) spawn->Play();
    }
    if (TrainingBallShakeAnimationController* shake = ShakeAnimationController()) {
        shake->InjectController(this);
        shake->Init();
    }

    const bool reflection = Data() != nullptr && Data()->AllowReflection;
    if (TrainingBallControllerShadowComponent* shadow = ShadowComponent()) {
        shadow->InjectBallController(this);
        shadow->Init(ImgBall());
    }
    if (TrainingBallControllerReflectionComponent* mirror = ReflectionComponent()) {
        // The reflected image is made transparent even when the court has no reflection, because
        // nothing later in this show would hide it.
        if (reflection) mirror->InjectBallController(this);
        SetAlpha(mirror->ImgBallReflected(), 0.0f);
    }
    if (TrainingBallControllerSlingshotComponent* slingshot = SlingshotComponent()) {
        slingshot->InjectBallController(this);
        slingshot->HideLineRenderer();
    }
    // Sets alphas and leaves the objects active: the ball is in place but unseen until
    // PrepareBall, while the ring plays at the same spot.
    HideBall();
    InitConfigs();
}

void TrainingBallController::OnUpdate() {
    if (!Visible() || Data() == nullptr) return;
    // A ball still in Preparing is invisible and at rest, so its shadow and reflection have
    // nothing to follow.
    if (State != Game::BallState::Shooting && State != Game::BallState::InAir) return;
    // The shadow keeps following during the fade-out, but by then DestroyBall has cleared the
    // flag; otherwise this call would write the alpha on every update and undo the fade.
    if (TrainingBallControllerShadowComponent* shadow = ShadowComponent())
        shadow->UpdateShadow(_allowUpdateAlpha);
    if (Data()->AllowReflection)
        if (TrainingBallControllerReflectionComponent* mirror = ReflectionComponent())
            mirror->UpdateReflection();
}

// Reads the world position as it is at the show, so the ball has to be placed before Init runs.
// ShootBall puts the ball back on this point.
void TrainingBallController::InitPositionFields() {
    if (Platform::Transform* body = BallTransform()) BallSpawnPosition = body->Position();
}

void TrainingBallController::InitGravityConfig() {
    if (_ballRigidBody2D != nullptr) _ballRigidBody2D->SetGravityScale(Config::PHYSICS_GRAVITY_SCALE_Y);
}

void TrainingBallController::SetBallImage() {
    Platform::SpriteRenderer* image = ImgBall();
    if (image == nullptr) return;
    // Without the sprite (its group not loaded, which the group logs) the template's stays.
    if (auto sprite = Infrastructure::Services::SpriteResourceProvider::GetCharacterBall(
            TrainingFieldLookups::EquippedCharacterName()))
        image->SetSprite(sprite->name);
}

void TrainingBallController::ShowBall() {
    SetAlpha(ImgBall(), 1.0f);
    if (TrainingBallControllerShadowComponent* shadow = ShadowComponent()) shadow->Show();
    if (Data() != nullptr && Data()->AllowReflection)
        if (TrainingBallControllerReflectionComponent* mirror = ReflectionComponent()) mirror->Show();
}

void TrainingBallController::HideBall() {
    SetAlpha(ImgBall(), 0.0f);
    if (TrainingBallControllerShadowComponent* shadow = ShadowComponent()) shadow->Hide();
    if (Data() != nullptr && Data()->AllowReflection)
        if (TrainingBallControllerReflectionComponent* mirror = ReflectionComponent())
            SetAlpha(mirror->ImgBallReflected(), 0.0f);
}

// --- the shot's life ---

void TrainingBallController::PrepareBall() {
    _allowUpdateAlpha = true;
    State = Game::BallState::Shooting;
    ShowBall();
    // ShowBall has just made the shadow opaque. Updating it here gives it the alpha for its height
    // at once: with a gap of 3 units that is 1 - 0.1 * 3 = 0.7.
    if (TrainingBallControllerShadowComponent* shadow = ShadowComponent()) shadow->UpdateShadow(true);
    if (Data() != nullptr && Data()->AllowReflection)
        if (TrainingBallControllerReflectionComponent* mirror = ReflectionComponent())
            mirror->UpdateReflection();
    PlayPrepareAnimation();
    if (TrainingBallControllerSlingshotComponent* slingshot = SlingshotComponent())
        slingshot->ShowLineRenderer();
}

// The punch is bound to the ball node's owner, the same target ShootBall kills before the flight.
void TrainingBallController::PlayPrepareAnimation() {
    if (Platform::Transform* body = BallTransform())
        Platform::Tweens::PunchScale(&body->Owner(), PREPARE_PUNCH, PREPARE_PUNCH_DURATION,
                                     PREPARE_PUNCH_VIBRATO, PREPARE_PUNCH_ELASTICITY);
}

// Ends the pull and hands the ball to physics. A velocity that is not finite is replaced by zero
// and the launch goes on, so State becomes InAir either way.
void TrainingBallController::ShootBall(Vec2 totalInitialVelocity) {
    if (!std::isfinite(totalInitialVelocity.x) || !std::isfinite(totalInitialVelocity.y)) {
        Platform::Log::Warning(
            "[TrainingBallController] - ShootBall: the launch velocity is not finite, the ball leaves at "
            "rest");
        totalInitialVelocity = {};
    }
    State = Game::BallState::InAir;
    Platform::Transform* body = BallTransform();
    if (body != nullptr) {
        // A prepare punch still running would scale the flying ball.
        Platform::Tweens::Kill(&body->Owner());
        // The slingshot has dragged the ball away from its rest point; the flight starts from the
        // rest point, not from the pulled position.
        body->SetPosition(BallSpawnPosition);
    }
    if (_ballRigidBody2D != nullptr) {
        _ballRigidBody2D->SetType(Platform::BodyType::Dynamic);
        _ballRigidBody2D->SetVelocity(totalInitialVelocity);
        // Spin grows with speed and takes its sign from the horizontal direction: (3, 4) has
        // length 5 and gives 100 degrees per second, (-3, 4) gives -100. A vertical shot counts as
        // positive.
        const float spin = SPIN_PER_SPEED * totalInitialVelocity.Length();
        _ballRigidBody2D->SetAngularVelocity(totalInitialVelocity.x >= 0.0f ? spin : -spin);
    }
    // Clears the slingshot's stretch and whatever scale the killed punch left behind.
    if (body != nullptr) body->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (TrainingBallSpawnAnimationController* spawn = SpawnAnimationController()) spawn->SetPinActive(false);
    if (TrainingBallControllerSlingshotComponent* slingshot = SlingshotComponent())
        slingshot->HideLineRenderer();
}

// Does not end the ball itself; that happens when the fade-out's callback reaches Destroy.
void TrainingBallController::DestroyBall() {
    _allowUpdateAlpha = false;
    if (TrainingBallFadeOutAnimationController* fade = FadeOutAnimationController()) fade->Play();
}

// The fade check keeps a caller that asks repeatedly from starting the fade over, since each Play
// begins again with the full delay. The touch count has to be above the threshold, not equal to
// it.
bool TrainingBallController::AllowDestroyBall() const {
    const TrainingBallFadeOutAnimationController* fade = FadeOutAnimationController();
    const bool fading = fade != nullptr && fade->HasPlayed();
    return !fading && Data() != nullptr &&
           Data()->GroundTouchCount > Config::BALL_GROUND_TOUCH_COUNT_FOR_SCORE_THRESHOLD && Visible();
}

// The order matters. Stopping the fade first keeps its callback from ending the ball a second
// time. The event goes out before Hide, so listeners still find the ball in its last state, and
// Hide then runs on this object, so no listener may delete it.
void TrainingBallController::Destroy() {
    if (TrainingBallFadeOutAnimationController* fade = FadeOutAnimationController()) fade->Stop();
    Platform::Tweens::Kill(&Object());
    TrainingBallDestroyedEventArgs args;
    args.BallController = this;
    KExtensions::Raise(OnBallDestroyedEvent, this, args);
    Hide();
}

}  // namespace Tessaly::Swishvale::Tutorial
