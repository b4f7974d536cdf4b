// The five offer popups: the daily countdown to the next UTC midnight, the value and the price
// without the offer, the box's name, rarity and contents, the bonus currencies, the chest
// deal's box titles and summed contents, the no-ads note, and the hide button.

#include <gtest/gtest.h>

#include <string>

#include "boxes/presentation/BoxContainsInfoUI.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "store/application/OfferManager.h"
#include "store/presentation/OfferPopupTestSupport.h"
#include "store/presentation/offer/OfferPopupBoxContainsUI.h"
#include "store/presentation/offer/OfferPopupBoxTitleInfoUI.h"
#include "store/presentation/offer/OfferPopupParts.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Data::OfferAssetType;
using Store::DailyOfferPopup;

// Opens each offer popup with products and offers made for the case, and compares its texts and
// visible parts with what the product, the offer and the box configuration should give. The clock
// is set by hand wherever a countdown is read, and time passes only through Run, which lets popups
// finish showing or hiding. Products are sold before the popup opens, as it fills its texts from
// them on opening. The second fixture adds an offer manager, so purchases and timer events can be
// followed from the popup to the manager and back.
std::int64_t UtcMs(int year, int month, int day, int hour, int minute, int second) {
    return Platform::DateTime::FromParts(year, month, day, hour, minute, second, 0,
                                         Platform::DateTimeKind::Utc)
        ->ToUnixMs();
}

class OfferPopupsTest : public OfferPopupTest {
protected:
    // The id picks the product the popup reads, so a test can open the same popup over another
    // offer. The multiplier is 3 throughout.
    void OpenDaily(const char* id = "offer_daily") {
        Open<Data::DailyOfferPopupData>(
            DailyOfferPopup::POPUP_NAME,
            Offer<Data::OneTimeOfferData>(id, "Daily Deal", 3, OfferAssetType::Daily));
    }
};

// A moment in March 2026, UTC, and the countdown text expected at it.
struct TimerCase {
    int day, hour, minute, second;
    const char* timer;
};

TEST_F(OfferPopupsTest, TheDailyCountdownAimsAtTheNextUtcMidnight) {
    SellOffer("offer_daily", "1.99", "USD", {{"StoreRareBox", 1}});
    // The text is 24:00:00 less the time of day: 05:03:20 leaves 18h 56m 40s. Midnight itself
    // already aims at the following midnight and gives a full 24h, not 0s. With less than a minute
    // left only the seconds are written.
    for (const TimerCase& c : {TimerCase{14, 23, 59, 30, "30s"}, TimerCase{15, 0, 0, 1, "23h 59m 59s"},
                               TimerCase{15, 0, 0, 0, "24h 0m 0s"}, TimerCase{15, 5, 3, 20, "18h 56m 40s"}}) {
        Platform::Clock::SetManual(UtcMs(2026, 3, c.day, c.hour, c.minute, c.second));
        // Called on the popup without opening it, so the four cases test the countdown alone. The
        // opening below then shows that the popup starts it by itself.
        daily->InitTimer();
        EXPECT_EQ(TextOf(daily->References().TxtTimer), c.timer)
            << c.hour << ":" << c.minute << ":" << c.second;
    }
    Platform::Clock::SetManual(UtcMs(2026, 3, 14, 23, 59, 30));
    OpenDaily();
    EXPECT_EQ(TextOf(daily->References().TxtTimer), "30s");
    // The end is the first moment of 15 March, the day after the clock's date, so the date has to
    // roll over along with the time.
    EXPECT_EQ(daily->EndDate(),
              *Platform::DateTime::FromParts(2026, 3, 15, 0, 0, 0, 0, Platform::DateTimeKind::Utc));
}

TEST_F(OfferPopupsTest, TheValueAndThePriceWithoutTheOfferMultiplyTheStoresDigits) {
    // A currency other than the dollar shows that the code comes from the product: 3 x 4.99 =
    // 14.97, written with "EUR" in front.
    SellOffer("offer_daily", "4.99", "EUR", {{"StoreRareBox", 1}});
    OpenDaily();
    const auto& r = daily->References();
    EXPECT_EQ(TextOf(r.TxtOfferName), "DAILY DEAL");
    EXPECT_EQ(TextOf(r.TxtValue), "x3");
    EXPECT_EQ(TextOf(r.TxtPrice), "EUR 4.99");
    EXPECT_EQ(TextOf(r.TxtNonDiscountPrice), "EUR 14.97");
}

