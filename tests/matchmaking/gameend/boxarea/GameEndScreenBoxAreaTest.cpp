// The match-end box area on the normal result screen: slot states, the dropped box, the level
// lock, the unlock countdown's price, the fade-in, the slots-full banner and the empty slot.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../normal/GameEndScreenTestSupport.h"
#include "app/ConfigRepositoryContainer.h"
#include "boxes/application/calculators/PriceCalculator.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "app/timing/DurationManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxAreaController.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotStateFullViews.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotStates.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotView.h"
#include "platform/device/Device.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Application::Calculators::PriceCalculator;
using Common::BoxSlotFullState;
using Common::BoxSlotState;
using Data::DurationEntityState;

// The helpers walk slots 0 to 3, and a test that fills the area adds this many boxes.
constexpr int SLOTS = 4;
// The shipped box configuration opens the last slot at level 5 and moves a shown unlock
// price every 60 s.
constexpr int LAST_SLOT_LEVEL = 5;

// Adds the level manager and the duration clock to the result-screen fixture. Tests put boxes and
// a level into the player's repositories, call Show, then drive the area through raised events,
// replies and frame runs, and read the slot views back.
class GameEndScreenBoxAreaTest : public GameEndScreenFixture {
protected:
    // The level repository is loaded first, because SetLevel writes into its data collection.
    // Starting at level 5 leaves the last slot open, so tests that say nothing about levels see
    // four usable slots.
    GameEndScreenBoxAreaTest() {
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Level>()));
        levels = Add<Slot::Level>();
        managers->Set<Slot::Duration>(std::make_unique<Application::Managers::DurationManager>());
        clock = managers->Get<Slot::Duration>();
        SetLevel(LAST_SLOT_LEVEL);
    }
    // This body runs before the base destructor, so the controller is shut down while the base
    // fixture's members still exist.
    ~GameEndScreenBoxAreaTest() override {
        if (controller) controller->DeInit();
        App::ConfigRepositoryContainer::Instance().Init();  // an edited price interval stays here
    }

    // Writes the stored level without raising an event, which suits setting up a level before
    // Show. An area already on screen is told through LevelUp instead.
    static void SetLevel(int level) {
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level = level;
    }
    // The level is stored before the event goes out, so a listener that reads the repository
    // already finds the new value.
    void LevelUp(int level) {
        SetLevel(level);
        Extensions::KExtensions::Raise(levels->OnLevelIncreasedEvent, levels,
                                       Application::Managers::LevelIncreasedEventArgs(level));
    }

    // A box in the next slot.
    Data::TimedBoxData* AddBox(const std::string& instanceId, DurationEntityState state,
                               double seconds = 3600.0) {
        auto box = std::make_unique<Data::TimedBoxData>();
        box->ItemId = "CommonBox";
        box->BoxType = Data::BoxType::Timed;
        // One string serves as both ids, so a test can name the same box in a reply, in a lookup
        // and in an expectation.
        box->Id = instanceId;
        box->ItemInstanceId = instanceId;
        box->DurationState = state;
        box->Duration = seconds;
        // Taken before the move, which leaves the local pointer empty. The list then owns the box,
        // and the returned pointer is good until the list drops it, as the clear() in the level
        // test does.
        Data::TimedBoxData* added = box.get();
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Box>()->DataCollection()->TimedBoxDataList.push_back(
            std::move(box));
        return added;
    }
    // One tick of the duration clock at `seconds` left on the box.
    void Tick(Data::TimedBoxData* box, double seconds) {
        // The remaining time is written before the event, so listeners read the new value during
        // the tick. No real time passes, which lets a test jump from 7324 s to 5410.4 s in one
        // step.
        box->Duration = seconds;
        Extensions::KExtensions::Raise(clock->OnDurationManagerTimerTickedEvent, clock);
    }

    GameEndScreenBoxAreaController& Area() const { return *controller->BoxAreaController(); }
    GameEndScreenBoxAreaView& AreaView() const { return *view->BoxAreaView(); }
    // at() throws for an index outside the list, so a missing slot view fails the test instead of
    // reading past the end.
    GameEndScreenBoxSlotView& SlotView(int i) const { return *AreaView().BoxAreaSlotViewList().at(i); }
    // Also expects each slot view to be visible. The expectation is not fatal, so the four states
    // still come back for the caller to compare.
    std::vector<BoxSlotState> States() const {
        std::vector<BoxSlotState> states;
        for (int i = 0; i < SLOTS; ++i) {
            EXPECT_TRUE(SlotView(i).Visible());
            states.push_back(SlotView(i).State());
        }
        return states;
    }
    BoxSlotFullState FullState(int i) const { return SlotView(i).References().FullStateView->State(); }
    // Gives the view that belongs to a state whether or not it is the one on display, so a test
    // can check that one look is shown and another hidden.
    GameEndScreenBoxSlotStateFullView* Look(int i, BoxSlotFullState state) const {
        const auto& looks = SlotView(i).References().FullStateView->References();
        switch (state) {
            case BoxSlotFullState::Idle:
                return looks.IdleStateView;
            case BoxSlotFullState::InProgress:
                return looks.InProgressStateView;
            case BoxSlotFullState::Locked:
                return looks.LockedStateView;
            case BoxSlotFullState::Unlocked:
                return looks.UnlockedStateView;
        }
        // Reached for a value outside the four enumerators; the switch has no default.
        return nullptr;
    }
    // The fade tests read three things from this group: its alpha, whether it takes presses and
    // whether it blocks raycasts.
    Platform::CanvasGroup& Group() const { return *AreaView().References().CanvasGroupBoxArea; }
    bool Banner() const { return Shown(AreaView().References().GoSlotsFullContainer); }

    Application::Managers::LevelManager* levels = nullptr;
    Application::Managers::DurationManager* clock = nullptr;
};

