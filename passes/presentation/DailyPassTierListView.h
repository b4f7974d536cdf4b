#pragma once

#include <string>

#include "framework/core/KView.h"
#include "passes/presentation/DailyPassMenuModels.h"
#include "platform/routines/Routine.h"

namespace Tessaly::Platform {
class HorizontalLayoutGroup;
class RectTransform;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class KScrollRect;
}

namespace Tessaly::Swishvale::Passes {

// A pass menu's horizontal, scrolling row of tiers; the controller builds the rows in its
// container from the row template.
class DailyPassTierListView : public Tessaly::Mvc::KView<DailyPassTierListModel> {
public:
    static constexpr float SNAP_SECONDS = 1.0f;

    struct SceneReferences {
        Platform::SceneObject* Container = nullptr;
        std::string RowTemplate;
        Platform::HorizontalLayoutGroup* Layout = nullptr;
        Components::UI::KScrollRect* Scroll = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // Two frames later, scrolls the row to `target` over 1 s (in-out exponential), offset by
    // the layout's left plus right padding.
    void SnapTo(Platform::RectTransform* target);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    Platform::Routine SnapLater(Platform::RectTransform* target);

    SceneReferences _references;
};

class WorldTourTierView : public DailyPassTierListView {};
class CasinoRoyaleTierView : public DailyPassTierListView {};

}  // namespace Tessaly::Swishvale::Passes
