// The debug options over the whole app against the local backend: grants, levels, the daily
// calendar and the missions reach the game's own managers and the backend's checks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/RepositoryContainer.h"
#include "app/RepositorySlot.h"
#include "app/launch/AppLaunchTestFixture.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "debug/SROptions.h"
#include "freetv/application/DailyRewardsManager.h"
#include "freetv/application/data/DailyRewardsDataRepository.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "passes/application/TasksManager.h"
#include "passes/application/TasksManagerEventArgs.h"
#include "passes/application/data/TasksDataRepository.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonCodec.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::App::Testing {
namespace {

using Debug::SROptions;
using Platform::DebugPanelMember;

// Starts the whole app for a fresh player and presses debug options by name, then compares three
// views of the result: the game's managers, the calls sent to the backend and the backend's own
// store. Launch comes first in each test, because it waits for the managers and fills the member
// list that Press searches. Time passes only through RunFor, so a test can look at the state
// between a press and the backend's answer.
class SROptionsLaunchTest : public AppLaunchTestFixture {
protected:
    // A fresh player's launch, up to its first scene with every manager ready.
    void Launch() {
        StartApp();
        ASSERT_TRUE(RunUntil(
            [] {
                // The container does not have to exist in the first frames, so null counts as "not
                // ready yet" and the wait goes on for up to 30 s.
                const AppManagerContainer* managers = AppManagerContainer::Instance();
                return managers != nullptr && managers->IsAllManagersReady();
            },
            30.0));
        members = options.Members();
    }
    // Finds the member by its code name, not by the label on the panel. An unknown name fails the
    // test rather than passing silently.
    void Press(const std::string& name) {
        for (const DebugPanelMember& member : members)
            if (member.name == name) return member.invoke();
        ADD_FAILURE() << "no member " << name;
    }
    // Reads the balance from the backend's store, past the game's own copy, so the two can be
    // compared. Without an account it gives -1, which can't be mistaken for an empty balance.
    int ServerBalance(const char* code) {
        const auto account =
            backend->Store().FindAccountByPlayFabId(Backend::PlayFabLoginDataStore::PlayFabId());
        return account ? backend->Store().Balance(account->Id, code) : -1;
    }

