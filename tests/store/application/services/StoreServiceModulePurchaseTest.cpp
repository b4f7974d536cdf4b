#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ServiceContainer.h"
#include "backend/commands/CommandTestSupport.h"
#include "backend/data/PlayFabDataStore.h"
#include "framework/store/KStoreService.h"
#include "framework/store/KStoreServiceModuleNative.h"
#include "platform/core/Log.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/playfab/BackendClient.h"
#include "platform/scene/SceneObject.h"
#include "store/application/services/StoreServiceModulePurchase.h"

// The purchase module's two roads against the local backend over the shipped catalogue: real
// money goes to the platform store module, gems and coins to the backend's purchase call,
// which answers within 20 s of frame time or counts as failed.
namespace Tessaly::Swishvale::Infrastructure::Services::Store::Testing {
namespace {

namespace Client = Tessaly::Swishvale::Backend;
using Platform::BackendClient;
using Platform::Json;
using Tessaly::Services::Store::KStoreProductType;
using Tessaly::Services::Store::KStoreService;
using Tessaly::Services::Store::StoreProductPurchaseFailReason;

constexpr const char* PURCHASE_ITEM = Platform::BackendCallNames::PURCHASE_ITEM;

// The outcomes the store service's hooks heard, in order: "success <id> <transaction>" or
// "fail <id> <reason>".
class RecordingStoreService final : public KStoreService {
public:
    std::vector<std::string> outcomes;

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
    void OnNativeInitializeSuccess() override {}
    void OnNativeInitializeFail() override {}
    void OnNativeInitializeWaiting() override {}
    void OnPurchaseSuccess(const std::string& productId, const std::string& transactionId) override {
        outcomes.push_back("success " + productId + " " + transactionId);
    }
    void OnPurchaseFail(const std::string& productId, StoreProductPurchaseFailReason reason) override {
        outcomes.push_back("fail " + productId + " " + std::to_string(static_cast<int>(reason)));
    }
};

// A platform store module that was never initialised: a purchase reaching it fails at once.
class UninitialisedNativeModule final : public Tessaly::Services::Store::KStoreServiceModuleNative {
public:
    using KStoreServiceModuleNative::KStoreServiceModuleNative;

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnInitialize(Platform::IapConfiguration&) override {}
    void OnInitializeRequested() override {}
    void OnInitializeSuccess(Platform::IapStoreController&) override {}
    void OnInitializeFail() override {}
    void OnPurchaseComplete(const std::string&) override {}
    void OnPurchaseFail(const std::string& productId, StoreProductPurchaseFailReason reason) override {
        _storeService.PurchaseFail(productId, reason);
    }
};

template <typename T>
T Product(const std::string& id, const std::string& purchaseType, int price) {
    T product;
    product.ProductId = id;
    product.ProductPurchaseType = purchaseType;
    product.Price = price;
    return product;
}

// A logged-in player of the local backend over the shipped catalogue (new accounts have 500 GO
// and 20 GM), the frame loop at 0.1 s frames with the game's timer service in the service
// container, and the store service with its platform store and purchase modules begun.
class StoreServiceModulePurchaseTest : public Infrastructure::Backend::Testing::CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        Platform::SceneObject* object = Platform::SceneObject::Create("ServiceContainer");
        object->AddBehaviour<App::ServiceContainer>()->SetSceneServices(nullptr, timers, nullptr);

        Client::PlayFabDataStore::GoldProducts = {
            Product<Client::GoldStoreProductData>("gold_pack_1", "GM", 50)};
        Client::PlayFabDataStore::GemProducts = {
            Product<Client::GemStoreProductData>("gem_pack_2", "RM", 499)};
        Client::PlayFabDataStore::BoxProducts = {
            Product<Client::BoxStoreProductData>("StoreRareBox", "GM", 150),
            Product<Client::BoxStoreProductData>("StoreLegendaryBox", "GM", 900)};
        Client::PlayFabDataStore::CharacterCardPackProducts = {
            Product<Client::CharacterCardPackStoreProductData>("pack_common", "GO", 2500)};

        store.CreateModule(std::make_unique<UninitialisedNativeModule>(store));
        auto made = std::make_unique<StoreServiceModulePurchase>(store);
        module = made.get();
        store.CreateModule(std::move(made));
        store.InitModules();
    }
    void TearDown() override { store.DeInitModules(); }

    void Purchase(const std::string& id, const std::string& purchaseType) {
        module->Purchase(id, KStoreProductType::Consumable, purchaseType);
    }
    // The purchase calls sent since the login, oldest first.
    static std::vector<Json> PurchaseCalls() {
        std::vector<Json> calls;
        for (const BackendClient::SentCall& call : BackendClient::SentCalls())
            if (call.Name == PURCHASE_ITEM) calls.push_back(call.Request);
        return calls;
    }
    std::int64_t Account() { return service->Store().FindAccountByPlayFabId(BackendClient::PlayFabId())->Id; }
    int ServerBalance(const std::string& code) { return service->Store().Balance(Account(), code); }
    void Give(const std::string& code, int amount) {
        service->Store().ChangeBalance(Account(), code, amount);
    }

    RecordingStoreService store;
    StoreServiceModulePurchase* module = nullptr;
};

