/*
 * Names the court menu's object when it shows, reports that show to the tutorial, and scrolls the
 * card row to a chosen court. SnapToCourt is the entry that may wait a frame; both its paths end
 * in SnapTo, which works out the padding and hands the tween to the scroll rect.
 */
#include "lobby/presentation/courtmenu/NormalModeMenuView.h"

#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "app/PlayNormalModeTutorialSteps.h"
#include "ui/controls/KScrollRect.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "NormalModeMenuView";
}  // namespace

void NormalModeMenuView::OnShow() {
    Object().SetName(TEMPLATE.Name);
    if (Application::Helpers::PlayNormalModeTutorialSteps::IsMenuShowStep(TEMPLATE.Name))
        Application::Helpers::PlayNormalModeTutorialSteps::CompleteStep(OWNER, "OnShow");
}

void NormalModeMenuView::SnapTo(Platform::RectTransform* target, float duration, Platform::Ease ease,
                                std::function<void()> onComplete) {
    // With no row or no target this returns without calling onComplete, so a caller can't take the
    // callback as a sign that the call has ended.
    if (_references.ScrollRectCourt == nullptr || target == nullptr) return;
    float totalPadding = 0.0f;
    // The layout group is optional: without it the padding passed on is 0. With 40 on the left and
    // 40 on the right it is 80.
    if (_references.CourtLayoutGroup != nullptr) {
        const Platform::Padding padding = _references.CourtLayoutGroup->GetPadding();
        totalPadding = padding.left + padding.right;
    }
    _references.ScrollRectCourt->SnapToHorizontalTarget(target, duration, ease, totalPadding,
                                                        std::move(onComplete));
}

void NormalModeMenuView::SnapToCourt(Platform::RectTransform* target, float duration, Platform::Ease ease,
                                     bool allowDelay, std::function<void()> onComplete) {
    if (allowDelay)
        StartRoutine(SnapToCourtRoutine(target, duration, ease, std::move(onComplete)));
    else
        SnapTo(target, duration, ease, std::move(onComplete));
}

Platform::Routine NormalModeMenuView::SnapToCourtRoutine(Platform::RectTransform* target, float duration,
                                                         Platform::Ease ease,
                                                         std::function<void()> onComplete) {
    // The card may go in the frame waited: hold it weakly.
    Platform::Weak<Platform::RectTransform> card(target);
    co_await Platform::NextFrame();
    // A card destroyed during the wait ends the routine quietly: no snap and no onComplete.
    if (Platform::RectTransform* live = card.Get()) SnapTo(live, duration, ease, std::move(onComplete));
}

}  // namespace Tessaly::Swishvale::Lobby
