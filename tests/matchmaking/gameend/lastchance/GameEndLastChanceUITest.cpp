// The last chance for a won box that found every slot taken, on the real match-end screen:
// what the offer shows, the gem price, the advert series through the advert manager's seam,
// the ways the waiting overlay is let go, and the ways the offer is shown and hidden.

#include <gtest/gtest.h>

#include <string>

#include "LastChanceTestSupport.h"
#include "boxes/presentation/BoxContainsInfoUI.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/popups/PopupManagerEventArgs.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Common::AdPlacementName;
using Common::BoxRarity;

// The box manager's request line of the gem opening.
constexpr const char* OPEN_WITH_GEMS = "BoxManager.RequestCommand_InventoryAction_SlotFullBoxOpenWithHC";

// Adds a way to show the offer again for another box, and counters fed by the box manager's
// events, the log and the sound clips. The event counters stay at 0 until ListenToBoxes has been
// called, so a test calls it before the press it wants counted.
class GameEndLastChanceUITest : public LastChanceFixture {
protected:
    // Hides the offer before changing the dropped box id, so the next show starts afresh and fills
    // its texts from the new id or from a config edited in between. One screen can thus serve a
    // whole table of cases.
    void Reshow(const std::string& boxId) {
        gameEnd->HideLastChanceUI();
        appState->CurrentCourtGameEndDroppedBoxId = boxId;
        ShowOffer();
    }
    // Counts the box manager's openings after adverts and failed gem openings.
    void ListenToBoxes() {
        // The handlers write to members through `this`, and a second call would add a second pair
        // and count double, so call this once a test.
        boxes->OnSlotFullBoxOpenWithAdSucceededEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++openedAfterAdverts; });
        boxes->OnBoxInstantOpenFailedEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++gemOpenFailures; });
    }
    int GemOpenRequests() const { return log.Count(OPEN_WITH_GEMS); }
    // Goes through the whole list of played clips, so the result is a total and not the clicks
    // since the last check.
    int Clicks() const {
        int clicks = 0;
        for (const auto& [clip, time] : PlayedClips())
            if (clip == GameEndLastChanceUI::CLICK_CLIP) ++clicks;
        return clicks;
    }

    int openedAfterAdverts = 0;
    int gemOpenFailures = 0;
};

// One shown offer, with the expected values written as the text the player reads, so formatting is
// checked along with the numbers.
struct ContentsCase {
    const char* boxId;
    BoxRarity rarity;
    const char* rarityName;
    const char* name;
    const char* price;
    // The last table's "GM" and "GO" maxima and its cards.
    const char* total;
    // Adverts watched, a slash, then adverts required for the box's rarity.
    const char* progress;
};

