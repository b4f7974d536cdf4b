/*
 * Early opens and the free box are driven against scripted backend replies, then checked by the
 * traces they leave: raised events in `heard`, sent calls, balances, clock entries, popups,
 * analytics and log lines. A test starts the manager, queues the replies in the order the requests
 * will go out, calls the manager, and lets Run pass time so that the replies arrive. What is
 * checked before Run happened inside the call itself. Tests that loop over cases start a new
 * manager each time and unregister it at the end, because currency, popups, log and analytics
 * carry over from one pass to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BoxManagerTestSupport.h"
#include "app/Config.h"
#include "app/ConfigRepositoryContainer.h"
#include "contracts/FreeBoxRefreshTimer.h"
#include "contracts/OpenInventoryItemWithHC.h"
#include "contracts/SkipUnlockProcessWithAd.h"
#include "contracts/SkipUnlockProcessWithHC.h"
#include "contracts/SlotFullBoxOpenWithHC.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "framework/core/KMissing.h"
#include "lobby/application/data/CourtStateDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/playfab/BackendClient.h"
#include "platform/storage/SettingsStore.h"

// The early opens of a box (gem skip, advert skip, a waiting box and the slot-full box with
// gems, the slot-full box after adverts) and the free box.
namespace Tessaly::Swishvale::Testing {
namespace {

using Data::DurationEntityState;
using Parameters = std::vector<Platform::AnalyticsParameter>;
using Platform::Json;
using Strings = std::vector<std::string>;

// The function names come from the contracts, so the expected calls follow a rename there instead
// of comparing with a stale literal.
constexpr const char* SKIP = Contracts::SkipUnlockProcessWithHC::NAME;
constexpr const char* SKIP_WITH_AD = Contracts::SkipUnlockProcessWithAd::NAME;
constexpr const char* OPEN_WAITING = Contracts::OpenInventoryItemWithHC::NAME;
constexpr const char* OPEN_SLOT_FULL = Contracts::SlotFullBoxOpenWithHC::NAME;
constexpr const char* REFRESH_FREE_BOX = Contracts::FreeBoxRefreshTimer::NAME;

class BoxSkipFlowTest : public BoxManagerTest {
protected:
    // A box waiting in its slot and one unlocking with an hour left; the price table is one
    // gem a second.
    void StartWithTwoBoxes() {
        // The end 3'600'000 ms ahead is 3600 s, which is why the full price reported further down
        // is 3600 gems. `heard` is emptied so that a test compares only what its own actions
        // raise, not what the start raised.
        Start({TimedBoxItem("idle-1"), TimedBoxItem("counting-2", "1", START_MS + 3'600'000)});
        heard.clear();
    }
    // The parameters of an event without the player and session ids; empty when not sent.
    static Parameters Sent(const std::string& event) {
        // The first event of that name wins, so a test that sends the same event again has to
        // clear the logged events in between. Cutting the last two parameters needs an event that
        // carries at least two.
        for (const Platform::AnalyticsEvent& sent : Platform::Analytics::LoggedEvents())
            if (sent.name == event) return {sent.parameters.begin(), sent.parameters.end() - 2};
        return {};
    }
    // Lets a test compare the leading parameters without spelling out those that follow. A list
    // shorter than `count` comes back whole, so an event that was not sent shows as a mismatch
    // rather than a read past the end.
    static Parameters Head(const Parameters& parameters, std::size_t count) {
        return {parameters.begin(), parameters.begin() + std::min(count, parameters.size())};
    }
    static void ClosePopups() { App::AppManagerContainer::Find<App::AppManagerSlot::Popup>()->HideAll(); }
    static int Level() {
        return App::RepositoryContainer::Instance().Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level;
    }
    // A task report is recognised by its log line, not by a call. The log keeps growing through a
    // test, so a looping test takes the count first and checks the difference.
    int TaskReports() const { return Core::MissingLine::Count(log, "BoxManager", "TasksManager"); }
    // `balance` is the player's whole gem balance as the backend states it, not a change: a reply
    // with 9 leaves 9 gems on the device, whatever was there before.
    static Json GemReply(const std::string& id, bool success, int balance) {
        return {
            {"IsSuccess", success}, {"ItemInstanceId", id}, {"VirtualCurrency", "GM"}, {"Balance", balance}};
    }
    // Read from the stored file, not from memory, so a test can tell a balance that was saved from
    // one that is only shown.
    Json StoredCurrency() const { return Json::parse(folders.ReadStored("Data/Common/Currency")); }
    // A reference into the live configuration: what a test writes here is what the manager reads
    // at its next roll, so it has to be set after the start and before the open.
    static Data::BoxConfigDataCollection& Config() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>()->DataCollection();
    }
    // A free box of 3 gems and no gold for the player's latest court; `listed` false leaves
    // the rolled id out of the free-box list.
    static void FreeGemBox(bool listed = true) {
        // Drop rates are looked up by court, so the single entry has to sit under the court the
        // player unlocked last, or the roll would not find it.
        const std::string court =
            App::RepositoryContainer::Instance().Get<App::RepositorySlot::CourtState>()->GetLatestUnlockedCourtId().value_or("");
        Data::FreeBoxConfigData& free = Config().FreeBoxConfigData;
        // One id holding the full 100 makes the roll certain. With `listed` false the roll still
        // gives FreeGem, but the list emptied below has no box of that id.
        free.DropRates = {{court, {{"FreeGem", 100}}}};
        free.FreeBoxConfigList.clear();
        if (listed) {
            Data::FreeBoxConfig box;
            box.Id = "FreeGem";
            // Equal minimum and maximum fix the amount at 3, so the balances can be checked
            // exactly: 20 gems become 23, then 26.
            box.PrizeDropRateConfig.CurrencyRewards = {{"GM", 3, 3}};
            free.FreeBoxConfigList.push_back(box);
        }
    }
};

// --- gem skip ---

TEST_F(BoxSkipFlowTest, TheGemSkipIsAllowedOnlyForAnUnlockingBoxAtItsNearestEvenSecond) {
    StartWithTwoBoxes();
    Data::TimedBoxData* counting = Box("counting-2");
    EXPECT_FALSE(manager->AllowSkipUnlockProcessWithHC("no-such-box"));
    // 5000 gems are more than the 3600 the counting box costs, so the refusals that follow come
    // from the state and not from the price.
    currency->UpdateGem(5000);
    EXPECT_FALSE(manager->AllowSkipUnlockProcessWithHC("idle-1")) << "Idle";
    for (DurationEntityState state : {DurationEntityState::Paused, DurationEntityState::Completed}) {
        SCOPED_TRACE(Platform::EnumName(state));
        counting->DurationState = state;
        EXPECT_FALSE(manager->AllowSkipUnlockProcessWithHC("counting-2"));
    }
    // Back to unlocking, so from here on the price alone decides.
    counting->DurationState = DurationEntityState::InProgress;
    EXPECT_TRUE(
        log.Contains("BoxManager: AllowSkipUnlockProcessWithHC: the box counting-2 is not unlocking"));

    struct Case {
        double left;
        int gems;
        bool allowed;
    };
    // One gem a second: the price is the seconds taken.
    const Case cases[] = {{120.5, 120, true},  {120.5, 119, false}, {121.5, 122, true},
                          {121.5, 121, false}, {250.9, 250, false}, {250.9, 251, true}};
    // A half second goes to the even neighbour: 120.5 costs 120 and 121.5 costs 122, while 250.9
    // goes up to 251. Each price is tried with exactly enough gems and with one too few, which
    // also shows that a balance equal to the price suffices.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " s, " + std::to_string(c.gems) + " gems");
        // Set on the record directly and read back without a Run between, so no clock tick can
        // change the seconds before the price is worked out.
        counting->Duration = c.left;
        currency->UpdateGem(c.gems);
        EXPECT_EQ(manager->AllowSkipUnlockProcessWithHC("counting-2"), c.allowed);
    }
}

// Follows one accepted gem skip from the pause to the report, once for each box type. The two
// passes differ only in the task report, which the tutorial box must not send.
TEST_F(BoxSkipFlowTest, AnAcceptedSkipPaysOpensReportsTheCutSecondsAndSendsTasksOnlyForATimedBox) {
    struct Case {
        const char* name;
        Data::BoxType type;
        int taskReports;
    };
    for (const Case c :
         {Case{"timed box", Data::BoxType::Timed, 1}, Case{"tutorial box", Data::BoxType::Tutorial, 0}}) {
        SCOPED_TRACE(c.name);
        StartWithTwoBoxes();
        // Without this the second pass would find the first pass's event and compare against its
        // gold.
        Platform::Analytics::ClearLoggedEvents();
        const int reports = TaskReports();
        Data::TimedBoxData* box = Box("counting-2");
        // The type is changed on the listed record after the start, so both passes go through the
        // same item, timer and replies.
        box->BoxType = c.type;
        // A value where rounding and cutting differ: the price check takes 251 for it, while the
        // analytics below must report 250.
        box->Duration = 250.9;
        // Queued in the order of use: the skip's own reply first, then the answer to the grant of
        // the rolled rewards, which is sent only once the skip was accepted.
        AnswerData(GemReply("counting-2", true, 9));
        AnswerGrant(Json::array());

        manager->SkipUnlockProcessWithHC("counting-2");
        // Checked before Run, so the pause comes from the call itself. It keeps the timer from
        // running out while the skip is still unanswered.
        EXPECT_EQ(box->DurationState, DurationEntityState::Paused) << "paused while the backend answers";
        Run(0.5);

        EXPECT_EQ(FunctionsCalled().front(), SKIP);
        EXPECT_EQ(FunctionCalls().front()["FunctionParameter"],
                  (Json{{"ItemInstanceId", "counting-2"}, {"InventoryItemType", "Box"}}));
        EXPECT_EQ(heard, (Strings{"skipped counting-2"}));
        EXPECT_EQ(Box("counting-2"), nullptr);
        EXPECT_TRUE(clock->EntityList().empty());
        EXPECT_EQ(currency->Gem().Value, 9) << "the backend's balance; the court-1 table gives no gems";
        ASSERT_EQ(rewardPopup->shown.size(), 1u);
        EXPECT_EQ(rewardPopup->shown[0]->BoxRewardPopupDataContent.at(0).BoxId, "CommonBox");
        EXPECT_EQ(TaskReports(), reports + c.taskReports);
        // The gold is rolled, so the expected amount is taken from what the popup showed. The
        // analytics must report that same roll and not a second one.
        const int gold =
            rewardPopup->shown[0]->BoxRewardPopupDataContent.at(0).BoxRewardDataList[0].RewardAmount;
        EXPECT_EQ(Head(Sent("Box_OpenedTimeSkip"), 7), (Parameters{{"Box_Name", "CommonBox"},
                                                                   {"Price_Gem", 3600},
                                                                   {"Spent_Gem", 250},
                                                                   {"Open_Time", 3600},
                                                                   {"Remaining_Time", 250},
                                                                   {"Earn_Gem", 0},
                                                                   {"Earn_Gold", gold}}))
            << "the analytics cut the 250.9 s";
        // Ends the pass: the manager is unregistered and taken off `added`, then popups and sent
        // calls are cleared. The next pass reads the front of the sent calls and expects exactly
        // one shown reward, so leftovers would break it.
        manager->UnRegister();
        std::erase(added, manager);
        rewardPopup->shown.clear();
        ClosePopups();
        Run(1.0);
        Platform::BackendClient::ClearSentCalls();
    }
}

TEST_F(BoxSkipFlowTest, ARefusedFailedOrLostSkipResumesTheBoxAndARefusalBringsTheBackendsGemsToTheBars) {
    // `answer` scripts how the backend reacts, `popup` tells whether an error popup is due, and
    // `gems` is the balance shown afterwards.
    struct Case {
        const char* name;
        std::function<void()> answer;
        bool popup;
        int gems;
    };
    // Three different failures: a reply that arrives but refuses and carries a balance, a Fail
    // reply with an error code, and a request that gets no reply. The first alone changes the
    // gems, the second alone shows the error popup.
    const Case cases[] = {
        {"IsSuccess false", [this] { AnswerData(GemReply("counting-2", false, 7)); }, false, 7},
        {"Fail reply", [this] { AnswerNext("Fail", 409, Json::object()); }, true, 20},
        {"request failure",
         [] {
             Platform::BackendClient::FailNextCalls(
                 Platform::BackendError::Make(Platform::BackendErrorCode::ServiceUnavailable, "down"), 1);
         },
         false, 20},
    };
    std::vector<int> gemEvents;
    // Subscribed once, ahead of the loop, because the currency manager stays the same through all
    // passes. Subscribing in each pass would record every change several times.
    currency->OnGemValueChangedEvent.Add(
        [&](Core::KEventSender, const Application::Managers::GemValueChangedEventArgs& e) {
            gemEvents.push_back(e.Value);
        });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithTwoBoxes();
        // Cleared after the start and before the action, so both hold only what this case causes.
        errorPopup->shown.reset();
        gemEvents.clear();
        c.answer();

        manager->SkipUnlockProcessWithHC("counting-2");
        Run(0.5);

        EXPECT_EQ(heard, (Strings{"skip failed"}));
        Data::TimedBoxData* box = Box("counting-2");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->DurationState, DurationEntityState::InProgress) << "counting again";
        EXPECT_TRUE(OnClock(box));
        EXPECT_EQ(errorPopup->shown != nullptr, c.popup);
        EXPECT_TRUE(rewardPopup->shown.empty());
        EXPECT_EQ(currency->Gem().Value, c.gems);
        // Even after the refusal, where the bars show 7, the file still says 20: the replied
        // balance is taken over in memory only.
        EXPECT_EQ(StoredCurrency()["GemData"]["Value"], 20) << "nothing saved";
        if (c.gems != 20) {
            EXPECT_EQ(gemEvents, (std::vector<int>{7})) << "one event: the bars' refresh";
        } else {
            EXPECT_TRUE(gemEvents.empty());
        }
        // Puts back the 20 gems the next case expects, since the refusal left 7. The event this
        // may raise is dropped by the clear at the start of the next pass.
        currency->UpdateGem(20);
        manager->UnRegister();
        std::erase(added, manager);
        Run(1.0);
    }
}

// --- advert skip ---

TEST_F(BoxSkipFlowTest, AnAdvertSkipKeepsTheBackendsCountUntilItSaysFinishedAndThenOpensTheBox) {
    StartWithTwoBoxes();
    // The count is the backend's: one call is made here, yet the reply says 2 and the box must
    // show 2. A device that counted by itself would show 1.
    AnswerData({{"IsFinished", false}, {"ItemInstanceId", "counting-2"}, {"WatchedAdCount", 2}});

    manager->SkipUnlockProcessWithAd("counting-2");
    // Unlike the gem skip, an advert may not be the last one needed, so the box goes on counting
    // while the reply is on its way.
    EXPECT_EQ(Box("counting-2")->DurationState, DurationEntityState::InProgress) << "not paused";
    Run(0.5);
    EXPECT_EQ(FunctionsCalled(), (Strings{SKIP_WITH_AD}));
    EXPECT_EQ(heard, (Strings{"advert counted counting-2 waiting"}));
    ASSERT_NE(Box("counting-2"), nullptr);
    EXPECT_EQ(Box("counting-2")->WatchedAdCount, 2);
    EXPECT_TRUE(OnClock(Box("counting-2"))) << "it keeps its timer";
    EXPECT_TRUE(rewardPopup->shown.empty());
    EXPECT_TRUE(log.Contains("RequestCommand_InventoryAction_SkipUnlockProcessWithAd"));

    heard.clear();
    // IsFinished decides the open, not the count of 3. A grant's answer is queued as well because
    // this time rewards are rolled and sent.
    AnswerData({{"IsFinished", true}, {"ItemInstanceId", "counting-2"}, {"WatchedAdCount", 3}});
    AnswerGrant(Json::array());
    manager->SkipUnlockProcessWithAd("counting-2");
    Run(0.5);
    EXPECT_EQ(heard, (Strings{"advert counted counting-2 finished"}));
    EXPECT_EQ(Box("counting-2"), nullptr);
    EXPECT_TRUE(clock->EntityList().empty());
    EXPECT_EQ(rewardPopup->shown.size(), 1u);
    EXPECT_EQ(TaskReports(), 0) << "no task report";
    EXPECT_TRUE(Sent("Box_OpenedTimeSkip").empty()) << "and no analytics";
}

// --- instant opens ---

TEST_F(BoxSkipFlowTest, AWaitingBoxOpenedWithGemsReportsTheOtherBoxsCutSecondsOrNoneWhenNothingUnlocks) {
    // `another` adds a second box that is unlocking, whose remaining seconds the analytics of the
    // waiting box must report.
    struct Case {
        const char* name;
        bool another;
    };
    for (const Case c : {Case{"nothing unlocks", false}, Case{"another box unlocks", true}}) {
        SCOPED_TRACE(c.name);
        Platform::Analytics::ClearLoggedEvents();
        if (c.another)
            StartWithTwoBoxes();
        else
            Start({TimedBoxItem("idle-1")});
        // Stays 0 when no other box unlocks, which is also what the analytics must then send.
        double otherAtOpen = 0.0;
        if (c.another) {
            Box("counting-2")->Duration = 30.7;
            // The other box goes on ticking during Run, so its seconds are read inside the open's
            // own event. That is the moment the report describes, and a value read after Run could
            // be a tick older.
            manager->OnBoxInstantUnlockCompletedEvent.Add(
                [&](Core::KEventSender, const Application::Managers::TimedBoxDataEventArgs&) {
                    otherAtOpen = Box("counting-2")->Duration;
                });
        }
        heard.clear();
        const int reports = TaskReports();
        AnswerData(GemReply("idle-1", true, 16));
        AnswerGrant(Json::array());

        manager->InstantOpenLockedInventoryBoxItemWithHC("idle-1");
        Run(0.5);

        EXPECT_EQ(FunctionsCalled().front(), OPEN_WAITING);
        EXPECT_EQ(heard, (Strings{"instant unlocked idle-1"}));
        EXPECT_EQ(Box("idle-1"), nullptr);
        EXPECT_EQ(currency->Gem().Value, 16);
        EXPECT_EQ(TaskReports(), reports + 1);
        // Base 6 at 70 %: 4.2 gems.
        // The other box's seconds at the open, the fraction dropped (30.7 s, or 29.7 s after a tick).
        const int other = static_cast<int>(otherAtOpen);
        if (c.another) {
            EXPECT_TRUE(other == 30 || other == 29) << otherAtOpen;
        }
        // The 4.2 gems are reported as 4, with the fraction dropped.
        EXPECT_EQ(Head(Sent("Box_OpenedLocked"), 3),
                  (Parameters{{"Box_Name", "CommonBox"}, {"Price_Gem", 4}, {"Other_Remaining_Time", other}}));
        if (c.another) {
            EXPECT_TRUE(OnClock(Box("counting-2"))) << "the other box counts on";
        }
        manager->UnRegister();
        std::erase(added, manager);
        ClosePopups();
        Run(1.0);
        Platform::BackendClient::ClearSentCalls();
    }
}

// The box never had a slot, so the start lists none, and the item id and court in the call take
// the place of an instance id.
TEST_F(BoxSkipFlowTest, TheSlotFullBoxOpensWithGemsForTheRepliedCourtOrRefusedBringsTheBalanceToTheBars) {
    Start();
    AnswerData({{"IsSuccess", true},
                {"ItemId", "CommonBox"},
                {"CourtId", "2"},
                {"VirtualCurrency", "GM"},
                {"Balance", 14}});
    // The grant's answer lists no balance, so the gems added on the device stand: 14 from the
    // open's reply plus 7 rolled makes 21.
    AnswerGrant(Json::array());
    manager->InstantOpenSlotFullBoxItemWithHC("CommonBox", "2");
    Run(0.5);
    EXPECT_EQ(FunctionCalls().front()["FunctionName"], OPEN_SLOT_FULL);
    EXPECT_EQ(FunctionCalls().front()["FunctionParameter"],
              (Json{{"ItemId", "CommonBox"}, {"InventoryItemType", "Box"}, {"CourtId", "2"}}));
    EXPECT_EQ(heard, (Strings{"slot-full opened"}));
    EXPECT_EQ(currency->Gem().Value, 14 + 7) << "the backend's balance, then the court-2 table's 7 gems";
    EXPECT_EQ(TaskReports(), 1);
    // Base 6 at 90 %: 5.4 gems.
    EXPECT_EQ(Head(Sent("Box_OpenFullSlot"), 4),
              (Parameters{{"Box_Name", "CommonBox"}, {"Price_Gem", 5}, {"Earn_Gem", 7}, {"Earn_Gold", 0}}));

    heard.clear();
    ClosePopups();
    Run(1.0);
    int gemEvents = 0;
    // Subscribed only now, so the changes of the accepted open above are not counted.
    currency->OnGemValueChangedEvent.Add(
        [&](Core::KEventSender, const Application::Managers::GemValueChangedEventArgs&) { ++gemEvents; });
    AnswerData({{"IsSuccess", false},
                {"ItemId", "CommonBox"},
                {"CourtId", "2"},
                {"VirtualCurrency", "GM"},
                {"Balance", 3}});
    manager->InstantOpenSlotFullBoxItemWithHC("CommonBox", "2");
    Run(0.5);
    EXPECT_EQ(heard, (Strings{"slot-full open failed"}));
    // The replied 3 replaces the 21 from before. A refusal still brings the balance because the
    // device's own figure may be what misled the player.
    EXPECT_EQ(currency->Gem().Value, 3);
    EXPECT_EQ(gemEvents, 1);
    EXPECT_EQ(rewardPopup->shown.size(), 1u) << "nothing more opened";
}

TEST_F(BoxSkipFlowTest, TheSlotFullBoxAfterItsAdvertsRollsShowsRaisesAndGrantsWithoutACloudFunction) {
    Start();
    AnswerGrant(Json::array());
    manager->SlotFullBoxSkipWithAd("CommonBox", "2");
    // This check and those up to the balance come before Run: the roll, popup, event and gems are
    // all done inside the call, without waiting for the backend. The 20 gems become 27 at once.
    EXPECT_EQ(heard, (Strings{"slot-full opened after adverts"}));
    ASSERT_EQ(rewardPopup->shown.size(), 1u);
    const Data::BoxRewardPopupDataContent& shown = rewardPopup->shown[0]->BoxRewardPopupDataContent.at(0);
    EXPECT_EQ(shown.BoxId, "CommonBox");
    ASSERT_EQ(shown.BoxRewardDataList.size(), 1u);
    EXPECT_EQ(shown.BoxRewardDataList[0].RewardAmount, 7) << "the court-2 table";
    EXPECT_EQ(currency->Gem().Value, 27);
    Run(0.5);
    EXPECT_EQ(FunctionsCalled(), (Strings{GRANT})) << "only the grant";
    EXPECT_EQ(GrantsSent(), (std::vector<Json>{ProgressionTest::Grant("GM", 7)}));
    EXPECT_EQ(TaskReports(), 0);
}

// --- free box ---

TEST_F(BoxSkipFlowTest, TheFreeBoxIsAvailableFromItsEndDateWhileTheFlagIsNeverWrittenOrOne) {
    Start();
    Data::FreeBoxData& dates = Boxes().DataCollection()->FreeBoxData;
    const Platform::DateTime now = Platform::DateTime::FromUnixMs(START_MS);
    // The end date itself counts as available and one millisecond later does not, so the limit is
    // inclusive.
    dates.EndDate = now;
    EXPECT_TRUE(manager->IsFreeBoxAvailable()) << "EndDate = now, flag never written";
    dates.EndDate = Platform::DateTime::FromUnixMs(START_MS + 1);
    EXPECT_FALSE(manager->IsFreeBoxAvailable());
    // With an end a minute past, the date alone would allow the box, so the refusal below can come
    // only from the flag. The flag is written last because the checks above need it absent.
    dates.EndDate = Platform::DateTime::FromUnixMs(START_MS - 60'000);
    Platform::SettingsStore::Shared().SetInt(Application::Managers::BoxManager::FREEBOX_INITIALIZED_PREFS_KEY,
                                             0);
    EXPECT_FALSE(manager->IsFreeBoxAvailable()) << "not set up on the backend";
}

TEST_F(BoxSkipFlowTest, TheFreeBoxOfThePeriodQueuesTheOneMoreOfferBehindItsRewardsAndTheOneMoreDoesNot) {
    Start();
    FreeGemBox();
    auto* popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();

    AnswerGrant(Json::array());
    // `false` opens the box of the period and `true` the one more after an advert. The argument
    // decides the event name and whether a further offer is queued.
    manager->OpenFreeBox(false);
    ASSERT_EQ(rewardPopup->shown.size(), 1u);
    EXPECT_EQ(rewardPopup->shown[0]->BoxRewardPopupDataContent.at(0).BoxId,
              App::Config::FREE_BOX_SPRITE_NAME);
    // The reward popup is open, so the offer waits in the queue and the player sees the rewards
    // first.
    ASSERT_EQ(popups->PopupQueueList().size(), 1u);
    EXPECT_EQ(popups->PopupQueueList()[0]->PopupName, "FreeBoxOpenOneMorePopup");
    EXPECT_EQ(
        Head(Sent("FreeBox_Reward_Claimed"), 5),
        (Parameters{
            {"Level", Level()}, {"Earn_Gem", 3}, {"Earn_Gold", 0}, {"Balance_Gold", 0}, {"Balance_Gem", 23}}))
        << "gems + 3; no gold in the box reports 0";
    EXPECT_EQ(currency->Gem().Value, 23);
    EXPECT_EQ(TaskReports(), 1);

    // Clears the open rewards and the waiting offer, so that an empty queue after the next open
    // proves that no new offer was added.
    ClosePopups();
    Run(1.0);
    Platform::Analytics::ClearLoggedEvents();
    AnswerGrant(Json::array());
    manager->OpenFreeBox(true);
    EXPECT_EQ(rewardPopup->shown.size(), 2u);
    EXPECT_TRUE(popups->PopupQueueList().empty()) << "no further offer";
    EXPECT_EQ(Head(Sent("FreeBox_Ad_Claimed"), 5), (Parameters{{"Level", Level()},
                                                               {"Earn_Gem", 3},
                                                               {"Earn_Gold", 0},
                                                               {"Balance_Gold", 0},
                                                               {"Balance_Gem", 26}}));
    EXPECT_TRUE(Sent("FreeBox_Reward_Claimed").empty());
    EXPECT_EQ(TaskReports(), 2);

    // A rolled id without configuration opens nothing.
    FreeGemBox(false);
    // FreeGem is still rolled but is not in the list. The popup and task counts stay at 2, so the
    // open stops before any reward, popup or report.
    manager->OpenFreeBox(false);
    EXPECT_EQ(rewardPopup->shown.size(), 2u);
    EXPECT_TRUE(log.Contains("OpenFreeBox: the free box \"FreeGem\" has no configuration"));
    EXPECT_EQ(TaskReports(), 2);
}

TEST_F(BoxSkipFlowTest, ARenewalStoresTheRepliedDatesEitherWayAndOpensTheBoxOnlyWhenAccepted) {
    Start();
    FreeGemBox();
    const std::string start = Platform::DateTime::FromUnixMs(START_MS).ToIso8601();
    // 14'400'000 ms is four hours after the start.
    const std::string end = Platform::DateTime::FromUnixMs(START_MS + 14'400'000).ToIso8601();
    AnswerData({{"IsSuccess", false}, {"StartDate", start}, {"EndDate", end}});
    manager->RefreshFreeBoxTimer();
    Run(0.5);
    EXPECT_EQ(FunctionsCalled(), (Strings{REFRESH_FREE_BOX}));
    EXPECT_EQ(FunctionCalls()[0]["FunctionParameter"], Json::object());
    EXPECT_EQ(heard, (Strings{"free box refused"}));
    // The dates are taken over although the renewal was refused, so the device's countdown agrees
    // with the backend's period.
    EXPECT_EQ(manager->FreeBoxData().EndDate, Platform::DateTime::FromUnixMs(START_MS + 14'400'000));
    EXPECT_EQ(Json::parse(folders.ReadStored("Data/Common/Box"))["FreeBoxData"]["EndDate"], end) << "saved";
    EXPECT_TRUE(rewardPopup->shown.empty());
    EXPECT_TRUE(log.Contains("BoxManager: OnRequestSuccess_FreeBoxRefreshTimer: IsSuccess: False"));

    heard.clear();
    AnswerData({{"IsSuccess", true}, {"StartDate", start}, {"EndDate", end}});
    AnswerGrant(Json::array());
    manager->RefreshFreeBoxTimer();
    Run(0.5);
    EXPECT_EQ(heard, (Strings{"free box renewed"}));
    EXPECT_EQ(rewardPopup->shown.size(), 1u);
    // The box has just been opened and the new period ends four hours ahead, so it is closed
    // again.
    EXPECT_FALSE(manager->IsFreeBoxAvailable());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
