/*
 * Sizes the background strips beside the tier rows when the list is shown, and scrolls a given row
 * into place on request. The strips are measured once per show from the screen height and the
 * right-hand strips' positions. SnapTo starts a routine that waits some frames before it hands the
 * row to the scroll rect.
 */
#include "passes/presentation/SeasonPassTierView.h"

#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KScrollRect.h"

namespace Tessaly::Swishvale::Passes {
namespace {

constexpr float PIXELS_PER_UNIT = 100.0f;

void SetHeight(Platform::RectTransform* strip, float height) {
    if (strip != nullptr) strip->SetSizeDelta({0.0f, height});
}

}  // namespace

void SeasonPassTierView::OnShow() {
    InitPaddingBgContainers();
}

void SeasonPassTierView::InitPaddingBgContainers() {
    const float h = static_cast<float>(Platform::Device::ScreenHeight());
    // The right strip of each track is the one measured, and its left twin takes the same height.
    // A missing right strip counts as y 0, which gives half the screen.
    const float freeY =
        _references.PaddingRightFreePassBgContainer != nullptr
            ? _references.PaddingRightFreePassBgContainer->Object().GetTransform().Position().y
            : 0.0f;
    const float premiumY =
        _references.PaddingRightPremiumPassBgContainer != nullptr
            ? _references.PaddingRightPremiumPassBgContainer->Object().GetTransform().Position().y
            : 0.0f;
    // With h 1000, a free strip at y 1 gets 500 - 100 = 400 and a premium strip at y -2 gets -200
    // + 500 = 300.
    const float a = h / 2.0f - PIXELS_PER_UNIT * freeY;
    const float b = PIXELS_PER_UNIT * premiumY + h / 2.0f;
    SetHeight(_references.PaddingLeftFreePassBgContainer, a);
    SetHeight(_references.PaddingRightFreePassBgContainer, a);
    SetHeight(_references.PaddingLeftPremiumPassBgContainer, b);
    SetHeight(_references.PaddingRightPremiumPassBgContainer, b);
}

void SeasonPassTierView::SnapTo(Platform::RectTransform* row, float duration, Platform::Ease ease) {
    StartRoutine(SnapRoutine(Platform::Weak<Platform::RectTransform>(row), duration, ease));
}

Platform::Routine SeasonPassTierView::SnapRoutine(Platform::Weak<Platform::RectTransform> row, float duration,
                                                  Platform::Ease ease) {
    for (int frame = 0; frame < SNAP_DELAY_FRAMES; ++frame) co_await Platform::NextFrame();
    // The row is held weakly and read only after the wait, since it may be destroyed in those
    // frames; the snap is then dropped.
    Platform::RectTransform* target = row.Get();
    if (target == nullptr || _references.ScrollRect == nullptr) co_return;
    float padding = 0.0f;
    if (_references.LayoutGroup != nullptr) {
        const Platform::Padding p = _references.LayoutGroup->GetPadding();
        padding = p.left + p.right;
    }
    _references.ScrollRect->SnapToHorizontalTarget(target, duration, ease, padding);
}

}  // namespace Tessaly::Swishvale::Passes
