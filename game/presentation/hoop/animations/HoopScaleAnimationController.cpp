/*
 * Scales the hoop's rim and then its colliders in one tween sequence, and restarts the net on each
 * update of it. Play and stop both go through PlayScale and differ only in the target scale. The
 * sequence kept in the object is the one under way or the last one run. Nothing clears the playing
 * mark when it ends, so the effect counts as playing until Stop.
 */
#include "game/presentation/hoop/animations/HoopScaleAnimationController.h"

#include "game/presentation/hoop/HoopController.h"
#include "platform/animation/NetCloth.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Tessaly::Swishvale::Game {

void HoopScaleAnimationController::SetSceneReferences(Platform::SceneObject* netContainer) {
    _netContainer = netContainer;
}

void HoopScaleAnimationController::PlayScale(float scale) {
    using Platform::Tweens;
    HoopController* hoop = GetHoopController();
    Platform::Transform* rim = hoop != nullptr ? hoop->RimContainer() : nullptr;
    Platform::Transform* colliders = hoop != nullptr ? hoop->ColliderContainer() : nullptr;
    if (rim == nullptr || colliders == nullptr) return;
    // Without this, two sequences would pull the same objects toward different scales.
    if (_sequence) _sequence->Kill();
    Platform::SequencePtr sequence = Tweens::NewSequence();
    sequence->SetTarget(Platform::WeakAny(this));
    sequence->Append(Tweens::Scale(&rim->Owner(), scale, STEP_DURATION));
    sequence->Append(Tweens::Scale(&colliders->Owner(), scale, STEP_DURATION));
    // The sequence may outlive this component, so its callback holds it weakly.
    Platform::Weak<HoopScaleAnimationController> self(this);
    sequence->OnUpdate([self] {
        if (HoopScaleAnimationController* live = self.Get()) live->RefreshNet();
    });
    _sequence = sequence;
}

void HoopScaleAnimationController::RefreshNet() {
    HoopController* hoop = GetHoopController();
    Platform::SceneObject* cloth =
        hoop != nullptr && hoop->NetCloth() != nullptr ? &hoop->NetCloth()->Object() : nullptr;
    Platform::SceneObject* container = _netContainer.Get();
    // The container goes off first and comes back last, so the cloth restarts while its container
    // is off.
    if (container != nullptr) container->SetActive(false);
    if (cloth != nullptr) {
        cloth->SetActive(false);
        cloth->SetActive(true);
    }
    if (container != nullptr) container->SetActive(true);
}

void HoopScaleAnimationController::OnDestroy() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

}  // namespace Tessaly::Swishvale::Game