TEST_F(GameEndLastChanceUITest, ItShowsTheBoxItsRarityThePriceTheLastTablesTotalAndTheAdvertProgress) {
    // Shipped: Rare 18 gems base, last table 640 + 7 + 11; Epic 42, 1280 + 9 + 14; the full-slot
    // price is 100 % of the base; Rare needs 2 adverts, Epic 3.
    const ContentsCase cases[] = {{"RareBox", BoxRarity::Rare, "RARE", "RARE BOX", "18", "658", "0/2"},
                                  {"EpicBox", BoxRarity::Epic, "EPIC", "EPIC BOX", "42", "1303", "0/3"}};
    // The screen is built once, for the Rare box. The Epic case therefore also checks that the
    // offer follows the id in the app state and keeps nothing of the box it showed before.
    ShowScreen("RareBox");
    for (const ContentsCase& c : cases) {
        SCOPED_TRACE(c.boxId);
        Reshow(c.boxId);
        const std::string hex = Utilities::KRarityColor::GetBoxRarityHex(c.rarity, false);
        EXPECT_EQ(Offer().TxtBoxName->GetText(),
                  "<color=#DA2C4F>YOU WILL LOSE !</color> <color=" + hex + ">" + c.name + "</color>")
            << "the shipped names say BOX already";
        EXPECT_EQ(Offer().TxtRarity->Text(), "<color=" + hex + ">" + c.rarityName + "</color>");
        EXPECT_EQ(Offer().ImgTitleFrame->GetColor(),
                  Utilities::KRarityColor::GetBoxRarityColor(c.rarity, false));
        EXPECT_EQ(Offer().TxtGemAmount->GetText(), c.price);
        EXPECT_EQ(Offer().TxtTotalItemAmount->GetText(), c.total);
        EXPECT_EQ(Progress(), c.progress);
        EXPECT_FALSE(offer->IsWaitingResponse());
        // The contents list of the last table, the chance line kept hidden.
        const Lobby::BoxContainsInfoUI* contents = Offer().BoxContainsInfoUI;
        // An assert, because the lines below go through this pointer.
        ASSERT_NE(contents, nullptr);
        EXPECT_TRUE(contents->Object().ActiveInHierarchy());
        EXPECT_FALSE(contents->Data()->ShowRarityInfo);
        // The same table the total above comes from: its card count is the last part of that sum,
        // 11 for Rare and 14 for Epic.
        const Data::BoxPrizeDropRateConfigData& last = TimedBox(c.boxId).PrizeDropRateConfigList.back();
        // Read from the text element in the scene, so this checks what is drawn and not just the
        // data handed to the list.
        EXPECT_EQ(contents->Object()
                      .FindChild("GoCards/TxtBoxContentCardAmount/Text")
                      ->Get<Platform::Text>()
                      ->GetText(),
                  std::to_string(last.CardRewards.TotalCardsCount));
        EXPECT_FALSE(contents->Object().FindChild("CntRarity")->ActiveSelf());
    }
    // Still the id set by the last Reshow: showing the offer does not clear it.
    EXPECT_EQ(appState->CurrentCourtGameEndDroppedBoxId, "EpicBox");
    EXPECT_EQ(offer->Data()->CourtId, "T") << "the court of the match";
}

TEST_F(GameEndLastChanceUITest, ThePriceIsTheBaseTimesTheFullSlotPercentageTakenToTheNearestEvenOnATie) {
    struct PriceCase {
        int base;
        int percentage;
        const char* price;
    };
    // All but the first case are ties. 5 x 50 % is 2.5 and gives 2, 7 x 50 % is 3.5 and gives 4, 9
    // x 50 % is 4.5 and gives 4, 18 x 75 % is 13.5 and gives 14. Rounding halves up would turn 2.5
    // into 3, and cutting the fraction off would turn 3.5 into 3, so the table tells the three
    // ways apart.
    const PriceCase cases[] = {{18, 100, "18"}, {5, 50, "2"},   {7, 50, "4"},
                               {9, 50, "4"},    {18, 75, "14"}, {6, 75, "4"}};
    ShowScreen("RareBox");
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " x " + std::to_string(c.percentage) + " %");
        // Both edits go straight into the shared config repository through references. The
        // fixture's destructor loads the configs again, which keeps them out of later tests.
        TimedBox("RareBox").InstantUnlockBasePrice = c.base;
        BoxConfig().PriceConfigData.InstantUnlockSlotFullPricePercentage = c.percentage;
        Reshow("RareBox");
        EXPECT_EQ(Offer().TxtGemAmount->GetText(), c.price);
    }
}

TEST_F(GameEndLastChanceUITest, AMissingGemOrCoinLineCountsNothingAndARarityWithoutAnEntryNeedsNoAdvert) {
    Data::BoxPrizeDropRateConfigData& last = TimedBox("RareBox").PrizeDropRateConfigList.back();
    // Leaves one currency line, "GO" with a maximum of 640, so the total is 640 + 11 cards = 651.
    // Once the list is emptied further down, the 11 cards remain.
    last.CurrencyRewards = {{"GO", 100, 640}};
    // Without an entry the required count falls back to 0, which the progress shows as "0/0".
    BoxConfig().RequiredAdByRarityConfig.erase(BoxRarity::Rare);
    ShowScreen("RareBox");
    ShowOffer();
    EXPECT_EQ(Offer().TxtTotalItemAmount->GetText(), "651");
    EXPECT_EQ(Progress(), "0/0");
    EXPECT_EQ(offer->RequiredAdCount(), 0);
    last.CurrencyRewards.clear();
    Reshow("RareBox");
    EXPECT_EQ(Offer().TxtTotalItemAmount->GetText(), "11");
    // A copy, so emptying its table list leaves the repository's box alone. It covers the case of
    // no last table to read, where the total is 0.
    Data::TimedBoxConfigData noTables = TimedBox("RareBox");
    noTables.PrizeDropRateConfigList.clear();
    EXPECT_EQ(GameEndLastChanceUI::TotalItemAmount(noTables), 0);
}

