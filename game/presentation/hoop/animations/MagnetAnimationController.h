#pragma once

#include <vector>

#include "framework/core/KEventHandler.h"
#include "game/presentation/hoop/animations/HoopAnimationController.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class CapsuleCollider;
class SceneObject;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::EventDispatcher {
class KTriggerEnter2DEventDispatcher;
struct OnTriggerEnter2DEventArgs;
}  // namespace Tessaly::Swishvale::Components::EventDispatcher

namespace Tessaly::Swishvale::Game {

class BallController;

// The Magnet card on the card user's own hoop: while it runs, each of that user's flying
// balls that enters the magnet's range is pulled into the ring along a path through the two
// targets (from below the ring: round under it first, then up through it from above). The
// range's outer capsule is off while the opponent's block covers the hoop.
class MagnetAnimationController : public HoopAnimationController {
public:
    using TriggerDispatcher = Components::EventDispatcher::KTriggerEnter2DEventDispatcher;

    // Closer than this a point has no direction from the ball.
    static constexpr float MIN_DIRECTION_DISTANCE = 1e-5f;

    struct SceneReferences {
        Platform::SceneObject* AnimationContainer = nullptr;
        TriggerDispatcher* MagnetRangeTriggerEventDispatcher = nullptr;
        Platform::Transform* AboveHoopTarget = nullptr;
        Platform::Transform* UnderHoopTarget = nullptr;
        Platform::CapsuleCollider* OuterCapsuleCollider2D = nullptr;
    };
    // --- set by the court template ---
    void SetSceneReferences(const SceneReferences& references);

    Platform::SceneObject* AnimationContainer() const { return _animationContainer.Get(); }
    Platform::CapsuleCollider* OuterCapsuleCollider2D() const { return _outerCapsuleCollider2D.Get(); }
    Platform::Transform* AboveHoopTarget() const { return _aboveHoopTarget; }
    Platform::Transform* UnderHoopTarget() const { return _underHoopTarget; }

    // The outer capsule is on exactly while the block of this hoop's opponent is down.
    void RefreshOuterCapsuleCollider();
    // A ball of this hoop's user, in the air and not already following a magnet.
    bool AllowPlayMagnetAnimationOnBall(const BallController* ball) const;
    // Hands the ball its path into the ring.
    void PlayMagnetAnimationOnBall(BallController* ball);
    // The path, in world positions, for a ball at `ballPosition`: two cubic Bézier segments
    // (end, first control, second control each) for a ball below the rim colliders, one
    // above them. Empty without the targets.
    std::vector<Platform::Vec3> MagnetPath(Platform::Vec3 ballPosition) const;

protected:
    void OnPlay() override;
    void OnStop() override;
    void OnDestroy() override;

private:
    void OnMagnetTriggerEnter2D(Core::KEventSender sender,
                                const Components::EventDispatcher::OnTriggerEnter2DEventArgs& e);
    void RemoveEvents();

    Platform::Weak<Platform::SceneObject> _animationContainer;
    Platform::Weak<TriggerDispatcher> _magnetRangeTriggerEventDispatcher;
    // Children of the hoop, gone only with it.
    Platform::Transform* _aboveHoopTarget = nullptr;
    Platform::Transform* _underHoopTarget = nullptr;
    Platform::Weak<Platform::CapsuleCollider> _outerCapsuleCollider2D;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
