#pragma once

#include <functional>

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "lobby/presentation/courtmenu/NormalModeMenuModel.h"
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

namespace Tessaly::Swishvale::Lobby {

// The normal-mode court menu: one horizontal scroll row whose content holds the court cards
// (made by the controller, one per court). Its show names the object "NormalModeMenuView"
// and, when the tutorial waits for this menu to show, completes that step at once, before
// the controller's show looks at the tutorial's next step.
class NormalModeMenuView : public Tessaly::Mvc::KView<NormalModeMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "NormalModeMenuView"

    // Nothing raises it.
    Core::KEventHandler<> OnSnapAnimationCompletedEvent;

    struct SceneReferences {
        Platform::SceneObject* CourtContainer = nullptr;
        Platform::HorizontalLayoutGroup* CourtLayoutGroup = nullptr;
        Components::UI::KScrollRect* ScrollRectCourt = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The row's content, parent of the cards.
    Platform::SceneObject* CourtContainer() const { return _references.CourtContainer; }

    // Tweens the row so `target` sits the layout's left plus right padding from the view's
    // edge. Nothing for no target.
    void SnapTo(Platform::RectTransform* target, float duration, Platform::Ease ease,
                std::function<void()> onComplete);
    // The same one frame later, so the row's layout has placed a card made this frame.
    void SnapToCourt(Platform::RectTransform* target, float duration, Platform::Ease ease, bool allowDelay,
                     std::function<void()> onComplete);

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    Platform::Routine SnapToCourtRoutine(Platform::RectTransform* target, float duration, Platform::Ease ease,
                                         std::function<void()> onComplete);

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Lobby