TEST_F(GameEndScreenBoxAreaTest, TheDroppedBoxShowsEmptyAndTheOtherBoxesShowTheirUnlockState) {
    AddBox("idle", DurationEntityState::Idle);
    AddBox("won", DurationEntityState::Idle);
    AddBox("running", DurationEntityState::InProgress, 125.0);
    Show();
    // The instance id in the reply is that of the second box, so slot 1 turns Empty although its
    // box is still in the list. The third box stays in slot 2; the boxes do not move up.
    Reply(true, true, "CommonBox", "won");
    EXPECT_EQ(States(),
              (std::vector{BoxSlotState::Full, BoxSlotState::Empty, BoxSlotState::Full, BoxSlotState::Empty}))
        << "the won box is shown by the results panel, the fourth slot has no box";
    EXPECT_EQ(FullState(0), BoxSlotFullState::Locked) << "an idle box waits while another unlocks";
    EXPECT_EQ(FullState(2), BoxSlotFullState::InProgress);
    EXPECT_TRUE(Shown(Look(0, BoxSlotFullState::Locked)));
    EXPECT_FALSE(Shown(Look(0, BoxSlotFullState::Idle)));
    // 125 s is 2 × 60 + 5.
    EXPECT_EQ(Look(2, BoxSlotFullState::InProgress)->References().TxtDuration->Text(), "2m 5s");
    EXPECT_EQ(Look(0, BoxSlotFullState::Locked)->BoxData()->ItemInstanceId, "idle");
    EXPECT_FALSE(Look(0, BoxSlotFullState::Locked)->References().ImgBoxTop->Sprite().empty());

    // The unlock ends: with nothing in progress the idle box shows its whole unlock time.
    Data::TimedBoxData* running = boxes->GetTimedBoxData("running");
    // The state changes before the event, whose arguments are built from this same box. Both full
    // slots must follow without a new Show: slot 2 from InProgress to Unlocked, slot 0 from Locked
    // to Idle.
    running->DurationState = DurationEntityState::Completed;
    Extensions::KExtensions::Raise(boxes->OnBoxUnlockCompletedEvent, boxes,
                                   Application::Managers::TimedBoxDataEventArgs(*running));
    EXPECT_EQ(FullState(0), BoxSlotFullState::Idle);
    EXPECT_EQ(FullState(2), BoxSlotFullState::Unlocked);
    // AddBox's default of 3600 s is 1 h, 0 min and 0 s: the zero minutes are left out, the zero
    // seconds stay.
    EXPECT_EQ(Look(0, BoxSlotFullState::Idle)->References().TxtDuration->Text(), "1h 0s");
}