TEST_F(GameEndLastChanceUITest,
       TwoAdvertsMoveTheProgressTheThirdOpensTheBoxAndAnotherPastTheCountOpensNothing) {
    ShowScreen("EpicBox");
    ShowOffer();
    ListenToBoxes();
    ASSERT_EQ(Progress(), "0/3");
    for (const char* progress : {"1/3", "2/3"}) {
        WatchAdvert();
        EXPECT_EQ(Progress(), progress);
        EXPECT_FALSE(offer->IsWaitingResponse());
        EXPECT_EQ(openedAfterAdverts, 0);
    }
    EXPECT_EQ(Watched(), 2) << "the count lives in the box repository";
    // Taken after the second advert, so a rise in the balance can come from the third alone.
    const int gems = currency->Gem().Value;
    WatchAdvert();
    EXPECT_EQ(Progress(), "3/3");
    EXPECT_EQ(Watched(), 3);
    EXPECT_EQ(openedAfterAdverts, 1) << "the third opens the box on the device";
    EXPECT_GT(currency->Gem().Value, gems) << "the match court's table is granted (shipped Epic gives gems)";
    EXPECT_TRUE(log.Contains("[BoxManager] - GetTimedBoxRewardContents: box EpicBox has no readable court"))
        << "rolled for the match's court";
    EXPECT_TRUE(offer->IsWaitingResponse()) << "under its overlay until the reward popup closes";
    EXPECT_TRUE(offer->Visible()) << "the offer stays";

    // A reward with the count already at the required one: nothing opens, the panel is free.
    WatchAdvert();
    // The fourth press came while the overlay of the third was still up. Its reward finds the
    // count at 3 of 3, so there is no second opening, and the overlay goes.
    EXPECT_EQ(openedAfterAdverts, 1);
    EXPECT_FALSE(offer->IsWaitingResponse());
    EXPECT_TRUE(offer->Visible());
    EXPECT_EQ(ads->shows, 4);
    for (AdPlacementName placement : ads->shownAt)
        EXPECT_EQ(placement, AdPlacementName::MATCHEND_OPEN_SLOTFULL_BOX);
    EXPECT_EQ(Clicks(), 4);
}

TEST_F(GameEndLastChanceUITest,
       AnAdvertClosedWithoutRewardOrGoneBeforeThePressCountsNothingAndLetsTheOverlayGo) {
    ShowScreen("EpicBox");
    ShowOffer();
    WatchAdvert(false);
    EXPECT_EQ(Progress(), "0/3");
    EXPECT_EQ(Watched(), 0);
    EXPECT_FALSE(offer->IsWaitingResponse());

    // The advert went between the button's last setting and the press: no advert would show and
    // no callback would come.
    ads->available = false;
    const int loads = ads->loads;
    // The flag was written directly and not through SetAvailable, so the offer was not told and
    // its button is still enabled. The press itself has to find out that there is no advert.
    Press(Offer().BtnOpenWithAd);
    // The one show is the unrewarded advert from the start of the test.
    EXPECT_EQ(ads->shows, 1) << "nothing more was shown";
    EXPECT_FALSE(offer->IsWaitingResponse());
    EXPECT_FALSE(Offer().BtnOpenWithAd->Button()->Interactable()) << "the button now says so";
    EXPECT_GT(ads->loads, loads) << "and a load is asked for";
}

