/*
 * Fills the premium pass offer, wires its two buttons and keeps it in step with the season,
 * purchase and clock events. The content has two sources: the price and the end date come from the
 * popup's own data, while the multiplier, the season number and the box rewards come from the
 * season pass manager. OnShow makes sure a data object exists, fills the texts and then starts
 * listening. After that, clock ticks rewrite just the time left.
 */
#include "passes/presentation/SeasonPassPopup.h"

#include <fmt/format.h>

#include <memory>
#include <numeric>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/IPurchases.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "common/SeasonPassConfigData.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/presentation/SeasonPassCountdown.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Passes {

TESSALY_POPUP(SeasonPassPopup, Lobby | Game);

namespace {

constexpr const char* OWNER = SeasonPassPopup::POPUP_NAME;

// Scene references default to null, so a popup built without one of its texts skips that write and
// still fills the others.
void SetText(Platform::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// Counts entries of type Box and passes over null ones. It counts entries, not amounts: a list of
// Box, null, Box gives 2.
int BoxRewardsOf(const std::vector<std::unique_ptr<Data::SeasonPassTierRewardConfigData>>& rewards) {
    int count = 0;
    for (const auto& reward : rewards)
        if (reward && reward->Type == Data::SeasonPassTierRewardType::Box) ++count;
    return count;
}

}  // namespace

void SeasonPassPopup::OnShow() {
    // A popup shown without data gets a default object, so the code below has something to read.
    if (!Data()) SetData(std::make_shared<Application::Managers::SeasonPassPopupData>());
    InitContent();
    AddEvents();
}

void SeasonPassPopup::InitContent() {
    SetText(_references.TxtPrice, Data() ? Data()->ProductData.GetLocalizedPriceString() : std::string());
    // The lists are members and outlive a hide. Without the clearing, a second InitContent would
    // append the same tiers again and double the box total.
    _listFreeBoxCount.clear();
    _listPremiumBoxCount.clear();
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "InitContent");
    // The config and the user record are tested apart: the multiplier and the boxes need the
    // config, the season name needs the record, so one can show while the other stays blank.
    const Data::SeasonPassConfigData* config = season != nullptr ? season->SeasonPassConfigData() : nullptr;
    const Data::SeasonPassUserData* record = season != nullptr ? season->SeasonPassUserData() : nullptr;
    SetText(_references.TxtBonusValue,
            config != nullptr ? fmt::format("x{0}", config->Value) : std::string());
    SetText(_references.TxtSeasonName,
            record != nullptr ? fmt::format("SEASON {0}", record->Id) : std::string());
    if (config != nullptr) {
        for (const Data::SeasonPassTierConfigData& tier : config->TierDataList) {
            // A tier without boxes on a track adds no entry, so an index into a list is not a tier
            // number. Free counts of 1, 0 and 2 are stored as {1, 2}.
            if (const int free = BoxRewardsOf(tier.FreeRewardList); free != 0)
                _listFreeBoxCount.push_back(free);
            if (const int premium = BoxRewardsOf(tier.PremiumRewardList); premium != 0)
                _listPremiumBoxCount.push_back(premium);
        }
    }
    // Free {1, 2} and premium {1, 1} add up to "5 BOXES". Without a config both lists are empty
    // and the text reads "0 BOXES".
    const int boxes = std::accumulate(_listFreeBoxCount.begin(), _listFreeBoxCount.end(), 0) +
                      std::accumulate(_listPremiumBoxCount.begin(), _listPremiumBoxCount.end(), 0);
    SetText(_references.TxtBoxCount, fmt::format("{0} BOXES", boxes));
    InitTimer();
}

// Uses the config held in the popup data, not the manager's, and touches nothing but the time
// text, so it can run again on each tick without recounting the boxes.
void SeasonPassPopup::InitTimer() {
    const Data::SeasonPassConfigData* config = Data() ? Data()->ConfigData : nullptr;
    // A popup opened without a season has no end to count to.
    SetText(_references.TxtTimeLeft,
            config != nullptr ? SeasonPassCountdown::Until(config->EndDate, SeasonPassCountdown::FINISHED)
                              : std::string());
}

void SeasonPassPopup::OnBtnBuyClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnBuyClicked");
    // The sound and the haptic have run by now, so a press is answered even when there is no
    // product to buy.
    if (!Data()) return;
    const Backend::SeasonPassStoreProductData& product = Data()->ProductData;
    if (auto* purchases = App::NeedAs<App::AppManagerSlot::Purchase, Application::Managers::IPurchases>(
            OWNER, "OnBtnBuyClicked"))
        purchases->PurchaseProduct(product.ProductId, product.ProductType, product.ProductPurchaseType,
                                   product.Price);
}

void SeasonPassPopup::OnBtnCloseClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnCloseClicked");
    Hide();
}

void SeasonPassPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    const Platform::Weak<SeasonPassPopup> self(this);
    auto listen = [&self](UI::Controls::KButton* button, void (SeasonPassPopup::*handler)()) {
        if (button == nullptr) return;
        // The closure copies the weak handle and the handler because the locals here are gone by
        // the time of a press. The handle is resolved at each press, so a popup that no longer
        // exists is skipped.
        button->AddOnClickListener([self, handler] {
            if (SeasonPassPopup* popup = self.Get()) (popup->*handler)();
        });
    };
    listen(_references.BtnClose, &SeasonPassPopup::OnBtnCloseClicked);
    listen(_references.BtnBuy, &SeasonPassPopup::OnBtnBuyClicked);
    // Each manager is looked up separately, so a missing one costs just its own events and the
    // buttons stay wired.
    if (auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(season->OnSeasonPassStateUpdatedEvent, this, &SeasonPassPopup::OnSeasonChanged);
        _subscriptions.Add(season->OnSeasonPassResetRequestedEvent, this, &SeasonPassPopup::OnSeasonChanged);
        _subscriptions.Add(season->OnSeasonPassDataResetEvent, this, &SeasonPassPopup::OnSeasonChanged);
    }
    if (auto* purchases = App::NeedAs<App::AppManagerSlot::Purchase, Application::Managers::IPurchases>(
            OWNER, "OnAddEvents"))
        _subscriptions.Add(purchases->PurchaseSuccessEvent(), this, &SeasonPassPopup::OnPurchaseSuccess);
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           &SeasonPassPopup::OnDurationTicked);
}

void SeasonPassPopup::OnRemoveEvents() {
    for (UI::Controls::KButton* button : {_references.BtnClose, _references.BtnBuy})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

void SeasonPassPopup::OnDurationTicked(Core::KEventSender, const Core::KEventArgs&) {
    const auto* season = App::AppManagerContainer::Find<App::AppManagerSlot::SeasonPass>();
    // Until the season pass is initialised, ticks leave the text from the last InitTimer in place.
    if (season != nullptr && season->IsSeasonPassInitialized) InitTimer();
}

void SeasonPassPopup::OnPurchaseSuccess(Core::KEventSender,
                                        const Application::Managers::PurchaseSuccessEventArgs& e) {
    // The purchase manager hides every popup before it reports a success, so this popup has
    // stopped listening by then and the processing popup does not open from here.
    if (!Data() || e.ProductId != Data()->ProductData.ProductId) return;
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnPurchaseSuccess"))
        popups->Show(
            Application::Managers::PopupManager::CreatePopupConfigData(PURCHASE_PROCESSING_POPUP, {}, true));
}

}  // namespace Tessaly::Swishvale::Passes
