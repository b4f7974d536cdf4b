/*
 * Turns a press of the claim button into a request to the no-ads manager and a close. Showing
 * attaches the button's listener through AddEvents, and hiding takes it off again through
 * RemoveEvents.
 */
#include "services/presentation/ads/NoAdsRewardPopup.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/widgets/Button.h"
#include "services/application/ads/NoAdsManager.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Ads {

TESSALY_POPUP(NoAdsRewardPopup, Lobby | Game);

namespace {

constexpr const char* OWNER = "NoAdsRewardPopup";

}  // namespace

void NoAdsRewardPopup::OnShow() {
    if (!Data()) SetData(std::make_shared<Data::NoAdsRewardPopupData>());
    AddEvents();
}

void NoAdsRewardPopup::OnHide() {
    RemoveEvents();
}

void NoAdsRewardPopup::OnBtnClaimClicked() {
    auto* noAds = App::Need<App::AppManagerSlot::NoAds>(OWNER, "OnBtnClaimClicked");
    // Tested at the press, not at the show; without a manager, or when the manager says no, the
    // press just closes the popup.
    if (noAds != nullptr && noAds->AllowGiveNoAdsReward()) noAds->GiveNoAdsReward();
    Hide();
}

void NoAdsRewardPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    if (_btnClaim == nullptr) return;
    const Platform::Weak<NoAdsRewardPopup> self(this);
    // Holds the popup weakly: a press that comes after its destruction finds null and does
    // nothing.
    _btnClaim->AddOnClickListener([self] {
        if (NoAdsRewardPopup* popup = self.Get()) popup->OnBtnClaimClicked();
    });
}

void NoAdsRewardPopup::OnRemoveEvents() {
    if (_btnClaim != nullptr) _btnClaim->RemoveOnClickListener();
}

}  // namespace Tessaly::Swishvale::Ads
