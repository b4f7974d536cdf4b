/*
 * Presents the pack a purchase delivered. On show the reward's currency chooses the gem or gold
 * catalogue, the reward's id chooses the pack in it, and the matching card and the name text are
 * filled from that pack. The hide puts the card away and takes the OK listener off, so the next
 * show starts with neither card up.
 */
#include "store/presentation/purchase/PurchaseSuccessPopup.h"

#include <algorithm>
#include <memory>

#include "backend/data/PlayFabDataStore.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "store/presentation/currency/StoreMenuProductPackGemUI.h"
#include "store/presentation/currency/StoreMenuProductPackGoldUI.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Store {

TESSALY_POPUP(PurchaseSuccessPopup, Lobby | Game);

namespace {

constexpr const char* OWNER = "PurchaseSuccessPopup";

// The result points into the catalogue vector itself, so it is for use at once and not for
// keeping: a change to the vector can invalidate it.
template <typename TProduct>
const TProduct* FindPack(const std::vector<TProduct>& packs, const std::string& productId) {
    const auto it = std::ranges::find(packs, productId, &TProduct::ProductId);
    return it == packs.end() ? nullptr : &*it;
}

// The card shown with a new record of the pack; the pack, or nullptr when there is none.
template <typename TCardData, typename TCard, typename TProduct>
const TProduct* ShowPack(TCard* card, const TProduct* pack) {
    // A missing card still returns the pack, so the product's name is written and no missing pack
    // is logged.
    if (card == nullptr || pack == nullptr) return pack;
    auto data = std::make_shared<TCardData>();
    data->ProductData = *pack;
    card->SetData(std::move(data));
    card->Show();
    return pack;
}

template <typename TCard>
void HidePack(TCard* card) {
    // OnHide passes both cards although at most one was shown; the check leaves the other alone.
    if (card != nullptr && card->Visible()) card->Hide();
}

}  // namespace

void PurchaseSuccessPopup::OnShow() {
    // Init may return early without data or a pack; the OK button is wired after it in either
    // case, so the popup can still be closed.
    Init();
    AddEvents();
}

void PurchaseSuccessPopup::Init() {
    if (!Data()) return;
    const Swishvale::Data::RewardData& reward = Data()->RewardData;
    const Backend::KStoreProductData* product = nullptr;
    if (reward.Type == Swishvale::Data::RewardTypeCurrency::Gem)
        product = ShowPack<StoreMenuProductPackGemUIData>(
            _references.GemProductUI, FindPack(Backend::PlayFabDataStore::GemProducts, reward.Id));
    else if (reward.Type == Swishvale::Data::RewardTypeCurrency::Gold)
        product = ShowPack<StoreMenuProductPackGoldUIData>(
            _references.GoldProductUI, FindPack(Backend::PlayFabDataStore::GoldProducts, reward.Id));
    // Reached for an id its catalogue does not hold and also for a reward that is neither gems nor
    // gold.
    if (product == nullptr) {
        Platform::Log::Warning("[{0}] - Init: no {1} pack \"{2}\"", OWNER, reward.Type, reward.Id);
        return;
    }
    if (Platform::Text* name = _references.TxtProductName)
        name->SetText(Extensions::KExtensions::ToUpperInvariant(product->Name));
}

void PurchaseSuccessPopup::OnHide() {
    HidePack(_references.GemProductUI);
    HidePack(_references.GoldProductUI);
    RemoveEvents();
}

void PurchaseSuccessPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    if (_references.BtnOk == nullptr) return;
    // The listener holds the popup weakly, so a press after the popup's destruction does nothing.
    const Platform::Weak<PurchaseSuccessPopup> self(this);
    _references.BtnOk->AddOnClickListener([self] {
        if (PurchaseSuccessPopup* popup = self.Get()) popup->OnBtnOkClicked();
    });
}

void PurchaseSuccessPopup::OnRemoveEvents() {
    if (_references.BtnOk != nullptr) _references.BtnOk->RemoveOnClickListener();
}

}  // namespace Tessaly::Swishvale::Store
