/*
 * Drives the court tournament manager with scripted backend answers and checks what it allows,
 * stores, sends and reports. SetUp prepares repositories and sibling managers, but each test adds
 * the manager under test itself, because adding it sends the initialize request and the answer
 * must be queued by then. Answers are built with dates relative to the current clock, and tests
 * move a stored date or flag in place to reach a boundary. Results are read from return values,
 * events, captured log lines, sent calls and logged analytics.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ShippedData.h"
#include "app/AppManagerSlot.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/ConfigRepositorySlot.h"
#include "app/RepositoryContainer.h"
#include "app/RepositorySlot.h"
#include "app/ServiceContainer.h"
#include "app/timing/DurationManager.h"
#include "contracts/BlacktopActivate.h"
#include "contracts/BlacktopInitialize.h"
#include "events/application/BlacktopManager.h"
#include "events/application/data/BlacktopDataRepository.h"
#include "events/application/data/LeaderboardConfigDataRepository.h"
#include "events/application/data/LeaderboardDataRepository.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "passes/application/TasksManager.h"
#include "platform/core/Log.h"
#include "platform/json/JsonCodec.h"
#include "platform/sdk/Analytics.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "services/analytics/AnalyticService.h"

// The Blacktop manager over the shipped configuration (UnlockLevel 6, ActiveDuration 24 h,
// LastEntranceThreshold 1 h, TotalDuration 7 days; courts "1" to "3" from levels 6, 10, 14):
// its initialize and activate replies, the court rules and the last tournament's rewards.
namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::BlacktopManager;
using Data::BlacktopCourtData;
using Platform::DateTime;
using Platform::Json;
using Slot = App::AppManagerSlot;

constexpr const char* INITIALIZE = Contracts::BlacktopInitialize::NAME;
constexpr const char* ACTIVATE = Contracts::BlacktopActivate::NAME;
// In seconds, like THRESHOLD. Both repeat values of the shipped configuration and must change with
// it; together they put the activation limit at 86400 + 3600 = 90000 seconds before the period's
// end.
constexpr int ACTIVE = 86400;
constexpr int THRESHOLD = 3600;

// The tests see task progress through this log line, so its text must match what the tasks manager
// writes, and that manager must be registered in SetUp.
constexpr const char* TOURNAMENT_TASK = "TasksManager.IncreaseTaskProgress: TaskSubType: PlayFeature";

class BlacktopManagerTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // No timer service in its slot: the duration manager ticks only when a test raises it
        // (the commands keep timing their tries with the init scene's).
        AddServicesWithAnalytics()->SetSceneServices(nullptr, nullptr, nullptr);
        // Must come before SetLevel, which writes straight into the loaded level repository.
        LoadRepositories();
        // Level 6 opens court "1" and leaves "2" and "3" locked, so tests that need more raise the
        // level themselves.
        SetLevel(6);
        currency = Add<Slot::Currency>();
        Add<Slot::Level>();
        Add<Slot::Tasks>();
        clock = Add<Slot::Duration>();
        errorPopup = AddPopupsWithErrorPopup();
        // A known start that differs from the balances in the activation replies, 940 and 640, so
        // a reply that was not applied shows.
        currency->UpdateCoin(1000);
        // Done last, so events logged during the set-up cannot be found by Param.
        Platform::Analytics::ClearLoggedEvents();
    }

    // Writes the stored level directly and does not go through the level manager, so a test can
    // change it between two questions to the manager.
    static void SetLevel(int level) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = level;
    }
    // Returns the live record by reference, so an edit here is what the manager reads next. Tests
    // go through UserData only after Initialized has delivered a reply.
    static Data::BlacktopData& Stored() {
        return App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Blacktop>()
            ->DataCollection()
            ->BlacktopData;
    }
    static DateTime Now() { return DateTime::UtcNow(); }

    // A negative endsInSeconds gives a court that has already ended. The start defaults to one
    // hour ago, so a court that ended earlier than that needs its own start, as the previous
    // entries ending 86400 seconds ago have.
    static Json Court(const std::string& id, bool active, double endsInSeconds, int rank = 0, int wins = 0,
                      std::optional<DateTime> start = std::nullopt) {
        BlacktopCourtData court;
        court.CourtId = id;
        court.IsActive = active;
        court.StartDate = start.value_or(Now().AddSeconds(-3600));
        court.EndDate = Now().AddSeconds(endsInSeconds);
        court.Rank = rank;
        court.WinCount = wins;
        return Platform::JsonCodec::Write(court);
    }
    // A user data record whose period ends `endsInSeconds` from now.
    static Json User(double endsInSeconds, Json current = Json::array(), Json previous = Json::array()) {
        return {{"StartDate", Json(Now().AddSeconds(endsInSeconds - 7 * 86400))},
                {"EndDate", Json(Now().AddSeconds(endsInSeconds))},
                {"CurrentBlacktopData", {{"CourtDataList", current}}},
                {"PreviousBlacktopData", {{"CourtDataList", previous}}},
                {"BlacktopCourtInfoDataList", Json::array()}};
    }
    // The manager, its launch's initialize answered with `user`.
    BlacktopManager* Initialized(const Json& user) {
        AnswerNext("Success", 200, {{"BlacktopUserData", user}});
        BlacktopManager* blacktop = Add<Slot::Blacktop>();
        Run(0.5);
        EXPECT_TRUE(blacktop->IsBlacktopInitialized());
        return blacktop;
    }
    int Sent(const char* name) const {
        int count = 0;
        // Adds one for each call whose name matches; a call without a FunctionName reads as an
        // empty string and is not counted.
        for (const Json& call : FunctionCalls()) count += call.value("FunctionName", "") == name;
        return count;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : Platform::Analytics::LoggedEvents()) names.push_back(event.name);
        return names;
    }
    // Gives the earliest match in the log, so after two events of one name the first one's value
    // is returned. No match gives nullopt, which differs from any expected value.
    std::optional<Platform::AnalyticsParameter::Value> Param(const std::string& event,
                                                             const std::string& name) const {
        for (const auto& logged : Platform::Analytics::LoggedEvents()) {
            if (logged.name != event) continue;
            for (const auto& parameter : logged.parameters)
                if (parameter.name == name) return parameter.value;
        }
        return std::nullopt;
    }

    Application::Managers::CurrencyManager* currency = nullptr;
    Application::Managers::DurationManager* clock = nullptr;
    CaptureErrorPopup* errorPopup = nullptr;
};

TEST_F(BlacktopManagerTest, NoActivationAtExactlyActivePlusThresholdLeftOneSecondMoreLetsTheRestDecide) {
    BlacktopManager* blacktop = Initialized(User(ACTIVE + THRESHOLD));
    EXPECT_FALSE(blacktop->AllowActivateCourt("1"));
    // One second past the limit, 90001 seconds from now, the period no longer refuses, and the
    // level decides: 6 is enough for court "1" but not for "2".
    Stored().UserData->EndDate = Now().AddSeconds(ACTIVE + THRESHOLD + 1);
    EXPECT_TRUE(blacktop->AllowActivateCourt("1"));
    EXPECT_FALSE(blacktop->AllowActivateCourt("2")) << "level 10";
    SetLevel(10);
    EXPECT_TRUE(blacktop->AllowActivateCourt("2"));
}

TEST_F(BlacktopManagerTest, AnActiveCourtBlocksEveryCourtAndACompletedOneStaysBlocked) {
    // Opens all three courts, so the refusals below cannot come from the level.
    SetLevel(14);
    BlacktopManager* blacktop = Initialized(User(3 * 86400, Json::array({Court("2", true, 3600)})));
    for (const char* id : {"1", "2", "3"}) EXPECT_FALSE(blacktop->AllowActivateCourt(id)) << id;
    // The entry stays in the current list and merely stops being active. That frees the other
    // courts, while "2" counts as played in this period.
    Stored().UserData->CurrentBlacktopData.CourtDataList[0].IsActive = false;
    EXPECT_TRUE(blacktop->AllowActivateCourt("1"));
    EXPECT_FALSE(blacktop->AllowActivateCourt("2"));
    EXPECT_TRUE(blacktop->AllowActivateCourt("3"));
}

TEST_F(BlacktopManagerTest, ARefusedActivationStillMergesAndSetsTheCoinsButCountsNoTask) {
    BlacktopManager* blacktop = Initialized(User(3 * 86400));
    // Capturing starts after the launch, so the counts below concern the two activations alone.
    Platform::LogCapture log;
    // Left empty until the event arrives, which tells a missing event from one that reports false.
    std::optional<bool> didActivated;
    blacktop->OnBlacktopActivateRequestSucceededEvent.Add(
        [&](Core::KEventSender, const Application::Managers::BlacktopActivateRequestSucceededEventArgs& e) {
            didActivated = e.DidActivated;
        });
    // The refusal carries a balance and a court entry of its own. Court "3" is not the one asked
    // for, so finding one entry in the list that began empty shows the reply was merged.
    AnswerNext("Success", 200,
               {{"IsSuccess", false},
                {"VirtualCurrency", "GO"},
                {"Balance", 940},
                {"BlacktopUserData", User(2 * 86400, Json::array({Court("3", false, -60)}))}});
    blacktop->RequestCommand_Blacktop_Activate("1");
    Run(0.5);
    ASSERT_TRUE(didActivated.has_value());
    EXPECT_FALSE(*didActivated);
    EXPECT_EQ(currency->Coin().Value, 940);
    EXPECT_EQ(Stored().UserData->CurrentBlacktopData.CourtDataList.size(), 1u);
    EXPECT_EQ(Param("Blacktop_Enter", "Court_Id"), Platform::AnalyticsParameter::Value(std::string("Error")));
    EXPECT_EQ(log.Count(TOURNAMENT_TASK), 0);

    AnswerNext("Success", 200,
               {{"IsSuccess", true},
                {"VirtualCurrency", "GO"},
                {"Balance", 640},
                {"BlacktopUserData", User(2 * 86400, Json::array({Court("1", true, ACTIVE)}))}});
    blacktop->RequestCommand_Blacktop_Activate("1");
    Run(0.5);
    // The value was false from the first reply, so this also fails if no second event came.
    EXPECT_TRUE(*didActivated);
    // The capture still covers the first activation, so a total of one means the refused one added
    // nothing.
    EXPECT_EQ(log.Count(TOURNAMENT_TASK), 1);
    EXPECT_TRUE(blacktop->IsTournamentActive("1"));
}

TEST_F(BlacktopManagerTest, TheTickAtTheEndDateSendsOneInitializeAndRefusesASecond) {
    Initialized(User(2 * 86400, Json::array({Court("1", true, 1.0)})));
    // The period's end is moved next to the court's end, so that a single tick passes both.
    Stored().UserData->EndDate = Now().AddSeconds(1.0);
    // Includes the initialize sent at launch, hence the comparison with before + 1.
    const int before = Sent(INITIALIZE);
    Platform::LogCapture log;
    // Moves the clock 1000 ms on and holds it there, which reaches both end dates before the tick
    // is raised.
    Platform::Clock::SetManual(Platform::Clock::UtcNowMs() + 1000);
    AnswerNext("Success", 200, {{"BlacktopUserData", User(7 * 86400)}});
    // The period and the active court end on this tick.
    clock->OnDurationManagerTimerTickedEvent.Raise(nullptr, Core::KEventArgs::Empty());
    // Two ends on one tick ask twice. The first request is still waiting for its answer, so the
    // second is turned away with this line.
    EXPECT_EQ(
        log.Count(
            "BlacktopManager.RequestCommand_Blacktop_Initialize: Return: IsBlacktopInitializeRequested"),
        1);
    Run(0.5);
    EXPECT_EQ(Sent(INITIALIZE), before + 1);
}

TEST_F(BlacktopManagerTest, ThePopupShowsRank0AsPlacement1OncePerPeriodWithTheCrownsWon) {
    // The boards with their reward tables, as the leaderboard manager links them at launch.
    title.Set("LeaderboardConfig", Tessaly::Testing::ShippedJson("backend/TitleData/LeaderboardConfig.json"));
    auto* configs =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::LeaderboardConfig>();
    ASSERT_TRUE(configs->CreateLeaderboardRewardTable());
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::Leaderboard>()->InjectConfigData(
        configs->DataCollection()->LeaderboardConfigList);
    // The current period began four days ago and the previous one eleven days ago; the extra 3600
    // puts the court's start one hour into the previous period.
    const DateTime previousStart = Now().AddSeconds(3 * 86400 - 7 * 86400 - 7 * 86400 + 3600);
    BlacktopManager* blacktop = Initialized(
        User(3 * 86400, Json::array(), Json::array({Court("1", false, -86400, 0, 4, previousStart)})));
    EXPECT_TRUE(blacktop->DidPlayerJoinLastDayTournament("1"));
    EXPECT_FALSE(blacktop->DidPlayerJoinLastDayTournament("2"));
    ASSERT_TRUE(blacktop->AllowShowBlacktopLastTournamentRewardsPopupForTheFirstTime());
    const auto rows = blacktop->CreateLastTournamentRewardRows();
    ASSERT_EQ(rows.size(), 1u);
    // The stored rank counts from 0, so rank 0 takes the reward of placement 1, which is 200 in
    // the shipped table.
    EXPECT_EQ(rows[0].RewardAmount, 200);
    EXPECT_TRUE(rows[0].HasReward);
    blacktop->ShowBlacktopLastTournamentRewardsPopup(true);
    // The entry's WinCount of 4 is reported as 12 crowns.
    EXPECT_EQ(Param("Blacktop_Reward", "Blacktop_Court_1_Crown"),
              Platform::AnalyticsParameter::Value(std::int64_t{12}));
    // Showing the popup uses up the first-time offer for this entry, while the general check still
    // allows opening it again.
    EXPECT_FALSE(blacktop->AllowShowBlacktopLastTournamentRewardsPopupForTheFirstTime());
    EXPECT_TRUE(blacktop->AllowShowBlacktopLastTournamentRewardsPopup());
    // A later period's previous entry ends later: offered again.
    Stored().UserData->PreviousBlacktopData.CourtDataList[0].EndDate = Now();
    EXPECT_TRUE(blacktop->AllowShowBlacktopLastTournamentRewardsPopupForTheFirstTime());
}

TEST_F(BlacktopManagerTest, TheLastDayTestIsInclusiveAndAnUnknownCourtsRankRaisesNothing) {
    // Four days ago. Court "1" starts seven days before this and still counts; court "2" starts
    // one second earlier and does not.
    const DateTime periodStart = Now().AddSeconds(3 * 86400 - 7 * 86400);
    BlacktopManager* blacktop = Initialized(
        User(3 * 86400, Json::array({Court("1", true, 3600)}),
             Json::array({Court("1", false, -86400, 0, 0, periodStart.AddSeconds(-7 * 86400)),
                          Court("2", false, -86400, 0, 0, periodStart.AddSeconds(-7 * 86400 - 1))})));
    EXPECT_TRUE(blacktop->DidPlayerJoinLastDayTournament("1"));
    EXPECT_FALSE(blacktop->DidPlayerJoinLastDayTournament("2"));
    int raised = 0;
    blacktop->OnBlacktopRankUpdatedEvent.Add([&](Core::KEventSender, const Core::KEventArgs&) { ++raised; });
    // Court "3" has no entry in the current list, so there is no rank to update and no event;
    // court "1" has one.
    blacktop->UpdatePlayerRank("3", 5);
    EXPECT_EQ(raised, 0);
    blacktop->UpdatePlayerRank("1", 5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(blacktop->GetTournamentCourtData("1")->Rank, 5);
}

TEST_F(BlacktopManagerTest, AFailedInitializeLeavesTheManagerUninitializedAndFreeToAskAgain) {
    // Initialized cannot be used here, because it expects the launch to succeed.
    AnswerNext("Fail", 500, Json::object());
    BlacktopManager* blacktop = Add<Slot::Blacktop>();
    Run(0.5);
    EXPECT_FALSE(blacktop->IsBlacktopInitialized());
    // The flag must be cleared on failure too, since a request made while it is set is refused.
    EXPECT_FALSE(blacktop->IsBlacktopInitializeRequested());
    // With no popup shown the comparison reads "none" and fails plainly, without touching an empty
    // value.
    EXPECT_EQ(errorPopup->shown ? errorPopup->shown->ErrorCode : "none", "500");
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
