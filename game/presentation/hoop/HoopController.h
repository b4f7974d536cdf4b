#pragma once

#include <optional>

#include "common/CardId.h"
#include "common/HoopSide.h"
#include "common/UserType.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class NetCloth;
class SceneObject;
class Transform;
struct Collision;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::EventDispatcher {
class KCollisionEnter2DEventDispatcher;
struct OnCollisionEnter2DEventArgs;
}  // namespace Tessaly::Swishvale::Components::EventDispatcher

namespace Tessaly::Swishvale::Game {

class BallController;
class BlindTestAnimationController;
class CardModule;
class CleanShotAnimationController;
class ComboPointAnimationController;
class HoopComboRimAnimationController;
class HoopScaleAnimationController;
class HoopShakeAnimationController;
class HoopSideAnimationController;
class MagnetAnimationController;
class Multiplier2xAnimationController;
class GameHoopBlockModule;
class GameScoreModule;
class HoopBlockController;
struct CardUseCompletedEventArgs;
struct CardUsedEventArgs;
struct GameHoopBlockActivatedEventArgs;
struct GameHoopBlockDeactivatedEventArgs;
class GameStateManager;
struct ComboCountUpdatedEventArgs;
struct TurnStartedEventArgs;

struct HoopControllerData : Core::Behaviours::KBehaviourData {
    HoopControllerData() = default;
    HoopControllerData(Common::HoopSide side, Common::UserType userType) : Side(side), UserType(userType) {}

    Common::HoopSide Side = Common::HoopSide::Left;
    // The user who shoots at this hoop.
    Common::UserType UserType = Common::UserType::Player;
};

// One hoop: backboard, rim and net. A ball touching the backboard or either rim circle loses
// its clean-shot chance, whoever threw it; on the player's own hoop the touch is felt and
// heard. The hoop also shows the combo effects and exposes the points the aim assist and the
// spawn logic aim at.
class HoopController : public Core::Behaviours::KBehaviour<HoopControllerData> {
public:
    using Dispatcher = Components::EventDispatcher::KCollisionEnter2DEventDispatcher;

    static constexpr const char* BANK_SHOT_CLIP = "GameBankShot_SfxAudioData";
    // Ball colliders the net can react to at once.
    static constexpr int NET_SLOT_COUNT = 12;

    // What the court template wires into one hoop.
    struct SceneReferences {
        Dispatcher* BackboardDispatcher = nullptr;
        Dispatcher* InsideRimDispatcher = nullptr;   // the rim circle at the backboard
        Dispatcher* OutsideRimDispatcher = nullptr;  // the rim circle away from the backboard
        Platform::Transform* LeftColliderTransform = nullptr;
        Platform::Transform* RightColliderTransform = nullptr;
        Platform::SceneObject* ComboRimAnim = nullptr;
        Platform::Transform* CleanShotPoint = nullptr;
        Platform::Transform* BankShotPoint = nullptr;
        Platform::Transform* RimContainer = nullptr;
        Platform::Transform* ColliderContainer = nullptr;
        Platform::NetCloth* NetCloth = nullptr;
        // The block raised against this hoop.
        HoopBlockController* HoopBlock = nullptr;
        // The hoop's effects, components of the hoop's own object.
        Game::HoopShakeAnimationController* ShakeAnimationController = nullptr;
        Game::HoopComboRimAnimationController* ComboRimAnimationController = nullptr;
        Game::HoopScaleAnimationController* ScaleAnimationController = nullptr;
        Game::BlindTestAnimationController* BlindTestAnimationController = nullptr;
        Game::Multiplier2xAnimationController* Multiplier2XAnimationController = nullptr;
        Game::MagnetAnimationController* MagnetAnimationController = nullptr;
        Game::ComboPointAnimationController* ComboPointAnimationController = nullptr;
        Game::CleanShotAnimationController* CleanShotAnimationController = nullptr;
        Game::HoopSideAnimationController* HoopSideAnimationController = nullptr;
    };

    // --- set by the court template ---
    void SetSceneReferences(const SceneReferences& references);

