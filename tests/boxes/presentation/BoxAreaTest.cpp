// The lobby box area over a running box manager: which box each slot shows and in which
// state, the idle hand hint on the timer service, the countdown's price steps, the empty
// slot's refusals and the unlocked slot's open.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/StoreTestSupport.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "boxes/manager/BoxManagerTestSupport.h"
#include "boxes/presentation/BoxInfoPopupData.h"
#include "boxes/presentation/area/BoxAreaController.h"
#include "boxes/presentation/area/BoxAreaSlotController.h"
#include "boxes/presentation/area/BoxAreaSlotView.h"
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_Idle.h"
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_InProgress.h"
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_Locked.h"
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_Unlocked.h"
#include "boxes/presentation/area/BoxAreaSlotViewState_Empty.h"
#include "boxes/presentation/area/BoxAreaSlotViewState_Full.h"
#include "boxes/presentation/area/BoxAreaSlotViewState_Locked.h"
#include "boxes/presentation/area/BoxAreaView.h"
#include "framework/core/KMissing.h"
#include "ui/mvc/MvcFactory.h"
#include "framework/timing/KTimer.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/popups/CapturePopup.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Common::BoxSlotFullState;
using Common::BoxSlotState;
using Data::TutorialStepState;
using Lobby::BoxAreaSlotView;
using Lobby::BoxAreaView;
using Strings = std::vector<std::string>;

using CaptureBoxInfoPopup = CapturePopup<Data::BoxInfoPopupData>;

// The area placed in the scene and shown as the home screen shows it, over the box manager of
// BoxManagerTest (last slot from level 7), a level manager, and a popup manager that also
// holds "BoxInfoPopup". The tutorial's Box steps are all Complete unless a test says more.
class BoxAreaTest : public BoxManagerTest {
protected:
    void SetUp() override {
        BoxManagerTest::SetUp();
        level = Add<App::AppManagerSlot::Level>();
        SetLevel(7);
        SetBoxSteps(TutorialStepState::Complete);
        Platform::SceneObject* container = Platform::SceneObject::Find("PopupContainer");
        ASSERT_NE(container, nullptr);
        Platform::SceneObject* object = container->CreateChild("BoxInfoPopup");
        object->SetActive(false);
        infoPopup = object->AddBehaviour<CaptureBoxInfoPopup>();
        infoPopup->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
        managers->Get<App::AppManagerSlot::Popup>()->Init();
        Platform::Device::SetInternetReachability(
            Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        if (controller) controller->DeInit();
        BoxManagerTest::TearDown();
    }

    static void SetLevel(int value) {
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level = value;
    }
    static Data::TutorialData& Tutorial() {
        return App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData;
    }
    static void SetBoxSteps(TutorialStepState state) {
        for (auto& step : Tutorial().BoxPartData->StepDataList) step.State = state;
    }
    static void SetBoxStep(int id, TutorialStepState state) {
        for (auto& step : Tutorial().BoxPartData->StepDataList)
            if (step.Id == id) step.State = state;
    }

    // The manager over these boxes, then the area made as the home menu makes it and shown.
    void Show(const std::vector<Platform::PlayFab::ItemInstance>& inventory) {
        Start(inventory);
        Place();
    }
    void Place() {
        const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        view = factory.PlaceView<BoxAreaView>(*engine.Scenes().ActiveScene());
        ASSERT_NE(view, nullptr);
        view->Object().SetActive(false);
        auto model = factory.CreateModel<Lobby::BoxAreaModel>();
        for (const auto& box : manager->TimedBoxDataList()) model->TimedBoxDataList.push_back(*box);
        controller = factory.CreateController<Lobby::BoxAreaController>(model, view);
        controller->Show();
    }

    BoxAreaSlotView& Slot(int index) const { return *view->SlotView(index); }
    BoxSlotState StateOf(int index) const { return Slot(index).State(); }
    Lobby::BoxAreaSlotViewState_Full& Full(int index) const { return *Slot(index).FullStateView(); }
    // The box the slot shows: its instance id, or "" for none.
    std::string BoxOf(int index) const {
        const auto& model = view->SlotControllers()[static_cast<std::size_t>(index)]->Model();
        return model && model->TimedBoxData ? model->TimedBoxData->ItemInstanceId : "";
    }
    // The slots' states as letters: E(mpty), L(ocked by level), or the full sub-state
    // i(dle), p(rogress), w(aiting behind another unlock), o(pen).
    std::string States() const {
        std::string states;
        for (int i = 0; i < view->SlotCount(); ++i) {
            switch (StateOf(i)) {
                case BoxSlotState::Empty:
                    states += 'E';
                    break;
                case BoxSlotState::Locked:
                    states += 'L';
                    break;
                case BoxSlotState::Full:
                    states += "ipwo"[static_cast<int>(Full(i).State())];
                    break;
            }
        }
        return states;
    }
    void Press(UI::Controls::KButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Object().ActiveInHierarchy()) << button->Object().Name() << " is hidden";
        button->Button()->Click();
        engine.RunFor(UI::Controls::KButton::CLICK_DELAY + 0.05, FRAME);
    }
    void LevelUp(int value) {
        SetLevel(value);
        level->OnLevelIncreasedEvent.Raise(level, Application::Managers::LevelIncreasedEventArgs(value));
    }

