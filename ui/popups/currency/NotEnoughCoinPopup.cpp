/*
 * Fills and runs the popup for a gold shortfall on top of the shared currency popup base, adding a
 * rewarded advert that can start a match. Showing it fills the pack and offer, sets the advert
 * block and then attaches the listeners. A press on the advert button reports the click, asks for
 * the advert and hides the popup, so the reward callback is static and works without the instance.
 */
#include "ui/popups/currency/NotEnoughCoinPopup.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "app/ServiceContainer.h"
#include "common/MatchType.h"
#include "framework/core/KMissing.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "platform/device/Device.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/application/ads/AdManager.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Common::Presentation {

// The mask is 1 | 2 = 3, so Holds accepts Lobby (1) and Game (2) but rejects Training (4).
TESSALY_POPUP(NotEnoughCoinPopup, Lobby | Game);

namespace {

using Application::Managers::AdManager;
namespace Support = NotEnoughCurrencyPopupSupport;

}  // namespace

// The base keeps its own copy of the shared parts, so both copies are set here together; changing
// one alone would leave the shared buttons and the advert button on different references.
void NotEnoughCoinPopup::SetSceneReferences(const SceneReferences& references) {
    _references = references;
    SetParts(references.Parts);
}

// The fill calls hide the click blocker and the two shared waiting indicators through
// ClearWaiting. The advert's indicator is unknown to the base, so it is switched off here;
// otherwise one left on by an earlier press would still show. A bare nullptr gives no type to
// deduce, which is why the pack type is spelled out when there is no record.
void NotEnoughCoinPopup::OnShow() {
    const NotEnoughCoinPopupData* data = Data().get();
    if (data == nullptr) {
        // Opened without a record: nothing to suggest but the advert.
        FillPackAndOffer<Backend::GoldStoreProductData>(nullptr, nullptr, nullptr);
        UI::Controls::SetShown(_references.GoWatchAdPlayNormalModeContainer, false);
    } else {
        // The pack is optional inside the record: an empty one becomes a null pointer, which hides
        // the pack block while the offer is still filled.
        const auto& pack = data->GoldProductData;
        FillPackAndOffer(pack ? &*pack : nullptr, data->OfferData, data->OfferConfigData);
        UI::Controls::SetShown(_references.GoWatchAdPlayNormalModeContainer,
                               data->AllowShowWatchAdPlayNormalMode);
    }
    UI::Controls::SetShown(_references.GoWatchAdWaitingResponse, false);
    AddEvents();
}

void NotEnoughCoinPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    AddCommonEvents();
    Listen(_references.BtnWatchAd, this, &NotEnoughCoinPopup::OnBtnWatchAdClicked);
}

void NotEnoughCoinPopup::OnRemoveEvents() {
    RemoveCommonEvents();
    if (_references.BtnWatchAd != nullptr) _references.BtnWatchAd->RemoveOnClickListener();
}

// The connection is tested before anything is reported or requested, so an offline press sends no
// click event and starts no advert; it only shows the connection view and closes the popup.
void NotEnoughCoinPopup::OnBtnWatchAdClicked() {
    Support::PlayClickFeedback(Owner());
    if (!Platform::Device::IsInternetReachable()) {
        App::NoConnectionView::ShowInScene(Owner(), "OnBtnWatchAdClicked");
        Hide();
        return;
    }
    UI::Controls::SetShown(_references.Parts.GoClickBlocker, true);
    UI::Controls::SetShown(_references.GoWatchAdWaitingResponse, true);
    SendAdClick();
    // Without a ready advert the manager shows nothing and calls neither callback; the popup
    // closes all the same.
    if (AdManager* ads =
            App::Need<App::AppManagerSlot::Ad>(NotEnoughCoinPopup::AD_CLICK_BUTTON, "OnBtnWatchAdClicked"))
        ads->ShowRewardVideoAd(AD_PLACEMENT, &NotEnoughCoinPopup::OnRewardedVideoSuccess, [] {});
    Hide();
}

void NotEnoughCoinPopup::SendAdClick() {
    namespace Analytics = Infrastructure::Services::Analytics;
    if (Analytics::FirebaseAnalyticModule* module =
            Analytics::AnalyticService::Firebase(AD_CLICK_BUTTON, "SendAdClick"))
        module->AdClick(Analytics::AnalyticHelper::GetAdClickEventData(AD_CLICK_BUTTON));
}

// Captures nothing from the popup, so it can run after the popup has been hidden or destroyed. The
// court comes from the constant, not from the record the popup was shown with.
void NotEnoughCoinPopup::OnRewardedVideoSuccess() {
    // The popup closed when the advert started: the match goes through the managers alone.
    auto* matchmaking =
        App::Need<App::AppManagerSlot::Matchmaking>(AD_CLICK_BUTTON, "OnRewardedVideoSuccess");
    if (matchmaking == nullptr) return;
    matchmaking->RequestMatchmaking(MatchType::NormalMode, AD_COURT_ID, true, false);
}

}  // namespace Tessaly::Swishvale::Common::Presentation
