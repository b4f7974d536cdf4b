/*
 * Fills one season pass card and carries its purchase. A show writes the season's texts from the
 * season pass manager and the price from the card's own record, then wires the two buttons and
 * listens for purchases until the hide. The purchase button only starts the purchase; its success
 * comes back as an event, upon which the card opens the waiting popup and leaves the wait to its
 * parent screen.
 */
#include "store/presentation/seasonpass/StoreMenuProductPackSeasonPassUI.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "common/SeasonPassConfigData.h"
#include "lobby/application/PlayerProfileManager.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/application/SeasonPassPopupData.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DateTime.h"
#include "platform/widgets/Button.h"
#include "store/application/purchase/PurchaseManager.h"
#include "store/presentation/seasonpass/StoreMenuScreenSeasonPassUI.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Store {
namespace {

using Application::Managers::PopupManager;
using Application::Managers::PurchaseManager;

constexpr double SECONDS_PER_DAY = 86400.0;

// The callers pass what a weak handle returns, which is null once the text is gone or when it was
// never set.
void SetText(Components::UI::BorderedTextUIComponent* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

}  // namespace

// The raw pointers go into weak handles, so a widget destroyed before the card reads as null
// instead of dangling; the uses below check for that.
void StoreMenuProductPackSeasonPassUI::SetSceneReferences(const SceneReferences& r) {
    _txtSeasonName = r.TxtSeasonName;
    _txtDaysLeft = r.TxtDaysLeft;
    _txtSeasonPassBonusValue = r.TxtSeasonPassBonusValue;
    _txtSeasonPassPrice = r.TxtSeasonPassPrice;
    _btnInfo = r.BtnInfo;
    _btnPurchase = r.BtnPurchase;
    _goNoAdsContainer = r.GoNoAdsContainer;
}

std::string StoreMenuProductPackSeasonPassUI::DaysLeftText(const Platform::DateTime& endDate,
                                                           const Platform::DateTime& now) {
    // The default rounding mode rounds halves to even.
    const double days = endDate.SecondsSince(now) / SECONDS_PER_DAY;
    // 36 hours are 129600 / 86400 = 1.5 days and round to 2, 60 hours are 2.5 days and also round
    // to 2, and 12 hours are 0.5 days and round to 0.
    const long long n = std::llrint(days);
    // The singular is for exactly 1, so the last hours of a season read "0 Days".
    return fmt::format("{0} {1}", n, n == 1 ? "Day" : "Days");
}

void StoreMenuProductPackSeasonPassUI::OnShow() {
    InitContent();
    const Platform::Weak<StoreMenuProductPackSeasonPassUI> self(this);
    // The helper takes the weak handle by reference because it runs only within this call; the
    // listener it adds copies the handle, since it outlives the call.
    auto listen = [&self](Tessaly::UI::Controls::KButton* button,
                          void (StoreMenuProductPackSeasonPassUI::*handler)()) {
        if (button == nullptr) return;
        // A second show without a hide between must not answer each press twice.
        button->RemoveOnClickListener();
        button->AddOnClickListener([self, handler] {
            if (StoreMenuProductPackSeasonPassUI* card = self.Get()) (card->*handler)();
        });
    };
    listen(_btnInfo.Get(), &StoreMenuProductPackSeasonPassUI::OnBtnInfoClicked);
    listen(_btnPurchase.Get(), &StoreMenuProductPackSeasonPassUI::OnBtnPurchaseClicked);
    // Cleared before adding for the same reason as the buttons: after a repeated show one purchase
    // would otherwise reach OnPurchaseSuccess twice.
    _subscriptions.Clear();
    if (auto* purchase = App::Need<App::AppManagerSlot::Purchase>(OWNER, "OnShow"))
        _subscriptions.Add(purchase->OnPurchaseSuccessEvent, this,
                           &StoreMenuProductPackSeasonPassUI::OnPurchaseSuccess);
}

void StoreMenuProductPackSeasonPassUI::OnRefresh() {
    InitNoAds();
}

void StoreMenuProductPackSeasonPassUI::OnHide() {
    for (Tessaly::UI::Controls::KButton* button : {_btnInfo.Get(), _btnPurchase.Get()})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

void StoreMenuProductPackSeasonPassUI::InitContent() {
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "InitContent");
    // Without the manager or a season config the name and the days left are blanked and the bonus
    // reads "x0", so no text from an earlier fill stays on the card.
    const Data::SeasonPassConfigData* config = season != nullptr ? season->SeasonPassConfigData() : nullptr;
    SetText(_txtSeasonName.Get(), config != nullptr ? config->Name : std::string());
    SetText(_txtSeasonPassBonusValue.Get(), fmt::format("x{0}", config != nullptr ? config->Value : 0));
    SetText(_txtDaysLeft.Get(), config != nullptr
                                    ? DaysLeftText(config->EndDate, Data::SeasonPassConfigData::RefDateTime())
                                    : std::string());
    // The price depends on the card's record alone, so it is shown even when there is no season
    // config. The screen therefore sets the record before it shows the card.
    const auto& data = Data();
    SetText(_txtSeasonPassPrice.Get(), data ? data->ProductData.GetLocalizedPriceString() : std::string());
    InitNoAds();
}

void StoreMenuProductPackSeasonPassUI::InitNoAds() {
    // A valuable player has no adverts to be spared of.
    auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "InitContent");
    // A missing profile manager counts as not valuable, so the note stays visible in that case.
    const bool valuable = profile != nullptr && profile->GetPlayerValuableState();
    if (Platform::SceneObject* noAds = _goNoAdsContainer.Get()) noAds->SetActive(!valuable);
}

