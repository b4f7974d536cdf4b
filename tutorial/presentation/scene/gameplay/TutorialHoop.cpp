/*
 * Turns ball contacts and finished scoring steps into the hoop's feedback. Showing it rebuilds the
 * score animation, offers the pooled balls' spheres to the net cloth, and subscribes to three
 * collider dispatchers and the tutorial's state manager. BallOf resolves a contact to its ball,
 * whose data is then marked, and an outside-rim contact goes on to PlayShakeAnimation. The score
 * sequence is built on show and restarted by Score steps, while a rim swing gets a new sequence of
 * its own.
 */
#include "tutorial/presentation/scene/gameplay/TutorialHoop.h"

#include <fmt/format.h>

#include <cmath>

#include "app/Config.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/audio/HapticPreset.h"
#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "framework/core/KMissing.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "platform/animation/NetCloth.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Tweens.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/application/scene/TutorialStateManager.h"
#include "tutorial/presentation/scene/gameplay/TutorialBall.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallPoolBehaviour.h"
#include "tutorial/presentation/scene/gameplay/TutorialPoolContainer.h"
#include "ui/controls/BorderedTextMeshComponent.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using App::Config;
using Haptic = Services::Haptic::HapticPreset;
namespace Lookups = Game::GameplayLookups;

constexpr const char* OWNER = "TutorialHoop";
// The rim swing: two swings, then four settling steps (seconds).
constexpr float SWING_DURATION = 0.1f;
constexpr float SETTLE_DURATION = 0.05f;

// Hands the tween back so that it can be eased inside an Insert call.
Platform::TweenPtr Eased(Platform::TweenPtr tween, Platform::Ease ease) {
    tween->SetEase(ease);
    return tween;
}

}  // namespace

void TutorialHoop::OnShow() {
    Init();
    // Dropping the earlier listeners first keeps a second show from handling one contact twice.
    _subscriptions.Clear();
    for (auto [dispatcher, handler] :
         {std::pair{_references.BackboardColliderEventDispatcher, &TutorialHoop::OnBackboardCollisionEnter2D},
          std::pair{_references.InsideRimColliderEventDispatcher, &TutorialHoop::OnInsideRimCollisionEnter2D},
          std::pair{_references.OutsideRimColliderEventDispatcher,
                    &TutorialHoop::OnOutsideRimCollisionEnter2D}})
        if (dispatcher != nullptr) _subscriptions.Add(dispatcher->OnCollisionEnter2DEvent, this, handler);
    // Without a state manager the contacts still work; only the floating points stay away.
    if (TutorialStateManager* state = App::Need<TutorialManagerSlot::State>(OWNER, "OnShow")) {
        _subscriptions.Add(state->OnTutorialStepFinishedEvent, this, &TutorialHoop::OnTutorialStepFinished);
    }
}

void TutorialHoop::OnHide() {
    _subscriptions.Clear();
}

// OnHide drops just the listeners; the kept score sequence lives on until here, where it is killed
// before its pointer is let go.
void TutorialHoop::OnDestroy() {
    if (_scoreAnimationSequence) _scoreAnimationSequence->Kill();
    _scoreAnimationSequence.reset();
}

// The score animation is built before the pool is looked up, so a missing pool costs only the
// net's reaction to the balls, not the floating points.
void TutorialHoop::Init() {
    BuildScoreAnimation();
    TutorialPoolContainer* pools = TutorialPoolContainer::Instance();
    TutorialBallPoolBehaviour* pool = pools != nullptr ? pools->TutorialBallPool() : nullptr;
    if (pool == nullptr) {
        Core::Missing(OWNER, "Init", "TutorialPoolContainer");
        return;
    }
    for (Platform::SceneObject* ball : pool->PooledObjects())
        SetClothsSphereColliders(ball->GetInChildren<Platform::SphereCollider>(true));
}