    Platform::Transform* LeftColliderTransform() const { return _references.LeftColliderTransform; }
    Platform::Transform* RightColliderTransform() const { return _references.RightColliderTransform; }
    Platform::Transform* CleanShotPoint() const { return _references.CleanShotPoint; }
    Platform::Transform* BankShotPoint() const { return _references.BankShotPoint; }
    Platform::Transform* RimContainer() const { return _references.RimContainer; }
    Platform::Transform* ColliderContainer() const { return _references.ColliderContainer; }
    Platform::NetCloth* NetCloth() const { return _references.NetCloth; }
    Platform::SceneObject* ComboRimAnim() const { return _references.ComboRimAnim; }
    HoopBlockController* HoopBlock() const { return _references.HoopBlock; }
    Dispatcher* BackboardColliderEventDispatcher() const { return _backboard.Get(); }
    Dispatcher* InsideRimColliderEventDispatcher() const { return _insideRim.Get(); }
    Dispatcher* OutsideRimColliderEventDispatcher() const { return _outsideRim.Get(); }

    // Plays the clean-shot effect when it may (on the player's hoop only).
    void PlayCleanShotAnimation();
    void SetComboRimVisibility(bool visible);
    // True when this hoop's user is the player.
    bool AllowPlayHaptic() const;
    // Swings the rim after an outer-rim hit at vertical speed `yVelocity`.
    void PlayShakeAnimation(float yVelocity);

    // The hoop's effects.
    HoopShakeAnimationController* ShakeAnimationController() const {
        return _references.ShakeAnimationController;
    }
    HoopComboRimAnimationController* ComboRimAnimationController() const {
        return _references.ComboRimAnimationController;
    }
    HoopScaleAnimationController* ScaleAnimationController() const {
        return _references.ScaleAnimationController;
    }
    Game::BlindTestAnimationController* BlindTestAnimationController() const {
        return _references.BlindTestAnimationController;
    }
    Game::Multiplier2xAnimationController* Multiplier2xAnimationController() const {
        return _references.Multiplier2XAnimationController;
    }
    Game::MagnetAnimationController* MagnetAnimationController() const {
        return _references.MagnetAnimationController;
    }
    Game::ComboPointAnimationController* ComboPointAnimationController() const {
        return _references.ComboPointAnimationController;
    }
    Game::CleanShotAnimationController* CleanShotAnimationController() const {
        return _references.CleanShotAnimationController;
    }
    Game::HoopSideAnimationController* HoopSideAnimationController() const {
        return _references.HoopSideAnimationController;
    }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void InitControllers();
    void InitAnimationControllers();
    void AddEvents();
    void RemoveEvents();

    // The ball behind a contact: on the colliding object or up its parents.
    static BallController* BallOf(const Platform::Collision& collision);
    bool IsPlayerHoop() const;
    void PlayHaptic(bool heavy) const;
    void PlayClip(const char* clip) const;

    void OnBackboardCollisionEnter2D(Core::KEventSender sender,
                                     const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e);
    void OnInsideRimCollisionEnter2D(Core::KEventSender sender,
                                     const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e);
    void OnOutsideRimCollisionEnter2D(Core::KEventSender sender,
                                      const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e);
    void OnComboCountUpdated(Core::KEventSender sender, const ComboCountUpdatedEventArgs& e);
    void OnTurnStarted(Core::KEventSender sender, const TurnStartedEventArgs& e);
    void OnCardUsed(Core::KEventSender sender, const CardUsedEventArgs& e);
    void OnCardUseCompleted(Core::KEventSender sender, const CardUseCompletedEventArgs& e);
    void OnGameHoopBlockActivated(Core::KEventSender sender, const GameHoopBlockActivatedEventArgs& e);
    void OnGameHoopBlockDeactivated(Core::KEventSender sender, const GameHoopBlockDeactivatedEventArgs& e);
    // The scale effect to `scale` (a rim card's RimScale), or back to 1 with `scale` none.
    void PlayRimScale(std::optional<float> scale);
    // The RimScale of a rim card from the card catalogue; nullopt without it (logged).
    std::optional<float> RimScaleOf(Common::CardId cardId) const;

    Platform::Weak<Dispatcher> _backboard;
    Platform::Weak<Dispatcher> _insideRim;
    Platform::Weak<Dispatcher> _outsideRim;
    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
