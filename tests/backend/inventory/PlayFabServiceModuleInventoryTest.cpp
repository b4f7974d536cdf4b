/*
 * Runs the inventory module inside a logged-in service and follows three reads: one that succeeds,
 * one made to fail and one that succeeds again. The outcome is checked in the static data store
 * and in the service's initialized flag, both of which carry over from one read to the next.
 */
#include <gtest/gtest.h>

#include "backend/BackendTestFixture.h"
#include "backend/inventory/PlayFabServiceModuleInventory.h"

// The inventory read against the local backend.
namespace Tessaly::Swishvale::Backend::Testing {
namespace {

class PlayFabServiceModuleInventoryTest : public BackendTestFixture {
protected:
    void SetUp() override {
        LocalBackend();
        PlayFabService::ModuleFactory factory = PlayFabService::DefaultFactory();
        // Only the inventory entry is replaced, and before the factory is moved into the service;
        // the other modules stay the default ones.
        factory.Inventory = [](PlayFabService& s) {
            return std::make_unique<PlayFabServiceModuleInventory>(s);
        };
        service = std::make_unique<PlayFabService>(std::move(factory));
        recorder.ReportTo(*service);
        service->Build();
        service->Begin();
        service->OnPlayFabInventoryGatheredEvent.Add(
            [this](Core::KEventSender, const PlayFabInventoryGatheredEventArgs& e) {
                gathered.push_back(e);
            });
        service->Login();
        ASSERT_TRUE(RunUntil([] { return PlayFabService::PLAYFAB_LOGIN_SUCCESS; }, 3.0));
    }

    Platform::LogCapture log;
    LaunchRecorder recorder;
    std::unique_ptr<PlayFabService> service;
    std::vector<PlayFabInventoryGatheredEventArgs> gathered;
};

TEST_F(PlayFabServiceModuleInventoryTest, AReadReplacesTheBalancesAndAFailureKeepsThem) {
    service->InventoryModule()->RequestInventory();
    engine.RunFor(0.5, 0.1f);
    ASSERT_EQ(gathered.size(), 1u);
    EXPECT_TRUE(PlayFabService::PLAYFAB_INVENTORY_INITIALIZED);
    // A copy, not a reference, so it can be compared with the store after the failed read.
    const auto balances = PlayFabDataStore::VirtualCurrency;
    EXPECT_TRUE(balances.contains("GO"));

    // Makes kept and replaced tell apart: the failed read must leave this one item, the next good
    // read must remove it.
    PlayFabDataStore::Inventory.emplace_back();  // an item the backend no longer returns
    BackendClient::FailNextCalls(
        Platform::BackendError::Make(Platform::BackendErrorCode::ServiceUnavailable, "down"), 1,
        "GetUserInventory");
    service->InventoryModule()->RequestInventory();
    engine.RunFor(0.5, 0.1f);
    // The flag drops on a failure even though the old data stays in the store.
    EXPECT_FALSE(PlayFabService::PLAYFAB_INVENTORY_INITIALIZED);
    EXPECT_EQ(PlayFabDataStore::Inventory.size(), 1u);
    EXPECT_EQ(PlayFabDataStore::VirtualCurrency, balances);

    service->InventoryModule()->RequestInventory();
    engine.RunFor(0.5, 0.1f);
    EXPECT_TRUE(PlayFabService::PLAYFAB_INVENTORY_INITIALIZED);
    EXPECT_TRUE(PlayFabDataStore::Inventory.empty());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