TEST_F(GameEndScreenBoxAreaTest, FewerOrMoreBoxesThanSlotsAndTheLastSlotLockedBelowItsLevel) {
    struct Case {
        const char* name;
        int boxes;
        int level;
        std::vector<BoxSlotState> states;
    };
    // The level lock outranks the box: with four boxes at level 4 the last slot reads Locked even
    // though box-3 belongs there.
    const std::vector<Case> cases = {
        {"no box",
         0,
         LAST_SLOT_LEVEL,
         {BoxSlotState::Empty, BoxSlotState::Empty, BoxSlotState::Empty, BoxSlotState::Empty}},
        {"two boxes",
         2,
         LAST_SLOT_LEVEL,
         {BoxSlotState::Full, BoxSlotState::Full, BoxSlotState::Empty, BoxSlotState::Empty}},
        {"five boxes: the fifth is not shown",
         5,
         LAST_SLOT_LEVEL,
         {BoxSlotState::Full, BoxSlotState::Full, BoxSlotState::Full, BoxSlotState::Full}},
        {"below the level, empty",
         1,
         LAST_SLOT_LEVEL - 1,
         {BoxSlotState::Full, BoxSlotState::Empty, BoxSlotState::Empty, BoxSlotState::Locked}},
        {"below the level, a box in it",
         4,
         LAST_SLOT_LEVEL - 1,
         {BoxSlotState::Full, BoxSlotState::Full, BoxSlotState::Full, BoxSlotState::Locked}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes are player data and outlive Hide, so each round empties the list before adding
        // its own. The level is also set before Show, which has to pick both up.
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Box>()->DataCollection()->TimedBoxDataList.clear();
        for (int i = 0; i < c.boxes; ++i) AddBox("box-" + std::to_string(i), DurationEntityState::Idle);
        SetLevel(c.level);
        Show();
        EXPECT_EQ(States(), c.states);
        // Boxes are numbered from 0, so the last slot holds box-3 and box-4 is the one left out.
        if (c.boxes == 5) {
            EXPECT_EQ(Look(3, BoxSlotFullState::Idle)->BoxData()->ItemInstanceId, "box-3");
        }
        if (c.level < LAST_SLOT_LEVEL) {
            EXPECT_EQ(SlotView(3).References().LockedStateView->TxtRequiredLevel()->Text(), "5");
            // A level-up at the match end opens it at once.
            LevelUp(LAST_SLOT_LEVEL);
            // Once unlocked, the slot shows what the list holds for it: box-3 in the case with
            // four boxes, nothing in the case with one.
            EXPECT_EQ(SlotView(3).State(), c.boxes == 4 ? BoxSlotState::Full : BoxSlotState::Empty);
        }
        controller->Hide();
    }
}

TEST_F(GameEndScreenBoxAreaTest, AnUnlockingBoxKeepsItsPriceUntilTheCountdownReachesTheNextMultiple) {
    Data::TimedBoxData* box = AddBox("running", DurationEntityState::InProgress, 7325.0);
    Show();
    // Bound once and read after each tick, so the countdown has to update this same view in place.
    const auto& look = Look(0, BoxSlotFullState::InProgress)->References();
    const auto price = [](int seconds) {
        return std::to_string(PriceCalculator::CalculateUnlockingBoxGemPrice(seconds));
    };
    const std::string shown = price(7325);
    // Without these two checks the test could pass for the wrong reason: if the prices were equal,
    // a kept price and a refreshed one would look the same.
    ASSERT_NE(price(5410), shown) << "the shipped table must tell the prices apart";
    ASSERT_NE(price(5400), shown);
    // 7325 s is 2 × 3600 + 2 × 60 + 5.
    EXPECT_EQ(look.TxtDuration->Text(), "2h 2m 5s");
    EXPECT_EQ(look.TxtUnlockPrice->Text(), shown);

    Tick(box, 7324.0);
    EXPECT_EQ(look.TxtDuration->Text(), "2h 2m 4s");
    // A jump that lands between multiples of 60 (the app was away) changes the time only.
    Tick(box, 5410.4);
    // 5410.4 rounds to 5410, which is 1 h 30 min 10 s. It leaves 10 when divided by 60, so the old
    // price stays although the price for 5410 s differs.
    EXPECT_EQ(look.TxtDuration->Text(), "1h 30m 10s");
    EXPECT_EQ(look.TxtUnlockPrice->Text(), shown);
    // 5400 is 90 × 60, a multiple of the interval, so this tick moves the price.
    Tick(box, 5400.0);
    EXPECT_EQ(look.TxtUnlockPrice->Text(), price(5400));

    // An interval of 0 refreshes the price at every tick rather than dividing by zero.
    App::ConfigRepositoryContainer::Instance()
        .Get<App::ConfigRepositorySlot::BoxConfig>()
        ->DataCollection()
        ->PriceConfigData.PriceUpdateInterval = 0;
    // 37.5 lies halfway between 37 and 38 and goes to the even 38. The price is worked out from
    // that same rounded number, so text and price agree.
    Tick(box, 37.5);
    EXPECT_EQ(look.TxtDuration->Text(), "38s") << "to the nearest second, halves to even";
    EXPECT_EQ(look.TxtUnlockPrice->Text(),
              std::to_string(PriceCalculator::CalculateUnlockingBoxGemPrice(38)));
}

TEST_F(GameEndScreenBoxAreaTest, TheAreaFadesInAtOnceAfterALossOrDrawAndOnlyAfterTheReplyAfterAWin) {
    struct Case {
        const char* name;
        int player, opponent;
        bool waitsForReply;
    };
    const Case cases[] = {{"lost", 9, 14, false}, {"draw", 14, 14, false}, {"won", 21, 14, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round begins as though no reply had arrived; a flag left set would let the win case
        // fade in early.
        appState->IsGiveBoxRewardResponseSucceeded = false;
        // The helper takes both scores and serves all three results: 9 to 14 is a loss, 14 to 14 a
        // draw.
        Won(c.player, c.opponent);
        // The area's model is made with the screen, before the match: the screen gives it the
        // final scores' winner when it shows.
        Show();
        if (c.waitsForReply) {
            // Twice the length of the fade, so an alpha of 0 means it has not begun, not that it
            // is still under way.
            engine.RunFor(2.0, FRAME);
            EXPECT_FLOAT_EQ(Group().Alpha(), 0.0f) << "no reply yet";
            EXPECT_FALSE(Group().Interactable());
            Reply(true, true, "CommonBox", "inst-1");
        }
        // The fade starts from here in each case: after Show for the loss and the draw, after the
        // reply for the win.
        EXPECT_LT(Group().Alpha(), 0.1f);
        engine.RunFor(0.9, FRAME);
        EXPECT_GT(Group().Alpha(), 0.1f);
        EXPECT_LT(Group().Alpha(), 1.0f);
        EXPECT_FALSE(Group().Interactable()) << "no presses while it fades";
        EXPECT_FALSE(Group().BlocksRaycasts());
        // 0.9 s and 0.15 s make 1.05 s, just past the 1.0 s fade, so the end is checked with a
        // little room for frame steps.
        engine.RunFor(0.15, FRAME);
        EXPECT_FLOAT_EQ(Group().Alpha(), 1.0f) << "1.0 s";
        EXPECT_TRUE(Group().Interactable());
        EXPECT_TRUE(Group().BlocksRaycasts());
        controller->Hide();
    }
}

TEST_F(GameEndScreenBoxAreaTest, BeforeTheBoxTutorialIsCompleteTheAreaStaysTransparentUntilAnEndMatchEvent) {
    SetBoxTutorialComplete(false);
    // A loss, which fades in at once when the tutorial is complete, so the wait below comes from
    // the tutorial alone.
    Won(9, 14);
    Show();
    EXPECT_FALSE(AreaView().Visible()) << "the result screen hides the area during the tutorial";
    // Shown anyway (as the Blacktop screen does): it waits for the reply even after a loss.
    Area().Show();
    engine.RunFor(2.0, FRAME);
    EXPECT_FLOAT_EQ(Group().Alpha(), 0.0f);
    // A failed reply is enough to end the wait; the area must not stay transparent because the
    // request went wrong.
    Reply(false, false, "", "");
    engine.RunFor(1.05, FRAME);
    EXPECT_FLOAT_EQ(Group().Alpha(), 1.0f);
    EXPECT_TRUE(Group().Interactable());
}

TEST_F(GameEndScreenBoxAreaTest, TheSlotsFullBannerLeadsToTheLastChanceUntilTheDroppedBoxIsClaimed) {
    for (int i = 0; i < SLOTS; ++i) AddBox("box-" + std::to_string(i), DurationEntityState::Idle);
    int openNow = 0;
    Show();
    // Counts the result controller's own event, so the press has to travel from the area's button
    // up through that controller.
    controller->OnBoxAreaBtnOpenNowClickedEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { ++openNow; });
    EXPECT_FALSE(Banner()) << "no reply yet";
    // A box was dropped but found no slot: the second flag is false and the instance id is empty.
    // That is what raises the banner.
    Reply(true, false, "CommonBox", "");
    ASSERT_TRUE(Banner());
    // Waits out the fade, during which the group takes no presses.
    engine.RunFor(1.05, FRAME);
    Press(AreaView().References().BtnOpenNow);
    EXPECT_EQ(openNow, 1);

    // The argument tells whether the claimed box was the dropped one. Just true ends the last
    // chance, and neither a later box-added event nor a later false brings the banner back.
    controller->BoxRewardClaimed(false);
    EXPECT_TRUE(Banner()) << "a slot's box was opened, not the dropped one";
    controller->BoxRewardClaimed(true);
    EXPECT_FALSE(Banner());
    Extensions::KExtensions::Raise(
        boxes->OnBoxAddedEvent, boxes,
        Application::Managers::TimedBoxDataEventArgs(*boxes->GetTimedBoxData("box-0")));
    controller->BoxRewardClaimed(false);
    EXPECT_FALSE(Banner()) << "the dropped box's last chance is used up";
    controller->Hide();

    // A failed request: the area still fades in, without the banner.
    Show();
    Reply(false, false, "", "");
    EXPECT_FALSE(Banner());
    engine.RunFor(1.05, FRAME);
    EXPECT_FLOAT_EQ(Group().Alpha(), 1.0f);
}

TEST_F(GameEndScreenBoxAreaTest, AnEmptySlotStopsAtTheStoreAndAnUnlockedBoxOpensUnderItsWaitingIndicator) {
    Data::TimedBoxData* box = AddBox("ready", DurationEntityState::Completed, 0.0);
    Show();
    // No box in the list has this instance id, so the ready box keeps slot 0 and slot 1 is empty
    // for want of a box.
    Reply(true, true, "CommonBox", "inst-1");
    engine.RunFor(1.05, FRAME);
    ASSERT_EQ(SlotView(1).State(), BoxSlotState::Empty);
    UI::Controls::KButton* empty = SlotView(1).References().EmptyStateView->BtnEmptyBoxSlot();
    Press(empty);
    EXPECT_TRUE(log.Contains(
        "GameEndScreenBoxSlotState_Empty: OnBtnEmptySlotClicked: Return: Store is not Initialized!!"));
    // The store check comes first and ends the click, so the offers check is not reached.
    EXPECT_FALSE(log.Contains("Offers are not Initialized"));
    // Cleared so that the check after the offline press cannot find the message of the first one.
    log.Clear();
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    Press(empty);
    // Reachability is set on the device class, not on this fixture, so it is put back before
    // anything else runs.
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(log.Contains("Store is not Initialized")) << "offline stops at the toast";

    // Open: the indicator is up until the box manager answers; this one cannot send and fails.
    ASSERT_EQ(FullState(0), BoxSlotFullState::Unlocked);
    // The cast is unchecked and relies on Look returning the view of the Unlocked state.
    auto* unlocked =
        static_cast<GameEndScreenBoxSlotStateFull_Unlocked*>(Look(0, BoxSlotFullState::Unlocked));
    // The failure arrives during the press, and the indicator is down again by the time Press
    // returns. Its state is therefore sampled inside the event.
    bool waitingAtAnswer = false;
    boxes->OnBoxOpenFailedEvent.Add([&](Core::KEventSender, const Core::KEventArgs&) {
        waitingAtAnswer = unlocked->IsWaitingResponse();
    });
    controller->Hide();
    Show();  // subscribes after the test's handler, as a later screen would
    engine.RunFor(1.05, FRAME);
    Press(unlocked->References().Button);
    EXPECT_TRUE(waitingAtAnswer);
    EXPECT_TRUE(log.Contains("RequestCommand_InventoryAction_FinishUnlockProcess"));
    EXPECT_FALSE(unlocked->IsWaitingResponse());
    // A failed opening leaves the box Completed and in its list, so nothing is lost and the slot
    // goes back to offering it.
    EXPECT_EQ(box->DurationState, DurationEntityState::Completed);
    EXPECT_EQ(FullState(0), BoxSlotFullState::Unlocked) << "the box can be opened again";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
