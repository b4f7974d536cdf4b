// The default character info popup from its template in a lobby-like popup container, opened
// as the characters menu opens it, over the fixture's priced and free default characters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/presentation/CharacterInfoTestSupport.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Characters::DefaultCharacterInfoPopup;
using Common::CharacterPeriod;

// Opens the default character popup for prepared records and checks what it offers, how prices are
// coloured and what its buttons do. Offered() turns the shown containers and buttons into one list
// of words, so a test compares the whole offer at once and an unexpected element fails as surely
// as an absent one. Balances are also changed while the popup is open, which checks that it
// refreshes without being reopened. Purchases and upgrades are judged by the server functions
// called, and a shortage has to call none.
class DefaultCharacterInfoPopupTest : public CharacterInfoTest {
protected:
    void SetUp() override {
        CharacterInfoTest::SetUp();
        PlaceInfoPopups();
    }
    const DefaultCharacterInfoPopup::SceneReferences& R() const { return defaultPopup->References(); }
    // Name, level and Use sit in a nested info view with its own references.
    const Characters::CharacterInfoViewBase::SceneReferences& Head() const {
        return R().InfoView->References();
    }
    // The four containers and three buttons that tell the player what can be done, as shown.
    std::vector<std::string> Offered() const {
        // Entries are added in a fixed order, and the expected lists have to follow it.
        std::vector<std::string> shown;
        if (Shown(R().GoLockedInfoContainer)) shown.push_back("locked");
        if (Shown(R().GoPurchaseInfoContainer)) shown.push_back("price");
        if (Shown(R().GoUnlockToUpgradeContainer)) shown.push_back("buy to upgrade");
        if (Shown(R().GoMaxedInfoContainer)) shown.push_back("maxed");
        // The text is part of the entry, so one comparison covers both visibility and the level
        // offered.
        if (Shown(R().GoUpgradeToLevelContainer))
            shown.push_back("upgrade to " + TextOf(R().TxtUpgradeToLevel));
        if (Shown(R().BtnPurchase)) shown.push_back("Buy");
        if (Shown(R().BtnUpgrade)) shown.push_back("Upgrade");
        if (Shown(R().GoUpgradableContainer)) shown.push_back("upgradable " + TextOf(R().TxtUpgradePrice));
        return shown;
    }
};

TEST_F(DefaultCharacterInfoPopupTest, WhatThePlayerCanDoFollowsLockPurchaseAndMaximum) {
    using Strings = std::vector<std::string>;
    // Unpriced rookie_ray is owned at Rookie 2; sam (2500 coins) opens at level 4.
    Place(Default("rookie_ray"), CharacterPeriod::Rookie, 2);
    // Place is followed by the total level, from which the popup offers the next one: 2 gives
    // "upgrade to 3".
    Default("rookie_ray").TotalLevel = 2;
    OpenInfo(Default("rookie_ray"));
    ASSERT_TRUE(IsOpen(DefaultCharacterInfoPopup::POPUP_NAME));
    EXPECT_EQ(TextOf(Head().TxtName), "RAY");
    EXPECT_EQ(TextOf(Head().TxtLevel), "2");
    EXPECT_TRUE(Shown(Head().GoLevelContainer));
    EXPECT_EQ(Offered(), (Strings{"upgrade to 3", "Upgrade", "upgradable 200"}));
    EXPECT_EQ(FaceHex(R().TxtUpgradePrice), "#FFFFFF");
    EXPECT_TRUE(Shown(&R().SynergyView->Object())) << "Rookie's first card, SlowMo";
    // 150 coins against a price of 200: the badge goes and the price turns red, but the Upgrade
    // button stays.
    currency->UpdateCoin(150);
    EXPECT_EQ(Offered(), (Strings{"upgrade to 3", "Upgrade"}));
    EXPECT_EQ(FaceHex(R().TxtUpgradePrice), "#DE4B4B");
    Tap(R().BtnHide);

    // The maximum replaces the whole upgrade offer, not just the button.
    Default("rookie_ray").IsCharacterMaxed = true;
    OpenInfo(Default("rookie_ray"));
    EXPECT_EQ(Offered(), (Strings{"maxed"}));
    Tap(R().BtnHide);

    // The balance is still 150 against 2500, yet Buy is offered: being short of coins does not
    // withdraw it.
    OpenInfo(Default("skyhook_sam"));
    EXPECT_EQ(Offered(), (Strings{"price", "buy to upgrade", "Buy"}));
    EXPECT_FALSE(Shown(Head().GoLevelContainer));
    EXPECT_FALSE(Shown(Head().BtnUse));
    Tap(R().BtnHide);

    // One level below Sam's unlock level of 4. The lock takes precedence, so neither the price nor
    // Buy is shown.
    SetPlayerLevel(3);
    OpenInfo(Default("skyhook_sam"));
    EXPECT_EQ(Offered(), (Strings{"locked"}));
    EXPECT_EQ(TextOf(R().TxtLockedInfo),
              "You need to\nreach <color=#3DFF00>Level 4</color>\nto use this\nball");
}

