#pragma once

#include <string>

#include "common/HoopSide.h"
#include "common/UserType.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "common/HoopBlockConfigData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SpriteRenderer;
class Transform;
struct Collision;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::EventDispatcher {
class KCollisionEnter2DEventDispatcher;
struct OnCollisionEnter2DEventArgs;
}  // namespace Tessaly::Swishvale::Components::EventDispatcher

namespace Tessaly::Swishvale::Game {

struct HoopBlockControllerData : Core::Behaviours::KBehaviourData {
    HoopBlockControllerData() = default;
    HoopBlockControllerData(Common::HoopSide side, Common::UserType userType,
                            Data::HoopBlockConfigData configData)
        : Side(side), UserType(userType), ConfigData(configData) {}

    // The side of the hoop this block covers.
    Common::HoopSide Side = Common::HoopSide::Left;
    // The user who owns that hoop; the block over it is the other user's.
    Common::UserType UserType = Common::UserType::Player;
    Data::HoopBlockConfigData ConfigData;
};

// The block raised over one hoop: a hand in front of the ring that moves up and down while
// the other user's block is up. Balls bounce off its capsule (the physics does that); a
// ball in flight hitting the face toward the shooter, or the outer half of its top, also
// makes the hand punch.
class HoopBlockController : public Core::Behaviours::KBehaviour<HoopBlockControllerData> {
public:
    using Dispatcher = Components::EventDispatcher::KCollisionEnter2DEventDispatcher;

    // The punch after a hit: degrees about z and seconds.
    static constexpr float PUNCH_DEGREES = -20.0f;
    static constexpr float PUNCH_DURATION = 0.2f;

    // What the court template wires into one block.
    struct SceneReferences {
        Platform::SpriteRenderer* Hand = nullptr;
        Dispatcher* BlockDispatcher = nullptr;
        Platform::Transform* Block = nullptr;
        Platform::Transform* Content = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    Platform::SpriteRenderer* Hand() const { return _srHand; }
    Platform::Transform* TransformBlock() const { return _transformBlock; }
    Platform::Transform* TransformContent() const { return _transformContent; }
    Dispatcher* BlockCollisionEnter2DEventDispatcher() const { return _blockDispatcher.Get(); }
    bool IsBlockGoingUp() const { return _isBlockGoingUp; }

    void ActivateBlock();
    // Hides the content.
    void DeactivateBlock();
    // The other user's block is up and the content is shown.
    bool AllowMoveBlock() const;
    // One frame of the hand's movement over `deltaTime` seconds.
    void MoveBlock(float deltaTime);
    // Whether the collision hit the face that punches (see the class comment).
    bool AllowPlayBlockAnimation(const Platform::Collision& collision) const;
    void PlayBlockAnimation();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnUpdate() override;

private:
    void AddEvents();
    void RemoveEvents();
    void OnBlockCollisionEnter2D(Core::KEventSender sender,
                                 const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e);

    Platform::SpriteRenderer* _srHand = nullptr;
    Platform::Weak<Dispatcher> _blockDispatcher;
    Platform::Transform* _transformBlock = nullptr;
    Platform::Transform* _transformContent = nullptr;
    bool _isBlockGoingUp = true;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
