#pragma once

#include "framework/core/KBehaviour.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Tutorial {

// The tutorial's one hoop. Its left marker lies at the greater world x, its right marker at
// the smaller; the rim height is the left marker's world y.
class TutorialHoop : public Core::Behaviours::KBehaviour<> {
public:
    // Where the scoring velocity drops the ball through the ring.
    Platform::SceneObject* CleanShotPoint() const { return _cleanShotPoint; }
    Platform::SceneObject* BankShotPoint() const { return _bankShotPoint; }
    Platform::SceneObject* LeftColliderTransform() const { return _leftColliderTransform; }
    Platform::SceneObject* RightColliderTransform() const { return _rightColliderTransform; }

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}

private:
    Platform::SceneObject* _cleanShotPoint = nullptr;
    Platform::SceneObject* _bankShotPoint = nullptr;
    Platform::SceneObject* _leftColliderTransform = nullptr;
    Platform::SceneObject* _rightColliderTransform = nullptr;
};

}  // namespace Tessaly::Swishvale::Tutorial
