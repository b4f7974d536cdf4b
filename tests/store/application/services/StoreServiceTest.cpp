// The game's store service: it releases the launch once, on the platform store's first
// outcome, publishes whether purchases are possible, and fulfils a delivered real-money
// purchase only after the backend granted it by its receipt.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTestFakes.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/sdk/InAppPurchases.h"
#include "store/StoreTestSupport.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using App::Testing::FakeAppController;

class StoreServiceTest : public PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        // The recording controller is the root controller, in place of the init scene's.
        App::IAppController::Register(&controller);
        Platform::InAppPurchases::Reset();
    }

    // The backend vouches for receipts "R-<transaction>" only.
    void VouchForReceipts() {
        receiptVerifier = [](const BackendSim::PurchaseReceipt& receipt) {
            return receipt.Receipt == "R-" + receipt.TransactionId;
        };
    }
    int ServerGems() { return ServerBalance("GM"); }
    // The store's initialisation times recorded with the root controller.
    std::vector<double> StoreDurations() const {
        std::vector<double> seconds;
        for (const auto& [name, duration] : controller.durations)
            if (name == "StoreServiceInitializer") seconds.push_back(duration);
        return seconds;
    }

    FakeAppController controller;
};

TEST_F(StoreServiceTest, WaitingReleasesTheLaunchAndALaterSuccessSetsTheFlagAndRecordsItsTime) {
    services->InitializeStoreServiceNativeModule();
    EXPECT_TRUE(services->HasStoreServiceLaunched()) << "the launch goes on while the store initialises";
    EXPECT_FALSE(StoreService::STORE_INITIALIZED);
    EXPECT_TRUE(StoreDurations().empty());

    Run(FRAME);
    EXPECT_TRUE(StoreService::STORE_INITIALIZED);
    EXPECT_EQ(initializeSuccesses, 1);
    EXPECT_EQ(StoreDurations().size(), 1u);
    EXPECT_TRUE(App::ServiceContainer::IsStoreInitialized());

    // A second start runs the initialised steps again with the stored controller.
    services->InitializeStoreServiceNativeModule();
    EXPECT_EQ(initializeSuccesses, 2);
    EXPECT_TRUE(StoreService::STORE_INITIALIZED);
}

TEST_F(StoreServiceTest, AFailedInitialisationLeavesPurchasesImpossibleAndRecordsNoTime) {
    Platform::InAppPurchases::SetInitFailing(true);
    StoreService::STORE_INITIALIZED = true;  // as after an earlier success
    services->InitializeStoreServiceNativeModule();
    Run(FRAME);
    EXPECT_FALSE(StoreService::STORE_INITIALIZED);
    EXPECT_TRUE(services->HasStoreServiceLaunched());
    EXPECT_EQ(initializeSuccesses, 0);
    EXPECT_TRUE(StoreDurations().empty());
}

TEST_F(StoreServiceTest, AnOutcomeBeforeTheManagersExistIsLoggedAndDropped) {
    Platform::LogCapture log;
    Platform::SceneObject::Destroy(&managers->Object());
    Run(FRAME);
    store->PurchaseSuccess("gold_pack_1", "");
    EXPECT_EQ(log.Count("StoreService.OnPurchaseSuccess - AppManagerContainer instance is null!"), 1);
}

TEST_F(StoreServiceTest, ADeliveredPurchaseIsGrantedByTheBackendOnceAndTheDeviceTakesItsBalances) {
    Launch();
    VouchForReceipts();
    const int serverBefore = ServerGems();
    EXPECT_FALSE(store->PurchaseDelivered("gem_pack_2", "T-1", "R-T-1")) << "kept unfinished until granted";
    EXPECT_TRUE(succeeded.empty()) << "nothing before the backend's answer";
    Run(1.0);
    EXPECT_EQ(succeeded, std::vector<std::string>{"gem_pack_2"});
    EXPECT_EQ(ServerGems(), serverBefore + 200);
    EXPECT_EQ(Currency().GemData.Value, ServerGems()) << "the device holds the server's balance";
    EXPECT_TRUE(IsOpen(PurchaseManager::PURCHASE_SUCCESS_POPUP));

    // The same transaction again (a relaunch before it was finished): the server grants it no
    // second time and the device follows the server.
    EXPECT_FALSE(store->PurchaseDelivered("gem_pack_2", "T-1", "R-T-1"));
    Run(1.0);
    EXPECT_EQ(ServerGems(), serverBefore + 200);
    EXPECT_EQ(Currency().GemData.Value, ServerGems());
}

TEST_F(StoreServiceTest, AReceiptTheStoreDoesNotVouchForGrantsNothingAndFails) {
    Launch();
    VouchForReceipts();
    const int serverBefore = ServerGems();
    const int localBefore = Currency().GemData.Value;
    store->PurchaseDelivered("gem_pack_2", "T-2", "forged");
    Run(1.0);
    EXPECT_EQ(ServerGems(), serverBefore);
    EXPECT_EQ(Currency().GemData.Value, localBefore);
    EXPECT_TRUE(succeeded.empty());
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(IsOpen(PurchaseManager::PURCHASE_FAIL_POPUP));
}

TEST_F(StoreServiceTest, APurchaseDeliveredBeforeTheManagersAreReadyWaitsForThem) {
    VouchForReceipts();
    const int serverBefore = ServerGems();
    store->PurchaseDelivered("gem_pack_2", "T-3", "R-T-3");
    // Delivered again at the next start of the platform store: still one purchase.
    store->PurchaseDelivered("gem_pack_2", "T-3", "R-T-3");
    Run(1.0);
    EXPECT_EQ(store->WaitingPurchaseCount(), 1u);
    EXPECT_EQ(ServerGems(), serverBefore) << "no receipt call before the managers are ready";

    Launch();
    Run(1.0);
    EXPECT_EQ(store->WaitingPurchaseCount(), 0u);
    EXPECT_EQ(succeeded, std::vector<std::string>{"gem_pack_2"});
    EXPECT_EQ(ServerGems(), serverBefore + 200);
    EXPECT_EQ(Currency().GemData.Value, ServerGems());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
