#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/launch/GameHarness.h"
#include "backend/data/PlayFabDataStore.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "store/presentation/currency/StoreMenuProductPackGemUI.h"
#include "store/presentation/currency/StoreMenuProductPackGoldUI.h"
#include "store/presentation/currency/StoreMenuScreenGemUI.h"
#include "store/presentation/currency/StoreMenuScreenGoldUI.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/NotEnoughCurrencyPopupTestSupport.h"

namespace Tessaly::Swishvale::Store::Testing {

// A pack of the test catalogue: its id, its price in its purchase currency ("RM" in cents)
// and the amount it grants.
struct Pack {
    std::string id;
    int price = 0;
    int amount = 0;
};

// The gem packs of the shipped catalogue, smallest first.
inline const std::vector<Pack> GEM_PACKS = {{"gem_pack_1", 199, 80},    {"gem_pack_2", 499, 200},
                                            {"gem_pack_3", 999, 450},   {"gem_pack_4", 1999, 950},
                                            {"gem_pack_5", 4999, 2500}, {"gem_pack_6", 9999, 5500}};
// The gold packs of the shipped catalogue, priced in gems.
inline const std::vector<Pack> GOLD_PACKS = {{"gold_pack_1", 50, 1000},    {"gold_pack_2", 120, 2500},
                                             {"gold_pack_3", 275, 6000},   {"gold_pack_4", 600, 14000},
                                             {"gold_pack_5", 1300, 32000}, {"gold_pack_6", 2900, 75000}};

// A store product as the catalogue and the platform store fill it ("USD" prices for "RM").
template <typename TProduct>
TProduct Product(const Pack& pack, const std::string& purchaseType) {
    TProduct product;
    product.ProductId = pack.id;
    product.ProductPurchaseType = purchaseType;
    product.Name = pack.id;
    product.Price = pack.price;
    product.Amount = pack.amount;
    if (purchaseType == "RM") {
        product.ISOCurrencyCode = "USD";
        product.LocalizedPrice = std::to_string(pack.price / 100) + "." +
                                 std::to_string(pack.price % 100 / 10) + std::to_string(pack.price % 10);
    } else {
        product.LocalizedPrice = std::to_string(pack.price);
    }
    return product;
}

template <typename TProduct>
std::vector<TProduct> Products(const std::vector<Pack>& packs, const std::string& purchaseType) {
    std::vector<TProduct> products;
    for (const Pack& pack : packs) products.push_back(Product<TProduct>(pack, purchaseType));
    return products;
}

// The catalogue's gem section holds `gems` ("RM"), its gold section `golds` ("GM").
inline void SellPacks(const std::vector<Pack>& gems, const std::vector<Pack>& golds) {
    using Backend::PlayFabDataStore;
    PlayFabDataStore::GemProducts.clear();
    PlayFabDataStore::GoldProducts.clear();
    Common::Presentation::Testing::Sell(PlayFabDataStore::GemProducts, "store_currency_gem",
                                        Products<Backend::GemStoreProductData>(gems, "RM"));
    Common::Presentation::Testing::Sell(PlayFabDataStore::GoldProducts, "store_currency_gold",
                                        Products<Backend::GoldStoreProductData>(golds, "GM"));
}

// The game's app-wide objects without a backend; the catalogue's gem and gold sections hold
// the shipped packs, and a test places the store's cards and screens in the active scene.
class StoreMenuCurrencyTest : public Swishvale::Testing::OfflineGameTest {
protected:
    static constexpr float FRAME = 0.05f;

    explicit StoreMenuCurrencyTest(const std::function<void(Swishvale::Testing::GameHarness&)>& parts = {})
        : OfflineGameTest(parts) {
        SellPacks(GEM_PACKS, GOLD_PACKS);
    }

    template <typename TView>
    TView* Place() {
        TView* view = Mvc::MvcFactory::Instance().PlaceView<TView>(*engine.Scenes().ActiveScene());
        EXPECT_NE(view, nullptr);
        return view;
    }

    // A card placed on its own and shown with `product`, as the store and the popups show one.
    template <typename TCard, typename TData, typename TProduct>
    TCard* ShowCard(const TProduct& product) {
        TCard* card = Place<TCard>();
        auto data = std::make_shared<TData>();
        data->ProductData = product;
        card->SetData(std::move(data));
        card->Show();
        return card;
    }

    void Run(double seconds) { engine.RunFor(seconds, FRAME); }

    static Platform::SceneObject* Part(const Platform::Behaviour& view, const std::string& path) {
        return view.Object().FindChild(path);
    }
    static std::string Text(const Platform::Behaviour& view, const std::string& path) {
        Platform::SceneObject* object = Part(view, path);
        auto* text = object != nullptr ? object->Get<Components::UI::BorderedTextUIComponent>() : nullptr;
        return text != nullptr ? text->Text() : "<none>";
    }
    static bool Active(const Platform::Behaviour& view, const std::string& path) {
        Platform::SceneObject* object = Part(view, path);
        return object != nullptr && object->ActiveSelf();
    }
    // The amount widget's text and icon.
    static std::pair<std::string, std::string> Amount(const Platform::Behaviour& card) {
        Platform::SceneObject* object = Part(card, "Amount");
        auto* label =
            object != nullptr ? object->Get<Components::UI::ScalableIconTextUIComponent>() : nullptr;
        if (label == nullptr || !label->Data()) return {"<none>", "<none>"};
        return {label->Data()->Text, label->Data()->Icon};
    }
    static bool Sweeping(const Platform::Behaviour& card) {
        auto* animator = card.Object().Get<Platform::AnimationPlayer>();
        return animator != nullptr && animator->IsInState(StoreMenuProductPackGemUI::LIGHTSWEEP_ANIMATION);
    }
    // A press on the card's purchase button and its click delay.
    void Press(const Platform::Behaviour& card) {
        Platform::SceneObject* button = Part(card, "BtnPurchase");
        ASSERT_NE(button, nullptr);
        button->Get<Platform::Button>()->Click();
        Run(Tessaly::UI::Controls::KButton::CLICK_DELAY + FRAME);
    }
};

}  // namespace Tessaly::Swishvale::Store::Testing
