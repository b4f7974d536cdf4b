/*
 * Offers the ways on after a foul: pay gems, watch an advert or lose. OnShow fills in the price,
 * sets the button looks, clears both waiting states and attaches the listeners, which OnHide takes
 * off again. A gem press sends a request to the manager and waits for its success or failure
 * event, while an advert press waits for one of two callbacks. Both waits share one click blocker,
 * so each path that starts a wait must also end it or hide the popup. Losing queues the give-up
 * popup and hides this one.
 */
#include "cards/presentation/DezaZevorFoulPopup.h"

#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "cards/application/DezaZevorManager.h"
#include "cards/application/data/DezaZevorGiveUpPopupData.h"
#include "cards/presentation/DezaZevorGiveUpPopup.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/application/ads/AdManager.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Cards {

TESSALY_POPUP(DezaZevorFoulPopup, Lobby);

namespace {

using Application::Helpers::PopupHelper;
using Application::Managers::PopupManager;
namespace Analytics = Infrastructure::Services::Analytics;

constexpr const char* OWNER = "DezaZevorFoulPopup";

}  // namespace

void DezaZevorFoulPopup::OnShow() {
    // A show without data gets a default object, so the reference taken next has something to
    // point to.
    if (!Data()) SetData(std::make_shared<Data::DezaZevorFoulPopupData>());
    const Data::DezaZevorFoulPopupData& data = *Data();
    SetWaiting(false);
    const std::string price = std::to_string(data.ContinuePrice);
    if (BorderedText* text = _references.TxtGemAmount) text->SetText(price);
    if (BorderedText* text = _references.TxtDisableGemAmount) text->SetText(price);
    const auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnShow");
    // Only the look follows the gems. The press handler checks the price again, because the
    // balance can change while the popup is open and this look is set once per show.
    if (KButton* button = _references.BtnContinueWithGem)
        button->SetDisable(currency == nullptr || !currency->AllowBuyWithGem(data.ContinuePrice));
    SetWaitingAd(false);
    // The advert button is removed from sight when the skip is not offered, unlike the gem button,
    // which stays visible in its disabled look.
    if (KButton* button = _references.BtnWatchAd) button->Object().SetActive(data.SkipWithAdAvailable);
    AddEvents();
}

void DezaZevorFoulPopup::OnHide() {
    RemoveEvents();
}

void DezaZevorFoulPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    // Listeners hold the popup weakly, so one that outlives it does nothing instead of calling
    // into a destroyed object.
    const Platform::Weak<DezaZevorFoulPopup> self(this);
    auto listen = [&self](KButton* button, void (DezaZevorFoulPopup::*handler)()) {
        if (button == nullptr) return;
        button->AddOnClickListener([self, handler] {
            if (DezaZevorFoulPopup* popup = self.Get()) (popup->*handler)();
        });
    };
    listen(_references.BtnLose, &DezaZevorFoulPopup::OnBtnLoseClicked);
    listen(_references.BtnContinueWithGem, &DezaZevorFoulPopup::OnBtnContinueWithGemClicked);
    listen(_references.BtnWatchAd, &DezaZevorFoulPopup::OnBtnWatchAdClicked);
    if (auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(dezaZevor->OnDezaZevorContinueWithGemRequestSucceededEvent, this,
                           &DezaZevorFoulPopup::OnContinueWithGemSucceeded);
        _subscriptions.Add(dezaZevor->OnDezaZevorContinueWithGemRequestFailedEvent, this,
                           &DezaZevorFoulPopup::OnContinueWithGemFailed);
    }
}

