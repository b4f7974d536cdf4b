/*
 * Fades the match-end box area in, keeps it untouchable until the fade is done, and shows the
 * banner for a box that found no slot. Showing starts from full transparency; the fade begins at
 * once if it is allowed, otherwise when the controller calls ActivateCanvasGroup after the reply.
 */
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxAreaView.h"

#include "framework/core/KExtensions.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Support = GameEndScreenResultsSupport;

constexpr const char* OWNER = "GameEndScreenBoxAreaView";

}  // namespace

void GameEndScreenBoxAreaView::OnShow() {
    if (Platform::CanvasGroup* group = _references.CanvasGroupBoxArea) {
        // A fade still running from an earlier show would go on writing the alpha after it is set
        // to zero.
        Platform::Tweens::Kill(group);
        group->SetAlpha(0.0f);
    }
    SetInput(false);
    if (AllowActivateCanvasGroup()) ActivateCanvasGroup();
    RefreshSlotsFullContainer();
}

void GameEndScreenBoxAreaView::OnRefresh() {
    RefreshSlotsFullContainer();
}

void GameEndScreenBoxAreaView::OnHide() {
    if (Platform::CanvasGroup* group = _references.CanvasGroupBoxArea) Platform::Tweens::Kill(group);
}

void GameEndScreenBoxAreaView::OnAddEvents() {
    // The flag keeps a repeated call from adding a second listener. The listener holds only a weak
    // reference, so a click after the view is gone does nothing.
    if (_isListening || _references.BtnOpenNow == nullptr) return;
    const Platform::Weak<GameEndScreenBoxAreaView> self(this);
    _references.BtnOpenNow->AddOnClickListener([self] {
        if (GameEndScreenBoxAreaView* view = self.Get()) view->OnBtnOpenNowClicked();
    });
    _isListening = true;
}

void GameEndScreenBoxAreaView::OnRemoveEvents() {
    if (_isListening && _references.BtnOpenNow != nullptr) _references.BtnOpenNow->RemoveOnClickListener();
    _isListening = false;
}

// After a won match the area waits for the reply, which may still change the boxes; after a lost
// one it may appear at once. Neither counts before the box tutorial is completed.
bool GameEndScreenBoxAreaView::AllowActivateCanvasGroup() const {
    if (!Support::IsBoxTutorialCompleted(OWNER)) return false;
    return Support::IsReplyArrived(OWNER, "AllowActivateCanvasGroup") ||
           (_model && _model->Winner != Common::UserType::Player);
}

void GameEndScreenBoxAreaView::ActivateCanvasGroup() {
    Platform::CanvasGroup* group = _references.CanvasGroupBoxArea;
    if (group == nullptr) {
        SetInput(true);
        return;
    }
    // A second activation (the reply after an activation at show) starts from where the
    // first has got to, without a second completion.
    Platform::Tweens::Kill(group);
    const Platform::Weak<GameEndScreenBoxAreaView> self(this);
    // Input comes on only when the fade completes, so half-visible slots cannot be pressed.
    Platform::Tweens::To(
        group, [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 1.0f,
        FADE_DURATION)
        ->OnComplete([self] {
            if (GameEndScreenBoxAreaView* view = self.Get()) view->SetInput(true);
        });
}

void GameEndScreenBoxAreaView::SetInput(bool on) {
    if (Platform::CanvasGroup* group = _references.CanvasGroupBoxArea) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

void GameEndScreenBoxAreaView::RefreshSlotsFullContainer() {
    // All the conditions must hold: a full box list alone shows nothing once the offer is used up,
    // and without a model the banner is hidden.
    const bool shown = _model && _model->IsSlotsFull && _model->CanLastChanceBoxBeSeen &&
                       Support::IsMatchEndRequestSucceeded(OWNER, "RefreshSlotsFullContainer");
    UI::Controls::SetShown(_references.GoSlotsFullContainer, shown);
}

void GameEndScreenBoxAreaView::OnBtnOpenNowClicked() {
    Support::PlayClickFeedback(OWNER, CLICK_CLIP, false);
    Extensions::KExtensions::Raise(OnBtnOpenNowClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Matchmaking
