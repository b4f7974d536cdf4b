/*
 * Turns a ball's collisions with the hoop into a flag on the ball's data, sounds, haptics and a
 * swing of the rim, and hands the pooled balls' spheres to the net. The module picks the hoop on
 * the player's side, gives it its data and shows it; showing connects the collision dispatchers.
 * An outside-rim hit passes the ball's vertical velocity to the shake controller, then plays it.
 * The flag set here is what the view later reads to tell a clean shot from a normal one.
 */
#include "tutorial/presentation/training/gameplay/TrainingHoopController.h"

#include <cmath>
#include <utility>

#include "app/Config.h"
#include "app/Feedback.h"
#include "framework/audio/HapticPreset.h"
#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "framework/core/KMissing.h"
#include "platform/animation/NetCloth.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "tutorial/presentation/scene/gameplay/TutorialFieldLookups.h"
#include "tutorial/presentation/training/gameplay/TrainingBallController.h"
#include "tutorial/presentation/training/gameplay/TrainingBallPoolBehaviour.h"
#include "tutorial/presentation/training/gameplay/TrainingPoolContainer.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using App::Config;
using Components::EventDispatcher::OnCollisionEnter2DEventArgs;
using Haptic = Services::Haptic::HapticPreset;

constexpr const char* OWNER = "TrainingHoopController";
// The rim swing: two swings, then four settling steps (seconds).
constexpr float SWING_DURATION = 0.1f;
// One whole swing lasts 2 × 0.1 + 4 × 0.05 = 0.4 seconds.
constexpr float SETTLE_DURATION = 0.05f;

// Every pooled ball's net sphere.
std::vector<Platform::SphereCollider*> PooledSpheres(const char* owner, const char* step) {
    std::vector<Platform::SphereCollider*> spheres;
    TrainingPoolContainer* pools = TrainingPoolContainer::Instance();
    TrainingBallPoolBehaviour* pool = pools != nullptr ? pools->TrainingBallPool() : nullptr;
    // Without a pool the lack is reported and the list stays empty, so the callers' loops do
    // nothing.
    if (pool == nullptr) {
        Core::Missing(owner, step, "TrainingPoolContainer");
        return spheres;
    }
    for (Platform::SceneObject* ball : pool->PooledObjects())
        spheres.push_back(ball->GetInChildren<Platform::SphereCollider>(true));
    return spheres;
}

}  // namespace

// --- the rim's swing ---

void TrainingHoopAnimationController::InjectController(TrainingHoopController* hoop) {
    _hoopController = hoop;
}

void TrainingHoopShakeAnimationController::OnPlay() {
    // Speed becomes an angle in degrees, held within the limit on both sides. With a multiplier of
    // 2 and a limit of 15, a velocity of -10 gives -20 and is cut to -15, so the first swing goes
    // to +15.
    float y = _yVelocity * Config::HOOP_ROTATION_VELOCITY_MULTIPLIER;
    if (std::fabs(y) > Config::HOOP_MAX_ROTATION) {
        // Only a hit strong enough to pass the limit is heard; weaker ones swing the rim silently.
        App::Feedback::PlayClip("TrainingHoopShakeAnimationController", HOOP_COLLISION_CLIP);
        y = y > 0.0f ? Config::HOOP_MAX_ROTATION : -Config::HOOP_MAX_ROTATION;
    }
    // The field now holds the angle, not the velocity. SetYVelocity must therefore come before
    // every Play, or the multiplier would be applied to an angle.
    _yVelocity = y;
    TrainingHoopController* hoop = Hoop();
    Platform::SceneObject* rim = hoop != nullptr ? hoop->RimContainer() : nullptr;
    if (rim == nullptr) return;
    using Platform::Tweens;
    auto step = [rim](float degrees, float duration) {
        return Tweens::Rotate(rim, degrees, duration, Platform::RotateMode::Shortest);
    };
    // Not kept: several swings may overlap.
    Platform::SequencePtr sequence = Tweens::NewSequence();
    sequence->SetTarget(Platform::WeakAny(this));
    // The targets shrink around rest: for y = -9 they are 9, -9, 6, -6, 3 and finally 0, so the
    // rim ends level.
    sequence->Append(step(-y, SWING_DURATION));
    sequence->Append(step(y, SWING_DURATION));
    sequence->Append(step(-2.0f * y / 3.0f, SETTLE_DURATION));
    sequence->Append(step(2.0f * y / 3.0f, SETTLE_DURATION));
    sequence->Append(step(-y / 3.0f, SETTLE_DURATION));
    Platform::TweenPtr last = step(0.0f, SETTLE_DURATION);
    last->SetEase(Platform::Ease::OutElastic);
    sequence->Append(last);
}

