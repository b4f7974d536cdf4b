/*
 * Drives purchases through the test store, relaunches it over the same saved data, and checks
 * which restore events follow on Android, on an iPhone and on a store that was never initialised.
 * SetUp turns the events into strings in one list, so a single comparison checks both what was
 * raised and in which order. BuyAndRelaunch is the shared starting point of the first two tests.
 * Whether a restore is remembered across launches is read from one settings key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreTestStore.h"
#include "platform/core/Log.h"
#include "platform/core/Subscriptions.h"
#include "platform/device/Device.h"
#include "platform/storage/SettingsStore.h"

namespace Tessaly::Swishvale::Store {
namespace {

using Tessaly::Services::Store::KStoreServiceModuleRestore;
using Tessaly::Services::Store::KStoreServiceRestoreModuleProductData;

// Hears the restore module's three events, in order.
class StoreServiceModuleRestoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        KStoreServiceModuleRestore& restore = *store.service.RestoreModule();
        subscriptions.Add(restore.OnRestorePurchasesSuccessEvent, nullptr,
                          [this](Core::KEventSender, const auto& e) {
                              // The text is "listed" followed by each id: a list holding only
                              // no_ads gives "listed no_ads", and an empty list still leaves a
                              // bare "listed".
                              std::string text = "listed";
                              for (const KStoreServiceRestoreModuleProductData& p : e.RestoreProductDataList)
                                  text += " " + p.ProductId;
                              events.push_back(text);
                              listed = e.RestoreProductDataList;
                          });
        subscriptions.Add(restore.OnRestorePurchasesAlreadySucceededEvent, nullptr,
                          [this](Core::KEventSender, const auto&) { events.push_back("already succeeded"); });
        subscriptions.Add(restore.OnRestorePurchasesFailEvent, nullptr,
                          [this](Core::KEventSender, const auto&) { events.push_back("failed"); });
    }

    // One launch buys no_ads (finished) and gem_pack_2 (kept unfinished, so it holds a
    // receipt at the next launch); the next launch starts with the returned events cleared.
    std::string BuyAndRelaunch() {
        store.Initialize();
        // A purchase is answered by the Tick after it, so no_ads is finished before
        // finishDeliveries is switched off for the gem pack.
        store.service.NativeModule()->Purchase("no_ads", Backend::KStoreProductType::NonConsumable);
        store.Tick();
        store.service.finishDeliveries = false;
        store.service.NativeModule()->Purchase("gem_pack_2", Backend::KStoreProductType::Consumable);
        store.Tick();
        store.service.finishDeliveries = true;
        // Read before Relaunch, which resets the shared platform store state this controller
        // belongs to.
        const std::string transaction = Tessaly::Services::Store::KStoreServiceModuleNative::StoreController()
                                            ->WithId("no_ads")
                                            ->transactionID;
        store.Relaunch();
        // The buying launch initialises the store too and can raise restore events of its own;
        // they must not count for the launch under test.
        events.clear();
        return transaction;
    }
    // Tells only that the key exists; the iPhone test checks the stored value separately.
    bool KeyWritten() {
        return Platform::SettingsStore::Shared().HasKey(KStoreServiceModuleRestore::HAS_RESTORE_SUCCESS_KEY);
    }

    Testing::StoreTestStore store;
    // Members are destroyed in reverse order, so the subscriptions go before store, which owns the
    // events they were added to.
    Platform::Subscriptions subscriptions;
    std::vector<std::string> events;
    // Holds the last list heard and is not cleared by BuyAndRelaunch, so check events as well to
    // know that it is fresh.
    std::vector<KStoreServiceRestoreModuleProductData> listed;
};

TEST_F(StoreServiceModuleRestoreTest,
       OnAndroidEveryInitialisationListsTheOwnedNonConsumablesThenFailsUnsupported) {
    const std::string transaction = BuyAndRelaunch();
    // Starts after the buying launch, so messages logged there cannot satisfy the checks below.
    Platform::LogCapture log;
    store.Initialize();
    EXPECT_EQ(events, (std::vector<std::string>{"listed no_ads", "failed"}));
    EXPECT_EQ(listed, (std::vector<KStoreServiceRestoreModuleProductData>{{"no_ads", transaction}}));
    // The unfinished consumable holds a receipt: logged, not listed.
    EXPECT_TRUE(log.Contains("OnRestorePurchasesSuccess: (ProductId: gem_pack_2)"));
    EXPECT_TRUE(log.Contains("RestorePurchases FAIL. Not supported on this platform: Android"));

    events.clear();
    // Called on the module directly, with no Tick: a store that is already initialised answers
    // within the call.
    store.service.NativeModule()->Initialize();
    EXPECT_EQ(events, (std::vector<std::string>{"listed no_ads", "failed"}));
    EXPECT_FALSE(KeyWritten());
}

TEST_F(StoreServiceModuleRestoreTest, OnAnIPhoneTheFirstRestoreSucceedsOnceAndLaterOnesOnlySayItAlreadyDid) {
    // Bought before this phone ever restored (on the Android the player had before).
    const std::string transaction = BuyAndRelaunch();
    Platform::Device::SetPlatform(Platform::RuntimePlatform::IPhonePlayer);
    Platform::LogCapture log;
    store.Initialize();
    EXPECT_TRUE(events.empty()) << "the restore answers on a later frame";
    EXPECT_FALSE(KeyWritten());
    // Drops the initialisation entries, leaving only what the restore itself delivers on the next
    // frame.
    store.service.journal.clear();
    store.Tick();
    EXPECT_EQ(events, std::vector<std::string>{"listed no_ads"});
    // The restored purchase reaches the game as a delivery.
    EXPECT_EQ(store.service.journal, (std::vector<std::string>{"PurchaseDelivered no_ads",
                                                               "PurchaseSuccess no_ads " + transaction}));
    EXPECT_TRUE(
        log.Contains("RestorePurchases: Continue (Result: True), If no further messages, no purchases "
                     "available to restore."));
    EXPECT_EQ(Platform::SettingsStore::Shared().GetInt(KStoreServiceModuleRestore::HAS_RESTORE_SUCCESS_KEY),
              1);

    // The journal ends at NativeInitializeSuccess in both launches: once the key is written,
    // no_ads is not delivered again.
    for (int launch = 0; launch < 2; ++launch) {
        store.Relaunch();
        events.clear();
        store.Initialize();
        store.Tick();
        EXPECT_EQ(events, std::vector<std::string>{"already succeeded"});
        EXPECT_EQ(store.service.journal,
                  (std::vector<std::string>{"NativeInitializeWaiting", "NativeInitializeSuccess"}));
    }
}

TEST_F(StoreServiceModuleRestoreTest, WithoutAnInitialisedStoreTheRestoreFailsAndWritesNothing) {
    Platform::Device::SetPlatform(Platform::RuntimePlatform::OSXPlayer);
    // No Initialize and no Tick come first: the failure is raised inside the call.
    store.service.RestoreModule()->RestorePurchases();
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    EXPECT_FALSE(KeyWritten());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Store
