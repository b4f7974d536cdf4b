#pragma once

#include <functional>

#include "events/presentation/blacktop/BlacktopMenuModel.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Ease.h"

namespace Tessaly::Platform {
class HorizontalLayoutGroup;
class RectTransform;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class KScrollRect;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Events {

class BlacktopCourtInfoView;
class BlacktopEntryView;

// The play area's Blacktop screen "BlacktopMenuView": the time left in the Blacktop period
// (every DurationManager tick), the back button and one horizontal list of court cards, made by
// the controller, one per configured court; over them the entry panel and the court info
// panel, hidden until the controller opens one. When the court info panel asks for its entry
// animation, the animation plays only after an Enter of the entry panel (the flag is cleared
// there).
class BlacktopMenuView : public Tessaly::Mvc::KView<BlacktopMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "BlacktopMenuView"
    static constexpr const char* BTN_BACK = "BtnBack";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";

    // Sender the view, empty arguments.
    Core::KEventHandler<> OnBtnBackClickedEvent;

    struct SceneReferences {
        Platform::SceneObject* CourtContainer = nullptr;
        Platform::HorizontalLayoutGroup* CourtLayoutGroup = nullptr;
        Components::UI::KScrollRect* ScrollRectCourt = nullptr;
        Platform::Text* TxtTimeLeft = nullptr;
        UI::Controls::KButton* BtnBack = nullptr;
        Events::BlacktopEntryView* BlacktopEntryView = nullptr;
        Events::BlacktopCourtInfoView* BlacktopCourtInfoView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The list's content, parent of the cards.
    Platform::SceneObject* CourtContainer() const { return _references.CourtContainer; }
    Events::BlacktopEntryView* BlacktopEntryView() const { return _references.BlacktopEntryView; }
    Events::BlacktopCourtInfoView* BlacktopCourtInfoView() const { return _references.BlacktopCourtInfoView; }

    // Tweens the list so `target` lines up the layout's paddings plus the spacing between all
    // cards from the view's edge. Nothing for no target.
    void SnapTo(Platform::RectTransform* target, float duration, Platform::Ease ease,
                std::function<void()> onComplete);
    // With `allowDelay` the same one frame later (the layout has then placed new cards).
    void SnapToCourt(Platform::RectTransform* target, float duration, Platform::Ease ease, bool allowDelay,
                     std::function<void()> onComplete);
    void RefreshTime();
    void OnBtnBackClicked();
    void OnRequestBlacktopEntryAnimation();

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    Platform::Routine SnapToCourtRoutine(Platform::RectTransform* target, float duration, Platform::Ease ease,
                                         std::function<void()> onComplete);

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Events