void TutorialHoop::SetClothsSphereColliders(Platform::SphereCollider* sphere) {
    Platform::NetCloth* cloth = _references.NetCloth;
    if (cloth == nullptr || sphere == nullptr) return;
    // This is a copy: filling a pair here changes nothing in the net until SetSphereColliders
    // hands the whole list back.
    std::vector<Platform::ClothSphereColliderPair> pairs = cloth->SphereColliders();
    for (Platform::ClothSphereColliderPair& pair : pairs) {
        // Only the first slot decides whether a pair is free; the second is neither read nor
        // changed.
        if (pair.first.IsSet()) continue;
        pair.first = Platform::WeakAny(sphere);
        cloth->SetSphereColliders(std::move(pairs));
        // The list has been moved away, so the loop must not take another step over it.
        return;
    }
}

// Prepares the label's motion without playing it. The label grows and rises to local y 0.1, holds,
// swells to 1.05 from 1.2 s, then from 1.25 s shrinks to nothing and sinks back to y 0, ending at
// 1.25 + 0.5 = 1.75 s. Without a label the sequence stays null, which OnTutorialStepFinished
// checks.
void TutorialHoop::BuildScoreAnimation() {
    if (_scoreAnimationSequence) _scoreAnimationSequence->Kill();
    _scoreAnimationSequence.reset();
    Components::UI::BorderedTextMeshComponent* text = _references.TxtScore;
    if (text == nullptr) return;
    Platform::SceneObject* node = &text->Object();
    using Platform::Ease;
    using Platform::Tweens;
    Platform::SequencePtr sequence = Tweens::NewSequence();
    sequence->Insert(0.0f, Eased(Tweens::Scale(node, 1.05f, 0.5f), Ease::OutCubic));
    sequence->Insert(0.05f, Eased(Tweens::Scale(node, 1.0f, 0.05f), Ease::InCubic));
    sequence->Insert(0.0f, Eased(Tweens::MoveLocalY(node, 0.1f, 0.5f), Ease::OutCubic));
    sequence->Insert(1.2f, Eased(Tweens::Scale(node, 1.05f, 0.05f), Ease::OutCubic));
    sequence->Insert(1.25f, Eased(Tweens::Scale(node, 0.0f, 0.5f), Ease::InCubic));
    sequence->Insert(1.25f, Eased(Tweens::MoveLocalY(node, 0.0f, 0.5f), Ease::InCubic));
    // The callback holds the label's object weakly, so it does nothing if that object is gone when
    // the sequence completes.
    Platform::Weak<Platform::SceneObject> weakNode(node);
    sequence->OnComplete([weakNode] {
        if (Platform::SceneObject* live = weakNode.Get()) {
            live->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
            live->SetActive(false);
        }
    });
    // The finished sequence must survive its completion, because the next Score step restarts this
    // same one.
    sequence->SetAutoKill(false);
    sequence->SetTarget(Platform::WeakAny(this));
    sequence->Rewind();
    _scoreAnimationSequence = sequence;
}

void TutorialHoop::OnTutorialStepFinished(Core::KEventSender,
                                          const TutorialScenePartStepFinishedEventArgs& e) {
    if (e.Data.ScenePartActionType != Data::TutorialScenePartActionType::Score) return;
    Components::UI::BorderedTextMeshComponent* text = _references.TxtScore;
    if (text == nullptr || !_scoreAnimationSequence) return;
    // The number shown is the enum's own value, so a Point with the value 2 reads "+2".
    text->SetText(fmt::format("+{0}", static_cast<int>(e.Data.ScenePartBallData.Point)));
    // Completion leaves the label inactive, and a step may also arrive in the middle of a run;
    // both cases begin again from scale 0 and visible.
    text->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    text->Object().SetActive(true);
    _scoreAnimationSequence->Restart(true);
}

// --- touches ---

