#include "store/presentation/purchase/PurchaseSuccessPopup.h"

#include <algorithm>

#include "backend/data/PlayFabDataStore.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Store {

TESSALY_POPUP(PurchaseSuccessPopup, Lobby | Game);

namespace {

constexpr const char* OWNER = "PurchaseSuccessPopup";

template <typename TProduct>
const TProduct* FindPack(const std::vector<TProduct>& packs, const std::string& productId) {
    const auto it = std::ranges::find(packs, productId, &TProduct::ProductId);
    return it == packs.end() ? nullptr : &*it;
}

}  // namespace

void PurchaseSuccessPopup::OnShow() {
    Init();
    AddEvents();
}

void PurchaseSuccessPopup::Init() {
    if (!Data()) return;
    const Swishvale::Data::RewardData& reward = Data()->RewardData;
    const Backend::KStoreProductData* product = nullptr;
    if (reward.Type == Swishvale::Data::RewardTypeCurrency::Gem)
        product = FindPack(Backend::PlayFabDataStore::GemProducts, reward.Id);
    else if (reward.Type == Swishvale::Data::RewardTypeCurrency::Gold)
        product = FindPack(Backend::PlayFabDataStore::GoldProducts, reward.Id);
    if (product == nullptr) {
        Platform::Log::Warning("[{0}] - Init: no {1} pack \"{2}\"", OWNER, reward.Type, reward.Id);
        return;
    }
    // The pack cards are the store's gem and gold cards.
    Core::Missing(OWNER, "Init", "StoreMenuProductPackGemUI, StoreMenuProductPackGoldUI");
    if (Platform::Text* name = _references.TxtProductName)
        name->SetText(Extensions::KExtensions::ToUpperInvariant(product->Name));
}

void PurchaseSuccessPopup::OnHide() {
    RemoveEvents();
}

void PurchaseSuccessPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    if (_references.BtnOk == nullptr) return;
    const Platform::Weak<PurchaseSuccessPopup> self(this);
    _references.BtnOk->AddOnClickListener([self] {
        if (PurchaseSuccessPopup* popup = self.Get()) popup->OnBtnOkClicked();
    });
}

void PurchaseSuccessPopup::OnRemoveEvents() {
    if (_references.BtnOk != nullptr) _references.BtnOk->RemoveOnClickListener();
}

}  // namespace Tessaly::Swishvale::Store
