/*
 * Builds the surroundings in which the currency popups can be shown without the real store, advert
 * network or matchmaking. The fixture loads repositories and configs, puts recording doubles into
 * the manager slots, lays out a small popup screen and fills the backend's static product lists.
 * Tests then add offers and balances, show a popup and advance the engine by hand, since
 * animations and button callbacks need frames to pass. Offers have to exist both in the catalogue
 * and in the offer source, which AddOffer takes care of.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PopupTestSupport.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "backend/data/PlayFabDataStore.h"
#include "common/MatchType.h"
#include "common/OfferConfigData.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "matchmaking/RecordingMatchmakingManager.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "services/ads/TestAdManager.h"
#include "services/analytics/AnalyticService.h"
#include "services/application/ads/AdManager.h"
#include "store/application/data/OfferDataRepository.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/IPopupHelperSources.h"
#include "ui/popups/PopupArea.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/currency/NotEnoughCoinPopup.h"
#include "ui/popups/currency/NotEnoughGemPopup.h"

namespace Tessaly::Swishvale::Common::Presentation::Testing {

using Swishvale::Testing::TestAdManager;

using Swishvale::Testing::RecordingMatchmakingManager;

// A store product of the test catalogue.
template <typename TProduct>
TProduct Product(const std::string& id, const std::string& price) {
    // The price is kept as bare text beside the currency code; the popup joins them, so "9.99" is
    // shown as "USD 9.99".
    TProduct product;
    product.ProductId = id;
    product.ISOCurrencyCode = "USD";
    product.LocalizedPrice = price;
    return product;
}

// Puts the products into the backend's data store as the catalogue and the store's section
// `storeId` would, in that order.
template <typename TProduct>
void Sell(std::vector<TProduct>& list, const std::string& storeId, const std::vector<TProduct>& products) {
    std::vector<Platform::PlayFab::StoreItem> items;
    for (const TProduct& product : products) {
        // The list is appended to, so products from earlier calls stay in it, while the store
        // section is handed only the items of this call.
        list.push_back(product);
        items.push_back({product.ProductId, std::nullopt, {}, std::nullopt});
    }
    Backend::PlayFabDataStore::SetStore(storeId, items);
}

// The offer manager's offers as the test sets them.
struct TestOfferSources : Platform::Trackable, Application::Helpers::IPopupHelperSources {
    std::vector<Data::NotEnoughCurrencyOffer> oneTime;
    std::vector<Data::NotEnoughCurrencyOffer> permanent;

    std::vector<Data::NotEnoughCurrencyOffer> Offers(Data::OfferType type) const override {
        // Each type other than OneTime gets the permanent list, which stays empty unless a test
        // fills it.
        return type == Data::OfferType::OneTime ? oneTime : permanent;
    }
};

// The popup test's managers with the player's files and the shipped configs loaded, the
// analytics service begun, the test's advert network and matchmaking in their slots, and a
// screen like the match screen's popup layer (a canvas, the dimming area, the container) that
// holds both popups from their templates beside a plain popup "A"; registered. The device is
// online; the catalogue sells the gold packs 250, 1000, 5000 and the gem packs 80, 500, 1200.
class NotEnoughCurrencyPopupTest : public Tessaly::UI::Testing::PopupTest {
protected:
    static constexpr float FRAME = 0.02f;
    using Slot = App::AppManagerSlot;

    // The order matters: repositories and configs are loaded before the services and popups that
    // read them, and the popups are placed before they are registered.
    NotEnoughCurrencyPopupTest() {
        Platform::Camera::SetScreenSize({1920.0f, 1080.0f});
        Platform::Device::SetInternetReachability(
            Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        App::RepositoryContainer::Instance().Init();
        App::RepositoryContainer::Instance().Launch();
        App::ConfigRepositoryContainer::Instance().Init();
        App::ConfigRepositoryContainer::Instance().Launch();

        auto* services =
            Platform::SceneObject::Create("ServiceContainer")->AddBehaviour<App::ServiceContainer>();
        services->Set<App::ServiceSlot::Analytic>(
            std::make_unique<Infrastructure::Services::Analytics::AnalyticService>());
        services->Get<App::ServiceSlot::Analytic>()->Build();
        services->Get<App::ServiceSlot::Analytic>()->Begin();

        ads = managers->Object().CreateChild("AdManager")->AddBehaviour<TestAdManager>();
        managers->SetSceneManagers(ads, nullptr);
        auto made = std::make_unique<RecordingMatchmakingManager>();
        // The plain pointer is taken before the move, because `made` is empty afterwards. The
        // manager slot owns the object, and the pointer serves only to read the recorded requests.
        matchmaking = made.get();
        managers->Set<Slot::Matchmaking>(std::move(made));
        // The address of the member is passed on, so offers added later by a test are seen without
        // setting the sources again.
        popups->SetHelperSources(&offers);

        using Screen = Tessaly::UI::Controls::ScreenBuilder;
        Screen::Canvas(*view, "Default", 10);
        Platform::SceneObject& area = Screen::Fill(*view, "PopupArea");
        auto* popupArea = area.AddBehaviour<Application::Managers::PopupArea>();
        Platform::Image* dim = Screen::Cover(area, {.name = "ImgOverlaySafeArea"});
        // The dimming image is created switched off and handed to the area before its Init.
        dim->Object().SetActive(false);
        popupArea->SetImgOverlaySafeArea(dim);
        // The popup container already exists, so the area is moved before it; otherwise the
        // dimming would lie over the popups.
        area.SetAsFirstSibling();
        Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        coin = factory.PlaceView<NotEnoughCoinPopup>(*container);
        gem = factory.PlaceView<NotEnoughGemPopup>(*container);
        a = AddPopup("A");
        RegisterPopups();
        popupArea->Init();

        using Backend::GemStoreProductData;
        using Backend::GoldStoreProductData;
        // The packs are deliberately out of order. For 300 missing coins, taking the first
        // covering entry as listed would give 5000, so the expected 1000 shows that amounts are
        // compared.
        Sell(Backend::PlayFabDataStore::GoldProducts, "store_currency_gold",
             {Gold("gold_5000", 5000, "49.99"), Gold("gold_250", 250, "2.99"),
              Gold("gold_1000", 1000, "9.99")});
        Sell(Backend::PlayFabDataStore::GemProducts, "store_currency_gem",
             {Gem("gem_80", 80, "0.99"), Gem("gem_500", 500, "4.99"), Gem("gem_1200", 1200, "9.99")});
        // This entry lets "StoreEpicBox" be recognised as a store box among an offer's items. It
        // has no price because it is only looked up.
        Sell(Backend::PlayFabDataStore::BoxProducts, "store_box",
             {Product<Backend::BoxStoreProductData>("StoreEpicBox", "")});
        engine.Tick(FRAME);
        // Events logged while the services start are dropped, so each test begins with an empty
        // list.
        Platform::Analytics::ClearLoggedEvents();
    }

    static Backend::GoldStoreProductData Gold(const std::string& id, int amount, const std::string& price) {
        auto pack = Product<Backend::GoldStoreProductData>(id, price);
        pack.Amount = amount;
        return pack;
    }
    static Backend::GemStoreProductData Gem(const std::string& id, int amount, const std::string& price) {
        auto pack = Product<Backend::GemStoreProductData>(id, price);
        pack.Amount = amount;
        return pack;
    }

    // An offer on sale in the catalogue and among the offer manager's one-time offers.
    std::shared_ptr<Data::OfferConfigData> AddOffer(const std::string& id, const std::string& name,
                                                    std::vector<std::pair<std::string, int>> items,
                                                    std::map<std::string, int> currencies) {
        // Product and config share one id, which ties the offer to its catalogue entry. Call this
        // before the showing. The returned config is the same object the offer holds, so changes
        // to it reach the offer.
        auto product = Product<Backend::OfferStoreProductData>(id, "19.99");
        product.Items = std::move(items);
        // The keys are currency codes: the tests use "GO" for coins and "GM" for gems.
        product.VCItems = currencies;
        product.Price = 1999;
        Sell(Backend::PlayFabDataStore::OfferProducts, "store_offer", {product});
        auto config = std::make_shared<Data::OfferConfigData>();
        config->Id = id;
        config->Name = name;
        config->SaleMultiplierValue = 3;
        config->State = true;
        Data::NotEnoughCurrencyOffer offer{std::make_shared<Data::OneTimeOfferData>(), config, product};
        offers.oneTime.push_back(offer);
        return config;
    }

    // Sets both balances to these values instead of adding to them.
    void SetBalances(int coins, int gems) {
        auto* currency = managers->Get<Slot::Currency>();
        currency->SetCoin({coins});
        currency->SetGem({gems});
    }
    // Lets the show animation end.
    void Run(double seconds) { engine.RunFor(seconds, FRAME); }
    // One extra frame makes sure that the animation's end has been passed and not just reached.
    void Settle() { Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME); }
    // A press as the pointer gives it, and the button's 0.1 s until its callback.
    void Press(Tessaly::UI::Controls::KButton* button) {
        // A failed assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_NE(button, nullptr);
        button->Object().Get<Platform::Button>()->Click();
        Run(0.15);
    }
    static std::string Text(Components::UI::BorderedTextUIComponent* text) {
        return text != nullptr ? text->Text() : "<none>";
    }
    static bool Shown(const Platform::SceneObject* object) {
        // An object counts as shown only if its parents are active as well, so everything inside a
        // hidden popup reports false.
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The events sent since the fixture was made (or the last clear), by name.
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const Platform::AnalyticsEvent& event : Platform::Analytics::LoggedEvents())
            names.push_back(event.name);
        return names;
    }

    // As a member it is constructed before the constructor's body runs, so the folders are in
    // place when the repositories load.
    Tessaly::Testing::ContainerTestFolders folders;
    // The pointers among these members do not own their objects; the scene or the managers do.
    TestAdManager* ads = nullptr;
    RecordingMatchmakingManager* matchmaking = nullptr;
    TestOfferSources offers;
    NotEnoughCoinPopup* coin = nullptr;
    NotEnoughGemPopup* gem = nullptr;
    Tessaly::UI::Testing::TestPopup* a = nullptr;
};

}  // namespace Tessaly::Swishvale::Common::Presentation::Testing
