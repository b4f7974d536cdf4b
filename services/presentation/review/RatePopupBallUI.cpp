/*
 * Passes a press on its button to listeners as the ball's value, and shows or hides the filled
 * icon when told to. A press does not select the ball itself: the listener decides which balls to
 * fill through Select and UnSelect.
 */
#include "services/presentation/review/RatePopupBallUI.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Review {

void RatePopupBallUI::SetSceneReferences(int point, UI::Controls::KButton* btn, Platform::Image* imgBg,
                                         Platform::SceneObject* imgIcon) {
    // A button from an earlier call loses its callback before it is replaced, or its presses would
    // still count for this ball.
    if (UI::Controls::KButton* old = _btn.Get()) old->RemoveOnClickListener();
    _point = point;
    _btn = btn;
    _imgBg = imgBg;
    _imgIcon = imgIcon;
    if (btn != nullptr) {
        const Platform::Weak<RatePopupBallUI> self(this);
        btn->AddOnClickListener([self] {
            if (RatePopupBallUI* ball = self.Get()) ball->OnClick();
        });
    }
}

void RatePopupBallUI::Select() {
    if (Platform::SceneObject* icon = _imgIcon.Get()) icon->SetActive(true);
}

void RatePopupBallUI::UnSelect() {
    if (Platform::SceneObject* icon = _imgIcon.Get()) icon->SetActive(false);
}

bool RatePopupBallUI::IsSelected() const {
    // The icon's own active flag is the only record of the selection; without an icon the ball
    // counts as unselected.
    const Platform::SceneObject* icon = _imgIcon.Get();
    return icon != nullptr && icon->ActiveSelf();
}

void RatePopupBallUI::OnClick() {
    OnClickEvent.Raise(_point);
}

void RatePopupBallUI::OnDestroy() {
    if (UI::Controls::KButton* btn = _btn.Get()) btn->RemoveOnClickListener();
    _btn = nullptr;
}

}  // namespace Tessaly::Swishvale::Review
