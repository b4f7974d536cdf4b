// The three season pass popups over the season pass manager: the countdown rule, the premium
// offer's texts and box count, the card reward's layout and reveal, and the reminder's parts
// and timers as the clock moves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "passes/application/SeasonPassPopupData.h"
#include "passes/presentation/SeasonPassCardRewardItem.h"
#include "passes/presentation/SeasonPassCardRewardPopup.h"
#include "passes/presentation/SeasonPassPopup.h"
#include "passes/presentation/SeasonPassPopupsTestSupport.h"
#include "passes/presentation/SeasonPassReminderPopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::PopupManager;
using Application::Managers::SeasonPassCardRewardPopupData;
using Application::Managers::SeasonPassPopupData;
using Application::Managers::SeasonPassReminderPopupData;
using Passes::SeasonPassCardRewardPopup;
using Passes::SeasonPassPopup;
using Passes::SeasonPassReminderPopup;

// A null reference gives a text that none of the tests expects, so the comparison fails readably
// instead of crashing. It also stays distinct from an empty text, which is what a single card's
// count must be.
std::string TextOf(const Platform::Text* text) {
    return text != nullptr ? text->GetText() : "<none>";
}
// Parents count too: an object that is active itself but stands under an inactive parent is not
// shown. Null counts as not shown.
bool Shown(const Platform::SceneObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

TEST(SeasonPassCardRewardLayoutTest, RowsOfFewerSlotsSpreadTheCardsAcrossTheWidth) {
    const float w = 1200.0f;
    struct Case {
        int count;
        std::vector<float> xs;
    };
    // A row of n cards divides the width into n + 1 equal parts, and a later row holds fewer cards
    // than the one before it. Seven cards make rows of 4 and 3; four make 3 and 1, which at a
    // width of 1200 puts them at 300, 600 and 900, then at 400 for a second row laid out with two
    // slots.
    for (const Case& c : {Case{1, {w / 2}}, Case{2, {w / 3, 2 * w / 3}}, Case{3, {w / 3, 2 * w / 3, w / 2}},
                          Case{4, {w / 4, w / 2, 3 * w / 4, w / 3}},
                          Case{7, {w / 5, 2 * w / 5, 3 * w / 5, 4 * w / 5, w / 4, w / 2, 3 * w / 4}}}) {
        const std::vector<float> xs = SeasonPassCardRewardPopup::SlotPositions(c.count, w);
        ASSERT_EQ(xs.size(), c.xs.size()) << c.count;
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_FLOAT_EQ(xs[i], c.xs[i]) << c.count << " card " << i;
    }
}

class SeasonPassPopupsTest : public SeasonPassPopupsFixture {
protected:
    // All three popups are placed before the manager gets the container and is initialised, so
    // each test can open whichever it needs.
    void SetUp() override {
        SeasonPassPopupsFixture::SetUp();
        container = errorPopup->Object().Parent();
        auto& factory = Mvc::MvcFactory::Instance();
        offer = factory.PlaceView<SeasonPassPopup>(*container);
        cardReward = factory.PlaceView<SeasonPassCardRewardPopup>(*container);
        reminder = factory.PlaceView<SeasonPassReminderPopup>(*container);
        Popups().SetContainer({&container->GetTransform()});
        Popups().Init();
    }

    static PopupManager& Popups() { return *App::AppManagerContainer::Find<App::AppManagerSlot::Popup>(); }

    // Runs the show animation and one frame more, so that the checks meet a fully opened popup. A
    // refused show ends this helper, not the test.
    void Open(const char* name, std::shared_ptr<UI::KPopupData> data) {
        ASSERT_TRUE(Popups().Show(PopupManager::CreatePopupConfigData(name, std::move(data), false)));
        Run(UI::PopupFrame::SHOW_LENGTH + FRAME);
    }
    // Needs a started season for the config. The product is made up here, and the price text is
    // expected to join its currency code and price as USD 4.99.
    void OpenOffer() {
        auto data = std::make_shared<SeasonPassPopupData>();
        data->ProductData.ProductId = "season_pass_premium";
        data->ProductData.LocalizedPrice = "4.99";
        data->ProductData.ISOCurrencyCode = "USD";
        data->ConfigData = season->SeasonPassConfigData();
        Open(SeasonPassPopup::POPUP_NAME, data);
    }
    void OpenReminder() {
        auto data = std::make_shared<SeasonPassReminderPopupData>();
        data->ConfigData = season->SeasonPassConfigData();
        Open(SeasonPassReminderPopup::POPUP_NAME, data);
    }
    // The rarity is fixed at Rare whichever cards are passed, and the expected info text relies on
    // that.
    void OpenCards(std::vector<Data::CardData> cards) {
        auto data = std::make_shared<SeasonPassCardRewardPopupData>();
        data->CardRarity = Common::CardRarity::Rare;
        data->RewardedCardList = std::move(cards);
        Open(SeasonPassCardRewardPopup::POPUP_NAME, data);
    }
    // The frame lets the reveal take effect before the caller counts the visible cards.
    void Tap() {
        cardReward->References().BtnTap->Click();
        Run(FRAME);
    }

    Platform::SceneObject* container = nullptr;
    SeasonPassPopup* offer = nullptr;
    SeasonPassCardRewardPopup* cardReward = nullptr;
    SeasonPassReminderPopup* reminder = nullptr;
};

TEST_F(SeasonPassPopupsTest, TheOfferNamesTheSeasonItsBonusItsBoxesAndItsPrice) {
    StartSeason();
    OpenOffer();
    // Stays valid through the closing and reopening below, because the same placed popup is hidden
    // and shown again.
    const auto& r = offer->References();
    EXPECT_EQ(TextOf(r.TxtSeasonName), "SEASON 7");
    EXPECT_EQ(TextOf(r.TxtBonusValue), "x10");
    EXPECT_EQ(TextOf(r.TxtPrice), "USD 4.99");
    // Box rewards, not their amounts: tier 2's two premium boxes and tier 3's free one.
    EXPECT_EQ(offer->FreeBoxCounts(), std::vector<int>{1});
    EXPECT_EQ(offer->PremiumBoxCounts(), std::vector<int>{2});
    // The sum of both tracks: 1 free and 2 premium.
    EXPECT_EQ(TextOf(r.TxtBoxCount), "3 BOXES");
    EXPECT_EQ(TextOf(r.TxtTimeLeft), "1h ");

    // Half of the hour that is left. The text is exactly 30m 0s although 1.1 seconds of frames
    // follow, so the countdown depends on the clock and the frames only bring on the tick.
    Platform::Clock::Jump(1800.0);
    Run(1.1);
    EXPECT_EQ(TextOf(r.TxtTimeLeft), "30m 0s") << "the one-second tick moves the countdown";
    // The two jumps add up to 3600 seconds, which is exactly the season's end, not a moment past
    // it.
    Platform::Clock::Jump(1800.0);
    Run(1.1);
    EXPECT_FALSE(offer->Visible()) << "the season's end closes the offer";
    OpenOffer();
    EXPECT_EQ(TextOf(r.TxtTimeLeft), "Finished!") << "the claim-only time reads the season's end";
}

TEST_F(SeasonPassPopupsTest, TheOfferClosesWhenTheSeasonChangesAndOnItsCloseButton) {
    StartSeason();
    OpenOffer();
    ASSERT_TRUE(offer->Visible());
    // The season's state has not changed here: the event alone must close the offer, and within
    // the call, as no frame runs before the check. The close button below is given 0.3 seconds.
    Extensions::KExtensions::Raise(season->OnSeasonPassStateUpdatedEvent, season);
    EXPECT_FALSE(offer->Visible());

    OpenOffer();
    ASSERT_TRUE(offer->Visible());
    offer->References().BtnClose->Button()->Click();
    Run(0.3);
    EXPECT_FALSE(offer->Visible());
}

TEST_F(SeasonPassPopupsTest, EachTapRevealsOneCardAndTheClaimButtonComesAfterTheLast) {
    StartSeason();
    // Seeded before the popup opens, since the card layout draws random numbers.
    Platform::Random::SetSeed(7);
    OpenCards(
        {{Common::CardId::CleanShot, 1}, {Common::CardId::CleanShot, 2}, {Common::CardId::CleanShot, 3}});
    const auto& r = cardReward->References();
    ASSERT_EQ(cardReward->RewardItems().size(), 3u);
    // Adds up the copies, 1 + 2 + 3, where the item count above is the number of cards.
    EXPECT_EQ(cardReward->TotalCardCount(), 6);
    const std::string hex = Utilities::KRarityColor::GetCardRarityHex(Common::CardRarity::Rare);
    std::string upper = hex;
    // The info text is upper-cased together with its colour tag, so the expected hex has to be as
    // well. The cast to unsigned char is needed because toupper is undefined for negative values
    // other than EOF.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(TextOf(r.TxtInfo), "YOU GOT <COLOR=" + upper + ">6 RARE</COLOR> CARD !")
        << "upper-cased whole, tags included";
    // The checks before the tap also run on the third pass, so the claim button must still be
    // hidden with two of the three cards revealed.
    for (int tap = 1; tap <= 3; ++tap) {
        EXPECT_FALSE(Shown(&r.BtnClaim->Object())) << "before tap " << tap;
        EXPECT_TRUE(Shown(r.TapToContinue));
        Tap();
        int shown = 0;
        for (auto* item : cardReward->RewardItems()) shown += item->Visible() ? 1 : 0;
        EXPECT_EQ(shown, tap);
        EXPECT_EQ(cardReward->StepCount(), tap);
    }
    EXPECT_TRUE(Shown(&r.BtnClaim->Object()));
    EXPECT_FALSE(Shown(r.TapToContinue));
    // With no card left to reveal, the tap button goes as well and only the claim button remains.
    EXPECT_FALSE(Shown(&r.BtnTap->Object()));
    // The counts: none for one card, "x{n}" for more.
    EXPECT_EQ(TextOf(cardReward->RewardItems()[0]->References().TxtCount), "");
    EXPECT_EQ(TextOf(cardReward->RewardItems()[2]->References().TxtCount), "x3");

    r.BtnClaim->Button()->Click();
    Run(0.3);
    EXPECT_FALSE(cardReward->Visible());
}

TEST_F(SeasonPassPopupsTest, FourCardsStandAtAQuarterAHalfThreeQuartersThenAThirdTiltedTowardsTheMiddle) {
    StartSeason();
    // Height and tilt are random, so they are checked as ranges over several seeds, while the
    // horizontal places must be exact for each seed.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        Platform::Random::SetSeed(seed);
        OpenCards({{Common::CardId::CleanShot, 1},
                   {Common::CardId::CleanShot, 1},
                   {Common::CardId::CleanShot, 1},
                   {Common::CardId::CleanShot, 1}});
        // Taken from the open popup, so the expected places follow the container's real width.
        const float w = cardReward->References().RewardContainer->Rect().w;
        const auto& items = cardReward->RewardItems();
        ASSERT_EQ(items.size(), 4u);
        const float xs[] = {w / 4, w / 2, 3 * w / 4, w / 3};
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Platform::Vec2 at = Platform::RectTransform::Of(items[i]->Object()).AnchoredPosition();
            EXPECT_FLOAT_EQ(at.x, xs[i]) << i;
            EXPECT_GE(at.y, -10.0f);
            EXPECT_LE(at.y, 10.0f);
        }
        // Cards left of the middle tilt by 3 to 17, cards right of it by -17 to -3, and the one in
        // the middle may go either way. The fourth card stands at a third of the width, left of
        // the middle, so it shares the first card's range.
        auto tilt = [&](std::size_t i) { return items[i]->Object().GetTransform().LocalRotation(); };
        EXPECT_GE(tilt(0), 3.0f);
        EXPECT_LE(tilt(0), 17.0f);
        EXPECT_GE(tilt(1), -17.0f);
        EXPECT_LE(tilt(1), 17.0f);
        EXPECT_GE(tilt(2), -17.0f);
        EXPECT_LE(tilt(2), -3.0f);
        EXPECT_GE(tilt(3), 3.0f);
        EXPECT_LE(tilt(3), 17.0f);
        cardReward->References().BtnTap->Click();
        // Closes the popup without a claim and with cards still unrevealed, so the next seed opens
        // it afresh and must again find exactly four items.
        Popups().HideAll();
        Run(0.3);
    }
}

