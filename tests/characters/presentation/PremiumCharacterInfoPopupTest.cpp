// The premium character info popup from its template in a lobby-like popup container, opened as
// the characters menu opens it (the character manager's request), over the fixture characters.

#include <gtest/gtest.h>

#include <string>

#include "characters/presentation/CharacterInfoTestSupport.h"
#include "characters/presentation/CharacterPicture.h"
#include "framework/core/KMissing.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Slider.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Characters::PremiumCharacterInfoPopup;
using Common::CharacterPeriod;

// Places a premium character in a chosen state, opens its info popup through the character manager
// and reads the popup's widgets back. R() reaches the popup's own widgets and Head() those of the
// info view at its top, so a test can check both after one change. State is placed before
// OpenInfo, while canned backend answers are queued before the tap or manager request that
// consumes them. Run then moves time on, so that answers arrive and animations play. Coins, store
// state and the equipped character also change while the popup is open, to check that it follows
// them without being reopened.
class PremiumCharacterInfoPopupTest : public CharacterInfoTest {
protected:
    void SetUp() override {
        CharacterInfoTest::SetUp();
        PlaceInfoPopups();
    }
    const PremiumCharacterInfoPopup::SceneReferences& R() const { return premiumPopup->References(); }
    const Characters::CharacterInfoViewBase::SceneReferences& Head() const {
        return R().InfoView->References();
    }
    // Kai in All Star at level 3 (13 in all) with `cards` of its cards.
    void PlaceKai(int cards) {
        // The level within the period (3) and the total level (13) are separate numbers. The popup
        // shows the total, so tests expect "13" now and "14" next, not 3 and 4.
        Place(Premium("kai"), CharacterPeriod::AllStar, 3);
        Premium("kai").TotalLevel = 13;
        Premium("kai").CardCount = cards;
    }
    // Counts the visible stars in the head instead of checking which ones are lit: All Star gives
    // 2, a character before its first period 0.
    int StarsShown() const {
        int shown = 0;
        for (const Platform::SceneObject* star : Head().GoStarList) shown += Shown(star) ? 1 : 0;
        return shown;
    }
    // Opening the store is seen through the log line that names this popup and LobbyManager. The
    // count covers the test so far, so one tap has to give exactly 1.
    int StoreOpenings() const {
        return Core::MissingLine::Count(log, "PremiumCharacterInfoPopup", "LobbyManager");
    }
};

TEST_F(PremiumCharacterInfoPopupTest, AnAllStarShowsTwoStarsItsCardsProgressAndGetCards) {
    PlaceKai(3);
    OpenInfo(Premium("kai"));
    ASSERT_TRUE(IsOpen(PremiumCharacterInfoPopup::POPUP_NAME));

    EXPECT_EQ(TextOf(Head().TxtName), "KAI");
    EXPECT_EQ(TextOf(Head().TxtLevel), "13");
    EXPECT_EQ(TextOf(Head().TxtPeriod), "ALL STAR");
    EXPECT_EQ(StarsShown(), 2);
    EXPECT_TRUE(Shown(Head().GoActivePeriodInfoContainer));
    EXPECT_TRUE(Shown(Head().GoLevelContainer));
    EXPECT_FALSE(Shown(Head().GoStartUsingInfoContainer));

    // Three cards held against the ten the next level costs. The text and the slider must agree,
    // so the slider runs to 10 and stands at 3.
    EXPECT_EQ(TextOf(R().TxtProgress), "3/10");
    EXPECT_EQ(TextOf(R().TxtCurrentLevel), "13");
    EXPECT_EQ(TextOf(R().TxtNextLevel), "14");
    EXPECT_EQ(R().SliderProgress->MaxValue(), 10.0f);
    EXPECT_EQ(R().SliderProgress->Value(), 3.0f);
    // With 3 cards of 10 the character can't be upgraded, so Get Cards stands where Upgrade would,
    // and the upgradable mark stays off.
    EXPECT_TRUE(Shown(R().BtnGetCards));
    EXPECT_FALSE(Shown(R().BtnUpgrade));
    EXPECT_FALSE(Shown(R().GoUpgradableContainer));
    EXPECT_TRUE(Shown(R().GoUnlockedContainer));
    EXPECT_FALSE(Shown(R().GoLockedInfoContainer));
    EXPECT_FALSE(Shown(R().GoMaxedInfoContainer));
    // The locked and maxed texts are filled in even while their containers are hidden, so they can
    // be read here although neither line is on screen.
    EXPECT_EQ(TextOf(R().TxtLockedInfo), "Kai Gets Unlocked At Level 1");
    EXPECT_EQ(TextOf(R().TxtMaxedInfo), "Kai Reached Maximum Level");
    // Kai fills all four places in both lists. The test with amy and zed below covers lists that
    // are only partly filled.
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(Shown(&R().CharacterFullBodyViewList.at(k)->Object())) << k;
        EXPECT_TRUE(Shown(&R().CharacterPowerUpCardSynergyInfoViewList.at(k)->Object())) << k;
    }
    EXPECT_TRUE(Shown(&R().CoinBarView->Object()));
    EXPECT_TRUE(Shown(&R().GemBarView->Object()));

    // Get Cards opens the store: every popup hides.
    Tap(R().BtnGetCards);
    EXPECT_FALSE(IsOpen(PremiumCharacterInfoPopup::POPUP_NAME));
    EXPECT_EQ(StoreOpenings(), 1);
}