TEST_F(OfferPopupsTest, APriceThatIsNoNumberGivesNoPriceWithoutTheOffer) {
    // The whole string has to be a number. Reading only the leading digits would turn "4,99" into
    // 4 and "4.99.1" into 4.99, and so show a wrong price; an empty text is expected instead.
    for (const char* price : {"", "4,99", "free", "4.99.1"}) {
        Backend::OfferStoreProductData product;
        product.LocalizedPrice = price;
        product.ISOCurrencyCode = "EUR";
        EXPECT_EQ(Store::OfferPopupParts::NonDiscountPriceText(product, 3), "") << price;
    }
    SellOffer("offer_daily", "free", "EUR", {{"StoreRareBox", 1}});
    OpenDaily();
    // The sold price is still shown just as the store gave it; only the multiplied one is left
    // empty.
    EXPECT_EQ(TextOf(daily->References().TxtPrice), "EUR free");
    EXPECT_EQ(TextOf(daily->References().TxtNonDiscountPrice), "");
}

TEST_F(OfferPopupsTest, TheDailyAndMegaDealPopupsWriteTheBoxsContentsThemselves) {
    // The last prize table's values remain; a rare chance of 0 is not said.
    Data::DefaultBoxConfigData& rare = StoreBox("StoreRareBox");
    // A copy of the last table is changed and added at the end, so the shipped tables stay in
    // front of it. The texts below can then match only if the popup takes its values from the last
    // table.
    Data::BoxPrizeDropRateConfigData last = rare.PrizeDropRateConfigList.back();
    last.CardRewards.TotalCardsCount = 10;
    // Rare at 0 is left out and Epic at 5 is kept, which makes the chances text "%5 Epic" with no
    // entry for Rare.
    last.CardRewards.DropRates = {{Common::CardRarity::Rare, 0}, {Common::CardRarity::Epic, 5}};
    last.CurrencyRewards = {{"GO", 100, 450}, {"GM", 3, 9}};
    rare.PrizeDropRateConfigList.push_back(last);
    SellOffer("offer_daily", "1.99", "USD", {{"StoreRareBox", 1}});
    SellOffer("offer_mega_deal", "19.99", "USD", {{"StoreRareBox", 1}});

    OpenDaily();
    const auto& d = daily->References();
    EXPECT_TRUE(Shown(d.BoxContainer));
    // The name and the rarity are both wrapped in the rarity's colour, and the frame below has to
    // take that same rarity's colour.
    EXPECT_EQ(TextOf(d.TxtBoxName),
              "<color=" + Utilities::KRarityColor::GetBoxRarityHex(Common::BoxRarity::Rare, false) +
                  ">RARE BOX</color>");
    EXPECT_EQ(TextOf(d.TxtBoxRarity),
              "<color=" + Utilities::KRarityColor::GetBoxRarityHex(Common::BoxRarity::Rare, false) +
                  ">RARE</color>");
    EXPECT_EQ(d.ImgRarityFrame->GetColor(),
              Utilities::KRarityColor::GetBoxRarityColor(Common::BoxRarity::Rare, false));
    // The daily popup puts "x" before the card count, gives gold as its upper amount, 450 of 100
    // to 450, and gems as the range 3-9.
    EXPECT_EQ(TextOf(d.TxtCardAmount), "x10");
    EXPECT_EQ(TextOf(d.TxtGoldAmount), "450");
    EXPECT_EQ(TextOf(d.TxtGemAmount), "3-9");
    EXPECT_EQ(TextOf(d.TxtRarityChances), "%5 Epic");

    Open<Data::MegaDealOfferPopupData>(
        Store::MegaDealOfferPopup::POPUP_NAME,
        Offer<Data::PermanentOfferData>("offer_mega_deal", "Mega Deal", 6, OfferAssetType::MegaDeal));
    const auto& m = megaDeal->References();
    // From the same table the mega deal popup writes the card count without the "x", and the gems
    // as the upper amount alone, 9 instead of 3-9.
    EXPECT_EQ(TextOf(m.TxtCardAmount), "10");
    EXPECT_EQ(TextOf(m.TxtGoldAmount), "450");
    EXPECT_EQ(TextOf(m.TxtGemAmount), "9");
    EXPECT_EQ(TextOf(m.TxtRarityChances), "%5 Epic");
}

