// The purchase manager: what it refuses before the store sees a purchase, and how a success
// turns into what the player bought (payment mirrored, product fulfilled by its section,
// the paying-player rule, the success event) or a failure into its popup.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/login/PlayFabLoginDataStore.h"
#include "framework/core/KMissing.h"
#include "framework/store/StoreProductPurchaseFailReason.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/sdk/Attribution.h"
#include "services/application/data/NoAdsDataRepository.h"
#include "store/StoreTestSupport.h"
#include "store/application/data/StoreConfigDataRepository.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Backend::KStoreProductType;
using Infrastructure::Services::Store::StoreService;
using Tessaly::Services::Store::StoreProductPurchaseFailReason;

// The store initialised and every manager launched; purchases end as the store service
// hands them on.
class PurchaseManagerTest : public PurchaseTest {
protected:
    // The flag is set by hand because no store initialisation runs here; with it false every
    // purchase would be refused, as the "store not initialised" case shows.
    void SetUp() override {
        PurchaseTest::SetUp();
        Launch();
        StoreService::STORE_INITIALIZED = true;
    }

    // Reads the paying-player flag from the live profile repository, so a test sees the value left
    // by the purchases before it.
    static bool Valuable() {
        return App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::PlayerProfile>()
            ->GetPlayerValuableState();
    }
    // Replaces the whole list and adds nothing to what was there. It must run before the purchase,
    // because the list is consulted when the success is handled.
    static void Exclude(std::vector<std::string> ids) {
        App::ConfigRepositoryContainer::Instance()
            .Get<App::ConfigRepositorySlot::StoreConfig>()
            ->DataCollection()
            ->ExcludedItemListForValuableTag = std::move(ids);
    }

    // Buys through the manager and ends the purchase as the store service does.
    void Buy(const char* id, const char* purchaseType, int price, const std::string& transactionId = "") {
        purchase->PurchaseProduct(id, KStoreProductType::Consumable, purchaseType, price);
        // Shows that the manager accepted the purchase before it is ended. A failed ASSERT returns
        // from Buy alone, so the calling test carries on with its own checks.
        ASSERT_TRUE(purchase->ProcessingPurchase());
        store->PurchaseSuccess(id, transactionId);
    }
};

// Each refusal: what makes purchases impossible.
class PurchaseManagerRefusalTest : public PurchaseManagerTest,
                                   public ::testing::WithParamInterface<const char*> {};

// Each parameter breaks one precondition on top of the state SetUp left, so the refusal can be put
// down to that one alone.
TEST_P(PurchaseManagerRefusalTest, RaisesTheFailedEventAndNeverReachesTheStore) {
    const std::string refusal = GetParam();
    if (refusal == "store not initialised") StoreService::STORE_INITIALIZED = false;
    if (refusal == "offline")
        Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    if (refusal == "logged out") Backend::PlayFabLoginDataStore::LoggedIn = false;
    // This first purchase is accepted and left without an outcome, which keeps the manager busy
    // when the second one comes.
    if (refusal == "a purchase in progress")
        purchase->PurchaseProduct("gold_pack_1", KStoreProductType::Consumable, "GM", 50);
    // Counted after the setup, since the case with a purchase in progress has already sent one
    // product to the store.
    const std::size_t sent = store->Module().purchases.size();
    purchase->PurchaseProduct("gem_pack_2", KStoreProductType::Consumable, "RM", 499);
    EXPECT_EQ(store->Module().purchases.size(), sent);
    EXPECT_EQ(failed, 1);
    // A refusal raises the event without the failure popup; that popup belongs to purchases that
    // fail after being sent, as the last test shows.
    EXPECT_FALSE(IsOpen(PurchaseManager::PURCHASE_FAIL_POPUP));
}

// These names are matched by text in the test body. One without a matching branch would break no
// precondition, so the purchase would go through and the test would fail.
INSTANTIATE_TEST_SUITE_P(Refusals, PurchaseManagerRefusalTest,
                         ::testing::Values("store not initialised", "offline", "logged out",
                                           "a purchase in progress"));

