/*
 * Shows one card for each enabled pack of the product list, sets the cards shaking in turn, and
 * opens a popup when a pack has been opened. OnShow builds the cards, starts the routine and
 * subscribes to the character manager; OnHide stops the routine, removes the cards and
 * unsubscribes. Products come from the screen's data and their settings from the configuration
 * repository, matched by product id. The weak card list links the parts: CreateProducts fills it
 * and the routine shuffles and copies it.
 */
#include "store/presentation/cardpack/StoreMenuScreenCharacterCardPackUI.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/Need.h"
#include "characters/application/CharacterManager.h"
#include "characters/application/CharacterManagerEventArgs.h"
#include "framework/core/KExtensions.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "store/presentation/StoreMenuCards.h"
#include "store/presentation/cardpack/StoreMenuProductCharacterCardPackUI.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Store {
namespace {

constexpr const char* OWNER = "StoreMenuScreenCharacterCardPackUI";

}  // namespace

void StoreMenuScreenCharacterCardPackUI::SetSceneReferences(const SceneReferences& r) {
    _productCharacterCardPackPrefab = r.ProductCharacterCardPackPrefab;
    _productContainer = r.ProductContainer;
}

// A product without a configuration is treated like a disabled one. CreateProducts relies on the
// null check, because it dereferences the pointer right after this test.
bool StoreMenuScreenCharacterCardPackUI::AllowCreateCardPack(
    const Data::CharacterCardPackConfigData* config) {
    return config != nullptr && config->State;
}

std::vector<StoreMenuProductCharacterCardPackUI*> StoreMenuScreenCharacterCardPackUI::Cards() const {
    std::vector<StoreMenuProductCharacterCardPackUI*> cards;
    // Cards that have been destroyed yield null here and are left out of the result.
    for (const auto& card : _productCharacterCardPackUIList)
        if (StoreMenuProductCharacterCardPackUI* live = card.Get()) cards.push_back(live);
    return cards;
}

void StoreMenuScreenCharacterCardPackUI::OnShow() {
    Init();
    _subscriptions.Clear();
    if (auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "OnShow"))
        _subscriptions.Add(characters->OnOpenCardPackSucceededEvent, this,
                           &StoreMenuScreenCharacterCardPackUI::OnOpenCardPackSucceeded);
}

void StoreMenuScreenCharacterCardPackUI::OnHide() {
    DeInit();
    _subscriptions.Clear();
}

void StoreMenuScreenCharacterCardPackUI::Init() {
    CreateProducts();
    InitAnimation();
}

void StoreMenuScreenCharacterCardPackUI::DeInit() {
    // The routine is stopped first, so it does not wake up between the hiding and the destruction
    // of the cards.
    StopAttention();
    ClearProducts();
}

void StoreMenuScreenCharacterCardPackUI::StopAttention() {
    if (_coroutine.IsSet()) StopRoutine(_coroutine);
    // An empty handle marks that nothing is running, so calling this again has no effect.
    _coroutine = {};
}

void StoreMenuScreenCharacterCardPackUI::ClearProducts() {
    // Hiding comes before destruction so that each card's OnHide can still remove its listeners
    // and subscriptions.
    StoreMenuCards::HideAll(_productCharacterCardPackUIList);
    _productCharacterCardPackUIList.clear();
    StoreMenuCards::DestroyChildren(_productContainer.Get());
}

void StoreMenuScreenCharacterCardPackUI::CreateProducts() {
    // Starting from an empty container lets this be called repeatedly without doubling the cards.
    // It runs before the checks below, so missing data leaves the screen empty rather than showing
    // old cards.
    ClearProducts();
    Platform::SceneObject* container = _productContainer.Get();
    const auto& data = Data();
    if (container == nullptr || !data) return;
    const auto* configs =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CharacterCardPackConfig>();
    for (const Backend::CharacterCardPackStoreProductData& product : data->ProductList) {
        // Without a repository every lookup counts as null and no card is made. With three
        // products of which the second is disabled, the first and third get cards, in that order.
        const Data::CharacterCardPackConfigData* config =
            configs != nullptr ? configs->GetCharacterCardPackConfigData(product.ProductId) : nullptr;
        if (!AllowCreateCardPack(config)) continue;
        auto cardData = std::make_shared<StoreMenuProductPackCharacterUIData>();
        cardData->ProductData = product;
        // The card keeps its own copy of the configuration, so it does not need the repository
        // again for its rarity.
        cardData->ConfigData = *config;
        if (auto* card = StoreMenuCards::Create<StoreMenuProductCharacterCardPackUI>(
                OWNER, _productCharacterCardPackPrefab, *container, product.ProductId, std::move(cardData)))
            _productCharacterCardPackUIList.emplace_back(card);
    }
}

// Needs the cards to exist already, since the routine works on the list as it stands when it
// starts. The handle is kept so that StopAttention can end the routine during a wait.
void StoreMenuScreenCharacterCardPackUI::InitAnimation() {
    _coroutine = StartRoutine(PlayShakeAnimations());
}

// Listens for opened packs, not for purchases: the popup needs the reward content that this event
// carries, and the rarity comes from the event's own configuration, not from a card.
void StoreMenuScreenCharacterCardPackUI::OnOpenCardPackSucceeded(
    Core::KEventSender, const Application::Managers::OpenCardPackSucceededEventArgs& e) {
    Application::Helpers::PopupHelper::ShowCharacterCardPackPopup(e.CharacterCardPackRewardContent,
                                                                  e.CharacterCardPackConfigData.Rarity);
}

Platform::Routine StoreMenuScreenCharacterCardPackUI::PlayShakeAnimations() {
    Tessaly::Extensions::KExtensions::Shuffle(_productCharacterCardPackUIList);
    // The routine walks a copy because ClearProducts may empty the member list during a wait,
    // which would invalidate the loop's iterators.
    const std::vector<Platform::Weak<StoreMenuProductCharacterCardPackUI>> cards =
        _productCharacterCardPackUIList;
    for (const auto& weak : cards) {
        co_await Platform::WaitForSeconds(
            Platform::Random::Shared().Range(ATTENTION_WAIT_MIN, ATTENTION_WAIT_MAX));
        // The copy holds weak pointers, so it does not keep cards alive; one that vanished during
        // the wait is passed over.
        if (StoreMenuProductCharacterCardPackUI* card = weak.Get()) card->PlayAnimationShake();
    }
}

}  // namespace Tessaly::Swishvale::Store
