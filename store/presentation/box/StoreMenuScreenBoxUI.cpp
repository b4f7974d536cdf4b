/*
 * Creates a set of store cards when shown and tears it down when hidden, holding the cards through
 * weak pointers. OnShow builds them, starts the routine that animates the product cards one after
 * another, and subscribes to the box manager; OnHide stops the routine before the cards go. The
 * card list is shared state: CreateProducts fills it, the routine shuffles it, Cards reads it and
 * ClearProducts empties it.
 */
#include "store/presentation/box/StoreMenuScreenBoxUI.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "boxes/application/BoxManager.h"
#include "framework/core/KExtensions.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "store/presentation/StoreMenuCards.h"
#include "store/presentation/box/StoreMenuProductPackBoxUI.h"
#include "store/presentation/box/StoreMenuProductPackFreeBoxUI.h"

namespace Tessaly::Swishvale::Store {
namespace {

constexpr const char* OWNER = "StoreMenuScreenBoxUI";

}  // namespace

void StoreMenuScreenBoxUI::SetSceneReferences(const SceneReferences& r) {
    _boxProductPrefab = r.BoxProductPrefab;
    _freeBoxProductPrefab = r.FreeBoxProductPrefab;
    _productContainer = r.ProductContainer;
}

// Cards that no longer exist are left out, so the result can be shorter than the list.
std::vector<StoreMenuProductPackBoxUI*> StoreMenuScreenBoxUI::Cards() const {
    std::vector<StoreMenuProductPackBoxUI*> cards;
    for (const auto& card : _storeMenuProductPackBoxUIList)
        if (StoreMenuProductPackBoxUI* live = card.Get()) cards.push_back(live);
    return cards;
}

void StoreMenuScreenBoxUI::OnShow() {
    Init();
    _subscriptions.Clear();
    if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnShow")) {
        // Success and failure share a handler because the card does the same after both: it
        // re-reads the end date and takes its waiting indicator down.
        _subscriptions.Add(boxes->OnFreeBoxRefreshSucceededEvent, this,
                           &StoreMenuScreenBoxUI::OnFreeBoxAnswer);
        _subscriptions.Add(boxes->OnFreeBoxRefreshFailedEvent, this, &StoreMenuScreenBoxUI::OnFreeBoxAnswer);
    }
}

void StoreMenuScreenBoxUI::OnHide() {
    DeInit();
    _subscriptions.Clear();
}

void StoreMenuScreenBoxUI::Init() {
    CreateProducts();
    InitAnimation();
}

void StoreMenuScreenBoxUI::DeInit() {
    StopAttention();
    ClearProducts();
}

// Resetting the handle means a second call finds nothing to stop.
void StoreMenuScreenBoxUI::StopAttention() {
    if (_coroutine.IsSet()) StopRoutine(_coroutine);
    _coroutine = {};
}

void StoreMenuScreenBoxUI::ClearProducts() {
    // Cards are hidden while they still exist, so that their OnHide can drop listeners and
    // subscriptions; the container's children are destroyed after that.
    if (auto* freeBox = _freeBoxUI.Get(); freeBox != nullptr && freeBox->Visible()) freeBox->Hide();
    _freeBoxUI = {};
    StoreMenuCards::HideAll(_storeMenuProductPackBoxUIList);
    _storeMenuProductPackBoxUIList.clear();
    StoreMenuCards::DestroyChildren(_productContainer.Get());
}

void StoreMenuScreenBoxUI::CreateProducts() {
    Platform::SceneObject* container = _productContainer.Get();
    if (container == nullptr) return;
    const auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "CreateProducts");
    // This card does not depend on the product list: it is created even when Data() is null and
    // the loop below is never reached.
    if (boxes != nullptr && boxes->IsFreeBoxInitialized()) {
        auto data = std::make_shared<StoreMenuProductPackFreeBoxUIData>();
        data->ProductData = boxes->FreeBoxData();
        _freeBoxUI = StoreMenuCards::Create<StoreMenuProductPackFreeBoxUI>(
            OWNER, _freeBoxProductPrefab, *container, FREE_BOX_CARD, std::move(data));
    }
    _storeMenuProductPackBoxUIList.clear();
    const auto& data = Data();
    if (!data) return;
    for (const Backend::BoxStoreProductData& product : data->ProductList) {
        auto cardData = std::make_shared<StoreMenuProductPackBoxUIData>();
        cardData->ProductData = product;
        if (auto* card = StoreMenuCards::Create<StoreMenuProductPackBoxUI>(
                OWNER, _boxProductPrefab, *container, product.ProductId, std::move(cardData)))
            _storeMenuProductPackBoxUIList.emplace_back(card);
    }
}

// Must follow CreateProducts, because the routine copies the list when it starts and does not see
// cards added later.
void StoreMenuScreenBoxUI::InitAnimation() {
    _coroutine = StartRoutine(PlayShakeAnimations());
}

void StoreMenuScreenBoxUI::OnFreeBoxAnswer(Core::KEventSender, const Core::KEventArgs&) {
    if (auto* freeBox = _freeBoxUI.Get()) freeBox->Refresh();
}

Platform::Routine StoreMenuScreenBoxUI::PlayShakeAnimations() {
    Tessaly::Extensions::KExtensions::Shuffle(_storeMenuProductPackBoxUIList);
    // A copy: a rebuild during a wait replaces the list this routine walks.
    const std::vector<Platform::Weak<StoreMenuProductPackBoxUI>> cards = _storeMenuProductPackBoxUIList;
    // The waits add up: with three cards the last one jumps 9 to 15 seconds after the start. Then
    // the routine ends, and no second round follows until InitAnimation runs again.
    for (const auto& weak : cards) {
        co_await Platform::WaitForSeconds(
            Platform::Random::Shared().Range(ATTENTION_WAIT_MIN, ATTENTION_WAIT_MAX));
        // A card destroyed during the wait yields null and is skipped; the round goes on with the
        // next one.
        if (StoreMenuProductPackBoxUI* card = weak.Get()) card->PlayBoxAnimation();
    }
}

}  // namespace Tessaly::Swishvale::Store
