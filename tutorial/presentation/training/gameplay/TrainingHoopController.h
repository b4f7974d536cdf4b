#pragma once

#include <vector>

#include "common/HoopSide.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class NetCloth;
class SceneObject;
class SphereCollider;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::EventDispatcher {
class KCollisionEnter2DEventDispatcher;
struct OnCollisionEnter2DEventArgs;
}  // namespace Tessaly::Swishvale::Components::EventDispatcher

namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Tutorial {

class TrainingBallController;
class TrainingHoopController;

struct TrainingHoopControllerData : Core::Behaviours::KBehaviourData {
    Common::HoopSide Side = Common::HoopSide::Left;
};

// Base of a training hoop's animations: each is told its hoop, then played and stopped.
class TrainingHoopAnimationController : public Platform::Behaviour {
public:
    void InjectController(TrainingHoopController* hoop);
    void Play() { OnPlay(); }
    bool AllowPlay() const { return OnAllowPlay(); }
    void Stop() { OnStop(); }

protected:
    virtual void OnPlay() = 0;
    virtual bool OnAllowPlay() const { return true; }
    virtual void OnStop() {}
    TrainingHoopController* Hoop() const { return _hoopController.Get(); }

private:
    Platform::Weak<TrainingHoopController> _hoopController;
};

// The rim's swing after an outside-rim hit: as many degrees as the ball's vertical speed,
// at most HOOP_MAX_ROTATION, and only a clamped hit is heard.
class TrainingHoopShakeAnimationController : public TrainingHoopAnimationController {
public:
    static constexpr const char* HOOP_COLLISION_CLIP = "GameHoopCollision_SfxAudioData";

    void SetYVelocity(float yVelocity) { _yVelocity = yVelocity; }
    float YVelocity() const { return _yVelocity; }

protected:
    void OnPlay() override;

private:
    float _yVelocity = 0.0f;
};

// One hoop of the training court (the scene has one per side; only the player's shows). Its
// left marker lies at the smaller world x, its right marker at the greater; the rim height is
// the left marker's world y. Every touch of the backboard or a rim takes the ball's clean-shot
// chance; the touches are felt and heard, and an outside-rim hit swings the rim.
class TrainingHoopController : public Core::Behaviours::KBehaviour<TrainingHoopControllerData> {
public:
    using Dispatcher = Components::EventDispatcher::KCollisionEnter2DEventDispatcher;

    static constexpr const char* BANK_SHOT_CLIP = "GameBankShot_SfxAudioData";

    struct SceneReferences {
        TrainingHoopShakeAnimationController* ShakeAnimationController = nullptr;
        UI::Views::AnimViewController* CleanShotAnimationController = nullptr;
        Dispatcher* BackboardColliderEventDispatcher = nullptr;
        Dispatcher* InsideRimCollideEventDispatcher = nullptr;
        Dispatcher* OutsideRimColliderEventDispatcher = nullptr;
        Platform::SceneObject* LeftColliderTransform = nullptr;
        Platform::SceneObject* RightColliderTransform = nullptr;
        Platform::SceneObject* CleanShotPoint = nullptr;
        Platform::SceneObject* BankShotPoint = nullptr;
        Platform::SceneObject* RimContainer = nullptr;
        Platform::NetCloth* NetCloth = nullptr;
        Platform::SceneObject* ColliderContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }

    Platform::SceneObject* LeftColliderTransform() const { return _references.LeftColliderTransform; }
    Platform::SceneObject* RightColliderTransform() const { return _references.RightColliderTransform; }
    Platform::SceneObject* CleanShotPoint() const { return _references.CleanShotPoint; }
    Platform::SceneObject* BankShotPoint() const { return _references.BankShotPoint; }
    Platform::SceneObject* RimContainer() const { return _references.RimContainer; }
    Platform::NetCloth* NetCloth() const { return _references.NetCloth; }
    Platform::SceneObject* ColliderContainer() const { return _references.ColliderContainer; }
    TrainingHoopShakeAnimationController* ShakeAnimationController() const {
        return _references.ShakeAnimationController;
    }
    UI::Views::AnimViewController* CleanShotAnimationController() const {
        return _references.CleanShotAnimationController;
    }

    void Init();
    void InitAnimationControllers();
    // Puts `collider` in the first slot of the net's first pair whose first slot is empty;
    // with none empty nothing changes.
    void SetClothsSphereColliders(Platform::SphereCollider* collider);
    void AddEvents();
    void RemoveEvents() { _subscriptions.Clear(); }
    void PlayCleanShotAnimation();

    void OnBackboardCollisionEnter2D(Core::KEventSender,
                                     const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e);
    void OnInsideRimCollisionEnter2D(Core::KEventSender,
                                     const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e);
    void OnOutsideRimCollisionEnter2D(Core::KEventSender,
                                      const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e);
    void OnCleanShotAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }

private:
    static TrainingBallController* BallOf(const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e);

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

// A hoop of the scene and the side it stands on.
struct TrainingHoopSideContainer {
    Common::HoopSide Side = Common::HoopSide::Left;
    TrainingHoopController* hoopController = nullptr;
};

// The court's hoops: it shows the player's side's hoop and keeps the other hidden.
class TrainingGameplayHoopControllerModule : public Core::Behaviours::KBehaviour<> {
public:
    void SetSceneReferences(std::vector<TrainingHoopSideContainer> hoopSideContainers);
    TrainingHoopController* PlayerHoopController() const { return _playerHoopController.Get(); }
    // The hoop of `side`, or nullptr.
    TrainingHoopController* HoopOf(Common::HoopSide side) const;

    void Init() { InitHoop(); }
    void AddEvents() {}
    void RemoveEvents() {}
    void InitHoop();
    void HideHoops();
    void AddBallToNetsClothColliders(Platform::SphereCollider* collider);
    static void SetClothsSphereColliders(Platform::NetCloth* cloth, Platform::SphereCollider* collider);
    void PlayCleanShotAnimation();

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override { InitHoop(); }
    void OnRefresh() override {}
    void OnHide() override { HideHoops(); }

private:
    struct Side {
        Common::HoopSide side;
        Platform::Weak<TrainingHoopController> hoop;
    };
    std::vector<Side> _hoopSideContainers;
    Platform::Weak<TrainingHoopController> _playerHoopController;
};

}  // namespace Tessaly::Swishvale::Tutorial
