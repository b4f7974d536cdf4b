/*
 * Drives the tasks manager with progress reports and claims and checks mission states, the grant
 * requests sent and the events raised. SetUp stores the title data, loads the changed box config,
 * starts the managers and hooks recorders that append one word per event to a shared list. A test
 * usually reports progress, claims, calls Run so that the backend's answer arrives, and then reads
 * the grants, the popup and the list. The fixture does not clear that list, so its order and
 * length cover everything since SetUp.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "boxes/manager/BoxManagerTestSupport.h"
#include "common/IncreaseTaskProgressData.h"
#include "passes/application/TasksManager.h"
#include "passes/application/data/TasksDataRepository.h"
#include "platform/json/Json.h"
#include "platform/time/Clock.h"

// The tasks manager: the progress fan-out, the big reward check, and claims paid through the
// reward manager's grant on the local backend, acting only on the claim's own grant.
namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::TasksManager;
using Data::TaskState;
using Data::TaskSubType;
using Data::TaskType;
using Platform::Json;

Json Mission(const std::string& id, const char* subType, int required, Json rewards) {
    return {{"Id", id},
            {"TaskSubType", subType},
            {"RequiredValue", required},
            {"TaskDescription", "x"},
            {"RewardConfigList", std::move(rewards)}};
}
Json Gold(int value) {
    return {{"RewardType", "VC"}, {"Value", value}, {"VCType", "GO"}};
}
Json Gems(int value) {
    return {{"RewardType", "VC"}, {"Value", value}, {"VCType", "GM"}};
}
Json StoreBox() {
    return {{"RewardType", "Box"}, {"Value", 1}, {"BoxId", "StoreBox"}};
}

// One initial group: three PlayMatch missions of 1 (gold; gold then box; box then gold), a
// WinMatch mission of 5 paying gems, a mission whose box has no configuration, and gems as
// the big reward. Gold scales by 2 × the day weight (clamps 3 and 10).
std::string TasksTitleData() {
    // The four PlayMatch missions need 1, so a single report makes them claimable together and
    // leaves just "long" unfinished. The tests use this to hold the big reward back.
    Json missions = Json::array({
        Mission("gold", "PlayMatch", 1, Json::array({Gold(100)})),
        Mission("goldbox", "PlayMatch", 1, Json::array({Gold(100), StoreBox()})),
        Mission("boxgold", "PlayMatch", 1, Json::array({StoreBox(), Gold(100)})),
        Mission("nobox", "PlayMatch", 1,
                Json::array({Gold(100), {{"RewardType", "Box"}, {"Value", 1}, {"BoxId", "NoSuchBox"}}})),
        Mission("long", "WinMatch", 5, Json::array({Gems(5)})),
    });
    // Collected from the missions, so a mission added above joins both day lists by itself. The
    // engagement count of 5 below does not follow.
    Json ids = Json::array();
    for (const Json& mission : missions) ids.push_back(mission["Id"]);
    Json container = {
        {"RewardMultiplier", 2},
        {"RewardDayMinClamp", 3},
        {"RewardDayClamp", 10},
        {"MissionEngagementTypeCountDataList", Json::array({{{"EngagementType", 0}, {"Count", 5}}})},
        {"InitialMissionsIdConfigList",
         Json::array({{{"MissionsDayIndex", 0}, {"EngagementMissionIdList", ids}}})},
        {"LoopingMissionsIdConfigList",
         Json::array({{{"MissionsDayIndex", 0}, {"EngagementMissionIdList", ids}}})},
        {"BigRewardConfigDataList", Json::array({Gems(7)})},
        {"EngagementMissionConfigDataList", missions}};
    return Json{{"MissionConfigDataContainer", container}}.dump();
}

Json Line(const char* code, int amount) {
    return {{"VirtualCurrency", code}, {"Amount", amount}};
}

// The box manager's fixture (reward, card, box and popup managers on the local backend) with
// the store box rolling 9 gold, 4 gems and two cards, and the tasks manager over the missions
// above, started on UTC.
class TasksManagerTest : public BoxManagerTest {
protected:
    // The order matters: the tasks' title data is stored before the base class sets up, the box
    // table is changed and loaded again before Start, and the recorders are hooked once the
    // manager exists. The zero offset makes local days equal UTC days, so day counts do not depend
    // on the machine.
    void SetUp() override {
        Platform::Clock::SetLocalOffsetMinutes(0);
        std::map<std::string, std::string> table{{"TasksConfig_v2", TasksTitleData()}};
        Backend::PlayFabTitleDataStore::Save(&table);
        BoxManagerTest::SetUp();
        Json boxes = ManagerBoxConfig();
        // A reference into boxes, so the edits below change the document given to title.Set. Equal
        // minimum and maximum amounts fix the roll and allow exact expectations.
        Json& table0 = boxes["DefaultBoxConfigList"][0]["PrizeDropRateConfigList"][0];
        table0["CurrencyRewards"].push_back({{"VCType", "GM"}, {"MinAmount", 4}, {"MaxAmount", 4}});
        table0["CardRewards"] = {{"TotalCardCount", 2},
                                 {"UniqueCardCount", 1},
                                 {"DropRates", Json::array({{{"Rarity", "Common"}, {"Percentage", 100}}})}};
        title.Set("BoxConfig_v4", boxes);
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>()->Load();
        Start();
        tasks = Add<App::AppManagerSlot::Tasks>();
        // The inner lambda is generic, so one recorder fits events with different argument types.
        // It keeps the bare pointer, which holds because the callers pass string literals.
        auto note = [this](const char* what) {
            return [this, what](Core::KEventSender, const auto&) { events.push_back(what); };
        };
        tasks->OnTaskRewardClaimSucceededEvent.Add(note("claimed"));
        tasks->OnTaskRewardClaimFailedEvent.Add(note("claim failed"));
        tasks->OnTaskBigRewardClaimSucceededEvent.Add(note("big claimed"));
        tasks->OnTaskBigRewardClaimFailedEvent.Add(note("big claim failed"));
        tasks->OnTaskProgressIncreasedEvent.Add(note("progress"));
    }

    void Report(TaskSubType subType, int value) {
        Data::IncreaseTaskProgressData report;
        report.TaskSubType = subType;
        report.Value = value;
        tasks->IncreaseTaskProgress(report);
    }
    // Refers into the manager's own list, so states can be read after each step. An ASSERT macro
    // needs a void function, hence ADD_FAILURE: the test goes on with a shared default task after
    // a miss.
    Data::TaskData& Task(const std::string& id) {
        for (Data::TaskData& task : tasks->GetActiveTasksList(TaskType::Mission))
            if (task.Id == id) return task;
        ADD_FAILURE() << "no active mission " << id;
        static Data::TaskData none;
        return none;
    }
    // Runs long enough for the backend's answer, so callers can check the end result. A test that
    // needs the moment before the answer calls ClaimTaskRewards itself.
    void Claim(const std::string& id) {
        tasks->ClaimTaskRewards({id, TaskType::Mission, TaskSubType::PlayMatch});
        Run(1.0);
    }
    // Adds up the copies of card ids 0 to Magnet, which counts on Magnet having the highest value.
    // The total is enough because the rolled card need not be known.
    int OwnedCards() {
        int total = 0;
        for (int n = 0; n <= static_cast<int>(Common::CardId::Magnet); ++n)
            total += Owned(static_cast<Common::CardId>(n));
        return total;
    }
    // Moves the first mission start back instead of the clock (the login would expire).
    void StartedDaysAgo(int days) {
        // The first day counts as day 1, so 3 days ago gives day 4. The date is not saved here.
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Tasks>()
            ->DataCollection()
            ->InitialMissionsStartDate = Platform::DateTime::Today().AddDays(-days);
    }
    TaskState BigReward() { return tasks->GetActiveBigRewardState(TaskType::Mission); }

    TasksManager* tasks = nullptr;
    std::vector<std::string> events;
};

TEST_F(TasksManagerTest, EveryReportRaisesTheProgressEventAndTheLastOneOpensTheBigReward) {
    ASSERT_EQ(tasks->GetActiveTasksList(TaskType::Mission).size(), 5u);
    Report(TaskSubType::ScorePoint, 10);  // no mission counts points
    EXPECT_EQ(events, std::vector<std::string>{"progress"});

    Report(TaskSubType::PlayMatch, 1);
    EXPECT_EQ(Task("gold").State, TaskState::Claimable);
    EXPECT_EQ(BigReward(), TaskState::InProgress) << "the WinMatch mission is still running";

    // Five wins in one report meet the requirement of 5. The big reward opens although nothing has
    // been claimed yet: it is enough that the missions are claimable.
    Report(TaskSubType::WinMatch, 5);
    EXPECT_EQ(BigReward(), TaskState::Claimable);
    EXPECT_EQ(events.size(), 3u);

    tasks->SetActiveBigRewardState(TaskType::Mission, TaskState::Claimed);
    // The missions are still complete at this report, the condition that opened the big reward
    // before. Claimed has to survive it, or the reward could be collected again.
    Report(TaskSubType::WinMatch, 1);
    EXPECT_EQ(BigReward(), TaskState::Claimed);
}

TEST_F(TasksManagerTest, GoldIsScaledByTheDayCountAndBoxesMergeIntoTheLines) {
    Report(TaskSubType::PlayMatch, 1);
    Claim("goldbox");
    // The local backend takes two lines a grant; the shipped missions put their currency first.
    AnswerGrant(Json::array({Line("GO", 1), Line("GM", 1)}));
    // This grant carries three lines and therefore needs the answer prepared above. The amounts in
    // that answer play no part; the request is what gets checked.
    Claim("boxgold");
    // Day 4 of the missions: weight 4, so 100 × 2 × 4.
    StartedDaysAgo(3);
    EXPECT_EQ(tasks->GetDayCountFromFirstInitialization(TaskType::Mission), 4);
    Claim("gold");

    const std::vector<Json> grants = GrantsSent();
    ASSERT_EQ(grants.size(), 3u);
    // Rewards are taken in their listed order. With the gold first, the box's 9 joins the existing
    // GO line, 100 × 2 × 1 + 9 = 209, and its gems open a new line. With the box first, the
    // mission's 200 does not join the box's GO line but follows as a third line.
    EXPECT_EQ(grants[0]["VirtualCurrencies"], Json::array({Line("GO", 200 + 9), Line("GM", 4)}));
    EXPECT_EQ(grants[1]["VirtualCurrencies"], Json::array({Line("GO", 9), Line("GM", 4), Line("GO", 200)}));
    EXPECT_EQ(grants[2]["VirtualCurrencies"], Json::array({Line("GO", 800)}));
    // The box's two cards add to owned stacks: a nested EarnPowerUpCard report may come first.
    std::erase(events, std::string("progress"));
    EXPECT_EQ(events, (std::vector<std::string>{"claimed", "claimed", "claimed"}));
}

TEST_F(TasksManagerTest, ASuccessfulClaimMarksClaimedGivesTheCardsAndForcesTheBoxPopup) {
    Report(TaskSubType::PlayMatch, 1);
    const int cardsBefore = OwnedCards();
    const int goldBefore = ServerBalance("GO");
    Claim("goldbox");

    EXPECT_EQ(Task("goldbox").State, TaskState::Claimed);
    EXPECT_EQ(OwnedCards(), cardsBefore + 2);
    ASSERT_EQ(rewardPopup->shown.size(), 1u);
    ASSERT_EQ(rewardPopup->shown[0]->BoxRewardPopupDataContent.size(), 1u);
    EXPECT_EQ(rewardPopup->shown[0]->BoxRewardPopupDataContent[0].BoxId, "StoreBox");
    EXPECT_EQ(ServerBalance("GO"), goldBefore + 209);

    // Claimed once: the second claim is refused at once.
    Claim("goldbox");
    EXPECT_EQ(GrantsSent().size(), 1u);
    EXPECT_EQ(events.back(), "claim failed");
}

TEST_F(TasksManagerTest, AClaimedMissionAndBigRewardStayClaimedWhenThePlayerFileIsReadAgain) {
    Report(TaskSubType::PlayMatch, 1);
    Report(TaskSubType::WinMatch, 5);
    Claim("gold");
    tasks->ClaimBigReward(TaskType::Mission);
    Run(1.0);
    ASSERT_EQ(GrantsSent().size(), 2u);

    // As after a restart: the missions come from the "Tasks" file alone.
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tasks>()->Load();
    // The test calls no Save, so the states read back here were stored in the course of the
    // reports and claims. Without that a restart would offer the rewards again.
    EXPECT_EQ(Task("gold").State, TaskState::Claimed);
    EXPECT_EQ(Task("goldbox").State, TaskState::Claimable);
    EXPECT_EQ(BigReward(), TaskState::Claimed);

    Claim("gold");
    tasks->ClaimBigReward(TaskType::Mission);
    Run(1.0);
    EXPECT_EQ(GrantsSent().size(), 2u) << "nothing is paid twice";
    EXPECT_EQ(events.back(), "big claim failed");
}

TEST_F(TasksManagerTest, ClaimsThatCannotPayFailAtOnceWithoutAGrant) {
    Claim("long");  // still InProgress
    // No Run follows, yet the failure is already in the list on the next line: a refusal is raised
    // inside the call itself.
    tasks->ClaimBigReward(TaskType::Mission);
    EXPECT_EQ(events, (std::vector<std::string>{"claim failed", "big claim failed"}));
    EXPECT_TRUE(GrantsSent().empty());
}

TEST_F(TasksManagerTest, AFailedGrantLeavesTheTaskClaimableAndDropsTheBoxes) {
    Report(TaskSubType::PlayMatch, 1);
    AnswerNext("Fail", 500, Json::object());
    Claim("goldbox");
    EXPECT_EQ(Task("goldbox").State, TaskState::Claimable);
    EXPECT_EQ(events.back(), "claim failed");
    EXPECT_TRUE(rewardPopup->shown.empty());

    Claim("goldbox");  // claimed again, the boxes rolled afresh
    EXPECT_EQ(Task("goldbox").State, TaskState::Claimed);
    ASSERT_EQ(rewardPopup->shown.size(), 1u);
    // One entry, not two: had the failed claim's boxes been kept, this popup would hold both
    // rolls.
    EXPECT_EQ(rewardPopup->shown[0]->BoxRewardPopupDataContent.size(), 1u);
}

TEST_F(TasksManagerTest, AnotherFeaturesGrantChangesNothing) {
    Report(TaskSubType::PlayMatch, 1);
    auto* reward = managers->Get<App::AppManagerSlot::Reward>();
    reward->RequestCommand_GrantVirtualCurrency({{"GO", 5}});
    Run(1.0);
    EXPECT_EQ(events, std::vector<std::string>{"progress"});

    // A foreign grant goes out first and is answered before the claim's own.
    reward->RequestCommand_GrantVirtualCurrency({{"GO", 5}});
    // Called directly instead of through Claim, so that the state can be read while both grants
    // are still open. The list ends with one "claimed" although three grants were answered in this
    // test.
    tasks->ClaimTaskRewards({"gold", TaskType::Mission, TaskSubType::PlayMatch});
    EXPECT_EQ(Task("gold").State, TaskState::Claimable);
    Run(1.0);
    EXPECT_EQ(Task("gold").State, TaskState::Claimed);
    EXPECT_EQ(events, (std::vector<std::string>{"progress", "claimed"}));
}

TEST_F(TasksManagerTest, ABoxWithoutConfigurationIsLeftOutOfTheClaim) {
    Report(TaskSubType::PlayMatch, 1);
    Claim("nobox");
    ASSERT_EQ(GrantsSent().size(), 1u);
    // The 100 gold still goes out doubled, without the 9 gold and 4 gems that StoreBox would have
    // added.
    EXPECT_EQ(GrantsSent()[0]["VirtualCurrencies"], Json::array({Line("GO", 200)}));
    EXPECT_TRUE(rewardPopup->shown.empty());
    EXPECT_EQ(Task("nobox").State, TaskState::Claimed);
}

TEST_F(TasksManagerTest, TheBigRewardIsNeverScaledAndEndsClaimed) {
    Report(TaskSubType::PlayMatch, 1);
    Report(TaskSubType::WinMatch, 5);
    // Five days back is day 6, where mission gold would be multiplied by 2 × 6 = 12. Scaled the
    // same way the 7 gems would be 84, so 7 shows that no factor was applied.
    StartedDaysAgo(5);
    tasks->ClaimBigReward(TaskType::Mission);
    Run(1.0);
    ASSERT_EQ(GrantsSent().size(), 1u);
    EXPECT_EQ(GrantsSent()[0]["VirtualCurrencies"], Json::array({Line("GM", 7)}));
    EXPECT_EQ(BigReward(), TaskState::Claimed);
    EXPECT_EQ(events.back(), "big claimed");
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