// --- the hoop ---

void TrainingHoopController::OnShow() {
    // Runs before the events are connected, so the shake controller already knows its hoop when
    // the first rim hit arrives.
    Init();
    AddEvents();
}

void TrainingHoopController::Init() {
    InitAnimationControllers();
    for (Platform::SphereCollider* sphere : PooledSpheres(OWNER, "Init")) SetClothsSphereColliders(sphere);
}

void TrainingHoopController::InitAnimationControllers() {
    if (TrainingHoopShakeAnimationController* shake = ShakeAnimationController())
        shake->InjectController(this);
}

void TrainingHoopController::SetClothsSphereColliders(Platform::SphereCollider* collider) {
    TrainingGameplayHoopControllerModule::SetClothsSphereColliders(NetCloth(), collider);
}

void TrainingHoopController::AddEvents() {
    // Showing the hoop again must not leave two handlers on one collider, or each hit would give
    // its feedback twice.
    _subscriptions.Clear();
    for (auto [dispatcher, handler] : {std::pair{_references.BackboardColliderEventDispatcher,
                                                 &TrainingHoopController::OnBackboardCollisionEnter2D},
                                       std::pair{_references.InsideRimCollideEventDispatcher,
                                                 &TrainingHoopController::OnInsideRimCollisionEnter2D},
                                       std::pair{_references.OutsideRimColliderEventDispatcher,
                                                 &TrainingHoopController::OnOutsideRimCollisionEnter2D}})
        if (dispatcher != nullptr) _subscriptions.Add(dispatcher->OnCollisionEnter2DEvent, this, handler);
    // The end of the effect is needed to switch its object off again.
    if (UI::Views::AnimViewController* clean = CleanShotAnimationController())
        _subscriptions.Add(clean->AnimationFinishedEvent, this,
                           &TrainingHoopController::OnCleanShotAnimationFinished);
}

void TrainingHoopController::PlayCleanShotAnimation() {
    // The effect is played by activating its object, which stays active until the finished event
    // arrives.
    if (UI::Views::AnimViewController* clean = CleanShotAnimationController())
        clean->Object().SetActive(true);
}

void TrainingHoopController::OnCleanShotAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    if (UI::Views::AnimViewController* clean = CleanShotAnimationController())
        clean->Object().SetActive(false);
}

// Gives null for a collision without another collider, for something that isn't a ball and for a
// ball without data. The handlers can therefore use Data() unchecked once the result is not null.
TrainingBallController* TrainingHoopController::BallOf(const OnCollisionEnter2DEventArgs& e) {
    if (e.Collision.other == nullptr) return nullptr;
    // The collider may sit on a child of the ball, so the controller is looked for up the
    // hierarchy.
    TrainingBallController* ball = e.Collision.other->Object().GetInParent<TrainingBallController>();
    return ball != nullptr && ball->Data() != nullptr ? ball : nullptr;
}