    Application::Managers::LevelManager* level = nullptr;
    CaptureBoxInfoPopup* infoPopup = nullptr;
    BoxAreaView* view = nullptr;
    std::unique_ptr<Lobby::BoxAreaController> controller;
};

TEST_F(BoxAreaTest, EverySlotIsEmptyUntilTheFirstBoxStepIsCompleteThenTheListFillsTheSlotsInOrder) {
    SetBoxStep(1, TutorialStepState::InProgress);
    Show({TimedBoxItem("a"), TimedBoxItem("b")});
    ASSERT_EQ(view->SlotCount(), 4);
    EXPECT_EQ(view->Object().FindChild("BoxSlot_3")->Get<BoxAreaSlotView>(), &Slot(3));
    EXPECT_EQ(States(), "EEEE");
    EXPECT_EQ(BoxOf(0), "a") << "the box is there, the slot only shows it empty";

    SetBoxStep(1, TutorialStepState::Complete);
    view->RefreshMVCs();
    EXPECT_EQ(States(), "iiEE");
    EXPECT_EQ((Strings{BoxOf(0), BoxOf(1), BoxOf(2)}), (Strings{"a", "b", ""}));
}

TEST_F(BoxAreaTest, MoreBoxesThanSlotsShowTheFirstFourAndATutorialBoxTakesSlotZero) {
    Show({TimedBoxItem("a"), TimedBoxItem("b"), TimedBoxItem("c"), TimedBoxItem("d"), TimedBoxItem("e")});
    EXPECT_EQ((Strings{BoxOf(0), BoxOf(1), BoxOf(2), BoxOf(3)}), (Strings{"a", "b", "c", "d"}));
    EXPECT_EQ(States(), "iiii");

    // The tutorial box while the Box part runs: slot 0 is its own, "a" is shown nowhere.
    Boxes().DataCollection()->TutorialBoxData = Boxes().CreateTutorialBoxData();
    ASSERT_NE(Boxes().DataCollection()->TutorialBoxData, nullptr);
    Tutorial().BoxPartData->State = Data::TutorialPartState::InProgress;
    view->RefreshMVCs();
    EXPECT_EQ((Strings{BoxOf(0), BoxOf(1), BoxOf(2), BoxOf(3)}), (Strings{"tutorial_box", "b", "c", "d"}));
    // The tutorial overlay finds the tutorial box's button by its own name.
    EXPECT_EQ(Full(0).IdleStateView()->BtnUnlock()->Object().Name(), "Btn_BoxSlot_TutorialBoxUnlock");

    Tutorial().BoxPartData->State = Data::TutorialPartState::Complete;
    view->RefreshMVCs();
    EXPECT_EQ(Full(0).IdleStateView()->BtnUnlock()->Object().Name(), "Btn_BoxSlot_Unlock");
}

TEST_F(BoxAreaTest, BelowTheRequiredLevelTheLastSlotIsLockedWhateverItHoldsUntilALevelUp) {
    SetLevel(6);
    Show({TimedBoxItem("a"), TimedBoxItem("b"), TimedBoxItem("c"), TimedBoxItem("d")});
    EXPECT_EQ(States(), "iiiL");
    EXPECT_EQ(Slot(3).LockedStateView()->TxtRequiredLevel()->Text(), "7");
    EXPECT_TRUE(Slot(3).LockedStateView()->Object().ActiveInHierarchy());
    EXPECT_FALSE(Slot(3).FullStateView()->Object().ActiveSelf());

    LevelUp(7);
    EXPECT_EQ(States(), "iiii");
    EXPECT_EQ(BoxOf(3), "d");
}

