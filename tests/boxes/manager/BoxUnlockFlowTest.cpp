/*
 * Follows a timed box through its normal life: two requests start it, the clock counts it down, a
 * check asks the backend whether it is really done, and the open removes it and grants its
 * rewards. Replies are queued before the action that needs them and used in request order, and Run
 * passes the time that both timers and replies need. The box's DurationState and its place on the
 * clock are checked together, because a box that counts must be on the clock and one that is idle
 * or completed must not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BoxManagerTestSupport.h"
#include "contracts/AllowStartUnlockProcess.h"
#include "contracts/FinishUnlockProcess.h"
#include "contracts/IsUnlockTimerCompleted.h"
#include "contracts/StartUnlockProcess.h"
#include "framework/core/KMissing.h"
#include "platform/device/Device.h"
#include "platform/playfab/BackendClient.h"
#include "platform/time/Clock.h"

// The unlock of a timed box: the start, the timer end the backend confirms, and the open.
namespace Tessaly::Swishvale::Testing {
namespace {

using Data::DurationEntityState;
using Platform::Json;
using Strings = std::vector<std::string>;

// A start sends ALLOW and then START, and CHECK goes out when the timer has run down. The lists of
// expected calls below rely on that order.
constexpr const char* ALLOW = Contracts::AllowStartUnlockProcess::NAME;
constexpr const char* START = Contracts::StartUnlockProcess::NAME;
constexpr const char* CHECK = Contracts::IsUnlockTimerCompleted::NAME;
constexpr const char* FINISH = Contracts::FinishUnlockProcess::NAME;

// `endMs` is a point in time in Unix milliseconds, not a length. The manager works out the seconds
// left from it: START_MS + 5000 gives a box 5.0 s.
Json Unlock(std::int64_t endMs) {
    return {{"State", "InProgress"}, {"StartDate", 1}, {"EndDate", endMs}};
}

// The reachability is set for the whole process, so a test that goes offline has to go back online
// itself or later requests would be refused too.
void Offline(bool offline) {
    Platform::Device::SetInternetReachability(
        offline ? Platform::NetworkReachability::NotReachable
                : Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
}

class BoxUnlockFlowTest : public BoxManagerTest {
protected:
    // A box waiting in its slot and one counting down (end 1 s ahead), then the manager.
    void StartWithTwoBoxes() {
        // The short end makes the timer run out at the first one-second tick, so a Run of 1.3 s
        // covers both the check and its reply.
        Start({TimedBoxItem("idle-1"), TimedBoxItem("counting-2", "1", START_MS + 1000)});
        heard.clear();
    }
    // A box the backend already holds as unlocked, with its end a second past, is Completed right
    // after the start and can be opened without a check.
    void StartWithAnUnlockedBox(const std::string& id) {
        Start({TimedBoxItem(id, "1", START_MS - 1000, "Unlocked")});
        heard.clear();
    }
    std::vector<Platform::AnalyticsParameter> Sent(const std::string& event) const {
        for (const Platform::AnalyticsEvent& sent : Platform::Analytics::LoggedEvents())
            if (sent.name == event)
                return {sent.parameters.begin(), sent.parameters.end() - 2};  // without player and session
        // A missing event fails the test but does not stop it, and the caller goes on with an
        // empty list. Code that reads into the result has to check its size first.
        ADD_FAILURE() << event << " not sent";
        return {};
    }
    // Only queues the reply. The check itself comes from the timer or from a direct call, so this
    // has to run before either.
    void Completed(const std::string& id) {
        AnswerData({{"IsCompleted", true}, {"ItemId", "CommonBox"}, {"ItemInstanceId", id}});
    }
};

// --- start ---

TEST_F(BoxUnlockFlowTest, AnAllowedStartSendsBothRequestsReportsTheWholeSecondsAndCountsTheBoxDown) {
    Start({TimedBoxItem("idle-1")});
    heard.clear();
    Data::TimedBoxData* box = Box("idle-1");
    // A value that rounding would turn into 3600. The analytics must say 3599, so the seconds are
    // cut.
    box->Duration = 3599.7;
    // The first reply belongs to ALLOW and the second to START. START is sent only after the first
    // says AllowUnlock, so the order cannot be swapped.
    AnswerData({{"ItemInstanceId", "idle-1"}, {"AllowUnlock", true}, {"Inventory", Json::array()}});
    AnswerData(
        {{"ItemId", "CommonBox"}, {"ItemInstanceId", "idle-1"}, {"UnlockInformation", Unlock(START_MS)}});

    manager->StartUnlockProcess("idle-1");
    Run(0.5);

    EXPECT_EQ(FunctionsCalled(), (Strings{ALLOW, START}));
    EXPECT_EQ(FunctionCalls()[1]["FunctionParameter"],
              (Json{{"ItemInstanceId", "idle-1"}, {"InventoryItemType", "Box"}}));
    EXPECT_EQ(heard, (Strings{"started idle-1"}));
    EXPECT_EQ(box->DurationState, DurationEntityState::InProgress);
    EXPECT_TRUE(OnClock(box));
    EXPECT_EQ(Sent("Box_UnlockStarted"),
              (std::vector<Platform::AnalyticsParameter>{
                  {"Box_Name", "CommonBox"}, {"Price_Gem", 3599}, {"Open_Time", 3599}}));
    for (const char* line : {"BoxManager.RequestCommand_InventoryAction_AllowStartUnlockProcess",
                             "BoxManager.OnRequestSuccess_InventoryAction_AllowStartUnlockProcess",
                             "BoxManager.RequestCommand_InventoryAction_StartUnlockProcess",
                             "BoxManager.OnRequestSuccess_InventoryAction_StartUnlockProcess"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(BoxUnlockFlowTest, AnUnknownBoxSendsNothingAndEveryRefusedStartLeavesTheBoxIdle) {
    Start({TimedBoxItem("idle-1")});
    heard.clear();
    manager->StartUnlockProcess("not-a-box");
    Run(0.3);
    // An unknown id ends before any request and does not even raise the failed event, unlike the
    // refusals below.
    EXPECT_TRUE(FunctionCalls().empty());
    EXPECT_TRUE(heard.empty());

    // `calls` shows how far the start got: ALLOW alone means the refusal stopped START from being
    // sent, and an empty list means that nothing left the device.
    struct Case {
        const char* name;
        std::function<void()> script;
        Strings calls;
        const char* popupCode;  // nullptr: no popup
    };
    const Case cases[] = {
        {"allow false",
         [&] {
             AnswerData({{"ItemInstanceId", "idle-1"}, {"AllowUnlock", false}});
         },
         {ALLOW},
         nullptr},
        {"allow Fail", [&] { AnswerNext("Fail", 409, Json::object()); }, {ALLOW}, "409"},
        {"start Fail",
         [&] {
             AnswerData({{"ItemInstanceId", "idle-1"}, {"AllowUnlock", true}});
             AnswerNext("Fail", 410, Json::object());
         },
         {ALLOW, START},
         "410"},
        {"allow refused offline", [] { Offline(true); }, {}, nullptr},
    };
    // All cases share one manager. That works because each refused start must leave the box idle,
    // so the next case can start the same box again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::BackendClient::ClearSentCalls();
        heard.clear();
        errorPopup->shown.reset();
        c.script();
        manager->StartUnlockProcess("idle-1");
        Run(0.5);
        // Only after Run, so that the offline case is still offline when its request is made, and
        // before the next case, which needs the network.
        Offline(false);
        EXPECT_EQ(FunctionsCalled(), c.calls);
        EXPECT_EQ(heard, (Strings{"start failed"}));
        EXPECT_EQ(Box("idle-1")->DurationState, DurationEntityState::Idle);
        EXPECT_FALSE(OnClock(Box("idle-1")));
        if (c.popupCode) {
            // Fatal when the popup is missing, because the next line reads through the pointer.
            ASSERT_NE(errorPopup->shown, nullptr);
            EXPECT_EQ(errorPopup->shown->ErrorCode, c.popupCode);
        } else {
            EXPECT_EQ(errorPopup->shown, nullptr);
        }
        Run(1.0);
    }
}

// --- timer end ---

TEST_F(BoxUnlockFlowTest, ACheckAnsweredNotYetCountsToTheBackendsEndAndAsksAgainThere) {
    StartWithTwoBoxes();
    Data::TimedBoxData* box = Box("counting-2");
    ASSERT_TRUE(OnClock(box)) << "the begin puts a counting box on the clock";
    AnswerData({{"IsCompleted", false},
                {"ItemId", "CommonBox"},
                {"ItemInstanceId", "counting-2"},
                {"UnlockInformation", Unlock(START_MS + 5000)}});

    Run(1.3);  // the tick at 1 s, then the reply
    EXPECT_EQ(FunctionsCalled(), (Strings{CHECK}));
    // A "not yet" raises the same event as a failed check, although the backend answered normally.
    EXPECT_EQ(heard, (Strings{"complete failed"}));
    EXPECT_EQ(box->DurationState, DurationEntityState::InProgress);
    // Taken from the replied end, 5000 ms after START_MS, and not from the old timer, which had
    // reached zero.
    EXPECT_DOUBLE_EQ(box->Duration, 5.0);
    EXPECT_TRUE(OnClock(box));
    EXPECT_TRUE(
        log.Contains("BoxManager.OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted: Not Completed"));
    EXPECT_TRUE(
        log.Contains("BoxManager.OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted - IsCompleted: 5"));

    Completed("counting-2");
    // The reply came between 1.0 and 1.3 s, so the new 5 s end between 6.0 and 6.3 s. This Run
    // stops at 5.5 s, before the end, and the next at 6.5 s, after it.
    Run(4.2);
    EXPECT_EQ(FunctionsCalled().size(), 1u) << "still counting";
    Run(1.0);
    EXPECT_EQ(FunctionsCalled(), (Strings{CHECK, CHECK}));
    EXPECT_EQ(heard, (Strings{"complete failed", "completed counting-2"}));
    EXPECT_EQ(box->DurationState, DurationEntityState::Completed);
    EXPECT_FALSE(OnClock(box));
    EXPECT_TRUE(
        log.Contains("BoxManager.OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted: Completed"));
}

TEST_F(BoxUnlockFlowTest, ACheckThatFailsCountsFiveSecondsAgainAndAFailReplyLeavesTheBoxOpenable) {
    StartWithTwoBoxes();
    Data::TimedBoxData* box = Box("counting-2");
    // Fails one call only, so the second check gets the reply queued below.
    Platform::BackendClient::FailNextCalls(
        Platform::BackendError::Make(Platform::BackendErrorCode::ServiceUnavailable, "down"), 1);

    Run(1.3);
    EXPECT_EQ(heard, (Strings{"complete failed"}));
    EXPECT_EQ(box->DurationState, DurationEntityState::InProgress) << "not left paused";
    // Without a reply there is no end date to count to, so the box gets 5 s and the check is then
    // repeated.
    EXPECT_DOUBLE_EQ(box->Duration, 5.0);
    EXPECT_EQ(errorPopup->shown, nullptr);

    AnswerNext("Fail", 404, Json::object());
    // This ends at 5.8 s, just before the 5 s are over, and the next Run at 6.6 s, just after.
    Run(4.5);
    EXPECT_EQ(FunctionsCalled(), (Strings{CHECK})) << "counting the 5 s";
    Run(0.8);
    EXPECT_EQ(FunctionsCalled(), (Strings{CHECK, CHECK}));
    EXPECT_EQ(heard, (Strings{"complete failed", "complete failed"}));
    ASSERT_NE(errorPopup->shown, nullptr);
    EXPECT_EQ(errorPopup->shown->ErrorCode, "404");
    // A lost request is asked again, but a Fail reply is not: the box leaves the clock as
    // Completed, since a paused box would have no timer left to wake it.
    EXPECT_EQ(box->DurationState, DurationEntityState::Completed) << "openable, not stuck paused";
    EXPECT_FALSE(OnClock(box));
    EXPECT_TRUE(
        log.Contains("BoxManager.OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted: State Fail"));
}

TEST_F(BoxUnlockFlowTest, ACompletionOfNoListedBoxAndAReplyForAGoneBoxRaiseNothing) {
    StartWithTwoBoxes();
    // This record is on the clock but not in the manager's list. Its half second runs out during
    // the Run below, and the manager must ignore that completion.
    Data::TimedBoxData tutorial;
    tutorial.Id = tutorial.ItemInstanceId = "tutorial_box";
    tutorial.Duration = 0.5;
    clock->RegisterEntity(tutorial);
    // Moves the listed box's own end out of the way. At its original 1 s it would send a check and
    // spoil the expectation of no calls.
    Box("counting-2")->Duration = 30.0;
    Run(1.0);
    EXPECT_TRUE(FunctionCalls().empty());

    // The request is for counting-2 but the reply names gone-9. The manager looks the box up by
    // the replied id, finds none and raises nothing.
    Completed("gone-9");
    manager->IsUnlockTimerCompleted("counting-2");
    Run(0.5);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(
        log.Contains("BoxManager.OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted: BoxData is null"));
    // The record is local to this test, so it is taken off the clock before it goes out of scope.
    // The checks above do not abort, so this line is reached even when one fails.
    clock->UnRegisterEntity(tutorial);
}

// --- open ---

TEST_F(BoxUnlockFlowTest, AnOpenRemovesTheBoxRaisesItsEventBeforeTheBalancesThenGrantsOnlyTheGold) {
    StartWithAnUnlockedBox("done-1");
    ASSERT_EQ(Box("done-1")->DurationState, DurationEntityState::Completed);
    const int cardsBefore = cards->GetTotalPlayerCardCount();
    // Both start with a value the checks reject, so the test also fails when the event never
    // comes.
    int coinsAtEvent = -1;
    bool listedAtEvent = true;
    manager->OnBoxOpenedEvent.Add(
        [&](Core::KEventSender, const Application::Managers::TimedBoxDataEventArgs& e) {
            // Captured inside the handler because the order is the point: the box is already off
            // the list, while the coins still stand at the old 100.
            coinsAtEvent = currency->Coin().Value;
            listedAtEvent = manager->GetTimedBoxData(e.TimedBoxData.ItemInstanceId) != nullptr;
        });
    heard.clear();
    AnswerData({{"IsSuccess", true}, {"ItemId", "CommonBox"}, {"ItemInstanceId", "done-1"}});
    AnswerGrant(Json::parse(R"([{"VirtualCurrency":"GO","Amount":5000}])"));

    manager->FinishUnlockProcess("done-1");
    Run(0.5);

    EXPECT_EQ(heard, (Strings{"opened done-1"}));
    EXPECT_FALSE(listedAtEvent);
    EXPECT_EQ(coinsAtEvent, 100);
    EXPECT_TRUE(manager->TimedBoxDataList().empty());
    ASSERT_EQ(rewardPopup->shown.size(), 1u);
    const Data::BoxRewardPopupDataContent& shown = rewardPopup->shown[0]->BoxRewardPopupDataContent.at(0);
    EXPECT_EQ(shown.BoxId, "CommonBox");
    ASSERT_EQ(shown.BoxRewardDataList.size(), 4u) << "gold, 0 gems, two cards";
    // The amount is rolled between 40 and 80, so the test checks the range and then expects this
    // same amount in the grant and the analytics.
    const int gold = shown.BoxRewardDataList[0].RewardAmount;
    EXPECT_GE(gold, 40);
    EXPECT_LE(gold, 80);
    EXPECT_EQ(GrantsSent(), (std::vector<Json>{ProgressionTest::Grant("GO", gold)}))
        << "the 0 gems are left out";
    // The backend's 5000 replaces the device's own sum, which would be between 140 and 180.
    EXPECT_EQ(currency->Coin().Value, 5000) << "then the backend's balance";
    EXPECT_EQ(currency->Gem().Value, 20);
    // The two card entries in the popup add up to three cards. They are added on the device, and
    // the grant checked above carries no cards.
    EXPECT_EQ(cards->GetTotalPlayerCardCount(), cardsBefore + 3);
    EXPECT_EQ(Core::MissingLine::Count(log, "BoxManager", "PlayFabService"), 1) << "the cloud upload is asked";

    const auto opened = Sent("Box_OpenedOnlyTime");
    // Stops the test when the event is missing or short, since the next line takes the first five
    // parameters.
    ASSERT_GE(opened.size(), 5u);
    EXPECT_EQ(std::vector<Platform::AnalyticsParameter>(opened.begin(), opened.begin() + 5),
              (std::vector<Platform::AnalyticsParameter>{{"Box_Name", "CommonBox"},
                                                         {"Price_Gem", 3600},
                                                         {"Open_Time", 3600},
                                                         {"Earn_Gem", 0},
                                                         {"Earn_Gold", gold}}))
        << "the full unlock time, whatever the box took";
}

TEST_F(BoxUnlockFlowTest, AFailedOpenLeavesTheBoxOpenableAndChangesNothing) {
    struct Case {
        const char* name;
        bool failReply;
    };
    // Both failures must leave the box the same. They differ in the error popup, which only the
    // Fail reply shows.
    for (const Case c : {Case{"Fail reply", true}, Case{"request failure", false}}) {
        SCOPED_TRACE(c.name);
        StartWithAnUnlockedBox("done-1");
        errorPopup->shown.reset();
        if (c.failReply)
            AnswerNext("Fail", 403, Json::object());
        else
            Platform::BackendClient::FailNextCalls(
                Platform::BackendError::Make(Platform::BackendErrorCode::ServiceUnavailable, "down"), 1);

        manager->FinishUnlockProcess("done-1");
        Run(0.5);

        EXPECT_EQ(heard, (Strings{"open failed"}));
        ASSERT_NE(Box("done-1"), nullptr);
        EXPECT_EQ(Box("done-1")->DurationState, DurationEntityState::Completed);
        EXPECT_EQ(errorPopup->shown != nullptr, c.failReply);
        EXPECT_TRUE(rewardPopup->shown.empty());
        EXPECT_EQ(currency->Coin().Value, 100);
        // Unregistered and taken off `added` so that the next pass can start its own manager with
        // a fresh box of the same id.
        manager->UnRegister();
        std::erase(added, manager);
        Run(1.0);
    }
}

TEST_F(BoxUnlockFlowTest, OpeningACompletedBoxAheadOfAnUnlockingOneLeavesThatOneCounting) {
    Start({TimedBoxItem("done-1", "1", START_MS - 1000, "Unlocked"),
           TimedBoxItem("counting-2", "1", START_MS + 3000)});
    // The pointer is kept across the open on purpose: removing the box ahead of it in the list
    // must not move or replace this record.
    Data::TimedBoxData* counting = Box("counting-2");
    AnswerData({{"IsSuccess", true}, {"ItemId", "CommonBox"}, {"ItemInstanceId", "done-1"}});
    AnswerGrant(Json::array());

    manager->FinishUnlockProcess("done-1");
    Run(1.0);
    ASSERT_EQ(manager->TimedBoxDataList().size(), 1u);
    EXPECT_EQ(manager->TimedBoxDataList()[0].get(), counting) << "the same record, where the clock holds it";
    EXPECT_TRUE(OnClock(counting));

    Completed("counting-2");
    // With the second already run this reaches 3.5 s, past the box's 3 s end, so its check is sent
    // and answered.
    Run(2.5);
    EXPECT_EQ(FunctionsCalled().back(), CHECK);
    EXPECT_EQ(counting->DurationState, DurationEntityState::Completed);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
