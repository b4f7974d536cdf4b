/*
 * Sets up a player, a store service and the app's managers so that tests can buy products and
 * watch the outcome through events, popups and analytics. Purchases that reach the store service
 * stop in a recording module, and the test decides how each one ends. SetUp prepares the services,
 * repositories and products; Launch, called by the test, then builds the managers and popups that
 * use them. TearDown undoes the launch only if there was one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/AppTestFakes.h"
#include "backend/PlayFabService.h"
#include "backend/data/PlayFabDataStore.h"
#include "backend/products/ProductItemType.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/data/BoxRewardData.h"
#include "framework/store/KStoreServiceModuleNative.h"
#include "framework/store/KStoreServiceModulePurchase.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "passes/application/TasksManager.h"
#include "platform/device/Device.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/InAppPurchases.h"
#include "services/application/ads/NoAdsManager.h"
#include "store/application/purchase/PurchaseManager.h"
#include "store/application/services/StoreService.h"
#include "store/presentation/purchase/PurchaseFailPopup.h"
#include "store/presentation/purchase/PurchaseProcessingPopup.h"
#include "store/presentation/purchase/PurchaseSuccessPopup.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/NotEnoughGemPopupData.h"

namespace Tessaly::Swishvale::Testing {

// A purchase module that keeps every purchase handed to it and pays nothing: the test ends
// each purchase through the store service.
class RecordingPurchaseModule : public Tessaly::Services::Store::KStoreServiceModulePurchase {
public:
    using KStoreServiceModulePurchase::KStoreServiceModulePurchase;

    // Held by value, so a test can read the arguments long after the call that passed them.
    struct Purchase {
        std::string ProductId;
        Backend::KStoreProductType ProductType;
        std::string ProductPurchaseType;
    };
    std::vector<Purchase> purchases;

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnPurchase(const std::string& productId, Backend::KStoreProductType productType,
                    const std::string& productPurchaseType) override {
        // Nothing is reported back here, so the purchase stays open until the test ends it through
        // the service.
        purchases.push_back({productId, productType, productPurchaseType});
    }
};

// The platform store module reduced to its reports: it sells "gem_pack_2" and tells the
// service waiting, success and failure as the platform store answers.
class ReportingNativeModule : public Tessaly::Services::Store::KStoreServiceModuleNative {
public:
    using KStoreServiceModuleNative::KStoreServiceModuleNative;

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnInitialize(Platform::IapConfiguration& configuration) override {
        // The only product registered with the platform store; a test that buys another one there
        // has to add it here.
        configuration.AddProduct("gem_pack_2", Platform::IapProductType::Consumable);
    }
    void OnInitializeRequested() override {
        // Asking again after a successful initialisation reports no second wait.
        if (!IsInitialized()) _storeService.NativeInitializeWaiting();
    }
    void OnInitializeSuccess(Platform::IapStoreController&) override {
        _storeService.NativeInitializeSuccess();
    }
    void OnInitializeFail() override { _storeService.NativeInitializeFail(); }
    // Completion is not passed on, unlike failure below, so a test that needs a success has to
    // report it itself.
    void OnPurchaseComplete(const std::string&) override {}
    void OnPurchaseFail(const std::string& productId,
                        Tessaly::Services::Store::StoreProductPurchaseFailReason reason) override {
        _storeService.PurchaseFail(productId, reason);
    }
};

// The game's store service over the reporting platform store module and the recording
// purchase module.
class TestStoreService : public Infrastructure::Services::Store::StoreService {
public:
    // The cast is unchecked: it holds because OnBuild creates this very type, so call it only
    // after Build.
    RecordingPurchaseModule& Module() { return static_cast<RecordingPurchaseModule&>(*PurchaseModule()); }

protected:
    // Both modules keep a reference to this service, which takes ownership of them.
    void OnBuild() override {
        CreateModule(std::make_unique<ReportingNativeModule>(*this));
        CreateModule(std::make_unique<RecordingPurchaseModule>(*this));
    }
};

// A logged-in player with 300 gems and 1000 coins against the local backend, the store
// service in the service container (not initialised until a test says so), the purchase
// manager and the managers it fulfils with, launched together by Launch() as the app
// launches them. The store sells one product of each section the tests buy, and the popup
// container holds the three purchase popups from their templates and capture popups for the
// box reward and the not-enough-gems popups.
class PurchaseTest : public ProgressionTest {
protected:
    using PurchaseManager = Application::Managers::PurchaseManager;
    using StoreService = Infrastructure::Services::Store::StoreService;

    void SetUp() override {
        ProgressionTest::SetUp();
        Platform::Device::SetInternetReachability(
            Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The analytics log is static and outlives a test; without this, EventCount would include
        // events of earlier tests.
        Platform::Analytics::ClearLoggedEvents();
        Platform::Attribution::Reset();
        services = AddServicesWithAnalytics();
        services->Set<App::ServiceSlot::PlayFab>(std::make_unique<Backend::PlayFabService>());
        services->Set<App::ServiceSlot::Store>(std::make_unique<TestStoreService>());
        // The container owns the service; this pointer is only a typed view of it, valid while the
        // slot keeps it.
        store = static_cast<TestStoreService*>(services->Get<App::ServiceSlot::Store>());
        store->Build();
        store->Begin();
        // Added before any test initialises the store, so the first success is counted too.
        store->OnStoreServiceInitializeSuccessEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++initializeSuccesses; });
        LoadRepositories();
        SellProducts();
    }
    void TearDown() override {
        // A test that never called Launch has no popup manager to hide and nothing registered to
        // remove.
        if (launched) {
            // Goes through the registered popup manager, so it has to come before
            // UnRegisterManagers.
            Popups().HideAll();
            managers->UnRegisterManagers();
        }
        ProgressionTest::TearDown();
    }

    // The managers made, built, begun and registered as the launch does; the purchases the
    // platform store delivered before wait for the frame after.
    void Launch() {
        using Slot = App::AppManagerSlot;
        // Make builds each manager at once, but they start together in managers->Launch(), when
        // all nine slots are filled.
        Make<Slot::Currency>();
        Make<Slot::Reward>();
        Make<Slot::Level>();
        Make<Slot::Stats>();
        Make<Slot::PlayerProfile>();
        Make<Slot::Popup>();
        Make<Slot::Purchase>();
        Make<Slot::Box>();
        Make<Slot::NoAds>();
        managers->Launch();
        launched = true;
        // Set after the managers have launched. Against the prices in SellProducts, 300 gems cover
        // StoreRareBox at 150 and leave 150, while 1000 coins fall short of ball_1 at 1500.
        Currency().GemData.Value = 300;
        Currency().CoinData.Value = 1000;

        Platform::SceneObject* container = Platform::SceneObject::Create("PopupContainer");
        auto& factory = Mvc::MvcFactory::Instance();
        // No pointer is kept for this popup; tests can ask for it by name through IsOpen.
        factory.PlaceView<Store::PurchaseProcessingPopup>(*container);
        successPopup = factory.PlaceView<Store::PurchaseSuccessPopup>(*container);
        failPopup = factory.PlaceView<Store::PurchaseFailPopup>(*container);
        boxRewardPopup = Capture<Data::BoxRewardPopupData>(*container, "BoxRewardPopup");
        notEnoughGemPopup =
            Capture<Common::Presentation::NotEnoughGemPopupData>(*container, "NotEnoughGemPopup");
        Capture<Common::Presentation::ErrorPopupData>(*container, "ErrorPopup");
        // The popups are already children of the container when the manager receives it and runs
        // Init.
        Popups().SetContainer({&container->GetTransform()});
        Popups().Init();

        purchase = managers->Get<Slot::Purchase>();
        // Subscribed before the frame at the end of Launch, so purchases that were waiting for
        // that frame are recorded as well.
        purchase->OnPurchaseSuccessEvent.Add(
            [this](Core::KEventSender, const Application::Managers::PurchaseSuccessEventArgs& e) {
                succeeded.push_back(e.ProductId);
            });
        purchase->OnPurchaseFailedEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++failed; });
        Run(FRAME);
    }

    // A tasks manager in its slot; the answer counts the progress reports it is handed.
    const int* CountTaskReports() {
        // Launch leaves this slot empty, and the manager is set here without being built: it
        // serves only to raise its event.
        managers->Set<App::AppManagerSlot::Tasks>(std::make_unique<Application::Managers::TasksManager>());
        managers->Get<App::AppManagerSlot::Tasks>()->OnTaskProgressIncreasedEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++taskReports; });
        // A pointer rather than a number, so the test sees the count change after this call.
        return &taskReports;
    }

    // The slot alone picks the manager type through SlotType, so a slot cannot be filled with the
    // wrong manager.
    template <App::AppManagerSlot S>
    void Make() {
        managers->Set<S>(std::make_unique<App::SlotType<S>>());
        managers->Get<S>()->Build();
    }

    int taskReports = 0;

    template <typename TData>
    static CapturePopup<TData>* Capture(Platform::SceneObject& container, const char* name) {
        Platform::SceneObject* object = container.CreateChild(name);
        // Inactive before the popup behaviour is added, so the popup starts out closed.
        object->SetActive(false);
        auto* popup = object->AddBehaviour<CapturePopup<TData>>();
        // The handler sits on the same object as the popup and is handed to it explicitly, as no
        // template wires the two here.
        popup->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
        return popup;
    }

    // Enters a product in both places the store data is kept: the typed product list and the
    // section's item list. The name and localized price are plain defaults (price 499 gives "499")
    // that the caller may overwrite through the returned reference. That reference points into the
    // vector, so the next Sell into the same list can invalidate it.
    template <typename TProduct>
    static TProduct& Sell(std::vector<TProduct>& list, const char* storeId, const char* id,
                          const char* purchaseType, int price, const char* itemType) {
        TProduct product;
        product.ProductId = id;
        product.Name = id;
        product.ProductPurchaseType = purchaseType;
        product.Price = price;
        product.LocalizedPrice = std::to_string(price);
        product.ProductItemType = itemType;
        list.push_back(product);
        std::vector<Platform::PlayFab::StoreItem> items;
        // SetStore is given the complete section, so the items already there are copied first; a
        // second product in store_box is then listed after StoreRareBox instead of alone.
        if (const auto* held = Backend::PlayFabDataStore::FindStore(storeId)) items = *held;
        Platform::PlayFab::StoreItem item;
        item.ItemId = id;
        items.push_back(item);
        Backend::PlayFabDataStore::SetStore(storeId, items);
        return list.back();
    }

    static void SellProducts() {
        using S = Backend::PlayFabDataStore;
        using Kind = Backend::ProductItemType;
        // The only product with real-looking price data: 499 is shown as "4.99", and the text and
        // the decimal have to be kept in step.
        auto& gem = Sell(S::GemProducts, "store_currency_gem", "gem_pack_2", "RM", 499, Kind::Gem);
        gem.Amount = 200;
        gem.Name = "Gem Pack 2";
        gem.ISOCurrencyCode = "USD";
        gem.LocalizedPrice = "4.99";
        gem.LocalizedPriceDecimal = *Platform::Decimal::Parse("4.99");
        // Pays out 1000 for 50 gems, which leaves the launched player 250 of the 300.
        Sell(S::GoldProducts, "store_currency_gold", "gold_pack_1", "GM", 50, Kind::Gold).Amount = 1000;
        Sell(S::BoxProducts, "store_box", "StoreRareBox", "GM", 150, Kind::Box);
        Sell(S::SeasonPassProducts, "store_seasonpass", "season_pass_premium", "RM", 999, Kind::SeasonPass);
        Sell(S::BallProducts, "store_ball", "ball_1", "GO", 1500, Kind::Ball);
        Sell(S::CharacterCardPackProducts, "store_card_pack_character_v2", "pack_common", "GO", 2500,
             Kind::CharacterCardPack);
    }

    // Dereferences the repository unchecked, so it can be used only once SetUp has loaded the
    // repositories.
    static Data::CurrencyDataRepositoryCollection& Currency() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Currency>()->DataCollection();
    }
    // Dereferences the lookup unchecked: use it after Launch, while the managers are registered.
    static Application::Managers::PopupManager& Popups() {
        return *App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
    }
    static bool IsOpen(const char* popup) { return Popups().IsPopupOpen(popup); }
    // Counts exact name matches logged since SetUp cleared the log; event parameters are not
    // compared.
    int EventCount(const std::string& name) const {
        int count = 0;
        for (const auto& event : Platform::Analytics::LoggedEvents())
            if (event.name == name) ++count;
        return count;
    }

    // These pointers own nothing. The services are set in SetUp, while the purchase manager and
    // the popups stay null until Launch.
    App::ServiceContainer* services = nullptr;
    TestStoreService* store = nullptr;
    PurchaseManager* purchase = nullptr;
    Store::PurchaseSuccessPopup* successPopup = nullptr;
    Store::PurchaseFailPopup* failPopup = nullptr;
    CapturePopup<Data::BoxRewardPopupData>* boxRewardPopup = nullptr;
    CapturePopup<Common::Presentation::NotEnoughGemPopupData>* notEnoughGemPopup = nullptr;
    // Product ids in the order their success events came, so duplicates show; failures below are
    // only counted.
    std::vector<std::string> succeeded;
    int failed = 0;
    int initializeSuccesses = 0;
    // Set once the managers have launched; TearDown relies on it.
    bool launched = false;
};

}  // namespace Tessaly::Swishvale::Testing
