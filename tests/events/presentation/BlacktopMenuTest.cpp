/*
 * Drives the Blacktop menu and the play area's Blacktop button through their controllers and
 * checks what the views then show. Most tests queue a backend answer, let the manager initialise
 * from it, build one of the two screens, and then change the stored level or user data. Such a
 * change reaches the cards only through a refresh of the shown menu or its next show, so the order
 * of edit, refresh and check matters. Presses and animations need engine time as well, which is
 * why runs of a fraction of a second stand between an action and its check. The countdown's
 * rounding is tested without the fixture.
 */
#include <gtest/gtest.h>

#include "BlacktopMenuTestSupport.h"

namespace Tessaly::Swishvale::Testing {
namespace {

// The level comes first: a court above it stays Locked even if it has a running row. For the
// courts the level opens, too little time in the period gives Processing whatever their rows say.
// Only then do the rows choose between Active, Completed, Waiting and Available.
TEST_F(BlacktopMenuTest, ACourtsStateFollowsTheLevelThenThePeriodThenTheRows) {
    Initialize(User(3 * DAY));
    BuildMenu();
    struct Case {
        const char* name;
        int level;
        double periodLeft;
        Json rows;
        std::vector<BlacktopCourtState> expected;  // courts 1, 2, 3
    };
    using S = BlacktopCourtState;
    // A new entry needs the active duration plus the last entrance threshold: 86400 + 3600 = 90000
    // seconds. DAY + 1800 = 88200 falls short and gives Processing, while DAY + 3605 = 90005 gives
    // Available. With 1800 seconds left the period is inside the threshold itself, so even the
    // running row of court 1 reads Processing. A running row also makes the other unlocked courts
    // wait, as court 3's row does to court 1 at level 6.
    const Case cases[] = {
        {"no rows, level 6", 6, 3 * DAY, Json::array(), {S::Available, S::Locked, S::Locked}},
        {"a row of a court above the level",
         6,
         3 * DAY,
         Json::array({Court("3", true, 3600)}),
         {S::Waiting, S::Locked, S::Locked}},
        {"court 2 running",
         12,
         3 * DAY,
         Json::array({Court("2", true, 3600)}),
         {S::Waiting, S::Active, S::Locked}},
        {"court 1 played, none running",
         12,
         3 * DAY,
         Json::array({Court("1", false, -60)}),
         {S::Completed, S::Available, S::Locked}},
        {"within the last entrance threshold",
         14,
         1800,
         Json::array({Court("1", true, 600), Court("2", false, -60)}),
         {S::Processing, S::Processing, S::Processing}},
        {"too little left to enter",
         14,
         DAY + 1800,
         Json::array(),
         {S::Processing, S::Processing, S::Processing}},
        {"just enough left to enter",
         14,
         DAY + 3600 + 5,
         Json::array(),
         {S::Available, S::Available, S::Available}},
        {"the period over", 14, -10, Json::array(), {S::Processing, S::Processing, S::Processing}},
    };
    // The menu is opened once and stays shown through all the cases, since a hidden menu's cards
    // would keep their old drawing.
    Open();
    for (const Case& c : cases) {
        // Level and rows are both stored before the refresh, which reads the two together to
        // settle each card's state.
        SetLevel(c.level);
        SetUser(User(c.periodLeft, c.rows));
        // The refresh redraws the shown cards.
        Refresh();
        const std::vector<BlacktopCourtState> states = {Card("1").State(), Card("2").State(),
                                                        Card("3").State()};
        EXPECT_EQ(states, c.expected) << c.name;
        EXPECT_EQ(Card("1").GetState(), c.expected[0]) << c.name;
    }
}

TEST_F(BlacktopMenuTest, TheCardsShowTheirStateViewWithTheCourtsTextsAndTheLockedLook) {
    Initialize(User(3 * DAY));
    BuildMenu();
    // The online count is written straight into the stored data, so it has to come before Open,
    // which hands that data to the cards.
    StoredUser().BlacktopCourtInfoDataList = {{"1", 12345}};
    Open();
    EXPECT_EQ(menuView->Object().Name(), "BlacktopMenuView");
    EXPECT_EQ(Card("1").State(), BlacktopCourtState::Available);
    const auto& available = Parts("1").AvailableUI->References();
    EXPECT_TRUE(Parts("1").AvailableUI->Visible());
    EXPECT_FALSE(Parts("1").LockedUI->Visible());
    EXPECT_EQ(available.TxtOnlinePeopleCount->Text(), "12,345");
    // The expected rewards are read from the same configuration the card uses, so new reward
    // values do not break the test.
    const Data::BlacktopCourtConfigData* court = blacktop->GetCourtConfigData("1");
    ASSERT_NE(court, nullptr);
    EXPECT_EQ(available.TxtRewardXpWin->GetText(),
              "+" + std::to_string(court->RewardConfig.XpRewardConfig.XpWinValue));
    EXPECT_EQ(available.TxtRewardXpLose->GetText(),
              "+" + std::to_string(court->RewardConfig.XpRewardConfig.XpLoseValue));
    const int firstPlace = Application::Helpers::LeaderboardHelper::GetLeaderboardRewardAmountWithPlacement(
        "Crown_Blacktop_1", 1);
    // A first place worth nothing would let a card that reads 0 by mistake pass the next check, so
    // the amount must be above zero.
    EXPECT_GT(firstPlace, 0);
    EXPECT_EQ(available.TxtRewardGem->GetText(), std::to_string(firstPlace));
    EXPECT_EQ(available.TxtRewardCrown->GetText(),
              std::to_string(Events::BlacktopCourtTexts::CrownValue(*court)));
    // The Crown text is compared with a computed value, so this makes sure that the two do not
    // merely agree on zero.
    EXPECT_NE(available.TxtRewardCrown->GetText(), "0");
    EXPECT_TRUE(available.BtnEnter->Button()->Interactable());
    EXPECT_EQ(Parts("1").TxtCourtName->GetText(), "HARBOR YARD") << "the environment's name, upper case";

    // Courts 2 and 3 wait for levels 10 and 14: locked, darkened, with no online count.
    for (const char* id : {"2", "3"}) {
        EXPECT_EQ(Card(id).State(), BlacktopCourtState::Locked) << id;
        EXPECT_TRUE(Parts(id).LockedUI->Visible());
        // The locked look tints each image under the content container, and court 1 is checked
        // below for plain white in the same way.
        for (Platform::Image* image : Parts(id).ContentContainer->GetAllInChildren<Platform::Image>(false))
            EXPECT_EQ(RgbHex(image->GetColor()), "281779") << image->Object().Name();
        EXPECT_TRUE(Parts(id).TxtCourtName->Object().Get<Platform::TextGradient>()->GradientOn());
    }
    EXPECT_EQ(Parts("2").LockedUI->References().TxtUnlockInfo->GetText(), "OPENS AT LVL 10");
    EXPECT_EQ(Parts("3").LockedUI->References().TxtUnlockInfo->GetText(), "OPENS AT LVL 14");
    for (Platform::Image* image : Parts("1").ContentContainer->GetAllInChildren<Platform::Image>(false))
        EXPECT_EQ(RgbHex(image->GetColor()), "FFFFFF") << image->Object().Name();
    EXPECT_FALSE(Parts("1").TxtCourtName->Object().Get<Platform::TextGradient>()->GradientOn());
    // The header counts down to the period's end.
    EXPECT_EQ(menuView->References().TxtTimeLeft->GetText(), Events::BlacktopCountdown::ForSeconds(3 * DAY));

    // The locked court's button only answers the touch.
    Press(Parts("2").LockedUI->References().BtnLocked);
    // Press has already run past the click delay, so a change of state caused by the click would
    // show by now.
    EXPECT_EQ(Card("2").State(), BlacktopCourtState::Locked);
}

// Ranks are stored from zero and shown from one: the row's rank 0 reads #1, and the later update
// to 4 reads #5.
TEST_F(BlacktopMenuTest, AnOpenActiveCardFollowsTheRankAndTheClockUntilRedrawn) {
    Initialize(User(3 * DAY, Json::array({Court("1", true, 90.0, 0)})));
    BuildMenu();
    Open();
    ASSERT_EQ(Card("1").State(), BlacktopCourtState::Active);
    EXPECT_EQ(Card("2").State(), BlacktopCourtState::Locked);
    // This reference is held through the refreshes and the rank update below, so those checks read
    // the same Active view and not a newly looked-up one.
    const auto& active = Parts("1").ActiveUI->References();
    EXPECT_EQ(active.TxtRank->GetText(), "#1");
    StoredUser().BlacktopCourtInfoDataList.clear();
    Refresh();
    EXPECT_EQ(active.TxtOnlinePeopleCount->Text(), "0") << "no online row reads 0";
    EXPECT_EQ(active.TxtTimeLeft->GetText(), Events::BlacktopCountdown::ForSeconds(90.0));

    blacktop->UpdatePlayerRank("1", 4);
    EXPECT_EQ(active.TxtRank->GetText(), "#5") << "the open view, without a new record";

    // The court's end passes while shown: "Finished!" on the next tick, still the Active view.
    Platform::Clock::Advance(95.0);
    // The court had 90 seconds and the clock has moved 95, so it ended 5 seconds ago. The run is a
    // little over a second so that the once-a-second countdown ticks at least once.
    Run(1.1);
    EXPECT_EQ(active.TxtTimeLeft->GetText(), "Finished!");
    EXPECT_TRUE(Parts("1").ActiveUI->Visible());

    // A hidden menu's cards keep their drawing; the next show redraws them.
    menu->Hide();
    StoredUser().CurrentBlacktopData.CourtDataList[0].IsActive = false;
    // The row is now inactive and its end has passed, which makes it Completed, but this refresh
    // comes while the menu is hidden and the card must stay Active.
    Refresh();
    EXPECT_EQ(Card("1").State(), BlacktopCourtState::Active);
    menu->Show();
    EXPECT_EQ(Card("1").State(), BlacktopCourtState::Completed);
    EXPECT_EQ(Parts("1").CompletedUI->References().TxtRank->GetText(), "#5");
}

// A running court wins over a completed one even when its row comes later. Among completed courts
// the order of the rows decides, not the court number: rows 3 then 2 glide to court 3. A row for a
// court without a card is passed over.
TEST_F(BlacktopMenuTest, TheListGlidesAFrameLateToTheActiveCourtElseTheFirstCompletedElseTheFirst) {
    struct Case {
        const char* name;
        Json rows;
        const char* target;
    };
    const Case cases[] = {
        {"no row", Json::array(), "1"},
        {"court 3 completed, court 2 running", Json::array({Court("3", false, -60), Court("2", true, 3600)}),
         "2"},
        {"courts 3 then 2 completed", Json::array({Court("3", false, -60), Court("2", false, -60)}), "3"},
        {"a court outside the list running", Json::array({Court("9", true, 3600)}), "1"},
    };
    Initialize(User(3 * DAY));
    // Level 20 is above the 14 that court 3 asks for, so no card is locked and the rows alone
    // choose the target.
    SetLevel(20);
    BuildMenu();
    // A view narrower than the three cards, so the list can scroll.
    Platform::RectTransform::Of(menuView->References().ScrollRectCourt->Object())
        .SetSizeDelta({500.0f, 760.0f});
    // Left and right paddings plus the spacing between the three cards; the first card cannot
    // go further right than the list's start.
    constexpr float OFFSET = 40.0f + 40.0f + 2 * 40.0f;
    for (const Case& c : cases) {
        SetUser(User(3 * DAY, c.rows));
        Open();
        // The glide starts a frame after the show, so one tick is run before the starting place is
        // noted for the failure message.
        engine.Tick(FRAME);
        const float start = CardLeft(c.target);
        Run(1.2);
        // OFFSET comes to 40 + 40 + 2 * 40 = 160, where courts 2 and 3 come to rest. Court 1 stops
        // at 40, the left padding, because the list cannot scroll before its start.
        const float expected = std::string(c.target) == "1" ? 40.0f : OFFSET;
        EXPECT_NEAR(CardLeft(c.target), expected, 3.0f) << c.name << " from " << start;
        // Hiding the menu makes the next case's Open a new show, which picks a target and glides
        // again.
        menu->Hide();
    }
}

TEST_F(BlacktopMenuTest, BackReportsBlacktopReturnAndLeavesForTheMainPage) {
    Initialize(User(3 * DAY));
    BuildMenu();
    // The lobby is put on the Blacktop page first, so that ending on Main proves that the press
    // changed it.
    lobby->Lobby()->ChangePlayAreaMenu(Lobby::PlayAreaMenu::Blacktop);
    Open();
    Platform::Analytics::ClearLoggedEvents();
    Press(menuView->References().BtnBack);
    EXPECT_EQ(Logged("Menu_Button_Click", "BlacktopReturn"), 1);
    EXPECT_EQ(lobby->Lobby()->PlayAreaMenu(), Lobby::PlayAreaMenu::Main);
}

TEST(BlacktopCountdownTest, TheStyleFollowsTheTimeLeftAndTheNumberItsNearestWholeSecond) {
    using Util::KTimeFormatStyle;
    using Util::KTimeUtil;
    // The style is chosen from the exact time and the number from the rounded one. So 59.6 keeps
    // the minutes-and-seconds style although it rounds to 60 and reads "1m 0s", while 60.4 is
    // already in the hours style. Halves go to the even second: 2.5 gives 2, 3.5 gives 4 and
    // 3725.5 gives 3726.
    const struct {
        double seconds;
        std::string expected;
    } cases[] = {
        {59.6, "1m 0s"},
        {59.4, "59s"},
        {2.5, "2s"},
        {3.5, "4s"},
        {60.4, KTimeUtil::Format(60.0, KTimeFormatStyle::HH_MM)},
        {3725.5, KTimeUtil::Format(3726.0, KTimeFormatStyle::HH_MM)},
        {-0.5, "Finished!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Events::BlacktopCountdown::ForSeconds(c.seconds), c.expected) << c.seconds;
    // A date already one second past stays past however long the call takes, so this check does
    // not depend on a stopped clock.
    EXPECT_EQ(Events::BlacktopCountdown::Until(DateTime::UtcNow().AddSeconds(-1)), "Finished!");
}

// --- the play area's Blacktop button ---

TEST_F(BlacktopMenuTest, BelowTheUnlockLevelTheButtonIsLockedWithItsLevel) {
    // The fixture starts at level 6, exactly the unlock level, so the level is lowered before the
    // button is built and shown.
    SetLevel(5);
    Initialize(User(3 * DAY));
    BuildButton();
    button->Show();
    EXPECT_TRUE(LockedLook());
    EXPECT_EQ(ButtonParts().TxtRequiredLevel->Text(), "6");
    EXPECT_FALSE(ButtonParts().BtnBlacktop->Button()->Interactable());
    EXPECT_FALSE(Waiting());
    // The unlock animation would start after a fifth of a second, so a run of 1.5 seconds leaves
    // it ample time to appear if the level did not hold it back.
    Run(1.5);
    EXPECT_FALSE(menuState->DidUnlockAnimationPlayed(Data::MenuStateId::BlacktopButton))
        << "no unlock below the level";
    Press(ButtonParts().BtnLocked);
    // Adding the manager sends one initialise request. A total still at 1 shows that the locked
    // button asked for nothing.
    EXPECT_EQ(Sent(INITIALIZE), 1) << "only the launch's";
}

TEST_F(BlacktopMenuTest, AtTheUnlockLevelTheUnlockAnimationPlaysOnceAfterAFifthOfASecond) {
    Initialize(User(3 * DAY));
    // The saved mark would suppress the animation, so the test first makes sure that it is not
    // set.
    ASSERT_FALSE(menuState->DidUnlockAnimationPlayed(Data::MenuStateId::BlacktopButton));
    BuildButton();
    button->Show();
    EXPECT_TRUE(LockedLook()) << "locked until its unlock animation";
    // The two runs stand on either side of the 0.2 second delay: nothing is marked after 0.1, and
    // the mark is there after 0.3 in all.
    Run(0.1);
    EXPECT_FALSE(menuState->DidUnlockAnimationPlayed(Data::MenuStateId::BlacktopButton));
    Run(0.2);
    EXPECT_TRUE(menuState->DidUnlockAnimationPlayed(Data::MenuStateId::BlacktopButton))
        << "marked as it starts";
    Run(1.0);
    EXPECT_FALSE(LockedLook()) << "its end redraws the button";
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(ButtonParts().BtnBlacktop->Button()->Interactable());

    // The mark is saved: the next show is unlocked at once and plays nothing.
    button->Hide();
    button->Show();
    EXPECT_FALSE(LockedLook());
    // The flag is read after the second show, which found the saved mark and so left nothing to
    // play.
    EXPECT_FALSE(buttonView->AllowPlayUnlockAnimation());
}

TEST_F(BlacktopMenuTest, TheButtonWaitsForTheInitialisationAndOnlyItsOwnAnswerOpensTheMenu) {
    // With the unlock animation marked as played, the button's locked look is out of the way and
    // only the missing initialisation can hold it back.
    menuState->MenuStateUnlockAnimationPlayed(Data::MenuStateId::BlacktopButton);
    // The launch's initialise failed: nothing to show yet.
    AnswerNext("Fail", 400, Json::object());
    // The manager is added here and not through Initialize, which asserts that the first answer
    // succeeded.
    blacktop = Add<Slot::Blacktop>();
    Run(0.5);
    ASSERT_FALSE(blacktop->IsBlacktopInitialized());
    BuildButton();
    button->Show();
    EXPECT_FALSE(LockedLook());
    EXPECT_TRUE(Waiting());
    EXPECT_FALSE(ButtonParts().BtnBlacktop->Button()->Interactable());
    AnswerNext("Success", 200, {{"BlacktopUserData", User(3 * DAY)}});
    // The test sends this request itself, not the button. Its answer may enable the button but
    // must not open the menu or log a press.
    blacktop->RequestCommand_Blacktop_Initialize();
    Run(0.5);
    ASSERT_TRUE(blacktop->IsBlacktopInitialized());
    EXPECT_FALSE(Waiting()) << "the first answer makes it pressable";
    EXPECT_TRUE(ButtonParts().BtnBlacktop->Button()->Interactable());
    EXPECT_EQ(lobby->Lobby()->PlayAreaMenu(), Lobby::PlayAreaMenu::Main) << "an answer it did not ask for";
    EXPECT_EQ(Logged("Menu_Button_Click", "Blacktop"), 0);

    // Its own press: the waiting marker until the answer, then "Blacktop" and the menu.
    AnswerNext("Success", 200, {{"BlacktopUserData", User(3 * DAY)}});
    ButtonParts().BtnBlacktop->Button()->Click();
    Run(0.5);
    // Three requests by now: the failed launch, the test's own and this press.
    EXPECT_EQ(Sent(INITIALIZE), 3);
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Logged("Menu_Button_Click", "Blacktop"), 1);
    EXPECT_EQ(lobby->Lobby()->PlayAreaMenu(), Lobby::PlayAreaMenu::Blacktop);

    // A failure only removes the marker.
    lobby->Lobby()->ChangePlayAreaMenu(Lobby::PlayAreaMenu::Main);
    AnswerNext("Fail", 400, Json::object());
    // The lobby is back on Main and the next answer is a failure, so a menu that opened on any
    // answer would show up in the page check below.
    Press(ButtonParts().BtnBlacktop);
    Run(0.5);
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(button->IsBlacktopInitializeRequestedFromButton());
    EXPECT_EQ(lobby->Lobby()->PlayAreaMenu(), Lobby::PlayAreaMenu::Main);

    // Offline: no request, no marker.
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    Press(ButtonParts().BtnBlacktop);
    Run(0.5);
    // The failed press made it four. The offline press must leave the total there, which shows
    // that it was stopped before sending.
    EXPECT_EQ(Sent(INITIALIZE), 4);
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(button->IsBlacktopInitializeRequestedFromButton());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing

namespace Tessaly::Swishvale::Testing {
namespace {

// The path runs from a card's Enter to the entry panel, from the panel's own Enter to the
// activation request, and from a successful answer to the court info. The same court is activated
// twice, first refused and then accepted, so the second half also shows that a refusal leaves the
// panel usable.
TEST_F(BlacktopMenuTest, EnterOpensTheEntryPanelAndOnlyAnActivatedCourtOpensItsCourtInfo) {
    Initialize(User(3 * DAY));
    BuildMenu();
    Open();
    Events::BlacktopEntryView* entry = menuView->BlacktopEntryView();
    Events::BlacktopCourtInfoView* info = menuView->BlacktopCourtInfoView();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(entry->Object().ActiveSelf());
    EXPECT_FALSE(info->Object().ActiveSelf());

    Press(Parts("1").AvailableUI->References().BtnEnter);
    ASSERT_TRUE(entry->Visible());
    ASSERT_NE(entry->Model()->CourtConfigData, nullptr);
    EXPECT_EQ(entry->Model()->CourtConfigData->Id, "1");

    // The backend refuses: the panel closes, no court info, and the animation flag stays.
    AnswerNext("Success", 200,
               {{"IsSuccess", false},
                {"VirtualCurrency", "GO"},
                {"Balance", 500},
                {"BlacktopUserData", User(3 * DAY)}});
    // The call itself succeeds with status 200. The refusal is the false IsSuccess inside its
    // payload, so the outcome has to be read from there.
    Press(entry->References().BtnEnter);
    Run(0.5);
    EXPECT_EQ(Sent("Blacktop_Activate"), 1);
    EXPECT_FALSE(entry->Visible());
    EXPECT_FALSE(info->Visible());
    EXPECT_TRUE(entry->AllowPlayAnimation());

    // Activated: the court info of court 1 opens with the entry animation, and the card runs.
    Press(Parts("1").AvailableUI->References().BtnEnter);
    AnswerNext("Success", 200,
               {{"IsSuccess", true},
                {"VirtualCurrency", "GO"},
                {"Balance", 200},
                {"BlacktopUserData", User(3 * DAY, Json::array({Court("1", true, DAY)}))}});
    Press(entry->References().BtnEnter);
    Run(0.5);
    EXPECT_EQ(Sent("Blacktop_Activate"), 2);
    EXPECT_FALSE(entry->Visible());
    ASSERT_TRUE(info->Visible());
    ASSERT_NE(info->Model()->CourtConfigData, nullptr);
    EXPECT_EQ(info->Model()->CourtConfigData->Id, "1");
    // The court's user data is optional, so its presence is asserted before the next line reads
    // through it.
    ASSERT_TRUE(info->Model()->CourtUserData.has_value());
    EXPECT_TRUE(info->Model()->CourtUserData->IsActive);
    EXPECT_FALSE(entry->AllowPlayAnimation()) << "the court info's entry animation took it";
    // The stored rows now hold the running court, and this refresh passes them to the shown card
    // before its state is read.
    Refresh();
    EXPECT_EQ(Card("1").State(), BlacktopCourtState::Active);

    // Hiding the menu closes the panels and reports the Blacktop views hidden.
    menu->Hide();
    EXPECT_FALSE(info->Visible());
    EXPECT_FALSE(blacktop->IsBlacktopViewsVisible());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
