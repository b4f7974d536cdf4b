#pragma once

#include <vector>

#include "common/BallPoint.h"
#include "common/HoopSide.h"
#include "framework/core/KBehaviour.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextMeshComponent;
}

namespace Tessaly::Swishvale::Game {

class ShootAreaAnimationController;

// The zone markings on the player's half of the court: the line of the zone the player's
// ball stands in, the free-zone line with its value while the player's free-zone card runs,
// and the locked three-point marking while the opponent's locked-three card runs. Each side
// list holds three lines: 0 one point, 1 two points, 2 three points. Only the player's side
// is ever shown or touched.
class ShootAreaController : public Core::Behaviours::KBehaviour<> {
public:
    // The side container matching the player's hoop side is shown, the other hidden.
    void InitShootLines();
    void InitAnimationControllers();
    void HideShootLines();
    void ShowShootLine(Common::BallPoint ballPoint);
    void ActivateFreeZone(Common::BallPoint ballPoint);
    void DeActivateFreeZone();
    void ShowFreeZoneShootLine(Common::BallPoint ballPoint);
    void HideFreeZoneShootLine();
    void ActivateLocked3Pts();
    void DeActivateLocked3Pts();

    bool IsLineActive() const { return _isLineActive; }
    Common::BallPoint LastActiveLine() const { return _lastActiveLine; }
    // The side taken from the player's setting when the lines were set up.
    Common::HoopSide PlayerHoopSide() const { return _playerHoopSide; }

    // The free zone's value text: "1Pt", "2Pts" or "3Pts" (anything else counts as one point).
    static const char* FreeZoneText(Common::BallPoint ballPoint);
    // The index of a value's line in a side list.
    static int ShootLineIndex(Common::BallPoint ballPoint);

    // --- set by the play field's template ---
    void SetSceneReferences(ShootAreaAnimationController* locked3PtsAnimationController,
                            Platform::SceneObject* leftHoopShootLineContainer,
                            std::vector<Platform::SceneObject*> leftHoopShootLineList,
                            Platform::SceneObject* rightHoopShootLineContainer,
                            std::vector<Platform::SceneObject*> rightHoopShootLineList,
                            Platform::SceneObject* freeZoneShootLineContainer,
                            Platform::SceneObject* freeZoneShootLine,
                            Components::UI::BorderedTextMeshComponent* txtFreeZoneBallPoint);

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}

private:
    Platform::SceneObject* PlayerSideContainer() const;
    const std::vector<Platform::Weak<Platform::SceneObject>>& PlayerSideLines() const;

    Platform::Weak<ShootAreaAnimationController> _locked3PtsAnimationController;
    Platform::Weak<Platform::SceneObject> _leftHoopShootLineContainer;
    std::vector<Platform::Weak<Platform::SceneObject>> _leftHoopShootLineList;
    Platform::Weak<Platform::SceneObject> _rightHoopShootLineContainer;
    std::vector<Platform::Weak<Platform::SceneObject>> _rightHoopShootLineList;
    Platform::Weak<Platform::SceneObject> _freeZoneShootLineContainer;
    Platform::Weak<Platform::SceneObject> _freeZoneShootLine;
    Platform::Weak<Components::UI::BorderedTextMeshComponent> _txtFreeZoneBallPoint;
    bool _isLineActive = false;
    Common::BallPoint _lastActiveLine = Common::BallPoint::OnePt;
    Common::HoopSide _playerHoopSide = Common::HoopSide::Left;
};

}  // namespace Tessaly::Swishvale::Game