TEST_F(OfferPopupsTest, TheStarterAndSuperDealPopupsShowTheFirstStoreBoxOnTheContentsPanel) {
    // The first item is no store box: the epic box after it is the one shown.
    SellOffer("offer_starter", "2.99", "USD", {{"AAA_NotABox", 1}, {"StoreEpicBox", 1}, {"StoreRareBox", 1}});
    Open<Data::StarterOfferPopupData>(
        Store::StarterOfferPopup::POPUP_NAME,
        Offer<Data::OneTimeOfferData>("offer_starter", "Starter Pack", 5, OfferAssetType::Starter));
    ASSERT_TRUE(starter->BoxConfigData().has_value());
    EXPECT_EQ(starter->BoxConfigData()->Id, "StoreEpicBox");
    Lobby::BoxContainsInfoUI* panel = starter->References().BoxContainsInfoUI;
    ASSERT_NE(panel, nullptr);
    // The panel's data is a pointer that is read below, so the test stops here if the popup has
    // not filled it.
    ASSERT_TRUE(panel->Data());
    EXPECT_EQ(panel->Data()->BoxRarity, Common::BoxRarity::Epic);
    // The panel gets the last prize table, the same one the daily popup writes out.
    EXPECT_EQ(panel->Data()->PrizeDropRateConfigData.CardRewards.TotalCardsCount,
              StoreBox("StoreEpicBox").PrizeDropRateConfigList.back().CardRewards.TotalCardsCount);

    SellOffer("offer_super_deal", "9.99", "USD", {{"StoreRareBox", 2}});
    Open<Data::SuperDealOfferPopupData>(
        Store::SuperDealOfferPopup::POPUP_NAME,
        Offer<Data::PermanentOfferData>("offer_super_deal", "Super Deal", 4, OfferAssetType::SuperDeal));
    EXPECT_EQ(TextOf(superDeal->References().TxtOfferName), "SUPER DEAL");
    ASSERT_TRUE(superDeal->BoxConfigData().has_value());
    EXPECT_EQ(superDeal->BoxConfigData()->Id, "StoreRareBox");
    EXPECT_EQ(superDeal->References().BoxContainsInfoUI->Data()->BoxRarity, Common::BoxRarity::Rare);
}

TEST_F(OfferPopupsTest, AnOfferWithoutAStoreBoxHidesTheBoxAndItsContents) {
    // The popup is first opened with a box, so the second opening has to hide parts that were
    // really showing, not parts that were never switched on.
    SellOffer("offer_daily", "1.99", "USD", {{"StoreRareBox", 1}});
    OpenDaily();
    EXPECT_TRUE(Shown(daily->References().BoxContainer));
    Popups().HideAll();
    // Gives the popup time to finish hiding before the same view is opened again.
    Run(0.5);
    SellOffer("offer_gems", "1.99", "USD", {{"NotABox", 1}}, {{"GM", 100}});
    // The capture has to exist before the popup opens, since the message is logged while the offer
    // is being filled in.
    Platform::LogCapture log;
    OpenDaily("offer_gems");
    EXPECT_FALSE(daily->BoxConfigData().has_value());
    EXPECT_FALSE(Shown(daily->References().BoxContainer));
    // The text may be null, so its object's address is taken only when it is there.
    EXPECT_FALSE(
        Shown(daily->References().TxtCardAmount ? &daily->References().TxtCardAmount->Object() : nullptr));
    // The bonus does not depend on the box: the 100 "GM" are still shown.
    EXPECT_TRUE(Shown(daily->References().BonusGemContainer));
    EXPECT_TRUE(log.Contains("the offer holds no store box"));
}

// What the offer adds and which parts should then be visible. The texts are compared only for a
// currency that is shown.
struct BonusCase {
    std::map<std::string, int> vcItems;
    bool gems, gold, plus;
    const char* gemText;
    const char* goldText;
};