    // The members act on this object, so inputs set on it, such as ProgressValue, count for the
    // next Press. Declared before the list, it also outlives it.
    SROptions options;
    std::vector<DebugPanelMember> members;
};

TEST_F(SROptionsLaunchTest, GrantsGoThroughTheBackendAndLevelUpsReadTheXpLeftEachTime) {
    Launch();
    auto* currency = AppManagerContainer::Find<AppManagerSlot::Currency>();
    auto* level = AppManagerContainer::Find<AppManagerSlot::Level>();
    ASSERT_NE(currency, nullptr);
    ASSERT_NE(level, nullptr);
    // Starting balances are read first because the checks below are about differences from what a
    // fresh player already has.
    const int coins = ServerBalance("GO");
    const int gems = ServerBalance("GM");
    const int localCoins = currency->Coin().Value;
    // All six are pressed without letting time pass, so the requests are under way together and
    // the local balance has had no answer to follow.
    for (const char* grant : {"IncreaseCoin_1000", "IncreaseCoin_10000", "IncreaseCoin_500000",
                              "IncreaseGem_50", "IncreaseGem_100", "IncreaseGem_1000"})
        Press(grant);
    EXPECT_EQ(currency->Coin().Value, localCoins) << "nothing changes before the backend answers";
    RunFor(3.0);
    // The record also holds the calls made by the launch, so the grants are picked out by function
    // name. Comparing whole lists then checks their order and number too.
    std::vector<Platform::Json> sent;
    for (const auto& call : Platform::BackendClient::SentCalls())
        if (call.Request.value("FunctionName", "") == "InventoryVCAction_GrantVirtualCurrency")
            sent.push_back(call.Request.at("FunctionParameter").at("VirtualCurrencies"));
    const std::vector<Platform::Json> asked = {
        {{{"VirtualCurrency", "GO"}, {"Amount", 1000}}},   {{{"VirtualCurrency", "GO"}, {"Amount", 10000}}},
        {{{"VirtualCurrency", "GO"}, {"Amount", 500000}}}, {{{"VirtualCurrency", "GM"}, {"Amount", 50}}},
        {{{"VirtualCurrency", "GM"}, {"Amount", 100}}},    {{{"VirtualCurrency", "GM"}, {"Amount", 1000}}},
    };
    EXPECT_EQ(sent, asked);
    // The backend grants what its limits for this player allow, here the first 1000 coins
    // alone; the device shows what it answered.
    EXPECT_EQ(ServerBalance("GO"), coins + 1000);
    EXPECT_EQ(ServerBalance("GM"), gems);
    // The device must agree with the backend, not with the sum of the buttons: 511,000 coins were
    // asked for and 1,000 granted.
    EXPECT_EQ(currency->Coin().Value, ServerBalance("GO"));

    Press("IncreaseXp_30");
    // Read after the 30 XP were added. They are all still there as XP, so they did not complete a
    // level.
    const int startLevel = level->Level();
    EXPECT_EQ(level->Xp(), 30);
    Press("IncreaseLevel_10");
    EXPECT_EQ(level->Level(), startLevel + 10);
    // The first of the ten level-ups has 30 XP less to fill than a full level. Adding the full
    // amount each time would leave XP over.
    EXPECT_EQ(level->Xp(), 0) << "each level-up takes exactly the XP then left";
    Press("IncreaseLevel_1");
    EXPECT_EQ(level->Level(), startLevel + 11);
    Press("ResetLevel");
    EXPECT_EQ(level->Level(), 1);
    EXPECT_EQ(level->Xp(), 0);
}

TEST_F(SROptionsLaunchTest, TheCalendarRollsBackAndTheMissionsTakeReportsAsGameplayWould) {
    Launch();
    auto* repository = RepositoryContainer::Instance().Get<RepositorySlot::DailyRewards>();
    ASSERT_NE(repository, nullptr);
    ASSERT_NE(repository->DataCollection(), nullptr);
    // A reference to the repository's live data, so each press shows through it. The copies taken
    // below keep the earlier dates for comparison.
    Data::DailyRewardsData& calendar = repository->DataCollection()->DailyRewardsData;
    const Data::DailyRewardsData fresh = calendar;
    Press("RewardsRollDatesBack1Day");
    EXPECT_EQ(calendar.LastRewardClaimedDate.ToUnixMs(), Platform::DateTime::MinValue().ToUnixMs())
        << "a calendar never claimed from stays so";
    // A claim 30 hours after the start gives the claim date a real value, which the roll back is
    // then allowed to move.
    calendar.LastRewardClaimedDate = fresh.StartDate.AddHours(30);
    const Data::DailyRewardsData before = calendar;
    Press("RewardsRollDatesBack1Day");
    // Two presses add up: 2 x 24 h is 172,800,000 ms for both the start and the last claim.
    Press("RewardsRollDatesBack1Day");
    const Data::DailyRewardsData& after = calendar;
    constexpr std::int64_t TWO_DAYS_MS = 48 * 3600 * 1000LL;
    EXPECT_EQ(after.StartDate.ToUnixMs(), before.StartDate.ToUnixMs() - TWO_DAYS_MS);
    EXPECT_EQ(after.LastRewardClaimedDate.ToUnixMs(), before.LastRewardClaimedDate.ToUnixMs() - TWO_DAYS_MS);
    // The end date stays put, so rolling back moves the start away from it and the calendar's span
    // grows by two days.
    EXPECT_EQ(after.EndDate.ToUnixMs(), fresh.EndDate.ToUnixMs());
    Data::DailyRewardsDataRepositoryCollection saved;
    // The file is read again to show that the new dates were saved and not just changed in memory.
    // FromText reports an error when parsing fails, hence the expected false.
    EXPECT_FALSE(Platform::JsonCodec::FromText(folder.Read("data/Data/Common/DailyRewards.json"), saved));
    EXPECT_EQ(saved.DailyRewardsData.StartDate.ToUnixMs(), after.StartDate.ToUnixMs()) << "saved";
    EXPECT_EQ(saved.DailyRewardsData.LastRewardClaimedDate.ToUnixMs(),
              after.LastRewardClaimedDate.ToUnixMs());

    auto* daily = AppManagerContainer::Find<AppManagerSlot::DailyRewards>();
    ASSERT_NE(daily, nullptr);
    auto available = [daily] {
        int count = 0;
        for (const auto& day : daily->DailyRewardsData()->DayRewardDataList)
            count += day.State == Data::DailyRewardsDayRewardState::Available;
        return count;
    };
    const int availableBefore = available();
    Press("ClaimRewardsDayReward");
    // One press claims one day: three available days would become two. With none available the
    // count stays at 0.
    EXPECT_EQ(available(), availableBefore > 0 ? availableBefore - 1 : 0);

    auto* tasks = AppManagerContainer::Find<AppManagerSlot::Tasks>();
    ASSERT_NE(tasks, nullptr);
    // Adds up the progress of the active PlayMatch missions, leaving out missions of other kinds.
    auto progress = [tasks] {
        int sum = 0;
        for (const Data::TaskData& task : tasks->GetActiveTasksList(Data::TaskType::Mission))
            if (task.TaskSubType() == Data::TaskSubType::PlayMatch) sum += task.CurrentValue;
        return sum;
    };
    const int played = progress();
    options.DefaultTaskType = Data::TaskSubType::PlayMatch;
    options.SetProgressValue(-5);
    Press("IncreaseDefaultTaskProgress");
    EXPECT_EQ(progress(), played) << "-5 is stored as 0 and adds nothing";
    options.SetProgressValue(1);
    Press("IncreaseDefaultTaskProgress");
    // The sum can span several PlayMatch missions, each moved by the same report, so a rise is
    // asked for and not exactly 1.
    EXPECT_GT(progress(), played);

    std::vector<std::string> claims;
    // Both outcomes are written down in the same form, since the test is about which task gets
    // claimed and not whether the backend accepts it.
    auto heard = [&claims](const Data::TaskClaimRewardData& claim) {
        claims.push_back(claim.Id + " " + std::string(Platform::EnumName(claim.TaskType)) + " " +
                         std::string(Platform::EnumName(claim.TaskSubType)));
    };
    tasks->OnTaskRewardClaimSucceededEvent.Add(
        [&heard](Core::KEventSender, const Application::Managers::TaskRewardClaimSucceededEventArgs& e) {
            heard(e.TaskClaimRewardData);
        });
    tasks->OnTaskRewardClaimFailedEvent.Add(
        [&heard](Core::KEventSender, const Application::Managers::TaskRewardClaimFailedEventArgs& e) {
            heard(e.TaskClaimRewardData);
        });
    // Inputs that differ from what the button claims: WinMatch and court 7 are set, yet a
    // PlayMatch mission is what must arrive.
    options.DefaultTaskType = Data::TaskSubType::WinMatch;
    options.CourtId = "7";
    Press("ClaimTaskRewards");
    RunFor(2.0);
    EXPECT_EQ(claims, std::vector<std::string>{"mission_engagement_1 Mission PlayMatch"})
        << "whatever the inputs";

    Platform::LogCapture log;
    Press("GetActiveTasksList");
    // Counts the lines that begin with this prefix, one for each active mission, so other log
    // output does not disturb the number.
    int lines = 0;
    for (const Platform::LogLine& line : log.Lines())
        lines += line.text.rfind("TaskType: Mission - TaskSubType: ", 0) == 0;
    EXPECT_EQ(lines, static_cast<int>(tasks->GetActiveTasksList(Data::TaskType::Mission).size()));
    StopApp();  // before the claim's handlers' locals go
}

TEST_F(SROptionsLaunchTest, MatchmakingActionsGoToCourtOneButTheFreakBoxAndTheBackendJudgesThem) {
    Launch();
    // Drops the calls made during launch, so that the record starts with the first button.
    Platform::BackendClient::ClearSentCalls();
    const int coins = ServerBalance("GO");
    // A null boxId marks the two calls whose box is not checked. The rows are in pressing order,
    // because the calls sent are matched to them by index.
    const struct {
        const char* member;
        const char* function;
        const char* courtId;
        const char* boxId;
    } cases[] = {
        {"Matchmaking_AllowEnterMatch", "MatchmakingAction_AllowEnterMatch_v2", "1", nullptr},
        {"Matchmaking_EnterMatch", "MatchmakingAction_EnterMatch_v2", "1", nullptr},
        {"MatchmakingAction_EndMatch_FreakBox", "MatchmakingAction_EndMatch_v5", "4", "iap_box_freak"},
        {"MatchmakingAction_EndMatch_AnswerBox", "MatchmakingAction_EndMatch_v5", "1", "iap_box_answer"},
        {"MatchmakingAction_EndMatch_DreamBox", "MatchmakingAction_EndMatch_v5", "1", "iap_box_dream"},
        {"MatchmakingAction_EndMatch_MagicBox", "MatchmakingAction_EndMatch_v5", "1", "iap_box_magic"},
        {"MatchmakingAction_EndMatch_KingBox", "MatchmakingAction_EndMatch_v5", "1", "iap_box_king"},
        {"MatchmakingAction_EndMatch_AirBox", "MatchmakingAction_EndMatch_v5", "1", "iap_box_air"},
    };
    for (const auto& c : cases) {
        Press(c.member);
        RunFor(1.0);
    }
    // Neighbouring rows differ in function, court or box, so two equal calls in a row can be
    // nothing but a repeat of the same command.
    std::vector<Platform::Json> sent;
    for (const auto& call : Platform::BackendClient::SentCalls())
        // A timed command's later try repeats its call: counted once.
        if (call.Request.value("FunctionName", "").rfind("MatchmakingAction_", 0) == 0 &&
            (sent.empty() || sent.back() != call.Request))
            sent.push_back(call.Request);
    // Stops the test on a different count, since the loop below uses the same index for both
    // lists.
    ASSERT_EQ(sent.size(), std::size(cases));
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const Platform::Json& parameters = sent[i].at("FunctionParameter");
        EXPECT_EQ(sent[i].value("FunctionName", ""), cases[i].function) << cases[i].member;
        EXPECT_EQ(parameters.value("CourtId", ""), cases[i].courtId) << cases[i].member;
        EXPECT_EQ(parameters.value("MatchType", ""), "Normal") << cases[i].member;
        if (cases[i].boxId) {
            EXPECT_EQ(parameters.value("BoxId", ""), cases[i].boxId) << cases[i].member;
        }
    }
    EXPECT_LE(ServerBalance("GO"), coins) << "no match was played: the backend pays nothing";
}

}  // namespace
}  // namespace Tessaly::Swishvale::App::Testing