TEST_F(GameEndLastChanceUITest, AnAdvertLostAfterTheManagerTookItReleasesTheOverlayButNotOneThatShows) {
    ShowScreen("EpicBox");
    ShowOffer();
    Press(Offer().BtnOpenWithAd);
    ASSERT_TRUE(offer->IsWaitingResponse());
    // The manager took the advert but it never reached the screen: no callback will come.
    ads->SetAvailable(false);
    EXPECT_FALSE(offer->IsWaitingResponse());
    EXPECT_EQ(Progress(), "0/3");

    // An advert that does show makes the ready one go too: the overlay stays until it closes.
    ads->SetAvailable(true);
    // Works because the advert was made available again just above, which enables the button.
    Press(Offer().BtnOpenWithAd);
    // This call is what separates the two cases. It has to come before the availability drops, or
    // the drop would read as an advert lost on its way to the screen and release the overlay.
    ads->OnFullScreenAdShowing();
    ads->SetAvailable(false);
    EXPECT_TRUE(offer->IsWaitingResponse());
    ads->Close();
    ads->OnFullScreenAdClosed();
    EXPECT_FALSE(offer->IsWaitingResponse());
    EXPECT_EQ(Progress(), "1/3");
}

TEST_F(GameEndLastChanceUITest, ARewardThatArrivesAfterTheOfferWasHiddenStillCounts) {
    ShowScreen("EpicBox");
    ShowOffer();
    // Pressed by hand instead of through WatchAdvert, because the offer must be hidden between the
    // press and the advert's close.
    Press(Offer().BtnOpenWithAd);
    gameEnd->HideLastChanceUI();
    ads->Close();
    // Read from the box manager while the offer is hidden, so the reward was counted without the
    // panel.
    EXPECT_EQ(Watched(), 1);
    ShowOffer();
    EXPECT_EQ(Progress(), "1/3");
}

TEST_F(GameEndLastChanceUITest, TheAdvertButtonFollowsTheAdvertManagersAvailabilityWhileShown) {
    ads->available = false;
    ShowScreen("EpicBox");
    ShowOffer();
    UI::Controls::KButton* button = Offer().BtnOpenWithAd;
    Platform::SceneObject* disabledLook = button->Object().FindChild("Disable");
    ASSERT_NE(disabledLook, nullptr);
    EXPECT_FALSE(button->Button()->Interactable());
    EXPECT_TRUE(disabledLook->ActiveSelf());
    // Showing the offer with no advert ready asks for one load. The count stays at 1 below when an
    // advert arrives, as there is nothing left to ask for.
    EXPECT_EQ(ads->loads, 1);
    Press(button);
    EXPECT_EQ(ads->shows, 0) << "a disabled button shows no advert";

    ads->SetAvailable(true);
    EXPECT_TRUE(button->Button()->Interactable());
    EXPECT_FALSE(disabledLook->ActiveSelf());
    EXPECT_EQ(ads->loads, 1);

    // With the offer hidden, losing the advert must not ask for another load, so an unchanged
    // count shows that it stopped listening.
    gameEnd->HideLastChanceUI();
    ads->SetAvailable(false);
    EXPECT_EQ(ads->loads, 1) << "a hidden offer no longer listens";
}

TEST_F(GameEndLastChanceUITest, LosingTheBoxOnlyHidesItAndTwoOfThreeAdvertsReadTwoOfThreeWhenItComesBack) {
    ShowScreen("EpicBox");
    ShowOffer();
    WatchAdvert();
    WatchAdvert();
    ASSERT_EQ(Progress(), "2/3");
    Press(Offer().BtnLoseTheBox);
    EXPECT_FALSE(offer->Visible());
    EXPECT_FALSE(offer->Object().ActiveSelf());
    // The checks from here on rule out the other outcomes: no reward given, no gem opening asked
    // for or answered, no gem popup, and the watched count kept.
    EXPECT_EQ(appState->CurrentCourtGameEndDroppedBoxId, "EpicBox") << "nothing about the box changed";
    EXPECT_FALSE(appState->IsGiveBoxRewardSucceeded);
    EXPECT_EQ(GemOpenRequests(), 0);
    EXPECT_FALSE(log.Contains("OnRequestSuccess_InventoryAction_SlotFullBoxOpenWithHC"));
    EXPECT_FALSE(gemPopup->Visible());
    EXPECT_EQ(Watched(), 2);

    ShowOffer();  // the box area's open-now button brings it back
    EXPECT_EQ(Progress(), "2/3");
}

