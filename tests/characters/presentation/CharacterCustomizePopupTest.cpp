// The customise popup from its template in a lobby-like popup container, shown for a
// character over four ball skins: what the selected ball allows, its price colour, equipping,
// purchases and the popup's clean-up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/data/PlayFabDataStore.h"
#include "characters/presentation/CharacterCustomizePopupTestSupport.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Strings = std::vector<std::string>;

// Covers the state right after a show, then what one selection changes. Marked(true) lists the
// balls tagged as in use and Marked(false) the selected ones.
TEST_F(CharacterCustomizePopupTest, AShowListsTheBallsInOrderWithTheBallInUseSelectedOnTheCharacter) {
    OpenCustomize();
    ASSERT_TRUE(IsOpen(Popup::POPUP_NAME));
    Strings names;
    for (const auto& child : List().TransformBallContainer->Children()) names.push_back(child->Name());
    EXPECT_EQ(names, (Strings{"CharacterCustomizeItemBallUI_0", "CharacterCustomizeItemBallUI_1",
                              "CharacterCustomizeItemBallUI_2", "CharacterCustomizeItemBallUI_3"}));
    // Comparing whole lists also proves that no other ball carries either marker.
    EXPECT_EQ(Marked(true), Strings{"0"});
    EXPECT_EQ(Marked(false), Strings{"0"});
    // Action joins the names of all the shown buttons, so this equality also means that Purchase
    // and Equip are hidden.
    EXPECT_EQ(Action(), "In use");
    EXPECT_EQ(popup->ActiveMenuState(), Characters::CharacterCustomizePopupMenuState::Balls);

    ASSERT_NE(popup->PictureController(), nullptr);
    const Characters::CharacterModel& picture = *popup->PictureController()->Model();
    EXPECT_EQ(picture.CharacterConfigData.Id, "rookie_ray");
    EXPECT_EQ(picture.BallId, "0");
    EXPECT_EQ(picture.EmotionType, Data::CharacterEmotionType::Idle);
    EXPECT_TRUE(picture.AllowPlayCharacterMenuBounceAnimation);
    EXPECT_FALSE(picture.AllowPlayHomeMenuBounceAnimation);
    EXPECT_FALSE(Shown(popup->References().CharacterView->Object().FindChild("Shadow")));

    // Picking a ball puts it on the character and moves the selection, not the ball in use.
    Select("2");
    // Selecting is a preview: the picture's model takes ball "2" while the profile keeps "0" until
    // Equip is tapped.
    EXPECT_EQ(popup->PictureController()->Model()->BallId, "2");
    EXPECT_EQ(Marked(false), Strings{"2"});
    EXPECT_EQ(Marked(true), Strings{"0"});
    EXPECT_EQ(profile->PlayerProfileData().BallId, "0");
}

// Each row sets balances and ownership, opens the popup, selects the ball and reads the action,
// price and price colour.
TEST_F(CharacterCustomizePopupTest, ThePriceAndTheActionFollowTheSelectedBallAndTheBalances) {
    struct Case {
        const char* ball;
        int coins;
        int gems;
        bool owned;
        const char* action;
        const char* price;
        const char* colour;
    };
    // The first four rows sit on either side of a price: 1499 coins against 1500 is red and
    // exactly 1500 is gold; 79 gems against 80 is red and 80 is pink. Ball "3" has the unknown
    // price kind "XX": it shows 5 in the gem pink even with both balances at zero.
    const Case cases[] = {
        {"1", 1499, 50, false, "Purchase", "1500", "#FF3A25"},
        {"1", 1500, 50, false, "Purchase", "1500", "#FEAB23"},
        {"2", 1000, 79, false, "Purchase", "80", "#FF3A25"},
        {"2", 1000, 80, false, "Purchase", "80", "#EC008C"},
        {"3", 0, 0, false, "Purchase", "5", "#EC008C"},
        {"1", 0, 0, true, "Equip", "", "#FFFFFF"},
        {"0", 0, 0, true, "In use", "", "#FFFFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ball + std::string(c.owned ? " owned" : "") + " with " + std::to_string(c.coins) +
                     " coins, " + std::to_string(c.gems) + " gems");
        currency->UpdateCoin(c.coins);
        currency->UpdateGem(c.gems);
        // The rows share one fixture, so ownership is written anew before each show. Ball "1" is
        // unowned in the first two rows and owned in a later one.
        Ball(c.ball).IsPurchased = c.owned || std::string(c.ball) == "0";
        OpenCustomize();
        Select(c.ball);
        EXPECT_EQ(Action(), c.action);
        // An owned ball has no price to compare, so its row leaves the text empty and checks just
        // the white colour.
        if (!c.owned) {
            EXPECT_EQ(TextOf(PriceText()), c.price);
        }
        EXPECT_EQ(FaceHex(PriceText()), c.colour);
        // Closed after each row so that the next OpenCustomize is a fresh show with the new
        // balances.
        Tap(popup->References().BtnHide);
        ASSERT_FALSE(IsOpen(Popup::POPUP_NAME));
    }
}