// The box's own unlock state comes before another box's unlock: a completed box opens, a
// waiting box is locked behind the counting one. An idle slot opens the info popup with its box.
TEST_F(BoxAreaTest, ACompletedBoxShowsOpenWhileAnotherUnlocksAndTheRestWait) {
    Show({TimedBoxItem("done", "1", START_MS - 1000, "Unlocked"),
          TimedBoxItem("counting", "1", START_MS + 60'000), TimedBoxItem("waiting")});
    ASSERT_EQ(Box("done")->DurationState, Data::DurationEntityState::Completed);
    EXPECT_EQ(States(), "opwE");

    Press(Full(2).LockedStateView()->BtnShowBoxInfoPopup());
    ASSERT_NE(infoPopup->shown, nullptr);
    EXPECT_EQ(infoPopup->shown->BoxData.ItemInstanceId, "waiting");
}

// Home made its model long before; a change while it was hidden shows at the next show.
TEST_F(BoxAreaTest, ShownAgainTheSlotsFollowTheBoxesAsTheyAreNow) {
    Show({TimedBoxItem("a"), TimedBoxItem("b")});
    controller->Hide();
    Box("a")->DurationState = Data::DurationEntityState::InProgress;
    Box("a")->Duration = 120.0;
    controller->Show();
    EXPECT_EQ(States(), "pwEE");
    EXPECT_EQ(Full(0).InProgressStateView()->TxtDuration()->Text(), "2m 0s");
}

TEST_F(BoxAreaTest, TheIdleHandShowsFromTheTenthToTheFifteenthSecondAndRestartsOnARefresh) {
    Show({TimedBoxItem("a")});
    Lobby::BoxAreaSlotViewStateFull_Idle& idle = *Full(0).IdleStateView();
    Platform::SceneObject& hand = *idle.GoHandAnim();
    ASSERT_NE(idle.Timer(), nullptr);
    EXPECT_EQ(idle.Timer(), timers->CreateTimer("BoxAreaSlotViewStateFull_Idle_a")) << "the service's timer";
    EXPECT_FALSE(hand.ActiveSelf());

    hand.SetActive(true);
    engine.RunFor(1.05, FRAME);
    EXPECT_FALSE(hand.ActiveSelf()) << "the tick at 1 s hides it";
    engine.RunFor(8.4, FRAME);
    EXPECT_FALSE(hand.ActiveSelf()) << "9.45 s";
    engine.RunFor(1.0, FRAME);
    EXPECT_TRUE(hand.ActiveSelf()) << "10.45 s";
    engine.RunFor(4.0, FRAME);
    EXPECT_TRUE(hand.ActiveSelf()) << "14.45 s";
    engine.RunFor(1.0, FRAME);
    EXPECT_FALSE(hand.ActiveSelf()) << "the timer stopped at 15 s";
    EXPECT_FALSE(idle.Timer()->IsWorking());
    engine.RunFor(20.0, FRAME);
    EXPECT_FALSE(hand.ActiveSelf()) << "not again while the view stays";

    // A refresh shows the view anew: a fresh timer from zero.
    view->RefreshMVCs();
    ASSERT_NE(idle.Timer(), nullptr);
    EXPECT_TRUE(idle.Timer()->IsWorking());
    engine.RunFor(9.5, FRAME);
    EXPECT_FALSE(hand.ActiveSelf());
    engine.RunFor(1.0, FRAME);
    EXPECT_TRUE(hand.ActiveSelf());

    // Hidden, the view gives its timer back to the service.
    std::shared_ptr<Services::Timer::KTimer> timer = idle.Timer();
    controller->Hide();
    EXPECT_FALSE(timer->IsWorking());
    EXPECT_NE(timers->CreateTimer("BoxAreaSlotViewStateFull_Idle_a"), timer);
}

// Priced along a straight line to two hours with a 60 s interval: the time left is raised to
// the next minute, so the price shown at 3,601 s is that of 3,660 s.
TEST_F(BoxAreaTest, AnUnlockingSlotKeepsItsPriceUntilTheCountdownReachesAMultipleOfTheInterval) {
    auto& prices = App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>()->DataCollection()->PriceConfigData;
    prices.PriceUpdateInterval = 60;
    prices.BoxPriceDurationValueConfigList = {{7200, 7200}};
    Start({TimedBoxItem("counting", "1", START_MS + 3'601'000)});
    Data::TimedBoxData* box = Box("counting");
    box->Duration = 3601.0;
    Place();
    ASSERT_EQ(States(), "pEEE");
    Lobby::BoxAreaSlotViewStateFull_InProgress& progress = *Full(0).InProgressStateView();
    EXPECT_EQ(progress.TxtUnlockPrice()->Text(), "3660");
    EXPECT_EQ(progress.TxtDuration()->Text(), "1h 1s");

    const auto runUntil = [&](double seconds) {
        for (int frame = 0; frame < 1000 && box->Duration > seconds + 0.5; ++frame) engine.Tick(FRAME);
        ASSERT_NEAR(box->Duration, seconds, 0.5);
    };
    runUntil(3600.0);
    EXPECT_EQ(progress.TxtUnlockPrice()->Text(), "3600");
    EXPECT_EQ(progress.TxtDuration()->Text(), "1h 0s");
    runUntil(3541.0);
    EXPECT_EQ(progress.TxtUnlockPrice()->Text(), "3600") << "held between multiples";
    EXPECT_EQ(progress.TxtDuration()->Text(), "59m 1s");
    runUntil(3540.0);
    EXPECT_EQ(progress.TxtUnlockPrice()->Text(), "3540");

    // An interval of 0 would divide by zero: the price follows every second instead.
    prices.PriceUpdateInterval = 0;
    runUntil(3539.0);
    EXPECT_EQ(progress.TxtUnlockPrice()->Text(), "3539");
}

TEST_F(BoxAreaTest, TheEmptySlotStopsAtTheMissingConnectionStoreOrOffers) {
    App::Testing::StoreSwitch store;
    Show({});
    Lobby::BoxAreaSlotViewState_Empty& empty = *Slot(0).EmptyStateView();
    using Empty = Lobby::BoxAreaSlotViewState_Empty;

    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    Platform::LogCapture offline;
    Press(empty.BtnEmptyBoxSlot());
    EXPECT_FALSE(offline.Contains(Empty::STORE_NOT_INITIALIZED));
    EXPECT_EQ(Core::MissingLine::Count(offline, "BoxAreaSlotViewState_Empty", "NoConnectionView"), 1);

    Platform::Device::SetInternetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    Platform::LogCapture noStore;
    Press(empty.BtnEmptyBoxSlot());
    EXPECT_TRUE(noStore.Contains(Empty::STORE_NOT_INITIALIZED));
    EXPECT_FALSE(noStore.Contains(Empty::OFFERS_NOT_INITIALIZED));

    store.SetInitialized(true);
    Platform::LogCapture noOffers;
    Press(empty.BtnEmptyBoxSlot());
    EXPECT_TRUE(noOffers.Contains(Empty::OFFERS_NOT_INITIALIZED));
    EXPECT_EQ(Core::MissingLine::Count(noOffers, "BoxAreaSlotViewState_Empty", "OfferManager"), 1);
}

TEST_F(BoxAreaTest, OpenAsksTheManagerToFinishTheUnlockAndWaitsUntilTheOpenFails) {
    Show({TimedBoxItem("done", "1", START_MS - 1000, "Unlocked")});
    ASSERT_EQ(States(), "oEEE");
    Lobby::BoxAreaSlotViewStateFull_Unlocked& open = *Full(0).UnlockedStateView();
    EXPECT_FALSE(open.WaitingResponse()->ActiveSelf());
    AnswerNext("Fail", 400, Platform::Json::object());

    // Up to the frame the request goes out; its reply comes on a later one.
    open.BtnOpen()->Button()->Click();
    for (int frame = 0; frame < 5 && FunctionsCalled().empty(); ++frame) engine.Tick(FRAME);
    EXPECT_EQ(FunctionsCalled(), (Strings{Contracts::FinishUnlockProcess::NAME}));
    EXPECT_TRUE(open.WaitingResponse()->ActiveSelf());

    Run(0.5);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "open failed"), heard.end());
    EXPECT_FALSE(open.WaitingResponse()->ActiveSelf());
    EXPECT_EQ(States(), "oEEE") << "the box stays to be opened again";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
