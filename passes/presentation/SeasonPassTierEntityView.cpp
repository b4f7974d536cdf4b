/*
 * Ties one tier row to its progress widget: showing, refreshing and hiding the row are passed on
 * to the widget, and the widget's two events are raised again with the row as sender. On show the
 * widget receives its data before it appears, and then both background strips are sized from the
 * screen height. A missing widget or strip is skipped.
 */
#include "passes/presentation/SeasonPassTierEntityView.h"

#include <memory>

#include "framework/core/KExtensions.h"
#include "passes/presentation/SeasonPassTierEntityProgressUI.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Swishvale::Passes {

// World y 0 is taken as mid-screen. On a 1080 pixel screen a free strip at y 0.6 stands at 60 +
// 540 = 600, which leaves 1080 - 600 = 480 above it; a premium strip at y -0.6 gets -60 + 540 =
// 480.
void SeasonPassTierEntityView::SizeStrips(Platform::RectTransform* free, Platform::RectTransform* premium,
                                          float screenHeight) {
    if (free != nullptr) {
        const float y = free->Object().GetTransform().Position().y;
        free->SetSizeDelta({0.0f, screenHeight - (PIXELS_PER_UNIT * y + screenHeight / 2.0f)});
    }
    if (premium != nullptr) {
        const float y = premium->Object().GetTransform().Position().y;
        premium->SetSizeDelta({0.0f, PIXELS_PER_UNIT * y + screenHeight / 2.0f});
    }
}

void SeasonPassTierEntityView::OnShow() {
    if (SeasonPassTierEntityProgressUI* progress = _references.ProgressUI) {
        auto data = std::make_shared<SeasonPassTierEntityProgressUIData>();
        // Without a model the widget still gets a data object, with a null record in it.
        data->TierUserData = _model ? _model->TierUserData : nullptr;
        progress->SetData(data);
        progress->Show();
    }
    InitBgContainers();
}

void SeasonPassTierEntityView::InitBgContainers() {
    SizeStrips(_references.FreePassBgContainer, _references.PremiumPassBgContainer,
               static_cast<float>(Platform::Device::ScreenHeight()));
}

void SeasonPassTierEntityView::OnRefresh() {
    if (SeasonPassTierEntityProgressUI* progress = _references.ProgressUI) progress->Refresh();
}

void SeasonPassTierEntityView::OnHide() {
    if (SeasonPassTierEntityProgressUI* progress = _references.ProgressUI) progress->Hide();
}

void SeasonPassTierEntityView::OnAddEvents() {
    // Earlier subscriptions go first, so a repeated call does not raise the row's events twice.
    OnRemoveEvents();
    SeasonPassTierEntityProgressUI* progress = _references.ProgressUI;
    if (progress == nullptr) return;
    _subscriptions.Add(progress->OnBtnSkipTierClickedEvent, this, [this](Core::KEventSender, const auto&) {
        Extensions::KExtensions::Raise(OnBtnSkipTierClickedEvent, this);
    });
    _subscriptions.Add(
        progress->OnTierCompletedAnimationFinishedEvent, this, [this](Core::KEventSender, const auto&) {
            Extensions::KExtensions::Raise(OnProgressUITierCompletedAnimationFinishedEvent, this);
        });
}

void SeasonPassTierEntityView::OnRemoveEvents() {
    _subscriptions.Clear();
}

}  // namespace Tessaly::Swishvale::Passes
