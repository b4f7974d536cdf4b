/*
 * Runs the hand that covers one hoop. Showing it picks the hand's look, hides the content and
 * subscribes to the block's collisions; ActivateBlock then puts the content at its lowest point
 * and makes it visible. From there OnUpdate moves it up and down between the configured limits
 * while the module reports the other user's block as up. A collision passes through the ball
 * checks and the face test before it starts the punch, which turns the content while MoveBlock
 * keeps writing its position.
 */
#include "game/presentation/hoop/HoopBlockController.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/modules/GameHoopBlockModule.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "ui/assets/SpriteResourceProvider.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Components::EventDispatcher::OnCollisionEnter2DEventArgs;
using Platform::Vec2;
using Platform::Vec3;

constexpr const char* OWNER = "HoopBlockController";
using Provider = Infrastructure::Services::SpriteResourceProvider;
// Placeholder tints, so the two hands tell apart without their art.
constexpr Platform::Color GREEN_HAND_COLOR = Platform::Color::FromBytes(84, 196, 96);
constexpr Platform::Color RED_HAND_COLOR = Platform::Color::FromBytes(220, 64, 56);
// Below this product of lengths the angle is taken as 0, which avoids dividing by zero when the
// contact lies on the capsule's centre.
constexpr double MIN_LENGTH_PRODUCT = 1e-15;

}  // namespace

// Only the dispatcher is held weakly. The hand, block and content are plain pointers, so those
// objects must live as long as this controller uses them.
void HoopBlockController::SetSceneReferences(const SceneReferences& references) {
    _srHand = references.Hand;
    _blockDispatcher = references.BlockDispatcher;
    _transformBlock = references.Block;
    _transformContent = references.Content;
}

void HoopBlockController::OnShow() {
    // The player's block covers the Enemy's hoop: green; the opponent's covers the player's: red.
    const bool isGreen = Data() != nullptr && Data()->UserType == Common::UserType::Enemy;
    if (_srHand != nullptr) {
        // Without its asset group the hand is drawn as the placeholder of its name. The
        // placeholder art carries no colour of its own, so the tint tells the two blocks apart.
        const Provider::Sprite sprite = Provider::GetHoopBlockHand(isGreen);
        _srHand->SetSprite(sprite ? sprite->name : Provider::HoopBlockHandName(isGreen));
        _srHand->SetColor(isGreen ? GREEN_HAND_COLOR : RED_HAND_COLOR);
    }
    // The content stays hidden until ActivateBlock, and AllowMoveBlock is false while it is
    // hidden, so the hand does not move unseen.
    if (_transformContent != nullptr) _transformContent->Owner().SetActive(false);
    AddEvents();
}

void HoopBlockController::OnHide() {
    RemoveEvents();
}

void HoopBlockController::AddEvents() {
    // Clearing first keeps a repeated show from subscribing twice, which would run the handler
    // twice for one hit.
    RemoveEvents();
    if (Dispatcher* dispatcher = _blockDispatcher.Get())
        _subscriptions.Add(dispatcher->OnCollisionEnter2DEvent, this,
                           &HoopBlockController::OnBlockCollisionEnter2D);
}

void HoopBlockController::RemoveEvents() {
    _subscriptions.Clear();
}

void HoopBlockController::ActivateBlock() {
    if (_transformContent == nullptr || Data() == nullptr) return;
    // Position and direction are reset before the content is shown, so each raise starts at the
    // bottom going up, wherever the last one ended.
    _transformContent->SetLocalPosition(Vec3{0.0f, Data()->ConfigData.BlockMinY, 0.0f});
    _isBlockGoingUp = true;
    _transformContent->Owner().SetActive(true);
}

void HoopBlockController::DeactivateBlock() {
    if (_transformContent != nullptr) _transformContent->Owner().SetActive(false);
}

bool HoopBlockController::AllowMoveBlock() const {
    if (Data() == nullptr || _transformContent == nullptr || !_transformContent->Owner().ActiveInHierarchy())
        return false;
    GameHoopBlockModule* module = GameManagerContainer::FindModule<GameModuleSlot::HoopBlock>();
    // The data names the owner of the covered hoop, while the module is asked about the user who
    // raised the block, hence OtherUser.
    return module != nullptr && module->IsBlockActive(Common::OtherUser(Data()->UserType));
}

void HoopBlockController::OnUpdate() {
    if (AllowMoveBlock()) MoveBlock(Platform::Time::DeltaTime());
}