TEST_F(StoreServiceModulePurchaseTest, AGemPricedBoxIsBoughtFromTheCatalogueAndSucceedsWithoutATransaction) {
    Give("GM", 200);
    Purchase("StoreRareBox", "GM");
    EXPECT_TRUE(store.outcomes.empty()) << "the backend answers on a later frame";
    Run(0.5);
    const std::vector<Json> calls = PurchaseCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["ItemId"], "StoreRareBox");
    EXPECT_EQ(calls[0]["CatalogVersion"], "StoreCatalog_v1");
    EXPECT_EQ(calls[0]["VirtualCurrency"], "GM");
    EXPECT_EQ(calls[0]["Price"], 150);
    EXPECT_EQ(store.outcomes, (std::vector<std::string>{"success StoreRareBox "}));
    EXPECT_EQ(ServerBalance("GM"), 70);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "StoreModulePurchase: OnRequestSuccess_PurchaseItem"));

    // Nothing comes of it later: the timer of the answered purchase is stopped.
    Run(30.0);
    EXPECT_EQ(store.outcomes.size(), 1u);
}

TEST_F(StoreServiceModulePurchaseTest, RefusedPurchasesFailWithOtherAndChangeNoServerBalance) {
    Give("GM", 200);  // 220 GM, 500 GO
    // The device's record says 100 gems; the catalogue's price is 150.
    Client::PlayFabDataStore::BoxProducts[0].Price = 100;
    struct Case {
        const char* label;
        const char* productId;
        const char* purchaseType;
        bool offline;
        std::size_t callsSent;
    } cases[] = {
        {"a price that is not the catalogue's", "StoreRareBox", "GM", false, 1},
        {"too few gems", "StoreLegendaryBox", "GM", false, 1},
        {"too few coins", "pack_common", "GO", false, 1},
        {"a product in no list", "gem_pack_9", "GM", false, 0},
        {"no network", "gold_pack_1", "GM", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        store.outcomes.clear();
        BackendClient::ClearSentCalls();
        BackendClient::SetOffline(c.offline);
        Purchase(c.productId, c.purchaseType);
        Run(0.5);
        EXPECT_EQ(store.outcomes, (std::vector<std::string>{std::string("fail ") + c.productId + " 2"}));
        EXPECT_EQ(PurchaseCalls().size(), c.callsSent);
        BackendClient::SetOffline(false);
    }
    EXPECT_EQ(ServerBalance("GM"), 220);
    EXPECT_EQ(ServerBalance("GO"), 500);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Couldn't find product: gem_pack_9"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "StoreModulePurchase: OnRequestFail_PurchaseItem"));
}

TEST_F(StoreServiceModulePurchaseTest, ARealMoneyProductGoesToThePlatformStoreAndNeverToTheBackend) {
    Purchase("gem_pack_2", "RM");
    Run(0.5);
    EXPECT_TRUE(PurchaseCalls().empty());
    // The platform store module was never initialised, so it refuses the purchase itself.
    EXPECT_EQ(store.outcomes, (std::vector<std::string>{"fail gem_pack_2 2"}));
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Info,
                     "[StoreServiceModulePurchase] - OnPurchase: (ProductId: gem_pack_2) (ProductType: "
                     "Consumable) (ProductPurchaseType: RM)"));
}

TEST_F(StoreServiceModulePurchaseTest, AnAnswerLaterThanTwentySecondsFailsThePurchaseAndStillFulfilsIt) {
    Give("GM", 2000);  // 2020 GM
    BackendClient::SetLatency(PURCHASE_ITEM, 25.0f);
    Purchase("StoreRareBox", "GM");
    Run(19.8);
    EXPECT_TRUE(store.outcomes.empty());
    Run(0.4);
    EXPECT_EQ(store.outcomes, (std::vector<std::string>{"fail StoreRareBox 2"}));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "StoreModulePurchase: OnRequestTimeOut_PurchaseItem"));
    EXPECT_EQ(ServerBalance("GM"), 1870) << "the server took the price when the call reached it";

    // The player buys again meanwhile; its quick answer is its own, not the late one's.
    BackendClient::SetLatency(PURCHASE_ITEM, 0.2f);
    Purchase("StoreLegendaryBox", "GM");
    Run(0.5);
    EXPECT_EQ(store.outcomes.back(), "success StoreLegendaryBox ");

    // The late answer arrives: what was paid is fulfilled, once.
    Run(5.0);
    EXPECT_EQ(store.outcomes, (std::vector<std::string>{"fail StoreRareBox 2", "success StoreLegendaryBox ",
                                                        "success StoreRareBox "}));
    Run(30.0);
    EXPECT_EQ(store.outcomes.size(), 3u);
    EXPECT_EQ(ServerBalance("GM"), 2020 - 150 - 900);
}

TEST_F(StoreServiceModulePurchaseTest, ALostAnswerFailsAfterTwentySecondsAndPurchasesGoOn) {
    Give("GM", 1000);
    BackendClient::SetNoAnswer(PURCHASE_ITEM, true);
    Purchase("gold_pack_1", "GM");
    Run(20.2);
    EXPECT_EQ(store.outcomes, (std::vector<std::string>{"fail gold_pack_1 2"}));

    BackendClient::SetNoAnswer(PURCHASE_ITEM, false);
    Purchase("gold_pack_1", "GM");
    Run(0.5);
    EXPECT_EQ(store.outcomes.back(), "success gold_pack_1 ");
    EXPECT_EQ(ServerBalance("GO"), 500 + 1000 + 1000) << "both calls reached the server";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Store::Testing