TEST_F(CharacterCustomizePopupTest, CoinsArrivingWhileOpenTurnTheRedPriceGoldWithoutReselecting) {
    OpenCustomize();
    Select("1");
    EXPECT_EQ(FaceHex(PriceText()), "#FF3A25") << "1000 coins against 1500";
    // Neither a selection nor a frame follows the update, so the colour must change within the
    // currency call itself.
    currency->UpdateCoin(1500);
    EXPECT_EQ(FaceHex(PriceText()), "#FEAB23");
    // One coin below the price turns it red again, so the refresh works in both directions.
    currency->UpdateCoin(1499);
    EXPECT_EQ(FaceHex(PriceText()), "#FF3A25");
}

// Ball "2" is made owned before the show, which is what offers Equip instead of Purchase.
TEST_F(CharacterCustomizePopupTest, EquipMovesTheInUseMarkerOnEveryItemAndKeepsTheSelection) {
    Ball("2").IsPurchased = true;
    OpenCustomize();
    Select("2");
    EXPECT_EQ(Action(), "Equip");
    Tap(List().BtnEquip);
    EXPECT_EQ(profile->PlayerProfileData().BallId, "2");
    EXPECT_EQ(Marked(true), Strings{"2"});
    EXPECT_EQ(Marked(false), Strings{"2"});
    EXPECT_EQ(Action(), "In use");

    // A change made elsewhere moves the marker as well.
    profile->SetBall("0");
    // The two markers are independent: SetBall moves the in-use tag to "0" while the selection
    // stays on "2".
    EXPECT_EQ(Marked(true), Strings{"0"});
    EXPECT_EQ(Marked(false), Strings{"2"});
    // Selecting away and back works the action out again: "2" is owned but no longer in use, so it
    // can be equipped.
    Select("0");
    Select("2");
    EXPECT_EQ(Action(), "Equip");
}

TEST_F(CharacterCustomizePopupTest, ABallBoughtWhileShownSwapsPurchaseForEquip) {
    currency->UpdateCoin(2000);
    OpenCustomize();
    Select("1");
    ASSERT_EQ(Action(), "Purchase");
    // PurchaseBall takes the product id, "ball_2", not the ball id "2". Ball "1" stays selected
    // and unowned, so its action must not change.
    balls->PurchaseBall("ball_2");  // the store's fulfilment of another ball
    EXPECT_EQ(Action(), "Purchase");
    balls->PurchaseBall("ball_1");
    EXPECT_EQ(Action(), "Equip");
}

// Three taps on Purchase: short of coins, short of gems, then with exactly enough coins. Just the
// last may get as far as the ball manager's purchase.
TEST_F(CharacterCustomizePopupTest, PurchaseChecksTheShownPriceBeforeTheBallManagerBuys) {
    // The catalogue sells "ball_1"; without the purchase manager the ball manager stops there.
    Backend::PlayFabDataStore::BallProducts.push_back({});
    // Matches the ProductId of ball "1" in the fixture's configuration.
    Backend::PlayFabDataStore::BallProducts.back().ProductId = "ball_1";
    // The logged line about the absent purchase manager serves as the trace of a request: a count
    // of 0 means the popup stopped at its own price check, 1 that the ball manager was asked to
    // buy.
    const auto requests = [this] { return Core::MissingLine::Count(log, "BallManager", "PurchaseManager"); };

    OpenCustomize();
    Select("1");
    Tap(List().BtnPurchase);
    ASSERT_NE(coinPopup->shown, nullptr) << "1000 coins against 1500";
    // The popup is given the shortfall, not the price: 1500 - 1000 = 500.
    EXPECT_EQ(coinPopup->shown->MissingGoldAmount, 500);
    EXPECT_FALSE(coinPopup->shown->AllowShowWatchAdPlayNormalMode);
    EXPECT_FALSE(IsOpen(Popup::POPUP_NAME)) << "the not-enough popup closes every popup";
    EXPECT_EQ(requests(), 0);

    // The not-enough popup is still open, and a customise request made behind an open popup would
    // be queued instead of shown.
    popups->HideAll();
    OpenCustomize();
    Select("2");
    Tap(List().BtnPurchase);
    ASSERT_NE(gemPopup->shown, nullptr) << "50 gems against 80";
    EXPECT_EQ(requests(), 0);

    popups->HideAll();
    // Exactly the price, so the balance check must accept equality.
    currency->UpdateCoin(1500);
    OpenCustomize();
    Select("1");
    Tap(List().BtnPurchase);
    EXPECT_EQ(requests(), 1);
    EXPECT_TRUE(IsOpen(Popup::POPUP_NAME));
}

