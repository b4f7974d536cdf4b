/*
 * Runs the offer of one more free box, from the button's state to the advert and the box it earns.
 * Showing the popup sets the open button from the ad manager's answer, and later state events from
 * that manager set it again. A press is reported, closes the popup, checks for internet and then
 * starts the advert, whose success callback asks the box manager for the box. Managers are looked
 * up at each use, and a missing one ends that step quietly.
 */
#include "boxes/presentation/FreeBoxOpenOneMorePopup.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "boxes/application/BoxManager.h"
#include "framework/core/KMissing.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/application/ads/AdManager.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupRegistry.h"
#include "ui/popups/currency/NotEnoughCurrencyPopupParts.h"

namespace Tessaly::Swishvale::Lobby {

TESSALY_POPUP(FreeBoxOpenOneMorePopup, Lobby);

namespace {

using Application::Managers::AdManager;
namespace Analytics = Infrastructure::Services::Analytics;

constexpr const char* OWNER = "FreeBoxOpenOneMorePopup";

}  // namespace

void FreeBoxOpenOneMorePopup::OnShow() {
    // A show without data gets a default object, so Data() is not null from here on.
    if (!Data()) SetData(std::make_shared<Data::FreeBoxOpenOneMorePopupData>());
    SetOpenNowBtnState();
    AddEvents();
}

void FreeBoxOpenOneMorePopup::OnHide() {
    RemoveEvents();
}

void FreeBoxOpenOneMorePopup::SetOpenNowBtnState() {
    AdManager* ads = App::Need<App::AppManagerSlot::Ad>(OWNER, "SetOpenNowBtnState");
    // A missing ad manager counts as no advert, so the button is shown disabled.
    const bool available = ads != nullptr && ads->IsRewardedVideoAvailable(AD_PLACEMENT);
    if (KButton* button = _references.BtnOpenNow) {
        // The two flags are set together and always opposite: one governs whether the button takes
        // presses, the other its disabled look. Changing just one would let the look and the
        // behaviour disagree.
        button->SetInteractable(available);
        button->SetDisable(!available);
    }
}

void FreeBoxOpenOneMorePopup::OnBtnOpenNowClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnOpenNowClicked");
    // Reported before the internet test: the press counts even when no advert can start.
    if (Analytics::FirebaseAnalyticModule* module =
            Analytics::AnalyticService::Firebase(OWNER, "OnBtnOpenNowClicked"))
        module->AdClick(Analytics::AnalyticHelper::GetAdClickEventData(AD_CLICK_BUTTON));
    // Closing comes before the internet test, so the offer is used up on every path below,
    // including the one that ends at the no-connection view.
    Hide();
    if (!Platform::Device::IsInternetReachable()) {
        App::NoConnectionView::ShowInScene(OWNER, "OnBtnOpenNowClicked");
        return;
    }
    AdManager* ads = App::Need<App::AppManagerSlot::Ad>(OWNER, "OnBtnOpenNowClicked");
    if (ads == nullptr) return;
    // The popup has closed: the extra box goes through the box manager alone.
    ads->ShowRewardVideoAd(
        AD_PLACEMENT,
        [] {
            // The box manager is looked up when the reward arrives, and the callback captures
            // nothing, so no pointer to the popup or to a manager has to survive the length of the
            // advert.
            if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnRewardedVideoSuccess"))
                boxes->OpenFreeBox(true);
        },
        [] {});
}

void FreeBoxOpenOneMorePopup::OnBtnHideClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
    Hide();
}

void FreeBoxOpenOneMorePopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    // The button's listener may outlive the popup, so it holds a weak handle and does nothing once
    // Get() returns null.
    const Platform::Weak<FreeBoxOpenOneMorePopup> self(this);
    auto listen = [&self](KButton* button, void (FreeBoxOpenOneMorePopup::*handler)()) {
        if (button == nullptr) return;
        button->AddOnClickListener([self, handler] {
            if (FreeBoxOpenOneMorePopup* popup = self.Get()) (popup->*handler)();
        });
    };
    listen(_references.BtnOpenNow, &FreeBoxOpenOneMorePopup::OnBtnOpenNowClicked);
    listen(_references.BtnHide, &FreeBoxOpenOneMorePopup::OnBtnHideClicked);
    // Without an ad manager there is nothing to subscribe to, and the open button keeps the state
    // it was last given.
    if (AdManager* ads = App::Need<App::AppManagerSlot::Ad>(OWNER, "OnAddEvents"))
        _subscriptions.Add(ads->OnRewardedAdStateChangedEvent, this,
                           &FreeBoxOpenOneMorePopup::OnRewardedAdStateChanged);
}

void FreeBoxOpenOneMorePopup::OnRemoveEvents() {
    // Also runs at the start of OnAddEvents, so it must be harmless when nothing is registered yet
    // or a button is null.
    for (KButton* button : {_references.BtnOpenNow, _references.BtnHide})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

// The event's arguments are ignored: the manager is asked afresh about this popup's own placement.
void FreeBoxOpenOneMorePopup::OnRewardedAdStateChanged(
    Core::KEventSender, const Application::Managers::RewardedAdStateChangedEventArgs&) {
    SetOpenNowBtnState();
}

}  // namespace Tessaly::Swishvale::Lobby