TEST_F(PurchaseManagerTest, TooFewGemsShowTheNotEnoughGemsPopup) {
    // One gem more than the player has: the balance starts at 300, as the 250 left after a 50 gem
    // purchase shows.
    purchase->PurchaseProduct("StoreRareBox", KStoreProductType::Consumable, "GM", 301);
    EXPECT_TRUE(store->Module().purchases.empty());
    EXPECT_TRUE(IsOpen("NotEnoughGemPopup"));
    EXPECT_EQ(failed, 1);
    // The refusal must leave no purchase in progress, or the next one would be refused for that
    // reason and not judged on its price.
    EXPECT_FALSE(purchase->ProcessingPurchase());
    // Gold prices are the backend's to refuse.
    purchase->PurchaseProduct("pack_common", KStoreProductType::Consumable, "GO", 999999);
    EXPECT_EQ(store->Module().purchases.size(), 1u);
}

TEST_F(PurchaseManagerTest, ARealMoneyGemPackReportsRevenueGivesTheGemsAndShowsThePack) {
    // The counter and the log capture are set up before the purchase, so that they take in what
    // its success reports.
    const int* reports = CountTaskReports();
    Platform::LogCapture log;
    Buy("gem_pack_2", "RM", 499, "T-1");
    EXPECT_FALSE(purchase->ProcessingPurchase());
    EXPECT_FALSE(IsOpen(PurchaseManager::PURCHASE_PROCESSING_POPUP));
    // 300 gems at the start plus the 200 of the pack; the real-money price takes nothing from the
    // balance.
    EXPECT_EQ(Currency().GemData.Value, 500);
    // An ASSERT, because calling back() on an empty list is undefined.
    ASSERT_FALSE(Platform::Attribution::TrackedEvents().empty());
    const Platform::AttributionEvent& revenue = Platform::Attribution::TrackedEvents().back();
    // The price is passed in cents and reported in dollars: 499 becomes 4.99.
    EXPECT_EQ(revenue.Revenue, 4.99);
    EXPECT_EQ(revenue.Currency, "USD");
    EXPECT_EQ(revenue.TransactionId, "T-1");
    ASSERT_TRUE(IsOpen(PurchaseManager::PURCHASE_SUCCESS_POPUP));
    ASSERT_TRUE(successPopup->Data());
    EXPECT_EQ(successPopup->Data()->RewardData.Id, "gem_pack_2");
    EXPECT_EQ(successPopup->Data()->RewardData.Type, "Gem");
    EXPECT_EQ(successPopup->Data()->RewardData.Amount, 200);
    // One store-purchase report.
    EXPECT_EQ(*reports, 1);
    EXPECT_EQ(log.Count("[PurchaseManager] - StorePurchase: Gem"), 1);
    EXPECT_EQ(succeeded, std::vector<std::string>{"gem_pack_2"});
}

TEST_F(PurchaseManagerTest, AGoldPackForGemsMirrorsThePriceAndSendsGoldPurchase) {
    Buy("gold_pack_1", "GM", 50);
    // 300 - 50 = 250: the price is taken from the device's own gem balance when the success
    // arrives.
    EXPECT_EQ(Currency().GemData.Value, 250);
    EXPECT_EQ(Currency().CoinData.Value, 2000);
    EXPECT_EQ(EventCount("Gold_Purchase"), 1);
    EXPECT_TRUE(IsOpen(PurchaseManager::PURCHASE_SUCCESS_POPUP));
    // No revenue for a virtual-currency purchase.
    EXPECT_TRUE(Platform::Attribution::TrackedEvents().empty());
}