void StoreMenuProductPackSeasonPassUI::OnBtnInfoClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnInfoClicked");
    const auto& data = Data();
    // The click is heard and felt even without a record, but there is no product to open the popup
    // with.
    if (!data) return;
    auto popupData = std::make_shared<Application::Managers::SeasonPassPopupData>();
    popupData->ProductData = data->ProductData;
    // A missing season pass manager does not stop the popup: it opens with the product, and
    // ConfigData is left as the new record had it.
    if (const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnBtnInfoClicked"))
        popupData->ConfigData = season->SeasonPassConfigData();
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnBtnInfoClicked"))
        popups->Show(PopupManager::CreatePopupConfigData(
            Application::Managers::SeasonPassManager::SEASON_PASS_POPUP, std::move(popupData), false));
}

void StoreMenuProductPackSeasonPassUI::OnBtnPurchaseClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnPurchaseClicked");
    const auto& data = Data();
    if (!data) return;
    const Backend::SeasonPassStoreProductData& product = data->ProductData;
    // Nothing on the card changes here. The outcome arrives through OnPurchaseSuccessEvent, so the
    // card must still be shown by then to react to it.
    if (auto* purchase = App::Need<App::AppManagerSlot::Purchase>(OWNER, "OnBtnPurchaseClicked"))
        purchase->PurchaseProduct(product.ProductId, product.ProductType, product.ProductPurchaseType,
                                  product.Price);
}

void StoreMenuProductPackSeasonPassUI::OnPurchaseSuccess(
    Core::KEventSender, const Application::Managers::PurchaseSuccessEventArgs& e) {
    const auto& data = Data();
    // The event also reports purchases of other products, so the id is compared: only the card
    // whose own product was bought may open the waiting popup.
    if (!data || e.ProductId != data->ProductData.ProductId) return;
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnPurchaseSuccess"))
        popups->Show(
            PopupManager::CreatePopupConfigData(PurchaseManager::PURCHASE_PROCESSING_POPUP, {}, true));
    // The screen keeps the wait: a refresh of the store replaces this card at once.
    if (auto* screen = Object().GetInParent<StoreMenuScreenSeasonPassUI>())
        screen->HoldPurchaseProcessingPopup();
    // This reaches InitNoAds only. The texts stay as the show wrote them.
    Refresh();
}

}  // namespace Tessaly::Swishvale::Store
