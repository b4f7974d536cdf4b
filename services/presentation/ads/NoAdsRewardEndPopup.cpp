/*
 * Opens the notice with a record to read and a mark in the repository, then listens to two buttons
 * until it hides. OnShow and OnHide go through the inherited AddEvents and RemoveEvents, with
 * OnAddEvents and OnRemoveEvents doing the work on the buttons. The claim press runs the record's
 * callback before closing; the hide press only closes.
 */
#include "services/presentation/ads/NoAdsRewardEndPopup.h"

#include <memory>

#include "app/Feedback.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/widgets/Button.h"
#include "services/application/data/NoAdsDataRepository.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Ads {

TESSALY_POPUP(NoAdsRewardEndPopup, Lobby | Game);

namespace {

constexpr const char* OWNER = "NoAdsRewardEndPopup";

}  // namespace

void NoAdsRewardEndPopup::OnShow() {
    // Opened without data, the popup gets a default record, so later reads of Data() find one.
    if (!Data()) SetData(std::make_shared<Data::NoAdsRewardEndPopupData>());
    if (auto* noAds = App::NeedData<App::RepositorySlot::NoAds>(OWNER, "OnShow"))
        noAds->NoAdsRewardEndPopupShown = true;
    AddEvents();
}

void NoAdsRewardEndPopup::OnHide() {
    RemoveEvents();
}

void NoAdsRewardEndPopup::OnBtnClaimClicked() {
    // The click clip and the soft haptic.
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnClaimClicked");
    // Kept before the hide, which may hand the popup another record.
    const std::shared_ptr<Data::NoAdsRewardEndPopupData> data = Data();
    // A record without a callback turns the claim into a plain close.
    if (data && data->OnNoAdsRewardEndClaimed) data->OnNoAdsRewardEndClaimed();
    Hide();
}

void NoAdsRewardEndPopup::OnBtnHideClicked() {
    Hide();
}

void NoAdsRewardEndPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    const Platform::Weak<NoAdsRewardEndPopup> self(this);
    auto listen = [&self](KButton* button, void (NoAdsRewardEndPopup::*handler)()) {
        if (button == nullptr) return;
        // The inner lambda copies the weak handle, as the local `self` is gone by the time of a
        // press; a destroyed popup then yields null and the press does nothing.
        button->AddOnClickListener([self, handler] {
            if (NoAdsRewardEndPopup* popup = self.Get()) (popup->*handler)();
        });
    };
    listen(_references.BtnClaim, &NoAdsRewardEndPopup::OnBtnClaimClicked);
    listen(_references.BtnHide, &NoAdsRewardEndPopup::OnBtnHideClicked);
}

void NoAdsRewardEndPopup::OnRemoveEvents() {
    for (KButton* button : {_references.BtnClaim, _references.BtnHide})
        if (button != nullptr) button->RemoveOnClickListener();
}

}  // namespace Tessaly::Swishvale::Ads
