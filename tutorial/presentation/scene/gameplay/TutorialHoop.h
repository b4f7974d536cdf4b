#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"

namespace Tessaly::Platform {
class NetCloth;
class SphereCollider;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::EventDispatcher {
class KCollisionEnter2DEventDispatcher;
struct OnCollisionEnter2DEventArgs;
}  // namespace Tessaly::Swishvale::Components::EventDispatcher

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextMeshComponent;
}

namespace Tessaly::Swishvale::Tutorial {

class TutorialBall;
class TutorialStateManager;
struct TutorialScenePartStepFinishedEventArgs;

struct TutorialHoopData : Core::Behaviours::KBehaviourData {};

// The tutorial's one hoop. Its left marker lies at the greater world x, its right marker at
// the smaller; the rim height is the left marker's world y. Every touch of the backboard or
// a rim takes the ball's clean-shot chance; the touches are felt and heard, an outside-rim
// hit swings the rim, and a finished Score step floats its points over the hoop.
class TutorialHoop : public Core::Behaviours::KBehaviour<TutorialHoopData> {
public:
    using Dispatcher = Components::EventDispatcher::KCollisionEnter2DEventDispatcher;

    static constexpr const char* BANK_SHOT_CLIP = "GameBankShot_SfxAudioData";
    static constexpr const char* HOOP_COLLISION_CLIP = "GameHoopCollision_SfxAudioData";

    struct SceneReferences {
        Platform::SceneObject* RimContainer = nullptr;
        Platform::NetCloth* NetCloth = nullptr;
        Platform::SceneObject* CleanShotPoint = nullptr;
        Platform::SceneObject* BankShotPoint = nullptr;
        Platform::SceneObject* LeftColliderTransform = nullptr;
        Platform::SceneObject* RightColliderTransform = nullptr;
        Dispatcher* BackboardColliderEventDispatcher = nullptr;
        Dispatcher* InsideRimColliderEventDispatcher = nullptr;
        Dispatcher* OutsideRimColliderEventDispatcher = nullptr;
        Components::UI::BorderedTextMeshComponent* TxtScore = nullptr;
    };

    // --- set by the play field's layout ---
    void SetSceneReferences(const SceneReferences& references) { _references = references; }

    // Where the scoring velocity drops the ball through the ring.
    Platform::SceneObject* CleanShotPoint() const { return _references.CleanShotPoint; }
    Platform::SceneObject* BankShotPoint() const { return _references.BankShotPoint; }
    Platform::SceneObject* LeftColliderTransform() const { return _references.LeftColliderTransform; }
    Platform::SceneObject* RightColliderTransform() const { return _references.RightColliderTransform; }
    Platform::SceneObject* RimContainer() const { return _references.RimContainer; }
    Platform::NetCloth* NetCloth() const { return _references.NetCloth; }
    Components::UI::BorderedTextMeshComponent* TxtScore() const { return _references.TxtScore; }
    const Platform::SequencePtr& ScoreAnimationSequence() const { return _scoreAnimationSequence; }

    // Swings the rim after an outside-rim hit at vertical speed `yVelocity` (m/s): as many
    // degrees, at most HOOP_MAX_ROTATION, and only a clamped hit is heard.
    void PlayShakeAnimation(float yVelocity);
    // Puts `sphere` in the net's first free pair; with none free nothing changes.
    void SetClothsSphereColliders(Platform::SphereCollider* sphere);

    void OnTutorialStepFinished(Core::KEventSender sender, const TutorialScenePartStepFinishedEventArgs& e);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnDestroy() override;

private:
    void Init();
    void BuildScoreAnimation();
    static TutorialBall* BallOf(const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e);
    void OnBackboardCollisionEnter2D(Core::KEventSender,
                                     const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e);
    void OnInsideRimCollisionEnter2D(Core::KEventSender,
                                     const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e);
    void OnOutsideRimCollisionEnter2D(Core::KEventSender,
                                      const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e);

    SceneReferences _references;
    Platform::SequencePtr _scoreAnimationSequence;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
