/*
 * Drives the season pass menu's controller and view through the shared fixture: a test starts a
 * season, shows the menu, then edits the record, moves the clock or raises one of the season
 * manager's events, and reads the outcome back from the scene by object path. StartSeason comes
 * before ShowMenu wherever a record is needed, because the menu shows what the manager holds.
 * After an edit of the record, a show, a reset or a manager event follows before texts or rows are
 * read. The panel and timer tables run as parameterised suites on top of the plain fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "passes/presentation/SeasonPassScreensTestSupport.h"
#include "passes/presentation/SeasonPassTierController.h"
#include "passes/presentation/SeasonPassTierEntityController.h"
#include "passes/presentation/SeasonPassTierView.h"
#include "platform/time/Clock.h"
#include "ui/controls/KScrollRect.h"

// The season pass menu: its texts and timers, the four panels by premium pass and season
// state, the waiting overlay around a claim or a skip, the host's two events and the snap to
// the current tier.
namespace Tessaly::Swishvale::Testing {
namespace {

using Data::SeasonPassState;
using Passes::SeasonPassMenuView;

// In milliseconds, the unit the manual clock is set in. It has to agree with the end date of the
// season the fixture starts, or the rows of the timer table all shift.
constexpr std::int64_t SEASON_END_MS = 1'767'355'200'000;  // 2026-01-02T12:00:00Z

class SeasonPassMenuTest : public SeasonPassScreensTest {
protected:
    // The host's events in order of arrival, so that one comparison covers both their order and
    // their repeats.
    std::vector<std::string> heard;
    // Call it after ShowMenu: it subscribes to the controller that menu points to at that moment.
    void ListenToHost() {
        menu->OnBtnActivateClickedEvent.Add(
            [this](Core::KEventSender, const auto&) { heard.push_back("activate"); });
        menu->OnBtnHideClickedEvent.Add([this](Core::KEventSender, const auto&) { heard.push_back("hide"); });
    }
};

TEST_F(SeasonPassMenuTest, TheTextsNameTheSeasonItsMultiplierAndTheCurrentTier) {
    StartSeason();
    ShowMenu();
    EXPECT_EQ(TextOf("TxtSeasonName"), "SEASON 7");
    EXPECT_EQ(TextOf("GoSeasonPassActivateContainer/TxtActivateValue"), "x10");
    // The started panel is hidden for a free player in an active season, yet its multiplier text
    // has to be filled in as well.
    EXPECT_EQ(TextOf("GoSeasonPassStartedContainer/TxtStartedValue"), "x10");
    EXPECT_EQ(TextOf("GoProgressContainer/TxtCurrentProgress"), "40/100");
    EXPECT_EQ(TextOf("GoProgressContainer/TxtCurrentTier"), "2");
    EXPECT_EQ(TextOf("TxtCurrentSeasonTimeLeft"), "1d 0h");
    EXPECT_EQ(TextOf("TxtTimeLeftUntilNextSeason"), "2d 0h");
}

// One row of the table: premium and state are the inputs, the last four flags say which panels
// must be active.
struct PanelCase {
    const char* name;
    bool premium;
    SeasonPassState state;
    bool activate;
    bool started;
    bool progress;
    bool next;
};

class SeasonPassMenuPanelsTest : public SeasonPassMenuTest,
                                 public ::testing::WithParamInterface<PanelCase> {};

TEST_P(SeasonPassMenuPanelsTest, ThePanelsFollowThePremiumPassAndTheSeasonState) {
    const PanelCase& c = GetParam();
    StartSeason(SeasonServerRecord(c.premium));
    // Written before the menu is shown, so the show itself has to pick the panels; no state event
    // is raised here.
    Record().State = c.state;
    ShowMenu();
    EXPECT_EQ(Active(Part("GoSeasonPassActivateContainer")), c.activate);
    EXPECT_EQ(Active(Part("GoSeasonPassStartedContainer")), c.started);
    EXPECT_EQ(Active(Part("GoProgressContainer")), c.progress);
    EXPECT_EQ(Active(Part("GoNextSeasonInfoContainer")), c.next);
}

// The started panel follows the premium pass alone, progress and next follow the state alone, and
// activate needs both a free pass and an active season. A free player in the extra duration is
// therefore left with the next season panel only.
INSTANTIATE_TEST_SUITE_P(
    Panels, SeasonPassMenuPanelsTest,
    ::testing::Values(
        PanelCase{"FreeActive", false, SeasonPassState::Active, true, false, true, false},
        PanelCase{"PremiumActive", true, SeasonPassState::Active, false, true, true, false},
        PanelCase{"FreeExtraDuration", false, SeasonPassState::ExtraDuration, false, false, false, true},
        PanelCase{"PremiumExtraDuration", true, SeasonPassState::ExtraDuration, false, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// secondsLeft goes negative once the season is over: at -86400 the next season is due at that very
// moment.
struct TimerCase {
    const char* name;
    double secondsLeft;
    const char* season;
    const char* next;
};

class SeasonPassMenuTimersTest : public SeasonPassMenuTest,
                                 public ::testing::WithParamInterface<TimerCase> {};

// The clock is set so that the season has `secondsLeft`; the next season starts a day later.
TEST_P(SeasonPassMenuTimersTest, TheTimersPickTheirStyleByTheTimeLeft) {
    StartSeason();
    ShowMenu();
    const TimerCase& c = GetParam();
    // Set after the show, so the open menu has to follow the clock. The clock must then stand
    // still while frames run: with 3599 seconds left the text is 59m 59s even after the 1.1
    // seconds below.
    Platform::Clock::SetManual(SEASON_END_MS - static_cast<std::int64_t>(c.secondsLeft * 1000.0));
    Run(1.1);  // the one-second tick
    // Past its end the manager no longer counts the season as initialised and the tick stops
    // moving the timers: the next refresh of the menu writes them.
    if (c.secondsLeft < 0.0) menu->View()->Refresh();
    EXPECT_EQ(TextOf("TxtCurrentSeasonTimeLeft"), c.season);
    EXPECT_EQ(TextOf("TxtTimeLeftUntilNextSeason"), c.next);
}

// Each style shows two units and changes at an exact boundary: 86400 seconds read 1d 0h, one
// second less reads hours and minutes, with a trailing space that belongs to the text. The next
// season's timer has 86400 seconds more, so 86399 gives 172799, or 1d 23h. It stops at 0s, also
// 3600 seconds after the start, where the season's own timer says Finished!
INSTANTIATE_TEST_SUITE_P(Timers, SeasonPassMenuTimersTest,
                         ::testing::Values(TimerCase{"OneDay", 86400.0, "1d 0h", "2d 0h"},
                                           TimerCase{"JustUnderADay", 86399.0, "23h 59m ", "1d 23h"},
                                           TimerCase{"JustUnderAnHour", 3599.0, "59m 59s", "1d 0h"},
                                           TimerCase{"Finished", 0.0, "Finished!", "1d 0h"},
                                           TimerCase{"NextSeasonDue", -86400.0, "Finished!", "0s"},
                                           TimerCase{"NextSeasonPast", -90000.0, "Finished!", "0s"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeasonPassMenuTest, TheOverlayCoversTheMenuFromTheRequestUntilEachOutcome) {
    StartSeason();
    ShowMenu();
    EXPECT_FALSE(Active(Part("GoWaitingResponse")));
    // Claim and skip fail through separate events. The menu has to listen to both, or the overlay
    // would stay up after one of them.
    const std::vector<Core::KEventHandler<>*> failures = {&season->OnSeasonPassTierRewardClaimFailedEvent,
                                                          &season->OnSeasonPassTierSkipFailedEvent};
    for (Core::KEventHandler<>* failure : failures) {
        season->OnSeasonPassMenuOverlayRequestedEvent.Raise(season, Core::KEventArgs::Empty());
        EXPECT_TRUE(Active(Part("GoWaitingResponse")));
        failure->Raise(season, Core::KEventArgs::Empty());
        EXPECT_FALSE(Active(Part("GoWaitingResponse")));
    }
    // A success refreshes first: the overlay goes with the new texts.
    season->OnSeasonPassMenuOverlayRequestedEvent.Raise(season, Core::KEventArgs::Empty());
    // Index 1 is tier 2, the current one. 70 of 100 keeps it current, so only the progress text
    // changes, and it changes only if the success event makes the menu read the record again.
    Record().TierUserDataList[1].Xp = 70;
    season->OnSeasonPassTierRewardClaimSucceededEvent.Raise(
        season, Application::Managers::SeasonPassTierRewardClaimSuccessEventArgs(1, false));
    EXPECT_FALSE(Active(Part("GoWaitingResponse")));
    EXPECT_EQ(TextOf("GoProgressContainer/TxtCurrentProgress"), "70/100");
    season->OnSeasonPassMenuOverlayRequestedEvent.Raise(season, Core::KEventArgs::Empty());
    // 100 of 100 completes tier 2, which moves the current tier on to 3.
    Record().TierUserDataList[1].Xp = 100;
    season->OnSeasonPassTierSkipSucceededEvent.Raise(
        season, Application::Managers::SeasonPassTierSkipSuccessEventArgs(2));
    EXPECT_FALSE(Active(Part("GoWaitingResponse")));
    EXPECT_EQ(TextOf("GoProgressContainer/TxtCurrentTier"), "3");
}

TEST_F(SeasonPassMenuTest, AClaimTapSendsTheClaimAndTheOverlayGoesWithItsOutcome) {
    StartSeason();
    ShowMenu();
    Run(1.0);  // the lock opening of tier 1's free reward
    // The answer has to be in place before the tap, because the tap sends the claim.
    AnswerNext("Fail", 400, Json::object());
    Tap(RowPart(1, "FreePassContainer/SeasonPass_Free_SingleRewardContainer/GoStateAvailable/BtnClaim"));
    EXPECT_EQ(Calls(CLAIM), 1);
    // Here the failure comes from the answered request through the manager, not from an event
    // raised by hand as in the test above.
    Run(0.5);
    EXPECT_FALSE(Active(Part("GoWaitingResponse")));
}

TEST_F(SeasonPassMenuTest, TheButtonsAndTheSeasonsEndReachTheHost) {
    StartSeason();
    ShowMenu();
    ListenToHost();
    Tap(Part("GoSeasonPassActivateContainer/BtnActivate"));
    // The tap only tells the host. The menu stays subscribed to the manager, which is why the
    // reset request below still adds a second hide.
    Tap(Part("BtnHide"));
    // The season ended while the menu is open: the host leaves without a tap.
    season->OnSeasonPassResetRequestedEvent.Raise(season, Core::KEventArgs::Empty());
    EXPECT_EQ(heard, (std::vector<std::string>{"activate", "hide", "hide"}));
    // Hidden, the menu hears nothing more.
    menu->Hide();
    season->OnSeasonPassResetRequestedEvent.Raise(season, Core::KEventArgs::Empty());
    // A fourth entry would mean that the hidden menu still listens to the season manager.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(SeasonPassMenuTest, TheListSnapsToTheCurrentTierTwoFramesAfterTheShowOverOneSecond) {
    // Twelve tiers, the tenth current: wider than the list, so the snap has to scroll.
    Json tiers = Json::array();
    Json server = Json::array();
    for (int id = 1; id <= 12; ++id) {
        tiers.push_back(SeasonTier(id, 100, Json::array({SeasonReward(1, "GO", 10 * id)}), Json::array()));
        // Tiers 1 to 9 are filled to 100 and tiers 10 to 12 stand at 0, which makes 10 the first
        // unfinished tier.
        server.push_back(SeasonServerTier(id, id < 10 ? 100 : 0, id < 10 ? 1 : 0));
    }
    // The new config has to be stored and loaded before StartSeason, so that the season is built
    // on twelve tiers and not on the fixture's four.
    std::map<std::string, std::string> table{{"SeasonPassConfig_v4", SeasonScreensTitleData(tiers)}};
    Backend::PlayFabTitleDataStore::Save(&table);
    App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::SeasonPassConfig>()->Load();
    StartSeason(Json{{"Id", 7}, {"IsPremium", false}, {"TierUserDataList", server}});
    ASSERT_EQ(season->GetCurrentTierUserData()->Id, 10);
    // Put together by hand instead of through ShowMenu, so that the test itself decides when the
    // first frame after Show runs.
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto* view = factory.PlaceView<SeasonPassMenuView>(*engine.Scenes().ActiveScene());
    auto model = factory.CreateModel<Passes::SeasonPassMenuModel>();
    model->SeasonPassUserData = season->SeasonPassUserData();
    menu = factory.CreateController<Passes::SeasonPassMenuController>(model, view);
    menu->Show();
    auto* content = &Platform::RectTransform::Of(*Part("SeasonPassTierView/TierEntityContainer"));
    const float start = content->AnchoredPosition().x;
    engine.RunFor(FRAME, FRAME);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, start) << "nothing moves in the first frame";
    // Ends about 0.3 seconds into the one-second snap, so the list must have left its start but
    // need not have arrived.
    engine.RunFor(FRAME + 0.3, FRAME);
    EXPECT_NE(content->AnchoredPosition().x, start) << "the snap runs from the second frame on";
}

TEST_F(SeasonPassMenuTest, AMenuWithoutARecordOrTiersLeavesItsTextsEmpty) {
    ShowMenu();  // no season pass manager: no record
    EXPECT_EQ(TextOf("TxtSeasonName"), "");
    EXPECT_EQ(TextOf("GoProgressContainer/TxtCurrentProgress"), "");
    EXPECT_TRUE(menu->TierController()->TierEntityControllers().empty());
    // Long enough for the snap and a one-second tick, both of which have to cope with no record
    // and no rows.
    Run(2.0);
}

TEST_F(SeasonPassMenuTest, AResetRebuildsTheRowsForTheNewRecord) {
    StartSeason();
    ShowMenu();
    menu->Hide();
    Record().TierUserDataList.pop_back();
    // Works on the hidden menu: the three rows are counted before the next Show.
    menu->ResetSeasonPass();
    Run(0.1);
    EXPECT_EQ(menu->TierController()->TierEntityControllers().size(), 3u);
    menu->Show();
    Run(0.1);
    // Looks in the scene as well as in the controllers, since the dropped tier's row object has to
    // be gone too.
    EXPECT_EQ(RowPart(4, ""), nullptr);
    EXPECT_NE(RowPart(3, ""), nullptr);
}

// Tiers added to the record after the list was built may move the record's tiers: the next
// show builds the rows again instead of showing tiers that are gone.
TEST_F(SeasonPassMenuTest, AShowAfterTiersWereAddedBuildsTheRowsForTheRecordAsItIsNow) {
    StartSeason();
    ShowMenu();
    menu->Hide();
    // A copy, because the push_backs below may move the list's elements.
    Data::SeasonPassTierUserData added = Record().TierUserDataList.back();
    // Asks the list to give up its spare room, so that the first push_back is likely to move the
    // tiers in memory and leave pointers held by the old rows stale.
    Record().TierUserDataList.shrink_to_fit();
    for (int id = 5; id <= 8; ++id) {
        added.Id = id;
        Record().TierUserDataList.push_back(added);
    }
    menu->Show();
    Run(0.1);
    ASSERT_EQ(menu->TierController()->TierEntityControllers().size(), 8u);
    // Compares addresses, not values: a row that kept a pointer into the old storage, or a copy of
    // its tier, would fail.
    for (std::size_t index = 0; index < 8; ++index)
        EXPECT_EQ(menu->TierController()->TierEntityControllers()[index]->Model()->TierUserData,
                  &Record().TierUserDataList[index]);
    EXPECT_NE(RowPart(8, ""), nullptr);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
