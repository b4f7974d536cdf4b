/*
 * Keeps a countdown label current, relays the back click as an event, and scrolls a horizontal
 * list to a given card. Scene pointers arrive through SetSceneReferences and are null-checked
 * before use, so a partly built screen still runs. OnAddEvents wires the button, the timer and the
 * court info panel; OnRemoveEvents undoes all three. SnapToCourt leads to SnapTo, directly or
 * through a routine that waits a frame.
 */
#include "events/presentation/blacktop/BlacktopMenuView.h"

#include <algorithm>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "events/presentation/blacktop/BlacktopCountdown.h"
#include "events/presentation/blacktop/BlacktopCourtInfoView.h"
#include "events/presentation/blacktop/BlacktopEntryView.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"
#include "ui/controls/KScrollRect.h"

namespace Tessaly::Swishvale::Events {
namespace {
constexpr const char* OWNER = "BlacktopMenuView";
}  // namespace

void BlacktopMenuView::OnShow() {
    Object().SetName(TEMPLATE.Name);
    // Fills the label at once instead of leaving it until the first timer tick.
    RefreshTime();
}

void BlacktopMenuView::OnAddEvents() {
    // Clears earlier wiring first, so a second call does not leave two subscriptions that both
    // refresh the label.
    OnRemoveEvents();
    if (UI::Controls::KButton* back = _references.BtnBack) {
        // The button keeps the lambda, so it holds the view weakly and a click after the view is
        // gone does nothing.
        const Platform::Weak<BlacktopMenuView> self(this);
        back->AddOnClickListener([self] {
            if (BlacktopMenuView* view = self.Get()) view->OnBtnBackClicked();
        });
    }
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { RefreshTime(); });
    if (Events::BlacktopCourtInfoView* info = _references.BlacktopCourtInfoView)
        _subscriptions.Add(
            info->OnRequestBlacktopEntryAnimationEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnRequestBlacktopEntryAnimation(); });
}

void BlacktopMenuView::OnRequestBlacktopEntryAnimation() {
    Events::BlacktopEntryView* entry = _references.BlacktopEntryView;
    // The flag works once: it is cleared after playing, so further requests are ignored until
    // something sets it again.
    if (entry == nullptr || !entry->AllowPlayAnimation()) return;
    if (_references.BlacktopCourtInfoView != nullptr) _references.BlacktopCourtInfoView->PlayEntryAnimation();
    entry->SetAllowPlayAnimation(false);
}

void BlacktopMenuView::OnRemoveEvents() {
    _subscriptions.Clear();
    if (_references.BtnBack != nullptr) _references.BtnBack->RemoveOnClickListener();
}

void BlacktopMenuView::RefreshTime() {
    // The model or its user data may be missing; the label then keeps its last text.
    if (_references.TxtTimeLeft == nullptr || !_model || _model->UserData == nullptr) return;
    _references.TxtTimeLeft->SetText(BlacktopCountdown::Until(_model->UserData->EndDate));
}

void BlacktopMenuView::OnBtnBackClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnBackClicked");
    Extensions::KExtensions::Raise(OnBtnBackClickedEvent, this);
}

void BlacktopMenuView::SnapTo(Platform::RectTransform* target, float duration, Platform::Ease ease,
                              std::function<void()> onComplete) {
    // Returns without calling onComplete, so callers must not count on it when the list or the
    // target is missing.
    if (_references.ScrollRectCourt == nullptr || target == nullptr) return;
    float totalPadding = 0.0f;
    if (const Platform::HorizontalLayoutGroup* layout = _references.CourtLayoutGroup) {
        const Platform::Padding padding = layout->GetPadding();
        // With the template's 40 padding and 40 spacing, three cards give 2 gaps and 40 + 40 + 80
        // = 160. An empty container gives -1 gaps, which the max below turns into 0.
        const int gaps = _references.CourtContainer != nullptr
                             ? static_cast<int>(_references.CourtContainer->ChildCount()) - 1
                             : 0;
        totalPadding =
            padding.left + padding.right + std::max(0.0f, layout->Spacing() * static_cast<float>(gaps));
    }
    _references.ScrollRectCourt->SnapToHorizontalTarget(target, duration, ease, totalPadding,
                                                        std::move(onComplete));
}

void BlacktopMenuView::SnapToCourt(Platform::RectTransform* target, float duration, Platform::Ease ease,
                                   bool allowDelay, std::function<void()> onComplete) {
    // The delayed path returns before any scrolling starts; the direct one starts the tween within
    // this call.
    if (allowDelay)
        StartRoutine(SnapToCourtRoutine(target, duration, ease, std::move(onComplete)));
    else
        SnapTo(target, duration, ease, std::move(onComplete));
}

Platform::Routine BlacktopMenuView::SnapToCourtRoutine(Platform::RectTransform* target, float duration,
                                                       Platform::Ease ease,
                                                       std::function<void()> onComplete) {
    // The card may go in the frame waited: hold it weakly.
    Platform::Weak<Platform::RectTransform> card(target);
    co_await Platform::NextFrame();
    // If the card went during the wait, the snap is dropped and onComplete is not called.
    if (Platform::RectTransform* live = card.Get()) SnapTo(live, duration, ease, std::move(onComplete));
}

}  // namespace Tessaly::Swishvale::Events
