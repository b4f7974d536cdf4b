// Buying a ball skin: the ball manager hands the catalogue's product to the purchase manager
// under the loading overlay, and the store's fulfilment of "store_ball" marks the ball owned.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LoadingView.h"
#include "characters/application/BallManager.h"
#include "characters/application/CharacterManager.h"
#include "characters/application/data/BallDataRepository.h"
#include "characters/application/data/CharacterDataRepository.h"
#include "characters/presentation/CharacterCustomizePopupData.h"
#include "framework/store/StoreProductPurchaseFailReason.h"
#include "platform/core/Log.h"
#include "store/StoreTestSupport.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::BallManager;
using Application::Managers::BallPurchasedEventArgs;
using Backend::KStoreProductType;
using Tessaly::Services::Store::StoreProductPurchaseFailReason;

class BallPurchaseTest : public PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        // The player files load before the configuration here; the launch loads them after.
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Ball>()->Load();
        Backend::PlayFabDataStore::BallProducts.back().ProductType = KStoreProductType::NonConsumable;
        loading = App::LoadingView::Instance();
        Launch();
        Infrastructure::Services::Store::StoreService::STORE_INITIALIZED = true;
        Currency().CoinData.Value = 5000;
        Make<App::AppManagerSlot::Ball>();
        balls = managers->Get<App::AppManagerSlot::Ball>();
        balls->OnBallPurchasedEvent.Add(
            [this](Core::KEventSender, const BallPurchasedEventArgs& e) { purchased.push_back(e.BallId); });
    }

    App::LoadingView* loading = nullptr;
    BallManager* balls = nullptr;
    std::vector<std::string> purchased;
};

TEST_F(BallPurchaseTest, TheCataloguePriceIsSentAndTheFulfilmentOwnsTheBall) {
    balls->RequestPurchaseBall("1");
    ASSERT_EQ(store->Module().purchases.size(), 1u);
    const RecordingPurchaseModule::Purchase& sent = store->Module().purchases.front();
    EXPECT_EQ(sent.ProductId, "ball_1");
    EXPECT_EQ(sent.ProductType, KStoreProductType::NonConsumable);
    EXPECT_EQ(sent.ProductPurchaseType, "GO");
    EXPECT_TRUE(loading->IsLoadingActive());

    store->PurchaseSuccess("ball_1", "");
    EXPECT_EQ(purchased, (std::vector<std::string>{"1"}));
    EXPECT_TRUE(balls->GetBallUserData("1")->IsPurchased);
    EXPECT_EQ(Currency().CoinData.Value, 3500);
    EXPECT_FALSE(loading->IsLoadingActive());
    EXPECT_FALSE(balls->AllowPurchaseBall("1"));
}

// Buying closes every popup, the customise popup the ball was bought from too: the fulfilment
// brings it back for the equipped character, with the ball now owned.
TEST_F(BallPurchaseTest, TheFulfilmentShowsTheCustomisePopupAgainForTheEquippedCharacter) {
    // Loaded again over the configuration, as the launch orders them, so Ray is equippable.
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::Character>()->Load();
    Make<App::AppManagerSlot::Character>();
    managers->Get<App::AppManagerSlot::Character>()->Begin();
    auto* customize = Capture<Data::CharacterCustomizePopupData>(*successPopup->Object().Parent(),
                                                                 "CharacterCustomizePopup");
    Popups().Init();

    balls->RequestPurchaseBall("1");
    store->PurchaseSuccess("ball_1", "");
    ASSERT_NE(customize->shown, nullptr);
    EXPECT_EQ(customize->shown->CharacterConfigData.Id, "rookie_ray") << "the shipped equipped character";
    EXPECT_TRUE(Popups().IsPopupOpen("CharacterCustomizePopup"));
    EXPECT_TRUE(balls->GetBallUserData("1")->IsPurchased);
}

TEST_F(BallPurchaseTest, AFailedPurchaseHidesTheOverlayAndLeavesTheBallNotOwned) {
    balls->RequestPurchaseBall("1");
    ASSERT_TRUE(loading->IsLoadingActive());
    store->PurchaseFail("ball_1", StoreProductPurchaseFailReason::UserCancelled);
    EXPECT_FALSE(loading->IsLoadingActive());
    EXPECT_FALSE(balls->GetBallUserData("1")->IsPurchased);
    EXPECT_TRUE(purchased.empty());

    // A later purchase of another product no longer touches the overlay.
    loading->ShowLoading();
    purchase->PurchaseProduct("gold_pack_1", KStoreProductType::Consumable, "GM", 50);
    store->PurchaseSuccess("gold_pack_1", "");
    EXPECT_TRUE(loading->IsLoadingActive());
}

TEST_F(BallPurchaseTest, ABallWithoutARecordOrProductStartsNothing) {
    Platform::LogCapture log;
    balls->RequestPurchaseBall("unknown");
    balls->RequestPurchaseBall("2");  // its product "ball_2" is not sold in this store
    EXPECT_TRUE(store->Module().purchases.empty());
    EXPECT_FALSE(loading->IsLoadingActive());
    EXPECT_EQ(log.Count("[BallManager] - RequestPurchaseBall: no configured ball unknown"), 1);
    EXPECT_EQ(log.Count("[BallManager] - RequestPurchaseBall: no store product ball_2"), 1);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