TEST_F(CharacterCustomizePopupTest, PurchaseOnAnOwnedOrFreeBallOnlyRefreshes) {
    // A free ball the file still holds as not owned, and a priced one owned since the pick.
    Ball("0").IsPurchased = false;
    // Enough coins for ball "1", so the absence of a request below comes from its ownership, not
    // from the balance.
    currency->UpdateCoin(5000);
    OpenCustomize();
    ASSERT_EQ(Action(), "Purchase");
    Tap(List().BtnPurchase);
    // Ball "0" has no purchase requirements, so there is nothing to buy: the tap leaves it
    // unowned, with the price text white.
    EXPECT_EQ(Action(), "Purchase");
    EXPECT_EQ(FaceHex(PriceText()), "#FFFFFF");

    Select("1");
    // Written straight into the stored data after the selection. The tap on Purchase has to look
    // at ownership again, and it then offers Equip.
    Ball("1").IsPurchased = true;
    Tap(List().BtnPurchase);
    EXPECT_EQ(Action(), "Equip");
    EXPECT_EQ(FaceHex(PriceText()), "#FFFFFF");
    EXPECT_EQ(coinPopup->shown, nullptr);
    EXPECT_EQ(Core::MissingLine::Count(log, "BallManager", "PurchaseManager"), 0);
    EXPECT_TRUE(IsOpen(Popup::POPUP_NAME));
}

// Uploads counts from the last OpenCustomize, so the 1 after the show and the 2 after the hide
// belong to the same opening.
TEST_F(CharacterCustomizePopupTest, TheProfileGoesUpOnceAtShowAndOnceAtHideAndEveryItemIsDestroyed) {
    OpenCustomize();
    EXPECT_EQ(Uploads(), 1);
    Tap(popup->References().BtnHide);
    EXPECT_FALSE(IsOpen(Popup::POPUP_NAME));
    EXPECT_EQ(Uploads(), 2);
    // Both the view's own list and the scene children are checked, so neither a stale pointer nor
    // a leftover object survives the hide.
    EXPECT_TRUE(popup->References().CharacterCustomizeBallView->BallItemUIList().empty());
    EXPECT_TRUE(List().TransformBallContainer->Children().empty());
    EXPECT_EQ(popup->PictureController(), nullptr);
    EXPECT_EQ(popup->BallController(), nullptr);

    // A new show builds the list anew.
    OpenCustomize();
    // Four, not eight: nothing of the first show is left beside the new items.
    EXPECT_EQ(List().TransformBallContainer->Children().size(), 4u);
}

TEST_F(CharacterCustomizePopupTest, TheBallInUseUnlistedLeavesTheFirstBallSelected) {
    // The configuration lists "0" to "3", so no item matches "9". The selection falls back to "0",
    // which is owned but not in use, hence Equip and no in-use tag.
    profile->PlayerProfileData().BallId = "9";
    OpenCustomize();
    EXPECT_EQ(Marked(false), Strings{"0"});
    EXPECT_TRUE(Marked(true).empty());
    EXPECT_EQ(Action(), "Equip");
}

TEST_F(CharacterCustomizePopupTest,
       TheEquippedCharacterRequestQueuesBehindAnOpenPopupAndFollowsAnEquipChange) {
    ASSERT_TRUE(ShowBlockingPopup());
    Popup::ShowOrQueueForEquippedCharacter("StoreTest", "OnPurchaseSuccess");
    EXPECT_FALSE(IsOpen(Popup::POPUP_NAME));
    blockingPopup->Hide();
    // Time for the queued popup to come up and finish its show animation.
    Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME);
    ASSERT_TRUE(IsOpen(Popup::POPUP_NAME));
    ASSERT_NE(popup->PictureController(), nullptr);
    EXPECT_EQ(popup->PictureController()->Model()->CharacterConfigData.Id, "rookie_ray");

    // Another character equipped while it is open: the picture is built again for it.
    AnswerData({{"EquippedCharacterId", "amy"},
                {"UserData", UserData("amy", {}, {PremiumRecord("amy", "character_c", "Rookie", 1, 1, 0)})}});
    // The backend's answer has to be in place before this request, and the run after it lets the
    // change reach the popup.
    manager->RequestCommand_UpdateEquippedCharacter("amy");
    Run(0.3);
    // Checked again because the picture is rebuilt, so the controller seen before the change
    // cannot be relied on.
    ASSERT_NE(popup->PictureController(), nullptr);
    EXPECT_EQ(popup->PictureController()->Model()->CharacterConfigData.Id, "amy");
    EXPECT_EQ(popup->PictureController()->Model()->BallId, "0");
    EXPECT_TRUE(Shown(&popup->References().CharacterView->Object()));
    // The rebuilt picture must have its shadow hidden again, as on the first show.
    EXPECT_FALSE(Shown(popup->References().CharacterView->Object().FindChild("Shadow")));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