TEST_F(OfferPopupsTest, TheBonusCurrenciesShowWhatTheOfferAdds) {
    // Covers gold alone, gems alone, both and neither. The plus sign shows as soon as either
    // currency is added and goes when there is none.
    for (const BonusCase& c : {BonusCase{{{"GO", 3000}}, false, true, true, "", "3000"},
                               BonusCase{{{"GM", 50}}, true, false, true, "50", ""},
                               BonusCase{{{"GM", 50}, {"GO", 3000}}, true, true, true, "50", "3000"},
                               BonusCase{{}, false, false, false, "", ""}}) {
        // Each case sells the same id again, so the previous case's product has to go first or two
        // products would share it.
        Backend::PlayFabDataStore::OfferProducts.clear();
        SellOffer("offer_daily", "1.99", "USD", {{"StoreRareBox", 1}}, c.vcItems);
        OpenDaily();
        const auto& r = daily->References();
        EXPECT_EQ(Shown(r.BonusGemContainer), c.gems) << c.vcItems.size();
        EXPECT_EQ(Shown(r.BonusGoldContainer), c.gold) << c.vcItems.size();
        EXPECT_EQ(Shown(r.ImgBonusPlus), c.plus) << c.vcItems.size();
        if (c.gems) {
            EXPECT_EQ(TextOf(r.TxtBonusGem), c.gemText);
        }
        if (c.gold) {
            EXPECT_EQ(TextOf(r.TxtBonusGold), c.goldText);
        }
        // Hides the popup and waits, so each case opens it afresh and parts left on by the case
        // before have to be switched off again.
        Popups().HideAll();
        Run(0.5);
    }
}

// The titles follow the order of the items, and a count of 2 gives one title marked "x2", not two
// titles. A count of 1 hides the amount.
TEST_F(OfferPopupsTest, TheChestDealListsEachBoxOnceAndSumsTheirContents) {
    SellOffer("offer_chest_deal", "4.99", "USD", {{"StoreEpicBox", 2}, {"StoreRareBox", 1}});
    Open<Data::ChestDealOfferPopupData>(
        Store::ChestDealOfferPopup::POPUP_NAME,
        Offer<Data::PermanentOfferData>("offer_chest_deal", "Chest Deal", 3, OfferAssetType::ChestDeal));
    const auto& r = chestDeal->References();
    // The titles are indexed below, so their number is settled first.
    ASSERT_EQ(r.BoxTitles.size(), 4u);
    const auto& first = r.BoxTitles[0]->References();
    const auto& second = r.BoxTitles[1]->References();
    EXPECT_TRUE(r.BoxTitles[0]->Object().ActiveSelf());
    EXPECT_TRUE(r.BoxTitles[1]->Object().ActiveSelf());
    EXPECT_FALSE(r.BoxTitles[2]->Object().ActiveSelf());
    EXPECT_NE(TextOf(first.TxtBoxName).find("EPIC BOX"), std::string::npos);
    EXPECT_NE(TextOf(second.TxtBoxName).find("RARE BOX"), std::string::npos);
    EXPECT_EQ(TextOf(first.TxtAmount), "x2");
    EXPECT_TRUE(first.TxtAmount->Object().ActiveSelf());
    EXPECT_FALSE(second.TxtAmount->Object().ActiveSelf());

    // Each box's prize tables, counted as often as the deal holds the box.
    int cards = 0, gold = 0, gems = 0;
    // Adds up every prize table of a box, unlike the daily popup, which writes only the last one,
    // and multiplies each by the box's count in the deal.
    for (const auto& [id, count] : std::map<std::string, int>{{"StoreEpicBox", 2}, {"StoreRareBox", 1}})
        for (const auto& table : StoreBox(id.c_str()).PrizeDropRateConfigList) {
            cards += count * table.CardRewards.TotalCardsCount;
            gold += count * Lobby::BoxContainsInfoUI::MaxAmountOf(table, "GO");
            gems += count * Lobby::BoxContainsInfoUI::MaxAmountOf(table, "GM");
        }
    // Ties the card sum to plain numbers: 14 cards in each of two epic boxes and 8 in the rare one
    // make 36. A change to the shipped tables shows up here instead of passing unseen on both
    // sides of the comparison.
    EXPECT_EQ(cards, 2 * 14 + 8);
    const auto& sums = r.BoxContains->References();
    EXPECT_EQ(TextOf(sums.TxtCards), std::to_string(cards));
    EXPECT_EQ(TextOf(sums.TxtGold), std::to_string(gold));
    EXPECT_EQ(TextOf(sums.TxtGems), std::to_string(gems));
    EXPECT_EQ(TextOf(r.TxtValue), "x3");
    EXPECT_EQ(TextOf(r.TxtNonDiscountPrice), "USD 14.97");
}