TEST_F(PurchaseManagerTest, AGemBoxIsPaidRolledGrantedOnceAndShownWithoutAStoreReport) {
    const int* reports = CountTaskReports();
    Platform::LogCapture log;
    Buy("StoreRareBox", "GM", 150);
    EXPECT_EQ(Currency().GemData.Value, 150);
    // The box's rewards go out in a single grant; a second one would give the player its contents
    // twice.
    EXPECT_EQ(GrantsSent().size(), 1u);
    EXPECT_EQ(EventCount("Box_OpenedStore"), 1);
    EXPECT_EQ(EventCount("Box_Purchase"), 1);
    ASSERT_TRUE(boxRewardPopup->shown);
    ASSERT_EQ(boxRewardPopup->shown->BoxRewardPopupDataContent.size(), 1u);
    EXPECT_EQ(boxRewardPopup->shown->BoxRewardPopupDataContent[0].BoxId, "StoreRareBox");
    // The box's own three task reports; no store-purchase report.
    EXPECT_EQ(*reports, 3);
    // The text stops before the product type, so a store-purchase report of whatever type would be
    // counted.
    EXPECT_EQ(log.Count("[PurchaseManager] - StorePurchase"), 0);
}

TEST_F(PurchaseManagerTest, SeasonPassAndBallMakeNoStorePurchaseReport) {
    Platform::LogCapture log;
    Buy("season_pass_premium", "RM", 999, "T-2");
    EXPECT_EQ(EventCount("SeasonPass_Purchased"), 1);
    // This purchase can start because the success of the season pass has ended the one before it.
    Buy("ball_1", "GO", 1500);
    EXPECT_EQ(log.Count("[PurchaseManager] - StorePurchase"), 0);
    EXPECT_EQ(Core::MissingLine::Count(log, "SeasonPassManager"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "BallManager"), 1);
    // Leaving out the store-purchase report does not hold back the success event, which is raised
    // for both products.
    EXPECT_EQ(succeeded.size(), 2u);
}

// The order matters: the excluded pack is bought while the flag is still false. Once the second
// purchase has set it, the flag could no longer show what the exclusion does.
TEST_F(PurchaseManagerTest, AnExcludedProductNeverMarksThePlayerPaying) {
    Exclude({"gold_pack_1"});
    Buy("gold_pack_1", "GM", 50);
    EXPECT_FALSE(Valuable());
    Buy("gem_pack_2", "RM", 499, "T-3");
    EXPECT_TRUE(Valuable());
    EXPECT_TRUE(
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::NoAds>()->GetNoAdsPurchasedState());
}

TEST_F(PurchaseManagerTest, AProductInNoSectionIsLoggedAndStillEndsTheTail) {
    Platform::LogCapture log;
    purchase->PurchaseProduct("unknown", KStoreProductType::Consumable, "RM", 1);
    store->PurchaseSuccess("unknown", "T-4");
    EXPECT_EQ(log.Count("is in no store section, nothing fulfilled"), 1);
    EXPECT_EQ(succeeded, std::vector<std::string>{"unknown"});
    EXPECT_FALSE(purchase->ProcessingPurchase());
    // The paying-player rule depends on the excluded list and not on fulfilment, so a product that
    // gave nothing still marks the player.
    EXPECT_TRUE(Valuable());
}

TEST_F(PurchaseManagerTest, AFailureShowsItsPopupUnlessThePlayerCancelled) {
    purchase->PurchaseProduct("gem_pack_2", KStoreProductType::Consumable, "RM", 499);
    store->PurchaseFail("gem_pack_2", StoreProductPurchaseFailReason::UserCancelled);
    EXPECT_FALSE(IsOpen(PurchaseManager::PURCHASE_FAIL_POPUP));
    EXPECT_FALSE(IsOpen(PurchaseManager::PURCHASE_PROCESSING_POPUP));
    // Cancelling suppresses the popup but not the event, so listeners still learn that the
    // purchase is over.
    EXPECT_EQ(failed, 1);
    // Were the purchase still in progress, the next one would be refused before the store and its
    // popup would not appear.
    EXPECT_FALSE(purchase->ProcessingPurchase());

    purchase->PurchaseProduct("gem_pack_2", KStoreProductType::Consumable, "RM", 499);
    store->PurchaseFail("gem_pack_2", StoreProductPurchaseFailReason::Other);
    EXPECT_TRUE(IsOpen(PurchaseManager::PURCHASE_FAIL_POPUP));
    // The counter runs across both purchases: one for the cancelled, one for the failed.
    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(succeeded.empty());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
