/*
 * Replaces the ball with a crash animation and reports its start and end through two events.
 * OnPlay hides and freezes the ball, turns the colliders into triggers and activates the animation
 * container. The end of the clip reaches OnAnimationFinished, which calls Stop, and OnStop hides
 * the container, turns the triggers off and raises the finished event. Init is the silent reset
 * that raises nothing.
 */
#include "game/presentation/ball/animations/GravityAnimationController.h"

#include "framework/core/KExtensions.h"
#include "game/presentation/ball/BallController.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Game {
namespace {

// Reads the colour back first, so the tint is kept and only the transparency changes.
void SetAlpha(Platform::SpriteRenderer* renderer, float alpha) {
    if (renderer == nullptr) return;
    Platform::Color color = renderer->GetColor();
    color.a = alpha;
    renderer->SetColor(color);
}

}  // namespace

void GravityAnimationController::SetSceneReferences(Platform::Transform* transformImageGravity,
                                                    Platform::SceneObject* goAnimContainer,
                                                    Platform::CircleCollider* circleCollider2D,
                                                    Platform::SphereCollider* sphereCollider,
                                                    UI::Views::AnimViewController* animViewController) {
    _transformImageGravity = transformImageGravity;
    _goAnimContainer = goAnimContainer;
    _circleCollider2D = circleCollider2D;
    _sphereCollider = sphereCollider;
    _animViewController = animViewController;
}

void GravityAnimationController::Init() {
    // A crash cut short by the ball's end (the removal zone, say) leaves no listener behind.
    _subscriptions.Clear();
    // The flag is cleared directly instead of through Stop, so a reset does not raise
    // OnGravityAnimationFinishedEvent and end a ball that is just being shown.
    IsPlaying = false;
    if (_goAnimContainer != nullptr) _goAnimContainer->SetActive(false);
}

void GravityAnimationController::OnPlay() {
    if (_animViewController != nullptr) {
        // Cleared first so that a repeated play does not leave two listeners for one clip.
        _subscriptions.Clear();
        _subscriptions.Add(_animViewController->AnimationFinishedEvent, this,
                           &GravityAnimationController::OnAnimationFinished);
    }
    if (_ballController != nullptr) {
        if (_transformImageGravity != nullptr && _ballController->BallTransform() != nullptr)
            _transformImageGravity->SetPosition(_ballController->BallTransform()->Position());
        SetAlpha(_ballController->ImgBall(), 0.0f);
        if (_ballController->ShadowComponent() != nullptr)
            SetAlpha(_ballController->ShadowComponent()->ImgBallShadow(), 0.0f);
        if (Platform::RigidBody* body = _ballController->BallRigidBody2D) {
            // Both steps are needed: a kinematic body is not moved by forces, but it would keep
            // drifting at the velocity it already had.
            body->SetVelocity({});
            body->SetType(Platform::BodyType::Kinematic);
        }
    }
    SetTriggers(true);
    // Activated only after the image is placed and the listener is added, so the crash first
    // appears at the ball's position.
    if (_goAnimContainer != nullptr) _goAnimContainer->SetActive(true);
    Extensions::KExtensions::Raise(OnGravityAnimationStartedEvent, this);
}

void GravityAnimationController::OnAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    Stop();
}

// Reverts only the container and the triggers; the alpha and body type set in OnPlay stay as they
// are. The event is raised last, so its handlers find the crash already hidden.
void GravityAnimationController::OnStop() {
    _subscriptions.Clear();
    if (_goAnimContainer != nullptr) _goAnimContainer->SetActive(false);
    SetTriggers(false);
    Extensions::KExtensions::Raise(OnGravityAnimationFinishedEvent, this);
}

void GravityAnimationController::SetTriggers(bool trigger) {
    if (_circleCollider2D != nullptr) _circleCollider2D->SetTrigger(trigger);
    if (_sphereCollider != nullptr) _sphereCollider->SetTrigger(trigger);
}

}  // namespace Tessaly::Swishvale::Game