TEST_F(OfferPopupsTest, AChestDealOfMoreBoxesThanTitlesLeavesTheRestOutAndSaysSo) {
    // Four titles take the first four items, so the fifth, "StoreRareBoxD", is the one the log
    // names. Unknown ids count towards the five as well.
    SellOffer("offer_chest_deal", "4.99", "USD",
              {{"StoreEpicBox", 1},
               {"StoreRareBox", 1},
               {"StoreRareBoxB", 1},
               {"StoreRareBoxC", 1},
               {"StoreRareBoxD", 1}});
    Platform::LogCapture log;
    Open<Data::ChestDealOfferPopupData>(
        Store::ChestDealOfferPopup::POPUP_NAME,
        Offer<Data::PermanentOfferData>("offer_chest_deal", "Chest Deal", 3, OfferAssetType::ChestDeal));
    EXPECT_TRUE(log.Contains("5 boxes, 4 titles: \"StoreRareBoxD\" and after are left out"));
    // Ids the box manager does not know get no title.
    EXPECT_TRUE(chestDeal->References().BoxTitles[0]->Object().ActiveSelf());
    EXPECT_TRUE(chestDeal->References().BoxTitles[1]->Object().ActiveSelf());
    // The third item is within the four titles, but its box is unknown, so its title stays hidden
    // and just the first two show.
    EXPECT_FALSE(chestDeal->References().BoxTitles[2]->Object().ActiveSelf());
}

TEST_F(OfferPopupsTest, AValuablePlayerSeesNoNoAdsNoteInAnyOfferPopup) {
    for (const char* id :
         {"offer_daily", "offer_starter", "offer_super_deal", "offer_mega_deal", "offer_chest_deal"})
        SellOffer(id, "1.99", "USD", {{"StoreRareBox", 1}});
    // Opens the five popups one after another without hiding any in between, notes whether each
    // no-ads note is switched on, then hides them all so that it can be run again.
    auto openAll = [this] {
        std::vector<const Platform::SceneObject*> notes;
        OpenDaily();
        notes.push_back(daily->References().NoAdsContainer);
        Open<Data::StarterOfferPopupData>(
            Store::StarterOfferPopup::POPUP_NAME,
            Offer<Data::OneTimeOfferData>("offer_starter", "S", 2, OfferAssetType::Starter));
        notes.push_back(starter->References().NoAdsContainer);
        Open<Data::SuperDealOfferPopupData>(
            Store::SuperDealOfferPopup::POPUP_NAME,
            Offer<Data::PermanentOfferData>("offer_super_deal", "S", 2, OfferAssetType::SuperDeal));
        notes.push_back(superDeal->References().NoAdsContainer);
        Open<Data::MegaDealOfferPopupData>(
            Store::MegaDealOfferPopup::POPUP_NAME,
            Offer<Data::PermanentOfferData>("offer_mega_deal", "M", 2, OfferAssetType::MegaDeal));
        notes.push_back(megaDeal->References().NoAdsContainer);
        Open<Data::ChestDealOfferPopupData>(
            Store::ChestDealOfferPopup::POPUP_NAME,
            Offer<Data::PermanentOfferData>("offer_chest_deal", "C", 2, OfferAssetType::ChestDeal));
        notes.push_back(chestDeal->References().NoAdsContainer);
        std::vector<bool> shown;
        // Reads the note's own switch, not its visibility in the scene, so a popup's parent cannot
        // change the answer. It has to be read before the popups are hidden. A missing note counts
        // as off.
        for (const Platform::SceneObject* note : notes)
            shown.push_back(note != nullptr && note->ActiveSelf());
        Popups().HideAll();
        Run(0.5);
        return shown;
    };
    // The first run expects all five notes on, which also proves that they exist; without it,
    // missing notes would satisfy the second run.
    EXPECT_EQ(openAll(), std::vector<bool>(5, true));
    auto* profile = App::RepositoryContainer::Instance().Get<App::RepositorySlot::PlayerProfile>();
    profile->DataCollection()->PlayerProfileData.CountryCode = "DE";
    managers->Get<App::AppManagerSlot::PlayerProfile>()->SetPlayerValuableState(true);
    // Makes sure the state was really taken on, so that the second run tests the popups and not a
    // refused change.
    ASSERT_TRUE(managers->Get<App::AppManagerSlot::PlayerProfile>()->GetPlayerValuableState());
    EXPECT_EQ(openAll(), std::vector<bool>(5, false));
}