TEST_F(SeasonPassPopupsTest, TheReminderShowsTheSeasonsEndWhileItRunsThenTheNextSeason) {
    StartSeason();
    OpenReminder();
    const auto& r = reminder->References();
    EXPECT_EQ(TextOf(r.TxtSeasonName), "SEASON 7");
    EXPECT_TRUE(Shown(r.CurrentSeasonContainer));
    EXPECT_FALSE(Shown(r.HurryUpContainer));
    EXPECT_EQ(TextOf(r.TxtCurrentSeasonTime), "1h ");
    EXPECT_EQ(TextOf(r.TxtNextSeasonTime), "2h ");

    // The extra second shows in the last check: the next season starts 7200 seconds after the
    // beginning, and 7200 - 3601 leaves 3599, or 59m 59s.
    Platform::Clock::Jump(3600.0 + 1.0);  // past EndDate: the claim-only time
    Run(1.1);
    // The test only moves the clock; the season manager has to change the state itself. If it has
    // not, the checks on the parts below would mean nothing.
    ASSERT_EQ(season->SeasonPassUserData()->State, Data::SeasonPassState::ExtraDuration);
    EXPECT_FALSE(Shown(r.CurrentSeasonContainer)) << "the state change swaps the parts";
    EXPECT_TRUE(Shown(r.HurryUpContainer));
    EXPECT_EQ(TextOf(r.TxtCurrentSeasonTime), "Finished!");
    EXPECT_EQ(TextOf(r.TxtNextSeasonTime), "59m 59s");
}

TEST_F(SeasonPassPopupsTest, TheReminderClosesOnANewSeasonAndOnItsCloseButton) {
    StartSeason();
    OpenReminder();
    // The reminder stays open through the state change in the test above, where the offer closes.
    // What closes it is the reset of the season's data, again within the call.
    Extensions::KExtensions::Raise(season->OnSeasonPassDataResetEvent, season);
    EXPECT_FALSE(reminder->Visible());
    OpenReminder();
    reminder->References().BtnClose->Button()->Click();
    Run(0.3);
    EXPECT_FALSE(reminder->Visible());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