TutorialBall* TutorialHoop::BallOf(const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e) {
    // Gives null for a contact without another collider, for a collider that belongs to no ball
    // and for a ball without data, so the handlers can use Data() once they have checked the
    // result.
    if (e.Collision.other == nullptr) return nullptr;
    TutorialBall* ball = e.Collision.other->Object().GetInParent<TutorialBall>();
    return ball != nullptr && ball->Data() != nullptr ? ball : nullptr;
}

void TutorialHoop::OnBackboardCollisionEnter2D(
    Core::KEventSender, const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e) {
    TutorialBall* ball = BallOf(e);
    if (ball == nullptr) return;
    ball->Data()->DidBallTouchedTheHoop = true;
    App::Feedback::PlayClip(OWNER, BANK_SHOT_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBackboardCollisionEnter2D", Haptic::MediumImpact);
}

// Marks the ball and is felt, but neither plays a clip nor swings the rim; the swing belongs to
// the outside rim.
void TutorialHoop::OnInsideRimCollisionEnter2D(
    Core::KEventSender, const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e) {
    TutorialBall* ball = BallOf(e);
    if (ball == nullptr) return;
    ball->Data()->DidBallTouchedTheHoop = true;
    App::Feedback::PlayHaptic(OWNER, "OnInsideRimCollisionEnter2D", Haptic::HeavyImpact);
}

void TutorialHoop::OnOutsideRimCollisionEnter2D(
    Core::KEventSender, const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e) {
    TutorialBall* ball = BallOf(e);
    if (ball == nullptr) return;
    ball->Data()->DidBallTouchedTheHoop = true;
    App::Feedback::PlayHaptic(OWNER, "OnOutsideRimCollisionEnter2D", Haptic::HeavyImpact);
    // A ball without a rigid body counts as speed 0, which leaves every swing at 0 degrees.
    PlayShakeAnimation(ball->BallRigidBody2D() != nullptr ? ball->BallRigidBody2D()->Velocity().y : 0.0f);
}

// The swing alternates around rest and dies away. With r = 6 after clamping, the rim turns to -6,
// 6, -4, 4, -2 and finally 0 degrees, taking 2 x 0.1 + 4 x 0.05 = 0.4 s. A rising ball gives a
// positive r with a positive multiplier, so its first swing is towards the negative side.
void TutorialHoop::PlayShakeAnimation(float yVelocity) {
    float r = Config::HOOP_ROTATION_VELOCITY_MULTIPLIER * yVelocity;
    if (std::fabs(r) > Config::HOOP_MAX_ROTATION) {
        App::Feedback::PlayClip(OWNER, HOOP_COLLISION_CLIP);
        // The limit keeps the sign, so a hard hit still swings the way its velocity asks. The clip
        // has already been requested by now, even if there is no rim to turn.
        r = r > 0.0f ? Config::HOOP_MAX_ROTATION : -Config::HOOP_MAX_ROTATION;
    }
    Platform::SceneObject* rim = _references.RimContainer;
    if (rim == nullptr) return;
    using Platform::Tweens;
    auto step = [rim](float degrees, float duration) {
        return Tweens::RotateLocal(rim, degrees, duration, Platform::RotateMode::Shortest);
    };
    // Not kept: several swings may overlap.
    Platform::SequencePtr sequence = Tweens::NewSequence();
    sequence->SetTarget(Platform::WeakAny(this));
    sequence->Append(step(-r, SWING_DURATION));
    sequence->Append(step(r, SWING_DURATION));
    sequence->Append(step(-2.0f * r / 3.0f, SETTLE_DURATION));
    sequence->Append(step(2.0f * r / 3.0f, SETTLE_DURATION));
    sequence->Append(step(-r / 3.0f, SETTLE_DURATION));
    // The last step names 0 rather than a fraction of r, so the rim comes to rest unrotated
    // whatever the hit was.
    Platform::TweenPtr last = step(0.0f, SETTLE_DURATION);
    last->SetEase(Platform::Ease::OutElastic);
    sequence->Append(last);
}

}  // namespace Tessaly::Swishvale::Tutorial
