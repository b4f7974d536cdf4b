/*
 * Shows the season pass products as a row of cards and keeps the wait between a bought pass and
 * the season record that follows it. A refresh drops the cards and makes new ones from the
 * screen's record. A card that was bought hands its wait over to the screen, which closes the
 * processing popup on a record update, a record reset or a timeout, whichever comes first. That
 * first one ends the other two.
 */
#include "store/presentation/seasonpass/StoreMenuScreenSeasonPassUI.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "backend/data/PlayFabDataStore.h"
#include "framework/core/KExtensions.h"
#include "passes/application/SeasonPassManager.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "store/application/purchase/PurchaseManager.h"
#include "store/presentation/seasonpass/StoreMenuProductPackSeasonPassUI.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Store {

void StoreMenuScreenSeasonPassUI::SetSceneReferences(const SceneReferences& r) {
    // The template is kept by name and the container weakly, so the container may be destroyed
    // before the screen; the methods that use it check for null.
    _seasonPassUIPrefab = r.SeasonPassUIPrefab;
    _productContainer = r.ProductContainer;
}

bool StoreMenuScreenSeasonPassUI::AllowShow() {
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "AllowShow");
    if (season == nullptr || !season->IsSeasonPassInitialized) return false;
    if (!season->IsSeasonPassUnlocked()) return false;
    const Data::SeasonPassUserData* record = season->SeasonPassUserData();
    // Only a running season without premium has something to sell: an active record with IsPremium
    // set gives false, as does a record in another state.
    return record != nullptr && record->State == Data::SeasonPassState::Active && !record->IsPremium;
}

// The record to show the screen with. CreateProducts makes cards from its list and makes none
// while the screen has no record.
std::shared_ptr<StoreMenuScreenSeasonPassUIData> StoreMenuScreenSeasonPassUI::CatalogueData() {
    auto data = std::make_shared<StoreMenuScreenSeasonPassUIData>();
    data->ProductList = Backend::PlayFabDataStore::GetSeasonPassStoreProductDataList();
    return data;
}

std::vector<StoreMenuProductPackSeasonPassUI*> StoreMenuScreenSeasonPassUI::Cards() const {
    std::vector<StoreMenuProductPackSeasonPassUI*> cards;
    // Cards destroyed since they were made are skipped, so the result can be shorter than the
    // stored list.
    for (const auto& card : _seasonPassUIList)
        if (StoreMenuProductPackSeasonPassUI* live = card.Get()) cards.push_back(live);
    return cards;
}

void StoreMenuScreenSeasonPassUI::OnRefresh() {
    ClearProducts();
    CreateProducts();
}

void StoreMenuScreenSeasonPassUI::ClearProducts() {
    // Hiding comes before destruction so that each card's OnHide takes off its button listeners
    // and its purchase subscription at once.
    for (const auto& weak : _seasonPassUIList)
        if (StoreMenuProductPackSeasonPassUI* card = weak.Get(); card != nullptr && card->Visible())
            card->Hide();
    _seasonPassUIList.clear();
    // Switched off first: destruction waits for the end of the frame and the row's layout
    // skips inactive children, so the new cards take their places at once.
    if (Platform::SceneObject* container = _productContainer.Get()) {
        for (const auto& child : container->Children()) child->SetActive(false);
        Tessaly::Extensions::KExtensions::Clear(container->GetTransform());
    }
}

void StoreMenuScreenSeasonPassUI::CreateProducts() {
    const auto& data = Data();
    Platform::SceneObject* container = _productContainer.Get();
    if (!data || container == nullptr) return;
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "CreateProducts");
    // While the manager is not initialized the row stays empty; a later refresh fills it.
    if (season == nullptr || !season->IsSeasonPassInitialized) return;
    StoreMenuProductPackSeasonPassUI::TEMPLATE.Register();
    for (const Backend::SeasonPassStoreProductData& product : data->ProductList) {
        Platform::SceneObject* object =
            Platform::ObjectTemplates::Instantiate(_seasonPassUIPrefab, container);
        // Null both when no object was made and when the object carries no card behaviour. The
        // product is then logged and skipped, and the rest still get their cards.
        auto* card = object != nullptr ? object->Get<StoreMenuProductPackSeasonPassUI>() : nullptr;
        if (card == nullptr) {
            Platform::Log::Warning("[{0}] - CreateProducts: no card for \"{1}\", left out", OWNER,
                                   product.ProductId);
            continue;
        }
        object->SetName(product.ProductId);
        auto cardData = std::make_shared<StoreMenuProductPackSeasonPassUIData>();
        cardData->ProductData = product;
        // Set ahead of Show, because the card reads its price from the record while it is being
        // shown.
        card->SetData(std::move(cardData));
        _seasonPassUIList.emplace_back(card);
        card->Show();
    }
}

void StoreMenuScreenSeasonPassUI::HoldPurchaseProcessingPopup() {
    // Ends an earlier wait first, so at most one runs: a second purchase starts the timeout afresh
    // and does not subscribe twice.
    EndProcessingWait();
    // Without the season pass manager there is no event to wait for, and the timeout alone closes
    // the popup.
    if (auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "HoldPurchaseProcessingPopup")) {
        _processingSubscriptions.Add(season->OnSeasonPassDataUpdatedEvent, this,
                                     [this](Core::KEventSender, const auto&) {
                                         ReleasePurchaseProcessingPopup("the season record was updated");
                                     });
        _processingSubscriptions.Add(season->OnSeasonPassDataResetEvent, this,
                                     [this](Core::KEventSender, const auto&) {
                                         ReleasePurchaseProcessingPopup("the season record was reset");
                                     });
    }
    // Unscaled and held weakly: the wait survives a hide of the screen, not its destruction.
    _processingTimeout = Platform::Engine::Current().CallLater(
        Platform::WeakAny(this), PROCESSING_POPUP_TIMEOUT,
        [this] {
            // The delayed call is already running here, so its handle is zeroed first; otherwise
            // EndProcessingWait would try to cancel the very call it is in.
            _processingTimeout = 0;
            ReleasePurchaseProcessingPopup("no season record in time");
        },
        true);
}

void StoreMenuScreenSeasonPassUI::ReleasePurchaseProcessingPopup(const char* reason) {
    // The wait ends before the popup is looked for, so it is over even if the popup manager is
    // missing or the popup was already closed by something else.
    EndProcessingWait();
    auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "ReleasePurchaseProcessingPopup");
    if (popups == nullptr) return;
    for (UI::IKPopup* popup : popups->OpenedPopups()) {
        if (popup->Name() != Application::Managers::PurchaseManager::PURCHASE_PROCESSING_POPUP) continue;
        Platform::Log::Info("[{0}] - ReleasePurchaseProcessingPopup: {1}, the processing popup closes", OWNER,
                            reason);
        popup->Hide();
        // Returns right after the hide, so the loop does not go on over a list of open popups that
        // the hide may have changed.
        return;
    }
}

// Works with no wait running too, since a handle of 0 means that no timeout is pending. That lets
// the hold and the release both begin with it.
void StoreMenuScreenSeasonPassUI::EndProcessingWait() {
    _processingSubscriptions.Clear();
    if (_processingTimeout != 0) Platform::Engine::Current().CancelCall(_processingTimeout);
    _processingTimeout = 0;
}

}  // namespace Tessaly::Swishvale::Store
