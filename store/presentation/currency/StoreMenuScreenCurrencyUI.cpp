/*
 * Runs a store screen holding one row of pack cards, for gems or for gold. A show creates a card
 * per product, lets the derived screen set its title and starts a routine that sweeps light over
 * the cards one by one. A refresh tears this down and builds it anew, while a hide only tears it
 * down. Creation, clearing and the routine share the card list, which holds weak references and
 * keeps no card alive.
 */
#include "store/presentation/currency/StoreMenuScreenCurrencyUI.h"

#include <memory>

#include "framework/core/KExtensions.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "store/presentation/currency/StoreMenuProductPackGemUI.h"
#include "store/presentation/currency/StoreMenuProductPackGoldUI.h"

namespace Tessaly::Swishvale::Store {

// Needed before the first show: without a container CreateProducts makes no cards.
template <typename TKind>
void StoreMenuScreenCurrencyUI<TKind>::SetSceneReferences(const SceneReferences& r) {
    _productPrefab = r.ProductPrefab;
    _productContainer = r.ProductContainer;
}

template <typename TKind>
std::vector<typename TKind::Card*> StoreMenuScreenCurrencyUI<TKind>::Cards() const {
    std::vector<Card*> cards;
    // Cards already destroyed are skipped, so the result can be shorter than the list.
    for (const Platform::Weak<Card>& card : _cards)
        if (Card* live = card.Get()) cards.push_back(live);
    return cards;
}

template <typename TKind>
void StoreMenuScreenCurrencyUI<TKind>::Init() {
    // The cards come first because the routine shuffles and copies the list they are put in.
    CreateProducts();
    InitTextAndImage();
    InitAnimation();
}

// Init appends to the list and the container, so the old cards must go first; otherwise five packs
// would leave ten cards.
template <typename TKind>
void StoreMenuScreenCurrencyUI<TKind>::OnRefresh() {
    StopAttention();
    ClearProducts();
    Init();
}

template <typename TKind>
void StoreMenuScreenCurrencyUI<TKind>::DeInit() {
    StopAttention();
    ClearProducts();
}

template <typename TKind>
void StoreMenuScreenCurrencyUI<TKind>::StopAttention() {
    // The handle is reset afterwards, so a second stop, such as a hide after a refresh without
    // data, has no old routine to act on.
    if (_coroutine.IsSet()) this->StopRoutine(_coroutine);
    _coroutine = {};
}

template <typename TKind>
void StoreMenuScreenCurrencyUI<TKind>::ClearProducts() {
    // Hiding runs each card's OnHide, which takes the tap handler off its button before the object
    // is destroyed.
    for (const Platform::Weak<Card>& weak : _cards)
        if (Card* card = weak.Get(); card != nullptr && card->Visible()) card->Hide();
    _cards.clear();
    // Switched off first: destruction waits for the end of the frame and the row's layout
    // skips inactive children, so the new cards take their places at once.
    if (Platform::SceneObject* container = _productContainer.Get()) {
        for (const auto& child : container->Children()) child->SetActive(false);
        // Clears every child of the container, including objects that CreateProducts left out of
        // the list for lack of a card.
        Tessaly::Extensions::KExtensions::Clear(container->GetTransform());
    }
}

template <typename TKind>
void StoreMenuScreenCurrencyUI<TKind>::CreateProducts() {
    const auto& data = this->Data();
    Platform::SceneObject* container = _productContainer.Get();
    if (!data || container == nullptr) return;
    // Has to precede Instantiate, which asks for the template by name. It runs at each rebuild, so
    // registering must stay repeatable.
    Card::TEMPLATE.Register();
    for (const auto& product : data->ProductList) {
        Platform::SceneObject* object = Platform::ObjectTemplates::Instantiate(_productPrefab, container);
        Card* card = object != nullptr ? object->Get<Card>() : nullptr;
        // Only this product is dropped; the ones after it still get their cards.
        if (card == nullptr) {
            Platform::Log::Warning("[{0}] - CreateProducts: no card for \"{1}\", left out",
                                   this->Object().Name(), product.ProductId);
            continue;
        }
        object->SetName(product.ProductId);
        auto cardData = std::make_shared<typename TKind::CardData>();
        cardData->ProductData = product;
        // The card draws itself in OnShow from this record, so the data must be in place before
        // Show.
        card->SetData(std::move(cardData));
        card->Show();
        _cards.emplace_back(card);
    }
}

template <typename TKind>
void StoreMenuScreenCurrencyUI<TKind>::InitAnimation() {
    // Overwrites the handle, so a routine still running has to be stopped beforehand, or it could
    // no longer be stopped through it.
    _coroutine = this->StartRoutine(PlayLightSweepAnimations());
}

// Makes one pass and ends. The wait comes before each card, so with four cards the last sweep
// starts 8 to 28 s after the routine does. Even the shortest wait of 2 s outlasts the 0.6 s sweep,
// so two sweeps do not overlap.
template <typename TKind>
Platform::Routine StoreMenuScreenCurrencyUI<TKind>::PlayLightSweepAnimations() {
    Tessaly::Extensions::KExtensions::Shuffle(_cards);
    // A copy: a refresh during a wait replaces the list this routine walks.
    const std::vector<Platform::Weak<Card>> cards = _cards;
    for (const Platform::Weak<Card>& weak : cards) {
        co_await Platform::WaitForSeconds(
            Platform::Random::Shared().Range(ATTENTION_WAIT_MIN, ATTENTION_WAIT_MAX));
        // A card destroyed during the wait is passed over, though its wait has been spent.
        if (Card* card = weak.Get()) card->PlayAnimationLightsweep();
    }
}

// Matches the extern declarations in the header; a further screen kind needs both.
template class StoreMenuScreenCurrencyUI<GemScreenKind>;
template class StoreMenuScreenCurrencyUI<GoldScreenKind>;

}  // namespace Tessaly::Swishvale::Store