TEST_F(DefaultCharacterInfoPopupTest, PricesAreGoldOrPinkOrRedWhenShortAndFollowTheBalances) {
    currency->UpdateCoin(150);
    OpenInfo(Default("coin_cal"));
    EXPECT_EQ(TextOf(R().TxtPurchasePrice), "200");
    EXPECT_EQ(FaceHex(R().TxtPurchasePrice), "#FF3A25");
    // A balance equal to the price is enough, so the colour changes at exactly 200.
    currency->UpdateCoin(200);
    EXPECT_EQ(FaceHex(R().TxtPurchasePrice), "#FEAB23");
    Tap(R().BtnHide);

    // The same boundary in gems, 49 and then 50 against 50, with a different colour for an
    // affordable price.
    currency->UpdateGem(49);
    OpenInfo(Default("gem_gil"));
    EXPECT_EQ(TextOf(R().TxtPurchasePrice), "50");
    EXPECT_EQ(FaceHex(R().TxtPurchasePrice), "#FF3A25");
    currency->UpdateGem(50);
    EXPECT_EQ(FaceHex(R().TxtPurchasePrice), "#EC008C") << "a gem arriving while it is open";
}

TEST_F(DefaultCharacterInfoPopupTest, BuyingWithTooFewCoinsOpensTheNotEnoughCoinPopupAndSendsNothing) {
    currency->UpdateCoin(150);
    OpenInfo(Default("coin_cal"));
    Tap(R().BtnPurchase);
    ASSERT_NE(coinPopup->shown, nullptr);
    EXPECT_EQ(coinPopup->shown->MissingGoldAmount, 50) << "the price of 200 against 150 coins";
    EXPECT_FALSE(coinPopup->shown->AllowShowWatchAdPlayNormalMode);
    EXPECT_FALSE(IsOpen(DefaultCharacterInfoPopup::POPUP_NAME)) << "the not-enough popup closes every popup";
    // The waiting cover belongs to a request, and a refused purchase sends none.
    EXPECT_FALSE(Shown(R().GoWaitingResponse));
    EXPECT_TRUE(FunctionsCalled().empty());

    // Clears the coin popup before the gem case, which is one gem short.
    popups->HideAll();
    currency->UpdateGem(49);
    OpenInfo(Default("gem_gil"));
    Tap(R().BtnPurchase);
    ASSERT_NE(gemPopup->shown, nullptr);
    EXPECT_TRUE(FunctionsCalled().empty());
}

TEST_F(DefaultCharacterInfoPopupTest, UpgradeLevelsUpWithGoldOrOpensTheStoreWhenShort) {
    Place(Default("rookie_ray"), CharacterPeriod::Rookie, 2);
    OpenInfo(Default("rookie_ray"));
    // Prepared before the press, so the request finds its answer. The record comes back at level
    // 3, one above the 2 placed.
    AnswerLevelUp("rookie_ray", false, Platform::Json::array(),
                  Platform::Json::array({DefaultRecord("rookie_ray", "Rookie", 3, 3)}));
    // Stops pressing once the waiting cover is up, which proves that it appeared; the Run after it
    // lets the answer take it away.
    EXPECT_TRUE(PressUntilShown(R().BtnUpgrade, R().GoWaitingResponse));
    Run(0.3);
    EXPECT_EQ(FunctionsCalled(), (std::vector<std::string>{"Characters_LevelUpDefault_v3"}));
    EXPECT_FALSE(Shown(R().GoWaitingResponse));
    // The popup stays open and moves on by itself: now at level 3, it offers 4.
    EXPECT_EQ(TextOf(R().TxtUpgradeToLevel), "4");
    EXPECT_EQ(TextOf(Head().TxtLevel), "3");

    currency->UpdateCoin(10);
    Tap(R().BtnUpgrade);
    EXPECT_FALSE(IsOpen(DefaultCharacterInfoPopup::POPUP_NAME));
    // The opening of the store is recognised by one log entry naming the popup and LobbyManager.
    EXPECT_EQ(Core::MissingLine::Count(log, "DefaultCharacterInfoPopup", "LobbyManager"), 1)
        << "the store opens";
    // Still only the first level-up: the attempt with 10 coins sent no request.
    EXPECT_EQ(FunctionsCalled().size(), 1u);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
