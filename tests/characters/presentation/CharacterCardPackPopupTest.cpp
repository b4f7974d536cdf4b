// The card-pack popup's steps under the player's taps: the swipe, the arrival by count and
// rarity, the one pick, the two count sliders and their upgrade marks, the return with the
// other cards' flips, the you-got summary, Collect All and the clean hide.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterCardPackPopupTestSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"

namespace Tessaly::Swishvale::Characters::Testing {
namespace {

using Common::CharacterPeriod;
using Common::CharacterRarity;

TEST_F(CharacterCardPackPopupTest, ThreeStepTransitionsThenOnlyCollectAllClosesThePopup) {
    // zed at the first Hall Of Fame level needs 10 cards for the next; it had 3, the pack gives 5.
    Place(Premium("zed"), CharacterPeriod::HallOfFame, 1);
    Premium("zed").CardCount = 8;
    Open({{"zed", 5}});
    EXPECT_EQ(popup->StepNumber(), 0);
    EXPECT_TRUE(StepShown());
    EXPECT_EQ(popup->References().ImgClosedCardPack->Sprite(), "Image_CharacterCardPack_Rare");
    ASSERT_EQ(popup->CardItems().size(), 1u);
    CharacterCardPackItemUI* card = popup->CardItems()[0];
    EXPECT_FALSE(card->Object().ActiveSelf()) << "the cards wait for the swipe";

    Step();
    EXPECT_EQ(popup->StepNumber(), 1);
    EXPECT_FALSE(StepShown());
    EXPECT_EQ(popup->References().AnimatorCardPackPopup->CurrentState(),
              CharacterCardPackPopup::PACK_SWIPE_ANIMATION);
    Run(1.0);
    EXPECT_TRUE(card->Object().ActiveInHierarchy());
    EXPECT_EQ(popup->References().AnimatorCardPackPopup->CurrentState(), "CardPack_Opening_1");
    EXPECT_EQ(card->References().TxtAmount->Text(), "x5");
    EXPECT_EQ(card->References().ImgCharacter->Sprite(), "Image_Zed_Idle_Large");
    EXPECT_EQ(CardSliderText(card), "") << "the card's slider runs only after its return";

    TapCard(card);
    EXPECT_EQ(popup->ClickedSlotNumber(), 1);
    EXPECT_EQ(popup->References().TxtCharacterName->Text(), "Zed");
    EXPECT_EQ(popup->References().TxtCharacterLevel->Text(),
              "Level " + std::to_string(Premium("zed").TotalLevel));
    EXPECT_EQ(popup->References().TxtCharacterRarity->Text(), "Epic");
    // The move to the centre: half a second, to 1.25.
    Run(0.5);
    EXPECT_NEAR(card->Object().GetTransform().LocalScale().x, 1.25f, 1e-3f);
    EXPECT_EQ(card->References().Animator->CurrentState(),
              CharacterCardPackItemUI::HIGHLIGHTED_FLIP_ANIMATION);
    // The flip's end shows the info, whose own clip starts the popup's slider at the count before.
    Run(0.4);
    EXPECT_TRUE(popup->References().GoSelectedCardContainer->ActiveSelf());
    for (int frame = 0; frame < 10 && SliderText().empty(); ++frame) Run(0.1);
    EXPECT_EQ(SliderText(), "3/10");
    EXPECT_FLOAT_EQ(popup->References().Slider->MaxValue(), 10.0f);
    Run(0.7);
    EXPECT_EQ(SliderText(), "8/10");
    EXPECT_FALSE(popup->References().GoUpgradeContainer->ActiveSelf());
    EXPECT_FALSE(popup->References().GoTxtUpgradeAvailable->ActiveSelf());
    EXPECT_TRUE(StepShown()) << "back once the popup's slider ends";

    Step();
    EXPECT_EQ(popup->StepNumber(), 2);
    EXPECT_FALSE(StepShown());
    EXPECT_FALSE(popup->References().GoPackContainer->ActiveSelf());
    Run(0.3);
    EXPECT_EQ(CardSliderText(card), "3/10") << "0.2 s of wait before the card's slider moves";
    Run(1.2);
    EXPECT_NEAR(card->Object().GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(CardSliderText(card), "8/10");
    EXPECT_FALSE(card->References().GoUpgradeContainer->ActiveSelf());
    EXPECT_TRUE(StepShown());

    Step();
    EXPECT_EQ(popup->StepNumber(), 3);
    EXPECT_FALSE(StepShown());
    EXPECT_TRUE(popup->References().GoYouGotContainer->ActiveSelf());
    EXPECT_EQ(card->References().Animator->CurrentState(), CharacterCardPackItemUI::YOU_GOT_ANIMATION);

    const Platform::Weak<CharacterCardPackItemUI> weakCard(card);
    popup->References().BtnCollectAll->Button()->Click();
    Run(0.3);
    EXPECT_FALSE(popup->Object().ActiveSelf());
    EXPECT_TRUE(popup->CardItems().empty());
    EXPECT_EQ(weakCard.Get(), nullptr) << "every card is destroyed at hide";
}

TEST_F(CharacterCardPackPopupTest,
       ArrivalPlaysTheOpeningOfItsCountAndRarityStatesBeyondCommonAndOnePickOnly) {
    Open({{"amy", 2}, {"zed", 3}, {"max", 1}});
    Step();
    Run(1.0);
    const std::vector<CharacterCardPackItemUI*> cards = popup->CardItems();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(popup->References().AnimatorCardPackPopup->CurrentState(), "CardPack_Opening_3");
    EXPECT_EQ(cards[0]->References().Animator->CurrentState(), CharacterCardPackItemUI::IDLE_DEFAULT_STATE)
        << "Common";
    EXPECT_EQ(cards[1]->References().Animator->CurrentState(), CharacterCardPackItemUI::EPIC_ANIMATION);
    EXPECT_EQ(cards[2]->References().Animator->CurrentState(), CharacterCardPackItemUI::LEGENDARY_ANIMATION);
    // The cards stand apart, in pack order from the left.
    EXPECT_LT(cards[0]->Object().GetTransform().Position().x, cards[1]->Object().GetTransform().Position().x);
    EXPECT_LT(cards[1]->Object().GetTransform().Position().x, cards[2]->Object().GetTransform().Position().x);

    TapCard(cards[1]);
    TapCard(cards[2]);
    EXPECT_EQ(popup->ClickedSlotNumber(), 2) << "a second card tap does nothing";
    Run(3.0);
    EXPECT_EQ(popup->References().TxtCharacterName->Text(), "Zed");
    Step();
    Run(0.5);
    // The other cards turn over one after another as the picked card is back.
    EXPECT_EQ(cards[0]->References().Animator->CurrentState(), CharacterCardPackItemUI::FLIP_ANIMATION);
    EXPECT_EQ(cards[2]->References().Animator->CurrentState(), CharacterCardPackItemUI::FLIP_ANIMATION);
    EXPECT_EQ(cards[1]->References().Animator->CurrentState(),
              CharacterCardPackItemUI::HIGHLIGHTED_CARD_PLACED_ANIMATION);
    Run(1.5);
    EXPECT_TRUE(StepShown());
}

TEST_F(CharacterCardPackPopupTest,
       TheUpgradeMarksShowOnceTheCountReachesTheRequirementAndAMaxedCardShowsItsCountAlone) {
    struct Case {
        const char* id;
        int countAfter;
        int amount;
        const char* text;
        bool marks;
    };
    // zed at Hall Of Fame 1 needs 10; amy at Rookie 1 has no next requirement.
    const Case cases[] = {
        {"zed", 10, 5, "10/10", true}, {"zed", 12, 5, "12/10", true}, {"amy", 7, 4, "7", false}};
    Place(Premium("zed"), CharacterPeriod::HallOfFame, 1);
    Place(Premium("amy"), CharacterPeriod::Rookie, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.text);
        Premium(c.id).CardCount = c.countAfter;
        Open({{c.id, c.amount}});
        RevealFirstCard();
        EXPECT_EQ(SliderText(), c.text);
        EXPECT_FLOAT_EQ(popup->References().Slider->Value(), popup->References().Slider->MaxValue());
        EXPECT_EQ(popup->References().GoUpgradeContainer->ActiveSelf(), c.marks);
        EXPECT_EQ(popup->References().GoTxtUpgradeAvailable->ActiveSelf(), c.marks);
        popup->Hide();
        Run(0.1);
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Characters::Testing
