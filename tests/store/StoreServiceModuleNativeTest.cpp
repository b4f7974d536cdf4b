/*
 * Exercises the native store module through a test store: which products it registers, how the
 * phone's prices reach the shared product records, and which outcomes the service hears. The
 * service keeps a journal of those reports, and the tests compare it as text in order. Platform
 * answers arrive on a later frame, so a test that calls the module directly must tick before it
 * expects them, while answers the module gives by itself are there at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StoreTestStore.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace Tessaly::Swishvale::Store {
namespace {

using Backend::PlayFabDataStore;
using Platform::IapProductType;

class StoreServiceModuleNativeTest : public ::testing::Test {
protected:
    // The controller is static to the module and is null until initialisation succeeds. Throwing
    // turns a forgotten Initialize into a failed test instead of a null dereference.
    Platform::IapStoreController& Controller() {
        Platform::IapStoreController* controller =
            Tessaly::Services::Store::KStoreServiceModuleNative::StoreController();
        if (controller == nullptr) throw std::logic_error("the store is not initialised");
        return *controller;
    }

    Testing::StoreTestStore store;
};

// The pairs are compared as a vector, so the order of registration is checked along with ids and
// types. Only no_ads is non-consumable.
TEST_F(StoreServiceModuleNativeTest, RegistersTheProductsOfEachSectionByItsRuleUnderTheirCatalogueIds) {
    store.Initialize();
    std::vector<std::pair<std::string, IapProductType>> registered;
    for (const Platform::IapProduct& product : Controller().All())
        registered.emplace_back(product.id, product.type);
    // A gem-priced gold pack is registered, a gem-priced card pack is not, no box ever is.
    EXPECT_EQ(registered, (std::vector<std::pair<std::string, IapProductType>>{
                              {"gold_pack_1", IapProductType::Consumable},
                              {"gem_pack_2", IapProductType::Consumable},
                              {"pack_rm", IapProductType::Consumable},
                              {"no_ads", IapProductType::NonConsumable},
                              {"char_1", IapProductType::Consumable},
                              {"season_pass_premium", IapProductType::Consumable},
                          }));
}

TEST_F(StoreServiceModuleNativeTest, CopiesThePhonesPricesOnlyIntoTheRealMoneyRecordsOfRealMoneySections) {
    store.Initialize();
    struct Case {
        std::string id;
        std::string price;
        std::string code;
    };
    // An empty code marks the records that the phone's prices must leave alone; their price text
    // stays the catalogue's own amount. The season pass shows that being registered is not enough,
    // since it is sold through the store and still keeps 999.
    for (const Case& c : std::vector<Case>{
             {"gem_pack_2", "4.99", "USD"},
             {"pack_rm", "2.99", "USD"},
             {"no_ads", "4.99", "USD"},
             {"char_1", "1.50", "USD"},           // characters take the price whatever their currency
             {"gold_pack_1", "10", ""},           // priced in gems: keeps its gem price text
             {"box_1", "100", ""},                // never registered, so the store has no price
             {"pack_gm", "100", ""},              // not registered
             {"season_pass_premium", "999", ""},  // its section is "VC": never priced
         }) {
        const Backend::KStoreProductData* product = PlayFabDataStore::GetKStoreProductData(c.id);
        ASSERT_NE(product, nullptr) << c.id;
        EXPECT_EQ(product->LocalizedPrice, c.price) << c.id;
        EXPECT_EQ(product->ISOCurrencyCode, c.code) << c.id;
    }
    // The number is stored beside the text, and comparing it as a Decimal avoids the rounding of a
    // binary float.
    EXPECT_EQ(PlayFabDataStore::GetKStoreProductData("gem_pack_2")->LocalizedPriceDecimal,
              *Platform::Decimal::Parse("4.99"));
    EXPECT_EQ(PlayFabDataStore::GetKStoreProductData("gem_pack_2")->GetLocalizedPriceString(), "USD 4.99");
}

TEST_F(StoreServiceModuleNativeTest, ThePriceTextFollowsThePhonesNumberFormat) {
    // Set before Initialize, because the price text is made when the prices are copied: 4.99 then
    // becomes "4,99".
    Platform::Device::SetNumberFormat({.decimalSeparator = ','});
    store.Initialize();
    EXPECT_EQ(PlayFabDataStore::GetKStoreProductData("gem_pack_2")->LocalizedPrice, "4,99");
}

TEST_F(StoreServiceModuleNativeTest, ReportsWaitingAtOnceThenTheOutcomeAFrameLater) {
    // Called on the module itself, so that the journal can be read before any frame has passed.
    store.service.NativeModule()->Initialize();
    EXPECT_EQ(store.service.journal, std::vector<std::string>{"NativeInitializeWaiting"});
    store.Tick();
    EXPECT_EQ(store.service.journal,
              (std::vector<std::string>{"NativeInitializeWaiting", "NativeInitializeSuccess"}));

    // The relaunch gives a new start: the journal expected below holds nothing from the successful
    // run, and the waiting report comes again.
    store.Relaunch();
    Platform::InAppPurchases::SetInitFailing(true);
    store.Initialize();
    EXPECT_EQ(store.service.journal,
              (std::vector<std::string>{"NativeInitializeWaiting", "NativeInitializeFail"}));
}

TEST_F(StoreServiceModuleNativeTest, ASecondInitializeRerunsPricesSuccessAndRestoreWithTheStoredController) {
    store.Initialize();
    store.service.journal.clear();
    // A marker that only a fresh copy of the prices can replace; without it, the old 4.99 would
    // pass even if the second call skipped that step.
    Backend::PlayFabDataStore::GemProducts[0].LocalizedPrice = "stale";
    Platform::LogCapture log;
    // No tick follows, so everything checked below has to happen inside this call.
    store.service.NativeModule()->Initialize();
    // At once: no waiting report, no new platform initialisation.
    EXPECT_EQ(store.service.journal, std::vector<std::string>{"NativeInitializeSuccess"});
    EXPECT_EQ(PlayFabDataStore::GetKStoreProductData("gem_pack_2")->LocalizedPrice, "4.99");
    // The line shows that a restore was tried; on Android it ends in this message.
    EXPECT_TRUE(log.Contains("RestorePurchases FAIL. Not supported on this platform: Android"));
}

TEST_F(StoreServiceModuleNativeTest,
       APurchaseEndsInTheServicesSuccessWithTheCatalogueIdOrInItsFailWithTheReason) {
    store.Initialize();
    store.service.journal.clear();
    store.service.NativeModule()->Purchase("gem_pack_2", Backend::KStoreProductType::Consumable);
    store.Tick();
    // An accepted purchase leaves two entries, and the outcome is the second. Only its beginning
    // is compared, up to "iap-", so the rest of the transaction id is left open.
    ASSERT_EQ(store.service.journal.size(), 2u);
    EXPECT_EQ(store.service.journal[1].rfind("PurchaseSuccess gem_pack_2 iap-", 0), 0u)
        << store.service.journal[1];

    store.service.journal.clear();
    // Only a cancel by the user has its own reason. A pending purchase is reported as a failure
    // with "Other", just like a plain failure.
    for (auto [outcome, reason] : std::vector<std::pair<Platform::InAppPurchases::Outcome, std::string>>{
             {Platform::InAppPurchases::Outcome::Cancel, "UserCancelled"},
             {Platform::InAppPurchases::Outcome::Fail, "Other"},
             {Platform::InAppPurchases::Outcome::Pending, "Other"}}) {
        Platform::InAppPurchases::SetNextOutcome(outcome);
        store.service.NativeModule()->Purchase("gem_pack_2", Backend::KStoreProductType::Consumable);
        store.Tick();
        // The journal is not cleared between rounds, so the newest entry is the one to read.
        EXPECT_EQ(store.service.journal.back(), "PurchaseFail gem_pack_2 " + reason);
    }
    // A product the phone store was not given (a box) fails at once.
    store.service.journal.clear();
    store.service.NativeModule()->Purchase("box_1", Backend::KStoreProductType::Consumable);
    // The whole journal is this one entry, without a tick: the refusal comes from inside the call,
    // and no earlier report precedes it as in an accepted purchase.
    EXPECT_EQ(store.service.journal, std::vector<std::string>{"PurchaseFail box_1 Other"});
}

}  // namespace
}  // namespace Tessaly::Swishvale::Store