// Passing a limit puts the hand exactly on it and turns it round; the overshoot is dropped. With a
// maximum of 1, speed 2 and a step of 0.5 s, a rising hand at 0.5 reaches 1.5, is set to 1 and
// goes down next. Even a long frame leaves it within the limits.
void HoopBlockController::MoveBlock(float deltaTime) {
    if (_transformContent == nullptr || Data() == nullptr) return;
    const Data::HoopBlockConfigData& config = Data()->ConfigData;
    Vec3 position = _transformContent->LocalPosition();
    position.y += (_isBlockGoingUp ? 1.0f : -1.0f) * config.BlockMovementSpeed * deltaTime;
    if (!_isBlockGoingUp && position.y < config.BlockMinY) {
        position = Vec3{0.0f, config.BlockMinY, 0.0f};
        _isBlockGoingUp = true;
    } else if (_isBlockGoingUp && position.y > config.BlockMaxY) {
        position = Vec3{0.0f, config.BlockMaxY, 0.0f};
        _isBlockGoingUp = false;
    }
    _transformContent->SetLocalPosition(position);
}

void HoopBlockController::OnBlockCollisionEnter2D(Core::KEventSender, const OnCollisionEnter2DEventArgs& e) {
    if (e.Collision.other == nullptr) return;
    // The collider may sit on a child of the ball, so the ball is looked for up the hierarchy.
    // Hits by other objects end here.
    BallController* ball = e.Collision.other->Object().GetInParent<BallController>();
    if (ball == nullptr || ball->Data() == nullptr) return;
    // A ball on the magnet's path is steered, not thrown at the hand.
    if (ball->State != BallState::InAir || ball->HasEffect(BallEffectState::InEffectOfMagnet)) return;
    if (AllowPlayBlockAnimation(e.Collision)) PlayBlockAnimation();
}

// Finds the hit face from the contact's offset to the capsule's centre. For an upright capsule 1
// wide and 2 high on a left hoop, an offset of (0.3, 0.9) lies about 18 degrees from up, within
// the corner angle of about 63, so it is Top; as x is positive it becomes Right, and the hand
// punches.
bool HoopBlockController::AllowPlayBlockAnimation(const Platform::Collision& collision) const {
    const auto* capsule = dynamic_cast<const Platform::CapsuleCollider*>(collision.self);
    if (capsule == nullptr || Data() == nullptr) return false;

    const Vec2 centre = capsule->GetBounds().centre;
    const Vec2 offset{collision.point.x - centre.x, collision.point.y - centre.y};
    const double radians = capsule->Object().GetTransform().Rotation() * std::numbers::pi / 180.0;
    const Vec2 up{static_cast<float>(-std::sin(radians)), static_cast<float>(std::cos(radians))};

    // The signed angle from the offset to the capsule's up, in degrees.
    const double lengths =
        std::hypot(double(offset.x), double(offset.y)) * std::hypot(double(up.x), double(up.y));
    double angle = 0.0;
    if (lengths >= MIN_LENGTH_PRODUCT) {
        const double dot = double(offset.x) * up.x + double(offset.y) * up.y;
        // Rounding can push the cosine slightly past 1 or -1, where acos gives no number, so it is
        // clamped first.
        angle = std::acos(std::clamp(dot / lengths, -1.0, 1.0)) * 180.0 / std::numbers::pi;
    }
    // The sign shows in the log only; the face test below uses the absolute angle.
    if (double(offset.x) * up.y - double(offset.y) * up.x < 0.0) angle = -angle;

    const Vec2 size = capsule->Size();
    const double corner = std::atan2(size.y * 0.5, size.x * 0.5) * 180.0 / std::numbers::pi;

    const Common::HoopSide side = Data()->Side;
    std::string face;
    if (std::fabs(angle) <= corner)
        face = offset.y > 0.0f ? "Top" : "Bottom";
    else
        face = offset.x > 0.0f ? "Right" : "Left";
    // The outer half of the top counts as the outer face.
    if (face == "Top") {
        if (offset.x > 0.0f && side == Common::HoopSide::Left)
            face = "Right";
        else if (offset.x <= 0.0f && side == Common::HoopSide::Right)
            face = "Left";
    }
    Platform::Log::Info("{0}: GetCollisionSide: Angle: {1} -> Side: {2}", OWNER, static_cast<float>(angle),
                        face);

    // The face away from the ring is the one the shots come at.
    return (face == "Right" && side == Common::HoopSide::Left) ||
           (face == "Left" && side == Common::HoopSide::Right);
}

void HoopBlockController::PlayBlockAnimation() {
    if (_transformContent == nullptr) return;
    Platform::SceneObject* content = &_transformContent->Owner();
    Platform::Tweens::Kill(content, false);
    // A punch cut short by a new hit may leave the content tilted. Resetting the rotation makes
    // the new punch start from upright.
    _transformContent->SetLocalRotation(0.0f);
    Platform::Transform* transform = _transformContent;
    // The tween works on the content: its callback never runs once the content is gone.
    Platform::Tweens::PunchRotation(content, PUNCH_DEGREES, PUNCH_DURATION, 0, 0.0f)
        ->SetEase(Platform::Ease::OutExpo)
        .OnComplete([transform] { transform->SetLocalRotation(0.0f); });
}

}  // namespace Tessaly::Swishvale::Game