TEST_F(OfferPopupsTest, TheHideButtonClosesThePopup) {
    SellOffer("offer_daily", "1.99", "USD", {{"StoreRareBox", 1}});
    OpenDaily();
    ASSERT_TRUE(IsOpen(DailyOfferPopup::POPUP_NAME));
    UI::Controls::KButton* hide = daily->References().BtnHide;
    ASSERT_NE(hide, nullptr);
    EXPECT_EQ(hide->Object().Name(), "Btn_Hide");
    EXPECT_EQ(daily->References().BtnPurchase->Object().Name(), "Btn_Purchase");
    // The click goes to the platform button on the same object, so the whole way from the button
    // to the closing popup is tested.
    hide->Object().Get<Platform::Button>()->Click();
    // The popup needs time to close, so whether it is open is asked only after this.
    Run(0.5);
    EXPECT_FALSE(IsOpen(DailyOfferPopup::POPUP_NAME));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing

namespace Tessaly::Swishvale::Testing {
namespace {

// With the offer manager in its slot: the purchase button hands the offer's product to it,
// and the daily countdown follows its timer.
class OfferPopupsWithManagerTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        // A skip in the base set-up only returns from that function, so without this check the
        // lines below would go on and use managers that may not be there.
        if (IsSkipped()) return;
        // The slot takes ownership of the manager; the pointer kept below only borrows it and must
        // not be deleted.
        managers->Set<App::AppManagerSlot::Offer>(std::make_unique<Application::Managers::OfferManager>());
        offers = managers->Get<App::AppManagerSlot::Offer>();
        StoreService::STORE_INITIALIZED = true;
    }
    Application::Managers::OfferManager* offers = nullptr;
};

TEST_F(OfferPopupsWithManagerTest, ThePurchaseButtonBuysTheOffersProductAndThePopupStaysOpen) {
    auto& product = SellOffer("offer_starter", "2.99", "USD", {{"StoreRareBox", 1}});
    // Brings the numeric price in line with "2.99", as SellOffer sets 199 for every offer.
    product.Price = 299;
    Open<Data::StarterOfferPopupData>(
        Store::StarterOfferPopup::POPUP_NAME,
        Offer<Data::OneTimeOfferData>("offer_starter", "Starter Pack", 5, Data::OfferAssetType::Starter));
    starter->References().BtnPurchase->Object().Get<Platform::Button>()->Click();
    Run(0.3);
    // Exactly one purchase for one click, checked before the first entry is read.
    ASSERT_EQ(store->Module().purchases.size(), 1u);
    EXPECT_EQ(store->Module().purchases[0].ProductId, "offer_starter");
    EXPECT_EQ(store->Module().purchases[0].ProductPurchaseType, "RM");
    // Buying does not close the popup by itself.
    EXPECT_TRUE(IsOpen(Store::StarterOfferPopup::POPUP_NAME));
}

TEST_F(OfferPopupsWithManagerTest, EveryTickOfTheOfferTimerCountsTheDailyOfferDown) {
    SellOffer("offer_daily", "1.99", "USD", {{"StoreRareBox", 1}});
    // Opened at 23:59:28 the countdown stands at 32 seconds, so the 30s expected later can only
    // come from a later update.
    Platform::Clock::SetManual(UtcMs(2026, 3, 14, 23, 59, 28));
    Open<Data::DailyOfferPopupData>(
        DailyOfferPopup::POPUP_NAME,
        Offer<Data::OneTimeOfferData>("offer_daily", "Daily Deal", 3, Data::OfferAssetType::Daily));
    Platform::Clock::SetManual(UtcMs(2026, 3, 14, 23, 59, 30));
    // Moving the clock alone must not have brought the text to 30s; the event raised next does
    // that.
    EXPECT_NE(TextOf(daily->References().TxtTimer), "30s");
    offers->OnOfferTimerTickEvent.Raise(offers, {});
    EXPECT_EQ(TextOf(daily->References().TxtTimer), "30s");
    // Past midnight the countdown aims at the next one.
    Platform::Clock::SetManual(UtcMs(2026, 3, 15, 0, 0, 1));
    // The started event refreshes the countdown just as a tick does. One second after midnight the
    // text is 24:00:00 less 00:00:01.
    offers->OnOfferTimerStartedEvent.Raise(offers, {});
    EXPECT_EQ(TextOf(daily->References().TxtTimer), "23h 59m 59s");
    // Hidden, it listens no more.
    Popups().HideAll();
    Run(0.5);
    // A popup that still listened would now write 23h 59m 55s, so the unchanged text proves that
    // hiding it ended the subscription.
    Platform::Clock::SetManual(UtcMs(2026, 3, 15, 0, 0, 5));
    offers->OnOfferTimerTickEvent.Raise(offers, {});
    EXPECT_EQ(TextOf(daily->References().TxtTimer), "23h 59m 59s");
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
