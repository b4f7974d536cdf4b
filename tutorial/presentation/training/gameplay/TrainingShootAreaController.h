#pragma once

#include <vector>

#include "common/BallPoint.h"
#include "framework/core/KBehaviour.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Tutorial {

// The zone lines painted on the floor, one set per hoop side (one-, two-, three-point): only
// the player's side shows, and only the current ball's zone is lit.
class TrainingShootAreaController : public Core::Behaviours::KBehaviour<> {
public:
    struct SceneReferences {
        Platform::SceneObject* LeftHoopShootLineContainer = nullptr;
        Platform::SceneObject* RightHoopShootLineContainer = nullptr;
        std::vector<Platform::SceneObject*> LeftHoopShootLineList;
        std::vector<Platform::SceneObject*> RightHoopShootLineList;
    };
    void SetSceneReferences(const SceneReferences& references);

    void InitShootLines();
    void HideShootLines();
    void ShowShootLine(Common::BallPoint ballPoint);

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}

private:
    std::vector<Platform::SceneObject*> PlayerSideLines() const;

    Platform::Weak<Platform::SceneObject> _leftHoopShootLineContainer;
    Platform::Weak<Platform::SceneObject> _rightHoopShootLineContainer;
    std::vector<Platform::Weak<Platform::SceneObject>> _leftHoopShootLineList;
    std::vector<Platform::Weak<Platform::SceneObject>> _rightHoopShootLineList;
};

}  // namespace Tessaly::Swishvale::Tutorial