TEST_F(PremiumCharacterInfoPopupTest, BeforeItsFirstPeriodItAsksForCardsAndBelowItsLevelItSaysWhenItOpens) {
    // Unlocked by player level but without a first period: no stars and no level are shown, and
    // the head asks for cards instead.
    Place(Premium("kai"), CharacterPeriod::None, 0);
    OpenInfo(Premium("kai"));
    EXPECT_EQ(StarsShown(), 0);
    EXPECT_FALSE(Shown(Head().GoActivePeriodInfoContainer));
    EXPECT_FALSE(Shown(Head().GoLevelContainer));
    EXPECT_TRUE(Shown(Head().GoStartUsingInfoContainer));
    EXPECT_EQ(TextOf(Head().TxtStartUsingInfo), "Get Kai Ball Cards\nto Start Using");
    EXPECT_FALSE(Shown(Head().BtnUse)) << "not owned, so not equippable";
    // The same popup serves the next character, so it is hidden before being opened again for
    // "max".
    Tap(R().BtnHide);

    // "max" opens at level 9; the player is at 5.
    OpenInfo(Premium("max"));
    // A character still locked by player level gets the locked line. The request for ball cards
    // must not appear beside it, though this character has not been started either.
    EXPECT_FALSE(Shown(Head().GoStartUsingInfoContainer));
    EXPECT_TRUE(Shown(R().GoLockedInfoContainer));
    EXPECT_EQ(TextOf(R().TxtLockedInfo), "Max Gets Unlocked At Level 9");
    EXPECT_FALSE(Shown(R().GoUnlockedContainer));
}

TEST_F(PremiumCharacterInfoPopupTest, EnoughCardsButShortGoldShowsUpgradeWithARedPriceThatLeadsToTheStore) {
    // Twelve cards cover the ten needed, so coins alone decide what follows: 100 coins against a
    // price of 500 turn the price red.
    PlaceKai(12);
    currency->UpdateCoin(100);
    OpenInfo(Premium("kai"));
    EXPECT_TRUE(Shown(R().BtnUpgrade));
    EXPECT_FALSE(Shown(R().BtnGetCards));
    // The upgradable mark needs both cards and coins. Upgrade itself is shown as soon as the cards
    // suffice, which is why button and mark differ here.
    EXPECT_FALSE(Shown(R().GoUpgradableContainer));
    EXPECT_EQ(TextOf(R().TxtUpgradePrice), "500");
    EXPECT_EQ(FaceHex(R().TxtUpgradePrice), "#DE4B4B");

    // Coins arriving while it is open turn the price white and show the upgradable mark.
    currency->UpdateCoin(600);
    EXPECT_TRUE(Shown(R().GoUpgradableContainer));
    EXPECT_EQ(FaceHex(R().TxtUpgradePrice), "#FFFFFF");
    // Back to too few coins before the tap. With 600 the same button could pay the 500, and the
    // path to the store would not be tested.
    currency->UpdateCoin(100);

    Tap(R().BtnUpgrade);
    EXPECT_EQ(StoreOpenings(), 1);
    EXPECT_FALSE(IsOpen(PremiumCharacterInfoPopup::POPUP_NAME));
    EXPECT_TRUE(FunctionsCalled().empty()) << "no level-up is asked for";
}

