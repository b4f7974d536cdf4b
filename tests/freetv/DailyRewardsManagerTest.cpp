/*
 * Tests the daily rewards manager against a calendar and box configuration written by the fixture,
 * a local server whose next answer can be replaced, and a clock moved by hand. SetUp loads the
 * configuration and the saved data first and adds the manager last, because adding it starts the
 * first calendar. After that a test moves the clock, calls Begin through Relaunch to have days
 * unlocked, and claims days through Claim. The manager's reset, claim and failure events are
 * collected in one list, which shows the outcome together with the day states, the balances and
 * the stored file.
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
#include "freetv/application/DailyRewardsManager.h"
#include "freetv/application/data/DailyRewardsConfigDataRepository.h"
#include "freetv/application/data/DailyRewardsDataRepository.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/json/Json.h"
#include "platform/sdk/Analytics.h"
#include "platform/time/Clock.h"

// The daily login calendar: a fresh calendar at first launch and at its end, one day unlocked
// per 24 hours after its start (at begin), claims paid through the reward manager's grant on
// the local backend, and a failed claim putting its day back.
namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::DailyRewardsManager;
using Data::DailyRewardsDayRewardState;
using Platform::DateTime;
using Platform::Json;

constexpr double HOUR = 3600.0;
constexpr double DAY = 86400.0;

// Four days: 100 gold, 10 gems, a box of two Rare cards and 9 gold, 5 gold.
std::string CalendarTitle(const std::string& thirdDay = "TwoCards") {
    Json days = Json::array({
        {{"Id", "1"}, {"Type", "VC"}, {"IsBigReward", false}, {"Amount", 100}, {"VCType", "GO"}},
        {{"Id", "2"}, {"Type", "VC"}, {"IsBigReward", false}, {"Amount", 10}, {"VCType", "GM"}},
        {{"Id", "3"}, {"Type", "Box"}, {"IsBigReward", true}, {"Amount", 0}, {"BoxId", thirdDay}},
        {{"Id", "4"}, {"Type", "VC"}, {"IsBigReward", false}, {"Amount", 5}, {"VCType", "GO"}},
    });
    // The duration is in seconds, one day for each of the four entries. The end date checked by
    // the tests, four days after the start, follows from it.
    return Json{{"DailyRewardsConfigData", {{"TotalDuration", 4 * 86400}, {"DayRewardConfigList", days}}}}
        .dump();
}

// Minimum and maximum gold are equal and the only rarity has 100 percent, so the amounts do not
// depend on chance. Which Rare card is drawn is left open, so tests count cards instead of naming
// one.
Json CardBox(const std::string& id, int cards) {
    return {{"Id", id},
            {"Name", id},
            {"BoxType", "Default"},
            {"Rarity", "Rare"},
            {"VCType", "GM"},
            {"Price", 10},
            {"PrizeDropRateConfigList",
             Json::array(
                 {{{"CurrencyRewards", Json::array({{{"VCType", "GO"}, {"MinAmount", 9}, {"MaxAmount", 9}}})},
                   {"CardRewards",
                    {{"TotalCardCount", cards},
                     {"UniqueCardCount", 1},
                     {"DropRates", Json::array({{{"Rarity", "Rare"}, {"Percentage", 100}}})}}}}})}};
}

class DailyRewardsManagerTest : public BoxManagerTest {
protected:
    void SetUp() override {
        BoxManagerTest::SetUp();
        Json boxes = ManagerBoxConfig();
        // Day 3 of the calendar refers to this box by its id, so both texts must stay the same.
        boxes["DefaultBoxConfigList"].push_back(CardBox("TwoCards", 2));
        title.Set("BoxConfig_v4", boxes);
        // The repository has to load again after the title was changed, or it would not know the
        // added box.
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>()->Load();
        Start();
        Add<App::AppManagerSlot::Level>();
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = 2;
        std::map<std::string, std::string> table{{"DailyRewardsConfig_v3", CalendarTitle()}};
        Backend::PlayFabTitleDataStore::Save(&table);
        App::ConfigRepositoryContainer::Instance()
            .Get<App::ConfigRepositorySlot::DailyRewardsConfig>()
            ->Load();
        // The saved calendar is loaded after its configuration and before the manager is added,
        // since the manager works on both from its start.
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::DailyRewards>()->Load();
        // Read directly before the manager is added, because the first calendar takes its start
        // date from the clock at that point and a test compares the two for equality.
        start = DateTime::UtcNow();
        daily = Add<App::AppManagerSlot::DailyRewards>();
        auto note = [this](const char* what) {
            return [this, what](Core::KEventSender, const Core::KEventArgs&) { events.push_back(what); };
        };
        // The handlers are attached after the manager has begun, so the making of the first
        // calendar leaves no entry in the list.
        daily->OnDailyRewardsResetEvent.Add(note("reset"));
        daily->OnDailyRewardsDayRewardClaimSucceededEvent.Add(note("claimed"));
        daily->OnDailyRewardsDayRewardClaimFailedEvent.Add(note("claim failed"));
    }

    // Gives the manager's own data and not a copy, so a test can also set day states through it.
    Data::DailyRewardsData& Calendar() { return *daily->DailyRewardsData(); }
    std::vector<DailyRewardsDayRewardState> States() {
        std::vector<DailyRewardsDayRewardState> states;
        for (const auto& day : Calendar().DayRewardDataList) states.push_back(day.State);
        return states;
    }
    // A relaunch: the manager's begin-time checks.
    void Relaunch() { daily->Begin(); }
    // A day that may not be claimed fails the test, but the assertion leaves only this helper and
    // the test body goes on. The half second run afterwards lets the local server's answer arrive,
    // so the result can be checked as soon as this returns.
    void Claim(const std::string& id) {
        ASSERT_TRUE(daily->AllowClaimDailyRewardsDayReward(id)) << "day " << id;
        daily->ClaimDailyRewardsDayReward(id);
        Run(0.5);
    }
    // Adds up the copies owned of every configured card, so two copies of one card count as two.
    int OwnedCards() {
        int total = 0;
        for (const auto& config : cards->CardConfigDataList()) total += Owned(config->Id);
        return total;
    }
    // The "Remaining_Day" of each "Login_Reward_Claimed" sent.
    std::vector<std::int64_t> RemainingDays() {
        std::vector<std::int64_t> days;
        for (const Platform::AnalyticsEvent& event : Platform::Analytics::LoggedEvents())
            if (event.name == "Login_Reward_Claimed")
                for (const auto& parameter : event.parameters)
                    if (parameter.name == "Remaining_Day")
                        days.push_back(std::get<std::int64_t>(parameter.value));
        return days;
    }

    // Null until SetUp has added the manager. The helpers use it without a check.
    DailyRewardsManager* daily = nullptr;
    DateTime start;
    std::vector<std::string> events;
};

using S = DailyRewardsDayRewardState;

TEST_F(DailyRewardsManagerTest, TheFirstLaunchStartsACalendarWithDayOneAvailableAndSaved) {
    EXPECT_EQ(Calendar().StartDate, start);
    EXPECT_EQ(Calendar().EndDate, start.AddDays(4));
    EXPECT_EQ(Calendar().LastRewardClaimedDate, DateTime::MinValue());
    EXPECT_EQ(States(), (std::vector<S>{S::Available, S::Locked, S::Locked, S::Locked}));
    // The day's link to its configuration is checked first, because the next line reads through
    // it.
    ASSERT_NE(Calendar().DayRewardDataList[2].ConfigData, nullptr);
    EXPECT_TRUE(Calendar().DayRewardDataList[2].ConfigData->IsBigReward);
    const std::string stored = folders.ReadStored("Data/Common/DailyRewards");
    EXPECT_NE(stored.find("\"Available\""), std::string::npos) << stored;
    EXPECT_TRUE(daily->AllowShowDailyRewards());
    EXPECT_FALSE(daily->AllowForceDailyRewardsPopup()) << "not in the lobby";
}

TEST_F(DailyRewardsManagerTest, OneDayUnlocksPerTwentyFourHoursAfterTheStartWhateverTheTimeAway) {
    const int serverCoins = ServerBalance("GO");
    Platform::Clock::Jump(12 * HOUR);
    Claim("1");
    EXPECT_EQ(events, std::vector<std::string>{"claimed"});
    EXPECT_EQ(ServerBalance("GO"), serverCoins + 100);
    EXPECT_EQ(currency->Coin().Value, ServerBalance("GO")) << "the grant's answer sets the balance";
    EXPECT_EQ(Calendar().LastRewardClaimedDate, start.AddHours(12));
    EXPECT_NE(folders.ReadStored("Data/Common/DailyRewards").find("\"Claimed\""), std::string::npos)
        << "stored by name";

    // Claiming day 1 does not open day 2: it is still locked 11 hours after the claim.
    Platform::Clock::Jump(11 * HOUR);  // 23 h after the start
    Relaunch();
    EXPECT_EQ(States(), (std::vector<S>{S::Claimed, S::Locked, S::Locked, S::Locked}));
    // Only 12 hours have passed since the claim but 24 since the start, and the day opens. The
    // count runs from the calendar's start.
    Platform::Clock::Jump(1 * HOUR);  // 24 h
    Relaunch();
    EXPECT_EQ(States(), (std::vector<S>{S::Claimed, S::Available, S::Locked, S::Locked}));
    Platform::Clock::Jump(12 * HOUR);  // 2.5 days left
    Claim("2");
    // 3.5 days left at the first claim, 2.5 at the second: halves go to the even day.
    EXPECT_EQ(RemainingDays(), (std::vector<std::int64_t>{4, 2}));

    // Away for two days and more: only the next day is waiting.
    Platform::Clock::Jump(2 * DAY);
    // 3.5 days have now passed since the start, enough for day 4 as well, yet only day 3 opens.
    Relaunch();
    EXPECT_EQ(States(), (std::vector<S>{S::Claimed, S::Claimed, S::Available, S::Locked}));
    EXPECT_TRUE(events.size() == 2u && events.back() == "claimed");

    // The end, on the clock's tick: a new calendar, its first day waiting.
    Platform::Clock::Jump(DAY);
    // This is 4.5 days after the start, past the end at 4. Begin is not called here, so the
    // manager notices the end by itself while time runs.
    Run(1.5);
    EXPECT_EQ(events.back(), "reset");
    EXPECT_EQ(States(), (std::vector<S>{S::Available, S::Locked, S::Locked, S::Locked}));
    // The new calendar starts when the end is noticed and not at the old end date, half a day
    // earlier. The tolerance equals the time just run.
    EXPECT_NEAR(DateTime::UtcNow().SecondsSince(Calendar().StartDate), 0.0, 1.5);
    EXPECT_EQ(Calendar().EndDate, Calendar().StartDate.AddDays(4));
    EXPECT_EQ(Calendar().LastRewardClaimedDate, DateTime::MinValue());
}

TEST_F(DailyRewardsManagerTest, ABoxDayPaysItsCardsWithItsGrantAndAFailedClaimPutsTheDayBack) {
    // Opens day 3 directly and locks the others, so the box can be claimed without moving the
    // clock.
    for (Data::DailyRewardsDayRewardData& day : Calendar().DayRewardDataList)
        day.State = day.Id == "3" ? S::Available : S::Locked;
    const int owned = OwnedCards();
    // Has to be set before the claim. It holds for one answer only, so the second claim below gets
    // the server's normal one.
    AnswerNext("Fail", 500, Json::object());
    Claim("3");
    EXPECT_EQ(events, std::vector<std::string>{"claim failed"});
    EXPECT_EQ(OwnedCards(), owned) << "no part of a failed day is given";
    EXPECT_TRUE(rewardPopup->shown.empty());
    // The day must be available again, since the second claim first asks whether it is allowed.
    // The claim date is back at its empty value too, as if nothing had been tried.
    EXPECT_EQ(Calendar().DayRewardDataList[2].State, S::Available);
    EXPECT_EQ(Calendar().LastRewardClaimedDate, DateTime::MinValue());

    Claim("3");
    EXPECT_EQ(events.back(), "claimed");
    // Both cards arrive once, from the second claim alone. The reward popup likewise appears a
    // single time for the two attempts.
    EXPECT_EQ(OwnedCards(), owned + 2);
    ASSERT_EQ(rewardPopup->shown.size(), 1u);
    ASSERT_EQ(rewardPopup->shown[0]->BoxRewardPopupDataContent.size(), 1u);
    EXPECT_EQ(rewardPopup->shown[0]->BoxRewardPopupDataContent[0].BoxId, "TwoCards");
    EXPECT_EQ(Calendar().DayRewardDataList[2].State, S::Claimed);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