void DezaZevorFoulPopup::OnRemoveEvents() {
    for (KButton* button : {_references.BtnLose, _references.BtnContinueWithGem, _references.BtnWatchAd})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

// The blocker is shared with SetWaitingAd, and the last call of either decides its state. Turning
// one wait off therefore also lifts the blocker of the other, so the two waits must not overlap.
void DezaZevorFoulPopup::SetWaiting(bool waiting) {
    UI::Controls::SetShown(_references.WaitingResponse, waiting);
    UI::Controls::SetShown(_references.ClickBlocker, waiting);
}

void DezaZevorFoulPopup::SetWaitingAd(bool waiting) {
    UI::Controls::SetShown(_references.WaitingAdResponse, waiting);
    UI::Controls::SetShown(_references.ClickBlocker, waiting);
}

void DezaZevorFoulPopup::OnBtnLoseClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnLoseClicked");
    const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnBtnLoseClicked");
    auto data = std::make_shared<Data::DezaZevorGiveUpPopupData>();
    // The checks run left to right: the manager must exist and a run must be active before the
    // failed flag is read. With no manager or no active run the popup is told the user has not
    // failed.
    data->IsUserFailed = dezaZevor != nullptr && dezaZevor->ActiveDezaZevorGameplayData().has_value() &&
                         dezaZevor->ActiveDezaZevorGameplayData()->IsInFailedState;
    // Queued behind this popup, it shows as this one hides.
    PopupHelper::ShowOrAddToQueue(
        PopupManager::CreatePopupConfigData(DezaZevorGiveUpPopup::POPUP_NAME, std::move(data), true));
    Hide();
}

void DezaZevorFoulPopup::OnBtnContinueWithGemClicked() {
    constexpr const char* STEP = "OnBtnContinueWithGemClicked";
    App::Feedback::PlayButtonFeedback(OWNER, STEP);
    // Without data the price falls back to 0 instead of reading through a null pointer.
    const int price = Data() ? Data()->ContinuePrice : 0;
    const auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, STEP);
    if (currency == nullptr) return;
    if (!currency->AllowBuyWithGem(price)) {
        // Hides every popup, this one too; the manager shows it again once the offer closes.
        PopupHelper::ShowNotEnoughGemPopup(price);
        return;
    }
    auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, STEP);
    // Tested before the wait begins: when the manager is missing or does not allow the round to
    // continue, no request goes out, so no answer would come to lift the blocker.
    if (dezaZevor == nullptr || !dezaZevor->AllowContinueRoundAfterFoul()) return;
    // The wait starts before the request, so an answer that arrives within the call can still end
    // it. In the other order a failure would be cleared first and the blocker then raised for
    // good.
    SetWaiting(true);
    dezaZevor->RequestCommand_DezaZevor_ContinueWithGem();
}

void DezaZevorFoulPopup::OnBtnWatchAdClicked() {
    constexpr const char* STEP = "OnBtnWatchAdClicked";
    App::Feedback::PlayButtonFeedback(OWNER, STEP);
    // Blocks taps from the start, so a second press cannot start another advert while this one is
    // being prepared.
    SetWaitingAd(true);
    if (Analytics::FirebaseAnalyticModule* module = Analytics::AnalyticService::Firebase(OWNER, STEP))
        module->AdClick(Analytics::AnalyticHelper::GetAdClickEventData(AD_CLICK_BUTTON));
    auto* ads = App::Need<App::AppManagerSlot::Ad>(OWNER, STEP);
    if (ads == nullptr || !ads->IsRewardedVideoAvailable(AD_PLACEMENT)) {
        // No advert can start, and none would call back: the popup is usable again at once.
        SetWaitingAd(false);
        return;
    }
    const Platform::Weak<DezaZevorFoulPopup> self(this);
    ads->ShowRewardVideoAd(
        AD_PLACEMENT,
        [self] {
            // The reward belongs to the round, not to the popup: the manager continues the round
            // even if the popup has been destroyed during the advert. Only the steps below need
            // the popup alive.
            if (auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnRewardedVideoSuccess"))
                dezaZevor->ContinueRoundAfterFoul();
            if (DezaZevorFoulPopup* popup = self.Get()) {
                popup->SetWaitingAd(false);
                popup->Hide();
            }
        },
        [self] {
            // No reward was earned, so the round is left as it is and the player can choose again.
            if (DezaZevorFoulPopup* popup = self.Get()) popup->SetWaitingAd(false);
        });
}

// The waiting indicator and blocker are not cleared here; the next OnShow does that before the
// popup is used again.
void DezaZevorFoulPopup::OnContinueWithGemSucceeded(Core::KEventSender, const Core::KEventArgs&) {
    // The manager has already made the round pickable again.
    Hide();
}

// The popup stays open with its listeners attached, so the player can retry or pick another way.
void DezaZevorFoulPopup::OnContinueWithGemFailed(Core::KEventSender, const Core::KEventArgs&) {
    SetWaiting(false);
}

}  // namespace Tessaly::Swishvale::Cards
