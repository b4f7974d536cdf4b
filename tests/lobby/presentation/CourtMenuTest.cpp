/*
 * Opens the lobby's court menu through the shared fixture and reads each card's look back from its
 * scene objects, addressing cards by court id such as "2". A test calls Build first, then changes
 * the level or target court if it needs to, and opens the menu last. Button presses go through the
 * card's controller to a recording matchmaking manager and an advert double, so requests and
 * advert shows can be inspected afterwards. Fail and Close then supply the answers those services
 * would give.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyMenuTestSupport.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CourtHelper.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Request = RecordingMatchmakingManager::Request;
using Common::MatchType;

// Each channel is 126 of 255, a little under half, so a white picture comes out mid-grey.
constexpr Platform::Color GREYED = Platform::Color::FromBytes(0x7E, 0x7E, 0x7E);
constexpr Platform::Color WHITE = Platform::Color::White();
// The row's layout keeps 40 free on each side: a snapped card lies that far in.
constexpr float SNAPPED_LEFT = 80.0f;

class CourtMenuTest : public LobbyMenuFixture {
protected:
    // Reads the colour from the text's "Face" child, where the visible letters are drawn. The
    // result is six hex digits without a leading sign, as in "FF3A25".
    std::string FeeColor(const std::string& id) const {
        return Utilities::KHtmlColor::ToHexRGB(
            Parts(id).TxtEntranceCost->Object().FindChild("Face")->Get<Platform::Text>()->GetColor());
    }
    // The look is a separate "Disable" child switched on over the button. It says nothing about
    // whether the button takes presses, which Interactable answers.
    bool PlayLooksDisabled(const std::string& id) const {
        return Parts(id).BtnPlay->Object().FindChild("Disable")->ActiveSelf();
    }
    Platform::Color PictureTint(const std::string& id) const { return Parts(id).ImgBackground->Tint(); }
    bool Locked(const std::string& id) const { return Parts(id).LockedContainer->ActiveSelf(); }
};

// With 30 coins the player is 20 short of court 2's fee of 50, so one opening shows an affordable
// court, an unaffordable one and a locked one side by side.
TEST_F(CourtMenuTest, TheFeeTurnsRedWhenShortAndLockedCourtsAreGreyedAndTheRowSnapsToTheTarget) {
    SetCoins(30);
    Build();
    OpenCourtMenu();

    EXPECT_EQ(CourtMenu().Object().Name(), "NormalModeMenuView");
    EXPECT_EQ(FeeColor("1"), "FFFFFF");
    EXPECT_EQ(FeeColor("2"), "FF3A25");
    EXPECT_FALSE(PlayLooksDisabled("1"));
    EXPECT_TRUE(PlayLooksDisabled("2"));
    EXPECT_TRUE(Parts("2").BtnPlay->Button()->Interactable()) << "the disabled look is a look only";
    EXPECT_FALSE(Locked("1"));
    EXPECT_FALSE(Locked("2"));
    EXPECT_TRUE(Locked("3")) << "level 6 court at level 3";
    EXPECT_EQ(PictureTint("1"), WHITE);
    EXPECT_EQ(PictureTint("3"), GREYED);
    EXPECT_EQ(Parts("3").ImgCup->Tint(), GREYED);
    EXPECT_EQ(Parts("1").BtnPlay->Object().Name(), "Btn_NormalModeMenu_Court1Play");
    EXPECT_EQ(Parts("1").TxtCourtId->Text(), "Court 1");
    EXPECT_EQ(Parts("3").TxtUnlockInfo->Text(), "6");
    EXPECT_NEAR(CardLeft("2"), SNAPPED_LEFT, 0.5f) << "the last unlocked court is the target";
    engine.RunFor(1.0, FRAME);
    EXPECT_NEAR(CardLeft("2"), SNAPPED_LEFT, 0.5f) << "and the row stays there";

    // Coins arrive while the menu is open: the fee look follows at once.
    managers->Get<Slot::Currency>()->IncreaseCoin(100);
    // The purse now holds 130, above the fee of 50. No frame is run between the gain and these
    // checks, so a look refreshed only on the next tick would fail.
    EXPECT_EQ(FeeColor("2"), "FFFFFF");
    EXPECT_FALSE(PlayLooksDisabled("2"));
}

TEST_F(CourtMenuTest, TheSnapGoesToTheFirstCourtForAnUnlistedTargetAndToNothingWithoutCourts) {
    Build();
    Application::Helpers::CourtHelper::SetNormalModeTargetCourtId("9");
    OpenCourtMenu();
    // Aimed the padding in, the row then rests at its start: the first card its own padding in.
    engine.RunFor(1.0, FRAME);
    // Half of 80 is the 40 of the row's own padding. The first card cannot stay 80 in, because the
    // row settles back to its start during the second that was run.
    EXPECT_NEAR(CardLeft("1"), SNAPPED_LEFT / 2.0f, 0.5f);

    // An empty court list: no card, no target, and the menu still opens.
    controller->DeInit();
    // The first controller is shut down and released before the court list is emptied, so the
    // second one builds its cards from the empty list.
    controller.reset();
    SetCourts({});
    Platform::LogCapture log;
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto* bare = factory.PlaceView<PlayAreaMenuView>(*engine.Scenes().ActiveScene());
    ASSERT_NE(bare, nullptr);
    // The fixture's own view is repointed, and its controller replaced below, so that
    // OpenCourtMenu and CourtMenu work on the newly placed screen.
    view = bare;
    engine.Tick(FRAME);
    controller =
        factory.CreateController<PlayAreaMenuController>(factory.CreateModel<PlayAreaMenuModel>(), view);
    OpenCourtMenu();
    EXPECT_EQ(CourtMenu().CourtContainer()->ChildCount(), 0u);
    EXPECT_TRUE(CourtMenu().Object().ActiveSelf());
}

// Raising the level only after Build is what leaves court 3 reached but not yet animated, the one
// state in which an opening is due.
TEST_F(CourtMenuTest, ACourtReachedWhileTheAppRunsPlaysItsOpeningOnceAndIsSavedAtOnce) {
    Build();  // level 3: courts 1 and 2 count as animated already
    SetLevel(6);
    Application::Helpers::CourtHelper::SetNormalModeTargetCourtId("3");
    controller->Show();
    // The menu is switched by hand with no tick in this test before the next check, so the locked
    // look can be seen before the opening starts.
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::NormalMode);
    EXPECT_TRUE(Locked("3")) << "the pending card keeps its locked look until the snap";
    for (int i = 0; i < 3; ++i) engine.Tick(FRAME);

    Platform::AnimationPlayer& animator = *Parts("3").UnlockAnimator;
    EXPECT_TRUE(animator.IsInState(NormalModeMenuCourtView::UNLOCK_ANIMATION));
    EXPECT_FALSE(Parts("1").UnlockAnimator->IsInState(NormalModeMenuCourtView::UNLOCK_ANIMATION));
    EXPECT_TRUE(State("3").DidCourtUnlockAnimationPlay);
    // Saved at once: the file read back holds the flag.
    App::RepositoryContainer& players = App::RepositoryContainer::Instance();
    players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::CourtState>()));
    // The reload replaced the state in memory with the saved one. Without it this would only
    // repeat the check made before.
    EXPECT_TRUE(State("3").DidCourtUnlockAnimationPlay);
    // The flag is already saved while the card is still locked: it records that the opening has
    // begun, so closing the app midway does not earn a second one.
    EXPECT_TRUE(Locked("3"));

    engine.RunFor(1.0, FRAME);
    EXPECT_FALSE(Locked("3")) << "the animation's end opens the card";
    EXPECT_EQ(PictureTint("3"), WHITE);

    // Shown again: open at once, no second opening.
    animator.Play(NormalModeMenuCourtView::IDLE_STATE);
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::Main);
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::NormalMode);
    for (int i = 0; i < 3; ++i) engine.Tick(FRAME);
    EXPECT_FALSE(Locked("3"));
    // The animator was put into idle by hand before the menu was reopened. Still being idle after
    // three frames therefore shows that no new opening began.
    EXPECT_TRUE(animator.IsInState(NormalModeMenuCourtView::IDLE_STATE));
}

TEST_F(CourtMenuTest, PlayOpensTheCoinPopupOnAReachedCourtShortOfCoinsAndRequestsOtherwise) {
    SetCoins(30);
    Build();
    OpenCourtMenu();

    Press(Parts("2").BtnPlay);
    ASSERT_NE(coinPopup->shown, nullptr) << "NotEnoughCoinPopup";
    // The popup is told the shortfall, not the fee: 50 - 30 = 20.
    EXPECT_EQ(coinPopup->shown->MissingGoldAmount, 20);
    EXPECT_TRUE(coinPopup->shown->AllowShowWatchAdPlayNormalMode);
    EXPECT_TRUE(matchmaking->requests.empty());
    EXPECT_FALSE(Card("2").IsWaitingResponse());

    Press(Parts("1").BtnPlay);
    ASSERT_EQ(matchmaking->requests.size(), 1u);
    // The third field marks entry by advert. It is false here, where coins pay, and true in the
    // advert test below.
    EXPECT_EQ(matchmaking->requests[0], (Request{MatchType::NormalMode, "1", false, false}));
    EXPECT_TRUE(Card("1").IsWaitingResponse());
    matchmaking->Fail();
    EXPECT_FALSE(Card("1").IsWaitingResponse()) << "a failed request turns the spinner off";

    // Below the level (and short of coins) it still asks; the manager refuses.
    Press(Parts("3").BtnPlay);
    ASSERT_EQ(matchmaking->requests.size(), 2u);
    EXPECT_EQ(matchmaking->requests[1].courtId, "3");

    // Without internet only the toast (none placed here: its skip line).
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    // The capture starts after the earlier presses, so the single line counted below belongs to
    // this press.
    Platform::LogCapture log;
    Press(Parts("1").BtnPlay);
    EXPECT_EQ(matchmaking->requests.size(), 2u);
    EXPECT_EQ(Core::MissingLine::Count(log, "NormalModeMenuCourtController", "NoConnectionView"), 1);
}

// Zero coins rule out paying court 2's fee, so the request at the end can only rest on the advert.
TEST_F(CourtMenuTest, TheAdvertButtonIsDisabledWithoutAnAdvertAndARewardedAdvertRequestsWithIt) {
    SetCoins(0);
    Build();
    OpenCourtMenu();
    EXPECT_FALSE(Parts("1").BtnWatchAd->Object().ActiveSelf()) << "court 1 takes no advert";
    UI::Controls::KButton* watch = Parts("2").BtnWatchAd;
    ASSERT_TRUE(watch->Object().ActiveSelf());
    EXPECT_FALSE(watch->Button()->Interactable());
    EXPECT_TRUE(watch->Object().FindChild("Disable")->ActiveSelf());

    ads->SetAvailable(true);
    EXPECT_TRUE(watch->Button()->Interactable());
    EXPECT_FALSE(watch->Object().FindChild("Disable")->ActiveSelf());

    // Clearing the events first keeps those from building and opening the menu out of the counts
    // below.
    Platform::Analytics::ClearLoggedEvents();
    Press(watch);
    EXPECT_EQ(AdClicks("NormalMode_WatchAd"), 1);
    for (const auto& event : Platform::Analytics::LoggedEvents()) {
        // The same press also logs a Menu_Button_Click, which carries other parameters. The count
        // of one ad_click above ensures that this loop does check an event.
        if (event.name != "ad_click") continue;
        std::vector<std::string> names;
        for (const auto& parameter : event.parameters) names.push_back(parameter.name);
        // Comparing whole lists fixes the order of the parameters as well as their presence.
        EXPECT_EQ(names, (std::vector<std::string>{"Button", "Level", "Total_Card", "Total_Gold", "Total_Gem",
                                                   "Total_Crown", "Match_Count", "Win_Ratio", "Player_Id",
                                                   "Session_Id"}))
            << "the player's figures the click carries";
    }
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Court_2_WatchAd"), 1);
    ASSERT_EQ(ads->shows, 1);
    EXPECT_TRUE(matchmaking->requests.empty()) << "nothing before the reward";
    ads->Close();
    ASSERT_EQ(matchmaking->requests.size(), 1u);
    EXPECT_EQ(matchmaking->requests[0], (Request{MatchType::NormalMode, "2", true, false}))
        << "the advert pays the fee the player cannot";
    EXPECT_FALSE(Card("2").IsWaitingResponse()) << "no spinner on the advert road";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