void TrainingHoopController::OnBackboardCollisionEnter2D(Core::KEventSender,
                                                         const OnCollisionEnter2DEventArgs& e) {
    TrainingBallController* ball = BallOf(e);
    if (ball == nullptr) return;
    // Marked on the ball rather than the hoop, so each ball in flight keeps its own record of
    // touches.
    ball->Data()->DidBallTouchedTheHoop = true;
    App::Feedback::PlayClip(OWNER, BANK_SHOT_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBackboardCollisionEnter2D", Haptic::MediumImpact);
}

void TrainingHoopController::OnInsideRimCollisionEnter2D(Core::KEventSender,
                                                         const OnCollisionEnter2DEventArgs& e) {
    TrainingBallController* ball = BallOf(e);
    if (ball == nullptr) return;
    // An inside hit marks the ball and is felt, but it has no clip of its own and does not swing
    // the rim.
    ball->Data()->DidBallTouchedTheHoop = true;
    App::Feedback::PlayHaptic(OWNER, "OnInsideRimCollisionEnter2D", Haptic::HeavyImpact);
}

void TrainingHoopController::OnOutsideRimCollisionEnter2D(Core::KEventSender,
                                                          const OnCollisionEnter2DEventArgs& e) {
    TrainingBallController* ball = BallOf(e);
    if (ball == nullptr) return;
    // Marked before the shake controller is looked up, so the touch counts even on a hoop that
    // can't swing.
    ball->Data()->DidBallTouchedTheHoop = true;
    App::Feedback::PlayHaptic(OWNER, "OnOutsideRimCollisionEnter2D", Haptic::HeavyImpact);
    TrainingHoopShakeAnimationController* shake = ShakeAnimationController();
    if (shake == nullptr) return;
    // A ball without a rigid body gives 0, which makes every swing angle 0 and leaves the rim at
    // rest.
    shake->SetYVelocity(ball->BallRigidBody2D() != nullptr ? ball->BallRigidBody2D()->Velocity().y : 0.0f);
    shake->Play();
}

// --- the hoops of the court ---

void TrainingGameplayHoopControllerModule::SetSceneReferences(
    std::vector<TrainingHoopSideContainer> containers) {
    // The old list is replaced, not extended; HoopOf returns the first match, so a leftover entry
    // for the same side would win over the new one.
    _hoopSideContainers.clear();
    for (const TrainingHoopSideContainer& container : containers)
        _hoopSideContainers.push_back(
            {container.Side, Platform::Weak<TrainingHoopController>(container.hoopController)});
}

// Null means either that the side has no entry or that its hoop no longer exists; callers treat
// both alike.
TrainingHoopController* TrainingGameplayHoopControllerModule::HoopOf(Common::HoopSide side) const {
    for (const Side& container : _hoopSideContainers)
        if (container.side == side) return container.hoop.Get();
    return nullptr;
}

void TrainingGameplayHoopControllerModule::InitHoop() {
    // Both sides are hidden before one is shown, so a change of the player's side doesn't leave
    // the former hoop on the court.
    HideHoops();
    const Common::HoopSide side = TutorialFieldLookups::PlayerHoopSide();
    TrainingHoopController* hoop = HoopOf(side);
    // Stored even when null, so that after a failed lookup the former hoop is no longer taken for
    // the player's.
    _playerHoopController = hoop;
    if (hoop == nullptr) {
        Platform::Log::Error(
            "[TrainingGameplayHoopControllerModule] - InitHoop: the court has no hoop for the {0} side",
            side == Common::HoopSide::Left ? "Left" : "Right");
        return;
    }
    auto data = std::make_shared<TrainingHoopControllerData>();
    data->Side = side;
    // The data goes in before Show, so the hoop already has its side when OnShow runs.
    hoop->SetData(data);
    hoop->Show();
    for (Platform::SphereCollider* sphere : PooledSpheres("TrainingGameplayHoopControllerModule", "InitHoop"))
        SetClothsSphereColliders(hoop->NetCloth(), sphere);
}

void TrainingGameplayHoopControllerModule::HideHoops() {
    for (const Side& container : _hoopSideContainers)
        if (TrainingHoopController* hoop = container.hoop.Get()) hoop->Hide();
}

void TrainingGameplayHoopControllerModule::AddBallToNetsClothColliders(Platform::SphereCollider* collider) {
    // With no player's hoop the sphere is not kept for later; InitHoop gathers the pooled spheres
    // itself.
    if (TrainingHoopController* hoop = PlayerHoopController())
        SetClothsSphereColliders(hoop->NetCloth(), collider);
}

void TrainingGameplayHoopControllerModule::SetClothsSphereColliders(Platform::NetCloth* cloth,
                                                                    Platform::SphereCollider* collider) {
    if (cloth == nullptr || collider == nullptr) return;
    // This is a working copy, so the change reaches the cloth only through SetSphereColliders.
    std::vector<Platform::ClothSphereColliderPair> pairs = cloth->SphereColliders();
    for (Platform::ClothSphereColliderPair& pair : pairs) {
        // The first pair with a free first place takes the sphere; the second place is left as it
        // is. With pairs 0 and 1 taken, the sphere goes into pair 2 and the search ends. If every
        // pair is taken, the cloth stays unchanged.
        if (pair.first.IsSet()) continue;
        pair.first = Platform::WeakAny(collider);
        cloth->SetSphereColliders(std::move(pairs));
        return;
    }
}

void TrainingGameplayHoopControllerModule::PlayCleanShotAnimation() {
    if (TrainingHoopController* hoop = PlayerHoopController()) hoop->PlayCleanShotAnimation();
}

}  // namespace Tessaly::Swishvale::Tutorial
