#pragma once

#include "framework/core/KView.h"
#include "passes/presentation/SeasonPassTierModel.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Ease.h"

namespace Tessaly::Platform {
class HorizontalLayoutGroup;
class RectTransform;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class KScrollRect;
}

namespace Tessaly::Swishvale::Passes {

// The horizontally scrolling strip of tier rows inside the season pass menu; the rows stand
// left to right under the layout group, whose left and right padding (with background strips
// of both tracks) enter the snap to a row.
class SeasonPassTierView : public Tessaly::Mvc::KView<SeasonPassTierModel> {
public:
    static constexpr int SNAP_DELAY_FRAMES = 2;

    struct SceneReferences {
        Platform::SceneObject* TierEntityContainer = nullptr;
        Platform::HorizontalLayoutGroup* LayoutGroup = nullptr;
        Components::UI::KScrollRect* ScrollRect = nullptr;
        Platform::RectTransform* PaddingLeftFreePassBgContainer = nullptr;
        Platform::RectTransform* PaddingLeftPremiumPassBgContainer = nullptr;
        Platform::RectTransform* PaddingRightFreePassBgContainer = nullptr;
        Platform::RectTransform* PaddingRightPremiumPassBgContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // Two frames from now, scrolls `row` into place over `duration`.
    void SnapTo(Platform::RectTransform* row, float duration, Platform::Ease ease);

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    void InitPaddingBgContainers();
    Platform::Routine SnapRoutine(Platform::Weak<Platform::RectTransform> row, float duration,
                                  Platform::Ease ease);

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Passes
