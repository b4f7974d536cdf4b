/*
 * Checks what the inventory processor does with a finished inventory read: currency balances,
 * timed boxes, and the no-ads and valuable-player flags. A scripted module stands in the backend
 * service, fills the shared data store and reports success or failure inside the request itself.
 * The processor's callback has therefore run by the time Launch returns, and no engine time is
 * needed. The processor is a singleton that keeps listening after a launch, so it is shut down
 * after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/IPlayFabStartUp.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "backend/KPlayFabServiceModuleInventory.h"
#include "backend/PlayFabService.h"
#include "backend/data/PlayFabDataStore.h"
#include "backend/processors/InventoryProcessor.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "boxes/manager/BoxManagerTestSupport.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "services/application/data/NoAdsDataRepository.h"

namespace Tessaly::Swishvale::Backend::Testing {
namespace {

using Platform::PlayFab::ItemInstance;
using ::testing::ElementsAre;

// The backend's inventory module, answering at once with what the test sets.
class ScriptedInventoryModule : public KPlayFabServiceModuleInventory {
public:
    using KPlayFabServiceModuleInventory::KPlayFabServiceModuleInventory;

    bool succeed = true;
    std::vector<ItemInstance> inventory;
    std::map<std::string, int> balances;
    // Tells whether a retry really asked again, which the callbacks alone would not show.
    int requests = 0;

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnRequestInventory() override {
        ++requests;
        // A failed read leaves the data store as it was; returning the void call just ends the
        // function early.
        if (!succeed) return _playFabService.InventoryModuleFail();
        // The store is filled before success is reported, because listeners run inside that report
        // and would otherwise read the previous contents.
        PlayFabDataStore::Inventory = inventory;
        PlayFabDataStore::VirtualCurrency = balances;
        _playFabService.InventoryModuleSuccess();
    }
};

// The loaded player repositories (with a box configuration) and a service container whose
// backend service has the scripted inventory module.
class InventoryProcessorTest : public Swishvale::Testing::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // Set before the repositories are loaded, so that the box repository finds its
        // configuration.
        title.Set("BoxConfig_v4", Swishvale::Testing::ManagerBoxConfig());
        LoadRepositories();
        services = &harness.Services();
        // Starts from an empty factory and sets the inventory module alone; no login runs in these
        // tests.
        PlayFabService::ModuleFactory factory;
        factory.Inventory = [](PlayFabService& service) {
            return std::make_unique<ScriptedInventoryModule>(service);
        };
        harness.Set<App::ServiceSlot::PlayFab>(std::make_unique<PlayFabService>(std::move(factory)));
        PlayFabService* playFab = services->Get<App::ServiceSlot::PlayFab>();
        playFab->Build();
        playFab->Begin();
        // The cast holds because the factory above makes exactly this type. The service owns the
        // module, so this pointer is good only while the service lives.
        module = static_cast<ScriptedInventoryModule*>(playFab->InventoryModule());
    }
    void TearDown() override {
        // The processor holds a callback that captures this fixture, so it is dropped before the
        // base class takes the rest down.
        InventoryProcessor::Instance().DeInit();
        ProgressionTest::TearDown();
    }

    void Launch() {
        InventoryProcessor::Instance().Launch([this](bool success) { heard.push_back(success); });
    }

    static App::RepositoryContainer& Repositories() { return App::RepositoryContainer::Instance(); }
    static Data::CurrencyDataRepositoryCollection& Currency() {
        return *Repositories().Get<App::RepositorySlot::Currency>()->DataCollection();
    }
    static bool NoAdsBought() {
        return Repositories().Get<App::RepositorySlot::NoAds>()->GetNoAdsPurchasedState();
    }
    static bool Valuable() {
        return Repositories().Get<App::RepositorySlot::PlayerProfile>()->GetPlayerValuableState();
    }

    // The class is optional because an item can come without one, which is not the same as an
    // empty class.
    static ItemInstance Item(const std::string& itemId, std::optional<std::string> itemClass) {
        ItemInstance item;
        item.ItemId = itemId;
        item.ItemInstanceId = itemId + "-1";
        item.ItemClass = std::move(itemClass);
        return item;
    }

    App::ServiceContainer* services = nullptr;
    ScriptedInventoryModule* module = nullptr;
    std::vector<bool> heard;
};

TEST_F(InventoryProcessorTest, OnlyAnItemOfTheNoAdsClassMarksNoAdsBoughtAndThePlayerValuable) {
    struct Case {
        const char* name;
        std::vector<ItemInstance> inventory;
        bool bought;
    };
    // The class decides, not the id: "no_ads" with the class NoAdsStoreProductData counts, while
    // an item that has this name as its id and another class, or none, does not.
    const Case cases[] = {
        {"the no-ads product", {Item("CommonBox", "BoxData"), Item("no_ads", "NoAdsStoreProductData")}, true},
        {"its name as the item id only", {Item("NoAdsStoreProductData", "StoreProductData")}, false},
        {"an item without a class", {Item("NoAdsStoreProductData", std::nullopt)}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        // Both flags are cleared by hand, since no inventory clears them; otherwise the later rows
        // would inherit true from the first.
        Repositories().Get<App::RepositorySlot::NoAds>()->SetNoAdsPurchasedState(false);
        Repositories().Get<App::RepositorySlot::PlayerProfile>()->SetPlayerValuableState(false);
        module->inventory = c.inventory;

        Launch();

        EXPECT_THAT(heard, ElementsAre(true));
        EXPECT_EQ(NoAdsBought(), c.bought);
        EXPECT_EQ(Valuable(), c.bought);
    }

    // Neither flag is ever cleared by an inventory without the product.
    module->inventory = cases[0].inventory;
    Launch();
    module->inventory = {};
    // Reads again under the listener set by Launch, this time with an empty inventory. Both flags
    // must keep the value from the read before.
    InventoryProcessor::Instance().RequestInventory();
    EXPECT_TRUE(NoAdsBought());
    EXPECT_TRUE(Valuable());
}

TEST_F(InventoryProcessorTest, BalancesAndBoxesComeFromTheInventoryAndAGemlessMapKeepsTheGems) {
    // Both starting values differ from what the backend sends, so a change and a kept value can be
    // told apart: coins go from 10 to 480, gems stay at 33.
    Currency().CoinData.Value = 10;
    Currency().GemData.Value = 33;
    Data::BoxDataRepositoryCollection& boxes =
        *Repositories().Get<App::RepositorySlot::Box>()->DataCollection();
    // Leaves one known box in the list, so the result shows whether the server's boxes replace the
    // saved ones or are added to them.
    boxes.TimedBoxDataList.clear();
    boxes.TimedBoxDataList.push_back(Repositories().Get<App::RepositorySlot::Box>()->CreateTimedBoxData(
        Swishvale::Testing::TimedBoxItem("saved")));
    // There is no GM entry. A missing currency means "unchanged" and not 0, and XP belongs to
    // neither balance.
    module->balances = {{"GO", 480}, {"XP", 5}};
    module->inventory = {Swishvale::Testing::TimedBoxItem("won")};

    Launch();

    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_EQ(Currency().CoinData.Value, 480);
    EXPECT_EQ(Currency().GemData.Value, 33);
    std::vector<std::string> ids;
    for (const auto& box : boxes.TimedBoxDataList) ids.push_back(box->ItemInstanceId);
    EXPECT_THAT(ids, ElementsAre("won")) << "the saved list gives way to the server's";
    EXPECT_NE(boxes.TutorialBoxData, nullptr) << "the tutorial's Box part is still to come";
}

// The no-server view's retry reaches the processor through the service container once the
// four start-up steps are in place.
TEST_F(InventoryProcessorTest, AFailedReadAppliesNothingAndTheRetryCallsBackAgain) {
    // These flags are static and normally come from the launch steps. They are set by hand here
    // because the fixture runs none of them.
    App::IPlayFabStartUp::PLAYFAB_LOGIN_SUCCESS = App::IPlayFabStartUp::PLAYFAB_TITLEDATA_INITIALIZED = true;
    App::IPlayFabStartUp::PLAYFAB_CATALOG_INITIALIZED =
        App::IPlayFabStartUp::PLAYFAB_PLAYER_READONLYDATA_INITIALIZED = true;
    Currency().CoinData.Value = 10;
    module->balances = {{"GO", 480}};
    module->succeed = false;

    Launch();
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_EQ(Currency().CoinData.Value, 10);
    // Stays false after the failure, which marks the inventory as the step that the retry still
    // has to do.
    EXPECT_FALSE(App::IPlayFabStartUp::PLAYFAB_INVENTORY_INITIALIZED);

    module->succeed = true;
    // Gives the second request and reaches the callback from the first Launch, which stays
    // registered after a failure.
    services->RetryConnection();
    EXPECT_THAT(heard, ElementsAre(false, true));
    EXPECT_EQ(module->requests, 2);
    EXPECT_EQ(Currency().CoinData.Value, 480);

    services->RetryConnection();
    EXPECT_EQ(module->requests, 2) << "nothing is missing any more";
    InventoryProcessor::Instance().DeInit();
    // The read is made to fail, so a processor that still listened would add a third entry, false,
    // to the list.
    module->succeed = false;
    InventoryProcessor::Instance().RequestInventory();
    EXPECT_THAT(heard, ElementsAre(false, true)) << "no longer listening";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
