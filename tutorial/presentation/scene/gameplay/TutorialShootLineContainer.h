#pragma once

#include <vector>

#include "framework/core/KBehaviour.h"
#include "tutorial/application/data/TutorialData.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Tutorial {

// The three zone lines on the floor: index 0 the one-point line, 1 the two-point, 2 the three.
class TutorialShootLineContainer : public Core::Behaviours::KBehaviour<> {
public:
    // --- set by the play field's layout ---
    void SetSceneReferences(std::vector<Platform::SceneObject*> shootLines) {
        _shootLineList = std::move(shootLines);
    }
    const std::vector<Platform::SceneObject*>& ShootLineList() const { return _shootLineList; }

    void Init() { InitShootLine(); }
    void InitShootLine() { HideShootLine(); }
    // Lights the line of `ballPoint`, leaving the others as they are.
    void ShowShootLine(Data::TutorialBallPoint ballPoint);
    void HideShootLine();

    static int LineIndex(Data::TutorialBallPoint ballPoint);

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override { InitShootLine(); }
    void OnRefresh() override {}
    void OnHide() override {}

private:
    std::vector<Platform::SceneObject*> _shootLineList;
};

}  // namespace Tessaly::Swishvale::Tutorial
