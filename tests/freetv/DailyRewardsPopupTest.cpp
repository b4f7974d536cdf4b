/*
 * Drives the daily rewards popup through its real manager, on a seven-day calendar loaded from
 * JSON title data. The fixture saves that configuration, loads the repositories, adds the manager
 * and places the popup; the tests then edit the manager's calendar in place and check what the
 * popup draws from it. Claims travel through the backend calls, where a scripted reply can take
 * the place of the next answer, and Run lets simulated time pass so that answers and ticks arrive.
 * Further tests check the countdown texts without a scene, the Home button's controller and a
 * screenshot written to disk.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "boxes/manager/BoxManagerTestSupport.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KHtmlColor.h"
#include "freetv/application/DailyRewardsManager.h"
#include "freetv/application/data/DailyRewardsConfigDataRepository.h"
#include "freetv/application/data/DailyRewardsDataRepository.h"
#include "freetv/presentation/dailyrewards/DailyRewardsItemUI.h"
#include "freetv/presentation/dailyrewards/DailyRewardsPopup.h"
#include "freetv/presentation/dailyrewards/HomeMenuDailyRewardsButtonController.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/Json.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/sdk/Analytics.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/mvc/MvcFactory.h"

// The daily rewards calendar popup over the real manager and the local backend: its tiles,
// its two countdowns, its claim and its closing; and the Home tab's button that opens it.
namespace Tessaly::Swishvale::Testing {
namespace {

using Data::DailyRewardsDayRewardState;
using FreeTV::DailyRewardsItemMediumUI;
using FreeTV::DailyRewardsItemSmallUI;
using FreeTV::DailyRewardsPopup;
using Platform::Json;
using S = DailyRewardsDayRewardState;

// Seven days, the seventh big: gold, gems, a rare box (named with the default suffix), a
// common pack, gold, gems and an epic box.
std::string SevenDays() {
    // Days 3 and 7 grant a rare box, one id with the suffix and one without, so the tile test can
    // compare their labels and sprites. Only day 7 is marked big, which gives it the single medium
    // tile. Day 1's 100 gold is the sum the claim test expects to be added to the server balance.
    Json days = Json::array({
        {{"Id", "1"}, {"Type", "VC"}, {"IsBigReward", false}, {"Amount", 100}, {"VCType", "GO"}},
        {{"Id", "2"}, {"Type", "VC"}, {"IsBigReward", false}, {"Amount", 10}, {"VCType", "GM"}},
        {{"Id", "3"}, {"Type", "Box"}, {"IsBigReward", false}, {"Amount", 1}, {"BoxId", "box_rare_default"}},
        {{"Id", "4"},
         {"Type", "CharacterCardPack"},
         {"IsBigReward", false},
         {"Amount", 1},
         {"PackId", "pack_common"}},
        {{"Id", "5"}, {"Type", "VC"}, {"IsBigReward", false}, {"Amount", 500}, {"VCType", "GO"}},
        {{"Id", "6"}, {"Type", "VC"}, {"IsBigReward", false}, {"Amount", 30}, {"VCType", "GM"}},
        {{"Id", "7"}, {"Type", "Box"}, {"IsBigReward", true}, {"Amount", 1}, {"BoxId", "box_rare"}},
    });
    // The period is as long as its list of days: 7 * 86400 = 604800 seconds. Keep the two in step
    // when a day is added, since the period-change test reads this length back as "7d".
    return Json{{"DailyRewardsConfigData", {{"TotalDuration", 7 * 86400}, {"DayRewardConfigList", days}}}}
        .dump();
}

// Puts the manager and the popup over one shared calendar, so a state written by a test is what
// the popup reads at its next opening or refresh.
class DailyRewardsPopupTest : public BoxManagerTest {
protected:
    // The order matters: the configuration is saved before its repository loads it, the daily data
    // is loaded after the configuration, and the manager is added once both are there.
    void SetUp() override {
        BoxManagerTest::SetUp();
        Start();
        Add<App::AppManagerSlot::Level>();
        std::map<std::string, std::string> table{{"DailyRewardsConfig_v3", SevenDays()}};
        Backend::PlayFabTitleDataStore::Save(&table);
        App::ConfigRepositoryContainer::Instance()
            .Get<App::ConfigRepositorySlot::DailyRewardsConfig>()
            ->Load();
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::DailyRewards>()->Load();
        daily = Add<App::AppManagerSlot::DailyRewards>();
        // The popup is placed beside the error popup, under the same parent, so one container
        // given to the popup manager covers both.
        popup = Mvc::MvcFactory::Instance().PlaceView<DailyRewardsPopup>(*errorPopup->Object().Parent());
        ASSERT_NE(popup, nullptr);
        // Placed inactive, so that it is the manager's request that opens it and not its mere
        // presence in the scene.
        popup->Object().SetActive(false);
        // The popup manager takes the popups of its container anew.
        auto* popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
        ASSERT_NE(popups, nullptr);
        // The container is set before Init, because Init is the step that takes up the popups
        // found under it, the newly placed one included.
        popups->SetContainer({&errorPopup->Object().Parent()->GetTransform()});
        popups->Init();
    }

    // Hands out the manager's own data by reference, not a copy, so edits reach the popup without
    // a server call. It needs the manager that SetUp adds.
    Data::DailyRewardsData& Calendar() { return *daily->DailyRewardsData(); }
    // Overwrites states by position without a bounds check, so the list may be at most as long as
    // the calendar, here seven. A shorter list would leave the later days as they were.
    void SetStates(std::vector<S> states) {
        for (std::size_t i = 0; i < states.size(); ++i) Calendar().DayRewardDataList[i].State = states[i];
    }
    bool Open() const { return popup->Visible(); }
    // Opens by way of the manager, as the game does, and then lets 0.3 seconds pass so the opening
    // is done before a test looks at the popup.
    void ShowPopup() {
        daily->ShowDailyRewardsPopup();
        Run(0.3);
    }
    // A null object counts as not shown. Only the object's own active flag is read, so a button
    // can count as shown while the popup around it is still inactive, which the calendar table
    // test relies on.
    bool Shown(Platform::SceneObject* object) const { return object != nullptr && object->ActiveSelf(); }

    // Both pointers are filled in by SetUp and are not deleted by the fixture.
    Application::Managers::DailyRewardsManager* daily = nullptr;
    DailyRewardsPopup* popup = nullptr;
};

// These are static functions of the seconds left, so this test needs neither the fixture nor a
// scene.
TEST(DailyRewardsPopupTexts, CountdownsRoundToTheNearestSecondAndChangeStyleAtOneDay) {
    struct Case {
        // The reset text shows whole days from one day up, and hours and minutes below that:
        // 273600 seconds is 3 days and 4 hours, giving "3d". The next-reward text leaves the days
        // out and so shows "4h 0m" for the same value. It also drops the seconds from one day up,
        // and a zero hour, so exactly 86400 gives "0m".
        double seconds;
        const char* reset;
        const char* next;
    } cases[] = {
        {2 * 3600 + 5 * 60 + 12, "Resets in <color=#F3C51D>2h 5m </color>", "2h 5m 12s"},
        {3 * 86400 + 4 * 3600, "Resets in <color=#F3C51D>3d</color>", "4h 0m"},
        {86400, "Resets in <color=#F3C51D>1d</color>", "0m"},
        {23 * 3600 + 59 * 60, "Resets in <color=#F3C51D>23h 59m </color>", "23h 59m 0s"},
        {1.5, "Resets in <color=#F3C51D></color>", "2s"},
        {2.5, "Resets in <color=#F3C51D></color>", "2s"},
    };
    for (const Case& c : cases) {
        // The seconds are streamed into the message so a failure names its row of the table.
        EXPECT_EQ(DailyRewardsPopup::ResetText(c.seconds), c.reset) << c.seconds;
        EXPECT_EQ(DailyRewardsPopup::NextRewardText(c.seconds), c.next) << c.seconds;
    }
    // A half goes to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. Rounding halves
    // upwards would give 1, 2 and 3, and the popup would then close at a different moment.
    EXPECT_EQ(DailyRewardsPopup::WholeSecondsLeft(0.5), 0.0);
    EXPECT_EQ(DailyRewardsPopup::WholeSecondsLeft(1.5), 2.0);
    EXPECT_EQ(DailyRewardsPopup::WholeSecondsLeft(2.5), 2.0);
}

TEST_F(DailyRewardsPopupTest, SevenDaysMakeSixSmallTilesAndOneMediumStyledByTheirState) {
    SetStates({S::Claimed, S::Available, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked});
    ShowPopup();
    ASSERT_TRUE(Open());
    // Twice: the second opening clears the first one's tiles.
    popup->Hide();
    ShowPopup();
    // The lists are read after the second opening, because the tiles of the first one have been
    // cleared by then.
    const std::vector<DailyRewardsItemSmallUI*> small = popup->SmallItems();
    const std::vector<DailyRewardsItemMediumUI*> medium = popup->MediumItems();
    ASSERT_EQ(small.size(), 6u);
    ASSERT_EQ(medium.size(), 1u);
    // Counts the container's active children rather than trusting the two lists: leftovers of the
    // first opening that were still active would make 14 instead of 7.
    int activeTiles = 0;
    for (const auto& child : popup->References().ItemContainer->Children())
        activeTiles += child->ActiveSelf();
    EXPECT_EQ(activeTiles, 7);

    // Small tiles follow the order of the days, so index 2 is day 3, while the only medium tile is
    // day 7.
    EXPECT_EQ(small[2]->References().TxtDay->Text(), "DAY 3");
    EXPECT_EQ(medium[0]->References().TxtDay->Text(), "DAY 7");
    // Both box days read the same, with or without the default suffix.
    EXPECT_EQ(small[2]->References().TxtReward->Text(), "RARE BOX");
    EXPECT_EQ(medium[0]->References().TxtReward->Text(), "RARE BOX");
    EXPECT_EQ(small[2]->References().ImgReward->Sprite(), medium[0]->References().ImgReward->Sprite());
    // The mask has to carry the same sprite as the reward picture, or its outline would not match
    // the icon.
    EXPECT_EQ(small[2]->References().ImgRewardMask->Sprite(), small[2]->References().ImgReward->Sprite());
    // The label is rich text, so the rarity is looked for together with its closing tag, which
    // leaves the colour value out of the expectation.
    EXPECT_NE(small[3]->References().TxtReward->Text().find("COMMON</color> PACK"), std::string::npos)
        << small[3]->References().TxtReward->Text();
    // A currency day shows its amount beside the icon in place of the label.
    EXPECT_FALSE(small[0]->References().TxtReward->Object().ActiveSelf());
    EXPECT_TRUE(small[0]->References().IconTxtReward->Object().ActiveSelf());

    // Claimed: the overlay and the animator's flag; Available: the claimable colour and state;
    // Locked: faded.
    EXPECT_TRUE(small[0]->References().ClaimedOverlay->ActiveSelf());
    EXPECT_TRUE(small[0]->References().Animator->GetBool(DailyRewardsItemSmallUI::IS_REWARD_CLAIMED));
    // A claimed tile keeps full opacity under its overlay; the fade to 0.6 belongs to locked days
    // only.
    EXPECT_FLOAT_EQ(small[0]->References().ContentGroup->Alpha(), 1.0f);
    EXPECT_TRUE(small[1]->References().Animator->IsInState(DailyRewardsItemSmallUI::CLAIMABLE_ANIMATION));
    EXPECT_FALSE(small[1]->References().ClaimedOverlay->ActiveSelf());
    // The header is not among the tile's references, so it is found by its path in the tile;
    // renaming those objects breaks this lookup.
    const Platform::Image* header =
        small[1]->Object().FindChild("Content/ImgHeaderBackground")->Get<Platform::Image>();
    ASSERT_NE(header, nullptr);
    // Both colours are turned into hex text first, which compares them as RGB values and keeps
    // alpha out of it.
    EXPECT_EQ(Utilities::KHtmlColor::ToHexRGB(header->GetColor()),
              Utilities::KHtmlColor::ToHexRGB(*Utilities::KHtmlColor::Parse("#73FF00")));
    EXPECT_FLOAT_EQ(small[2]->References().ContentGroup->Alpha(), 0.6f);
    EXPECT_FLOAT_EQ(medium[0]->References().ContentGroup->Alpha(), 0.6f);

    // Day 2 is Available, so the claim button is offered and the note about the next reward stays
    // hidden.
    EXPECT_TRUE(Shown(&popup->References().BtnClaim->Object()));
    EXPECT_FALSE(Shown(popup->References().GoNextRewardInfoContainer));
}

TEST_F(DailyRewardsPopupTest, TheClaimButtonOrTheNextRewardNoteFollowTheManagersCalendar) {
    struct Case {
        // One Available day brings the claim button. With none Available but some still Locked,
        // the next-reward note shows instead. With all seven Claimed there is nothing to wait for,
        // and both are hidden.
        std::vector<S> states;
        bool claim;
        bool next;
    } cases[] = {
        {{S::Claimed, S::Available, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked}, true, false},
        {{S::Claimed, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked}, false, true},
        {{S::Claimed, S::Claimed, S::Claimed, S::Claimed, S::Claimed, S::Claimed, S::Claimed}, false, false},
    };
    for (const Case& c : cases) {
        SetStates(c.states);
        // The popup is not opened here: refreshing the states is enough to set the flags of the
        // button and the note.
        popup->RefreshStates();
        EXPECT_EQ(Shown(&popup->References().BtnClaim->Object()), c.claim);
        EXPECT_EQ(Shown(popup->References().GoNextRewardInfoContainer), c.next);
    }
}

TEST_F(DailyRewardsPopupTest, AClaimWaitsForTheManagerAndClosesOnSuccessOrShowsClaimAgainOnFailure) {
    SetStates({S::Available, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked});
    // The balance before any claim. The check at the end expects exactly one day's gold on top, so
    // a refused claim that paid would show up there.
    const int coins = ServerBalance("GO");
    ShowPopup();
    // Refused by the server: the error popup takes the screen, the day is Available again.
    AnswerNext("Fail", 500, Json::object());
    popup->OnBtnClaimClicked();
    // Checked before time runs, so the overlay has to go up within the click itself and not when
    // the answer comes.
    EXPECT_TRUE(Shown(popup->References().GoWaitingResponse)) << "waiting for the answer";
    Run(0.5);
    EXPECT_TRUE(errorPopup->Visible());
    // The refusal has to put the day back to Available, otherwise the player could not try the
    // claim again.
    EXPECT_EQ(Calendar().DayRewardDataList[0].State, S::Available);

    // A failure the popup hears while it stays open: the waiting overlay goes, claim shows.
    errorPopup->Hide();
    ShowPopup();
    // No claim is under way at this point, so the overlay is raised by hand and the manager's
    // failure event is sent directly to the open popup.
    popup->References().GoWaitingResponse->SetActive(true);
    Extensions::KExtensions::Raise(daily->OnDailyRewardsDayRewardClaimFailedEvent, daily);
    EXPECT_TRUE(Open());
    EXPECT_FALSE(Shown(popup->References().GoWaitingResponse));
    EXPECT_TRUE(Shown(&popup->References().BtnClaim->Object()));

    // No reply is scripted this time, so the local backend answers the claim itself: day 1 pays
    // 100 gold, the day turns Claimed and the popup closes.
    popup->OnBtnClaimClicked();
    Run(0.5);
    EXPECT_FALSE(Open());
    EXPECT_EQ(ServerBalance("GO"), coins + 100);
    EXPECT_EQ(Calendar().DayRewardDataList[0].State, S::Claimed);
}

TEST_F(DailyRewardsPopupTest, ThePopupClosesWhenThePeriodsWholeSecondsReachZero) {
    ShowPopup();
    // Both end dates are measured from this one moment. With 1.5 seconds left the text is "2s",
    // but slightly less than 1.5 would already round to 1.
    const Platform::DateTime now = Platform::DateTime::UtcNow();
    Calendar().EndDate = now.AddSeconds(1.5);
    popup->RefreshTimer();
    EXPECT_TRUE(Open());
    EXPECT_EQ(popup->References().TxtTimeLeftForNextReward->Text(), "2s");
    // Half a second is still left, yet it rounds to 0, and the popup goes by the rounded value
    // when it decides to close.
    Calendar().EndDate = now.AddSeconds(0.5);
    popup->RefreshTimer();
    EXPECT_FALSE(Open());
}

TEST_F(DailyRewardsPopupTest, APeriodChangeWhileOpenKeepsThePopupAndItsTiles) {
    SetStates({S::Claimed, S::Available, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked});
    ShowPopup();
    // Moves the end into the past, so the next tick finds the period over.
    Calendar().EndDate = Platform::DateTime::UtcNow().AddSeconds(-1.0);
    Run(1.2);  // the shared tick: the manager starts the new period before the popup looks
    EXPECT_TRUE(Open());
    EXPECT_EQ(popup->SmallItems().size(), 6u);
    EXPECT_TRUE(popup->SmallItems()[0]->References().ClaimedOverlay->ActiveSelf())
        << "tiles keep their looks";
    // A period that has just begun has 604800 seconds left, which reads "7d"; one whole second
    // less would read "6d".
    EXPECT_NE(popup->References().TxtResetDate->Text().find("7d"), std::string::npos)
        << popup->References().TxtResetDate->Text();
}

TEST_F(DailyRewardsPopupTest, TheHomeButtonSendsItsClickEveryTimeAndOpensTheCalendarWhileItRuns) {
    // The controller is used on its own, without being placed in a scene, as its click handler is
    // called directly.
    FreeTV::HomeMenuDailyRewardsButtonController button;
    // Counts the button's clicks in the analytics log. A parameter's type is tested before its
    // text is read, because std::get throws when the variant holds another type.
    auto clicks = [] {
        int count = 0;
        for (const Platform::AnalyticsEvent& event : Platform::Analytics::LoggedEvents())
            if (event.name == "Menu_Button_Click")
                for (const auto& parameter : event.parameters)
                    count += std::holds_alternative<std::string>(parameter.value) &&
                             std::get<std::string>(parameter.value) == "DailyRewards_Bar";
        return count;
    };
    // Events logged earlier would be counted too, so the log starts empty.
    Platform::Analytics::ClearLoggedEvents();
    EXPECT_TRUE(FreeTV::HomeMenuDailyRewardsButtonController::AllowShowDailyRewards());
    button.OnBtnDailyRewardsClicked();
    Run(0.3);
    EXPECT_TRUE(Open());
    EXPECT_EQ(clicks(), 1);
    popup->Hide();

    // The period over (before the manager's tick starts the next): the click only.
    Calendar().EndDate = Platform::DateTime::UtcNow().AddSeconds(-1.0);
    // The permission depends on the calendar's end date, which now lies in the past.
    EXPECT_FALSE(FreeTV::HomeMenuDailyRewardsButtonController::AllowShowDailyRewards());
    // No time is run before the checks, since a tick would let the manager start a new period and
    // the button would open the popup again.
    button.OnBtnDailyRewardsClicked();
    EXPECT_FALSE(Open());
    EXPECT_EQ(clicks(), 2);
}

TEST_F(DailyRewardsPopupTest, Screenshot_TheCalendarOnItsSecondDay) {
    // Skips the test where the fonts are missing, so it comes before any work on the scene.
    SWISHVALE_SKIP_WITHOUT_FONTS();
    // The popup layer's canvas, as the lobby's popup canvas draws it.
    Tessaly::UI::Controls::ScreenBuilder::Canvas(*errorPopup->Object().Parent(), "Default", 0);
    SetStates({S::Claimed, S::Available, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked});
    ShowPopup();
    // Gives the opening and the tile animations another half second to settle before the picture
    // is taken.
    Run(0.5);
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    const std::string path = Platform::Testing::ShotPath("swishvale-daily-rewards-popup.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    // Prints where the picture went, as its look is left to a person and the test only checks its
    // width and that the file was written.
    std::cout << "daily rewards popup: " << path << "\n";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