TEST_F(PremiumCharacterInfoPopupTest, ALevelUpPopsOnlyChangedNumbersAndReRangesTheSlider) {
    PlaceKai(12);
    // The test sets no coins and relies on the fixture's starting balance to cover the 500 that
    // this same state costs in the test above.
    OpenInfo(Premium("kai"));
    // Level 4 costs 10 as well; the two cards left show "2/10".
    AnswerLevelUp("kai", false,
                  Platform::Json::array({PremiumState("kai", "character_kai", "AllStar", 4, 14, 2)}));
    // The waiting mark lives only between the request and its answer, so it has to be caught
    // during the press. After the 0.2 s that follow it is already gone.
    EXPECT_TRUE(PressUntilShown(R().BtnUpgrade, R().GoWaitingResponse));
    Run(0.2);
    EXPECT_EQ(FunctionsCalled(), (std::vector<std::string>{"Characters_LevelUp_v3"}));
    EXPECT_FALSE(Shown(R().GoWaitingResponse));
    // The card text changes as soon as the answer is in, while the level number is still "13" and
    // its label is growing. The two are checked at the same moment to pin that order.
    EXPECT_EQ(TextOf(R().TxtProgress), "2/10");
    EXPECT_EQ(TextOf(R().TxtCurrentLevel), "13") << "the number changes when the pop peaks";
    EXPECT_GT(R().TxtCurrentLevel->Object().GetTransform().LocalScale().x, 1.0f);
    // Together with the 0.2 s before, this makes 0.8 s since the press: the pop has peaked,
    // swapped 13 for 14 and shrunk back to scale 1.
    Run(0.6);
    EXPECT_EQ(TextOf(R().TxtCurrentLevel), "14");
    EXPECT_EQ(TextOf(R().TxtNextLevel), "15");
    EXPECT_FLOAT_EQ(R().TxtCurrentLevel->Object().GetTransform().LocalScale().x, 1.0f);
    // The slider arrives later than the texts. At about 1.1 s after the press it must have settled
    // on 2.
    Run(0.3);
    EXPECT_FLOAT_EQ(R().SliderProgress->Value(), 2.0f) << "0.8 s after the answer";
    // Two cards left of the ten needed put Get Cards back in place of Upgrade.
    EXPECT_TRUE(Shown(R().BtnGetCards));

    // An answer that leaves the level as shown pops nothing; the slider still follows the cards.
    AnswerLevelUp("kai", false,
                  Platform::Json::array({PremiumState("kai", "character_kai", "AllStar", 4, 14, 6)}));
    // Asked of the manager directly, because with 2 cards of 10 the popup offers no Upgrade button
    // to tap.
    manager->RequestCommand_LevelUpCharacter("kai");
    Run(0.3);
    // The answer repeats total level 14, which is already shown. At 0.3 s a pop would still be
    // visible as a scale above 1, as it was in the first level-up.
    EXPECT_FLOAT_EQ(R().TxtCurrentLevel->Object().GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(TextOf(R().TxtProgress), "6/10");
    Run(1.0);
    EXPECT_FLOAT_EQ(R().SliderProgress->Value(), 6.0f);
}

TEST_F(PremiumCharacterInfoPopupTest, MaxingTheCharacterShowsTheMaxedLineAndKeepsTheProgressAsItWas) {
    Place(Premium("kai"), CharacterPeriod::HallOfFame, 9);
    Premium("kai").TotalLevel = 44;
    // Exactly the ten cards needed: the boundary at which Upgrade is already offered.
    Premium("kai").CardCount = 10;
    OpenInfo(Premium("kai"));
    EXPECT_EQ(TextOf(R().TxtProgress), "10/10");
    AnswerLevelUp(
        "kai", false,
        Platform::Json::array({PremiumState("kai", "character_kai", "HallOfFame", 10, 45, 0, true)}));
    Tap(R().BtnUpgrade);
    Run(1.5);
    EXPECT_TRUE(Shown(R().GoMaxedInfoContainer));
    EXPECT_FALSE(Shown(R().GoUnlockedContainer));
    EXPECT_FALSE(Shown(R().BtnUpgrade));
    EXPECT_FALSE(Shown(R().BtnGetCards));
    EXPECT_FALSE(Shown(R().GoUpgradableContainer));
    // The answer says total level 45 and 0 cards, yet the texts keep "10/10" and "44". Reaching
    // the maximum switches the containers and leaves the progress numbers untouched.
    EXPECT_EQ(TextOf(R().TxtProgress), "10/10");
    EXPECT_EQ(TextOf(R().TxtCurrentLevel), "44");
}

TEST_F(PremiumCharacterInfoPopupTest, GetCardsBeforeTheStoreStartsOnlySaysSo) {
    PlaceKai(3);
    OpenInfo(Premium("kai"));
    // Switched off after the popup opened, so the check has to happen at the tap and not when the
    // popup is drawn.
    store.SetInitialized(false);
    Tap(R().BtnGetCards);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Store is not Initialized!!"));
    // The refusal leaves the popup open, whereas a successful Get Cards hides it.
    EXPECT_TRUE(IsOpen(PremiumCharacterInfoPopup::POPUP_NAME));
    EXPECT_EQ(StoreOpenings(), 0);
}

TEST_F(PremiumCharacterInfoPopupTest, UseGoesOnceEquippedAndReturnsWhenAnotherIsEquipped) {
    PlaceKai(3);
    OpenInfo(Premium("kai"));
    ASSERT_TRUE(Shown(Head().BtnUse)) << "rookie_ray is the equipped one";
    // Repeats the state PlaceKai(3) set up, so the equipped id is the one thing this answer
    // changes.
    auto kai = PremiumState("kai", "character_kai", "AllStar", 3, 13, 3);
    AnswerData({{"EquippedCharacterId", "kai"}, {"UserData", UserData("kai", {}, {kai})}});
    EXPECT_TRUE(PressUntilShown(Head().BtnUse, Head().GoWaitingResponse));
    Run(0.3);
    EXPECT_EQ(FunctionsCalled(), (std::vector<std::string>{"Characters_UpdateEquippedCharacter_v3"}));
    EXPECT_FALSE(Shown(Head().GoWaitingResponse));
    EXPECT_FALSE(Shown(Head().BtnUse));

    AnswerData({{"EquippedCharacterId", "rookie_ray"}, {"UserData", UserData("rookie_ray", {}, {kai})}});
    // Another character is equipped through the manager while kai's popup stays open. The Use
    // button must return from that news alone.
    manager->RequestCommand_UpdateEquippedCharacter("rookie_ray");
    Run(0.3);
    EXPECT_TRUE(Shown(Head().BtnUse));
}

TEST_F(PremiumCharacterInfoPopupTest, APeriodWithoutConfigurationOrABoostListWithoutItsEntryHidesThatView) {
    // amy has three periods and boosts no card; zed boosts one card in each of its four.
    Place(Premium("amy"), CharacterPeriod::Rookie, 1);
    OpenInfo(Premium("amy"));
    // Full body views go by period: amy's three periods fill places 0 to 2 and leave place 3, Hall
    // Of Fame, hidden.
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(Shown(&R().CharacterFullBodyViewList.at(k)->Object())) << k;
    EXPECT_FALSE(Shown(&R().CharacterFullBodyViewList.at(3)->Object())) << "amy has no Hall Of Fame";
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(Shown(&R().CharacterPowerUpCardSynergyInfoViewList.at(k)->Object())) << k;
    Tap(R().BtnHide);

    Place(Premium("zed"), CharacterPeriod::Rookie, 1);
    OpenInfo(Premium("zed"));
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(Shown(&R().CharacterFullBodyViewList.at(k)->Object())) << k;
    // Synergy views go by position in the boost list, not by period. One boosted card therefore
    // fills place 0 alone, although all four of zed's body views are shown.
    EXPECT_TRUE(Shown(&R().CharacterPowerUpCardSynergyInfoViewList.at(0)->Object()));
    for (int k = 1; k < 4; ++k)
        EXPECT_FALSE(Shown(&R().CharacterPowerUpCardSynergyInfoViewList.at(k)->Object())) << k;
}

TEST_F(PremiumCharacterInfoPopupTest, ThePictureIsHappyBouncesPlaysTheLevelUpAndTakesTheNewBall) {
    // The ball on the picture comes from this manager, so it is in its slot before the popup
    // opens.
    auto* profile = Add<App::AppManagerSlot::PlayerProfile>();
    PlaceKai(12);
    OpenInfo(Premium("kai"));
    Characters::CharacterView* picture = Head().CharacterView;
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->Visible());
    ASSERT_NE(picture->Model(), nullptr);
    EXPECT_EQ(picture->Model()->CharacterConfigData.Name, "Kai");
    EXPECT_EQ(picture->Model()->EmotionType, Data::CharacterEmotionType::Happy);
    // The character menu and the home menu have separate bounce flags. The animator state below
    // shows which one took effect.
    EXPECT_TRUE(picture->Model()->AllowPlayCharacterMenuBounceAnimation);
    EXPECT_FALSE(picture->Model()->AllowPlayHomeMenuBounceAnimation);
    EXPECT_EQ(picture->Animator()->CurrentState(), "CharacterMenuBounce");

    // The new ball must reach the model of a picture that is already on screen, without opening
    // the popup again.
    profile->SetBall("7");
    EXPECT_EQ(picture->Model()->BallId, "7");

    // Any character's level-up plays both level-up animations.
    AnswerLevelUp("zed", false,
                  Platform::Json::array({PremiumState("zed", "character_b", "Rookie", 2, 2, 0)}));
    // zed levels up while kai is on display: the animations react to either character, but the
    // level text belongs to kai and stays "13".
    manager->RequestCommand_LevelUpCharacter("zed");
    Run(0.3);
    EXPECT_EQ(picture->Animator()->CurrentState(), "CharacterLevelUp");
    EXPECT_EQ(Head().AnimatorLevelUp->CurrentState(), "CharacterInfoViewLevelUp");
    EXPECT_EQ(TextOf(Head().TxtLevel), "13") << "only kai's own level-up redraws the head";

    Tap(R().BtnHide);
    EXPECT_FALSE(picture->Visible()) << "the picture goes with the popup";
}

TEST_F(PremiumCharacterInfoPopupTest, HideClearsTheMarkSoClosingTheStoreBringsNothingBack) {
    PlaceKai(3);
    OpenInfo(Premium("kai"));
    Tap(R().BtnGetCards);
    // The store closes: the popup comes back for the same character.
    manager->OnStoreStateChanged(nullptr, Lobby::StoreStateChangedEventArgs(false));
    // The popup's return is not checked at once. The same 0.6 s is waited after the second
    // closing, so the final check is not merely too early.
    Run(0.6);
    ASSERT_TRUE(IsOpen(PremiumCharacterInfoPopup::POPUP_NAME));
    // Hiding by hand ends the wait for the store. If the mark survived, the second store closing
    // below would open the popup again.
    Tap(R().BtnHide);
    EXPECT_FALSE(IsOpen(PremiumCharacterInfoPopup::POPUP_NAME));
    manager->OnStoreStateChanged(nullptr, Lobby::StoreStateChangedEventArgs(false));
    Run(0.6);
    EXPECT_FALSE(IsOpen(PremiumCharacterInfoPopup::POPUP_NAME));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