TEST_F(GameEndLastChanceUITest, ShortOfGemsTheNotEnoughGemPopupGetsThePriceAndTheOfferStays) {
    // Rare costs 18; with 5 gems the popup proposes the first pack covering the 13 missing.
    std::vector<Platform::PlayFab::StoreItem> store;
    // 18 - 5 = 13 gems are missing. The pack of 12 falls one short, 13 covers it exactly and 100
    // covers it with plenty over, so the case catches an error of one at the boundary and a choice
    // of the largest pack.
    for (int amount : {12, 13, 100}) {
        Backend::GemStoreProductData pack;
        pack.ProductId = "store_currency_gem_" + std::to_string(amount);
        pack.Amount = amount;
        Backend::PlayFabDataStore::GemProducts.push_back(pack);
        store.push_back({pack.ProductId, std::nullopt, {}, std::nullopt});
    }
    Backend::PlayFabDataStore::SetStore("store_currency_gem", store);
    currency->SetGem({5});
    ShowScreen("RareBox");
    ShowOffer();
    int opened = 0;
    // Counts the offer's own event, which must stay silent while gems are short and be raised once
    // when the price can be paid.
    offer->OnBtnOpenNowClickedEvent.Add([&](Core::KEventSender, const Core::KEventArgs&) { ++opened; });
    Press(Offer().BtnOpenNow);
    ASSERT_TRUE(gemPopup->Visible());
    ASSERT_TRUE(gemPopup->shown->GemProductData.has_value());
    EXPECT_EQ(gemPopup->shown->GemProductData->Amount, 13) << "18 gems asked, 5 held";
    EXPECT_TRUE(offer->Visible());
    EXPECT_FALSE(offer->IsWaitingResponse());
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(GemOpenRequests(), 0);

    // Enough gems: the view asks the box manager for the dropped box and the match's court;
    // here no backend answers, and the offer follows the manager's failure event.
    ListenToBoxes();
    // Exactly the price, so holding an equal amount counts as enough.
    currency->SetGem({18});
    Press(Offer().BtnOpenNow);
    // Gives the request time to fail, so that the manager's failure event has arrived before the
    // checks.
    engine.RunFor(0.5, FRAME);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(GemOpenRequests(), 1);
    EXPECT_EQ(gemOpenFailures, 1);
    EXPECT_FALSE(offer->IsWaitingResponse());
    EXPECT_TRUE(offer->Visible());
    // The press that led to the gem popup clicks as well as the one that sent the request.
    EXPECT_EQ(Clicks(), 2) << "one click sound a press";
}

TEST_F(GameEndLastChanceUITest, TheBoxRewardPopupClosingHidesTheOfferAndHidingTheScreenHidesItToo) {
    ShowScreen("RareBox");
    ShowOffer();
    // The fixture's popup manager holds just the gem popup, so the hide event is raised by hand
    // under the reward popup's name, which is what the controller goes by.
    Extensions::KExtensions::Raise(
        popups->OnHidePopupEvent, popups,
        Application::Managers::OnPopupHideEventArgs(GameEndController::BOX_REWARD_POPUP));
    EXPECT_FALSE(offer->Visible());
    EXPECT_TRUE(log.Contains("[GameEndController] - BoxRewardClaimed: true"))
        << "claimed from the dropped box";

    // Brought back so that hiding the screen has a visible offer to take down.
    ShowOffer();
    screen->Hide();
    EXPECT_FALSE(offer->Visible());
}

TEST_F(GameEndLastChanceUITest, TheResultScreensBoxPressBringsTheOfferForAWonBoxWithoutASlot) {
    ShowScreen("RareBox");
    engine.RunFor(3.0, FRAME);  // the sequence runs out, the blocker goes
    // The end of the sequence does not bring the offer by itself; it waits for the press.
    ASSERT_FALSE(offer->Visible());
    // Goes through the real button of the results panel, where ShowOffer calls the controller's
    // handler directly, so this covers the wiring between the two.
    Press(gameEnd->NormalModeResultView()->GameEndScreenGameResultsUI()->References().BtnBox);
    EXPECT_TRUE(offer->Visible());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
