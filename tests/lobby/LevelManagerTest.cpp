/*
 * Checks how experience turns into levels, both while stored data loads and while the game runs,
 * and what follows from a new level. A test sets title data and a stored level, then loads the
 * repositories, adds the managers and starts to listen. The two paths differ: a load turns stored
 * experience into as many levels as it pays for and grants nothing, while a gain during play
 * raises one level at most, requests the gem reward and may report an unlocked court. Results are
 * read from the manager, the stored file, the backend calls and the analytics log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ProgressionTestSupport.h"
#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/PlayerLevel.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/RewardManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "services/analytics/AnalyticService.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::CurrencyManager;
using Application::Managers::LevelIncreasedEventArgs;
using Application::Managers::LevelManager;
using Application::Managers::XpValueChangedEventArgs;
using Platform::AnalyticsParameter;
using Platform::Json;
using Slot = App::AppManagerSlot;
using Strings = std::vector<std::string>;

// Rows for levels 1 to 30: 100, 120, 140 ... and 5000 for level 30; 250 more per level beyond.
Json LevelConfig() {
    // Differs from the shipped table on purpose, so a result shows which of the two was used. The
    // step at level 30, from 660 at level 29 to 5000, makes the last row easy to tell apart as the
    // base for higher levels.
    Json rows = Json::array();
    for (int level = 1; level <= 30; ++level)
        rows.push_back({{"Level", level}, {"TargetXp", level == 30 ? 5000 : 100 + 20 * (level - 1)}});
    return {{"RequiredXpPerLevel", rows}, {"RepeatingIncreaseXp", 250}};
}

// The level manager over a stored level, with the reward, currency and statistics managers
// beside it and the analytics service ready. The shipped courts unlock at levels 1, 3, 5, 8 ...
// `heard` lists the level manager's events in order ("level 2", "xp 150").
class LevelManagerTest : public ProgressionTest {
protected:
    // Two different amounts, so a grant also shows which level it was for.
    static constexpr int LEVEL_2_GEMS = 7;
    static constexpr int LEVEL_3_GEMS = 9;

    // The title data has to be set before the repositories load, and that happens later, in Start
    // or in the test itself.
    void SetUp() override {
        ProgressionTest::SetUp();
        title.Set("LevelConfig", LevelConfig());
        title.Set("LevelUpConfig_v2", {{"GemRewardList",
                                        {{{"Level", 2}, {"GemRewardAmount", LEVEL_2_GEMS}},
                                         {{"Level", 3}, {"GemRewardAmount", LEVEL_3_GEMS}}}}});
        services = AddServicesWithAnalytics();
        analytic = services->Get<App::ServiceSlot::Analytic>();
    }

    // The stored level, then every repository loaded and the managers begun.
    void Start(int level, int xp) {
        // The file must be stored before the load, which reads it and may already raise the level.
        StoreLevel(level, xp);
        LoadRepositories();
        currency = Add<Slot::Currency>();
        Add<Slot::Stats>();
        Add<Slot::Reward>();
        // The level manager comes after the currency, statistics and reward managers it works with
        // on a level-up.
        manager = Add<Slot::Level>();
        Add<Slot::PlayerProfile>();
        // Listening begins after the load and the managers' start, so `heard` holds just what the
        // test itself causes.
        manager->OnLevelIncreasedEvent.Add([this](Core::KEventSender, const LevelIncreasedEventArgs& e) {
            heard.push_back("level " + std::to_string(e.Value));
        });
        manager->OnXpValueChangedEvent.Add([this](Core::KEventSender, const XpValueChangedEventArgs& e) {
            heard.push_back("xp " + std::to_string(e.Value));
        });
        // Drops events logged while starting, so that AnalyticsNames lists those of the test
        // alone.
        Platform::Analytics::ClearLoggedEvents();
    }
    // Writes the file as version "1.0" without touching a loaded repository; it takes effect at
    // the next load.
    void StoreLevel(int level, int xp) {
        folders.Store("Data/Common/Level", R"({"Version":"1.0","PlayerLevelData":{"Level":)" +
                                               std::to_string(level) + R"(,"Xp":)" + std::to_string(xp) +
                                               "}}");
    }
    // Reads the level back from disk, so a change that was not saved shows up as a difference.
    Data::PlayerLevelData Stored() const {
        Json file = Json::parse(folders.ReadStored("Data/Common/Level"));
        return {file["PlayerLevelData"]["Level"], file["PlayerLevelData"]["Xp"]};
    }
    // The parameters of every profile update sent, in order.
    std::vector<Json> ProfilesSent() const {
        std::vector<Json> profiles;
        // Picks profile updates out of all backend calls by function name; a call without a name
        // counts as another function.
        for (const Json& call : FunctionCalls())
            if (call.value("FunctionName", "") == "Player_UpdateProfile")
                profiles.push_back(call.at("FunctionParameter"));
        return profiles;
    }
    static Strings AnalyticsNames() {
        Strings names;
        for (const auto& event : Platform::Analytics::LoggedEvents()) names.push_back(event.name);
        return names;
    }

    App::ServiceContainer* services = nullptr;
    Infrastructure::Services::Analytics::AnalyticService* analytic = nullptr;
    CurrencyManager* currency = nullptr;
    LevelManager* manager = nullptr;
    // Levels and experience share one list, so the order between the two kinds of event can be
    // compared.
    Strings heard;
};

// --- targets ---

TEST_F(LevelManagerTest, BeyondTheTableEachLevelNeedsTheIncreaseMoreAndAnyLevelCanBeAsked) {
    // The table ends at level 30 with 5000, and each further level adds 250: level 31 needs 5250
    // and level 33 needs 5000 + 3 * 250 = 5750. With no experience yet, the whole 5750 is left to
    // earn.
    Start(33, 0);
    EXPECT_EQ(manager->GetTargetXp(30), 5000);
    EXPECT_EQ(manager->GetTargetXp(31), 5250) << "asked at level 33";
    EXPECT_EQ(manager->GetTargetXp(32), 5500);
    EXPECT_EQ(manager->GetTargetXp(), 5750);
    EXPECT_EQ(manager->GetXpLeftToLevelUp(), 5750);
    // The sum for this level is far beyond an int and is held at the greatest one.
    EXPECT_EQ(manager->GetTargetXp(2'000'000'000), std::numeric_limits<int>::max()) << "no wrap-around";
    ASSERT_TRUE(manager->GetLevelUpGemRewardConfigData(3));
    EXPECT_EQ(manager->GetLevelUpGemRewardConfigData(3)->GemRewardAmount, LEVEL_3_GEMS);
    // Rewards are set for levels 2 and 3 alone; another level has no value rather than a reward of
    // zero.
    EXPECT_FALSE(manager->GetLevelUpGemRewardConfigData(4));
}

// --- the load ---

TEST_F(LevelManagerTest, TheLoadTurnsStoredXpIntoAsManyLevelsAsItPaysForAndSaves) {
    struct Case {
        int level, xp, wantLevel, wantXp;
    };
    // Level 31 needs 5250, so 5400 gives level 32 with 150 left. From level 1, 359 pays 100 and
    // then 120, and the 139 left is one short of level 3's 140; with 360 that target is met
    // exactly, giving level 4 with 0. A stored level 0 is raised to 1 and its experience is kept.
    for (const Case& c : {Case{31, 5400, 32, 150}, Case{1, 359, 3, 139}, Case{1, 360, 4, 0},
                          Case{1, 99, 1, 99}, Case{0, 50, 1, 50}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.xp));
        StoreLevel(c.level, c.xp);
        // Loads directly instead of through Start, since the conversion belongs to the repository
        // and needs no managers.
        LoadRepositories();
        const Data::PlayerLevelData& loaded = App::RepositoryContainer::Instance()
                                                  .Get<App::RepositorySlot::Level>()
                                                  ->DataCollection()
                                                  ->PlayerLevelData;
        EXPECT_EQ(loaded.Level, c.wantLevel);
        EXPECT_EQ(loaded.Xp, c.wantXp);
        EXPECT_EQ(Stored().Level, c.wantLevel) << "saved";
    }
    // Counted over all rows together, including those that gained several levels.
    EXPECT_TRUE(GrantsSent().empty()) << "levels of the load grant nothing";
}

TEST_F(LevelManagerTest, ATitleTableNoLevelCanBeReckonedWithGivesWayToTheShippedOne) {
    // One table for each rule: it needs at least one row, a target above zero, and an increase
    // that is not negative.
    const char* faults[] = {
        R"({"RequiredXpPerLevel":[],"RepeatingIncreaseXp":250})",
        R"({"RequiredXpPerLevel":[{"Level":1,"TargetXp":0}],"RepeatingIncreaseXp":250})",
        R"({"RequiredXpPerLevel":[{"Level":1,"TargetXp":100}],"RepeatingIncreaseXp":-5})"};
    for (const char* fault : faults) {
        SCOPED_TRACE(fault);
        // Cleared for each table, so the error found below comes from this load and not from the
        // one before.
        log.Clear();
        title.Set("LevelConfig", Json::parse(fault));
        StoreLevel(1, 250);
        LoadRepositories();
        const Data::LevelDataRepositoryCollection& collection =
            *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Level>()->DataCollection();
        // The shipped table: 100 for level 1, 160 for level 2 ... 150 for each level beyond 20.
        EXPECT_EQ(collection.LevelInfoDataList.size(), 20u);
        EXPECT_EQ(collection.LevelInfoConfigData.RepeatingIncreaseXp, 150);
        // From the shipped table: 250 pays the 100 for level 1, and the remaining 150 is below the
        // 160 for level 2. The title table of this fixture would ask 120 there and give level 3.
        EXPECT_EQ(collection.PlayerLevelData.Level, 2);
        EXPECT_EQ(collection.PlayerLevelData.Xp, 150);
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "the level table is unusable"));
    }
}

// --- experience ---

TEST_F(LevelManagerTest, XpOverTheTargetLevelsUpOnceCarriesTheRestAndGrantsTheNewLevelsGems) {
    Start(1, 0);
    // A starting balance unlike both the reward of 7 and the answer below, so the source of a
    // later value is plain.
    currency->UpdateGem(40);
    // The answer is prepared before the experience is added, because the level-up sends the grant.
    AnswerGrant(Json::parse(R"([{"VirtualCurrency":"GM","Amount":47}])"));
    manager->IncreaseXp(250, true);

    EXPECT_EQ(manager->Level(), 2);
    // A gain during play moves up one level at most: 250 - 100 = 150 is carried over, although it
    // would pay for level 2 as well.
    EXPECT_EQ(manager->Xp(), 150) << "kept whole though level 2 needs 120";
    // The level event comes first and the experience event then carries the remainder, not the
    // amount gained.
    EXPECT_EQ(heard, (Strings{"level 2", "xp 150"}));
    EXPECT_EQ(Stored().Level, 2);
    EXPECT_EQ(Stored().Xp, 150);
    EXPECT_EQ(GrantsSent(), (std::vector<Json>{Grant("GM", LEVEL_2_GEMS)}));
    // The grant has been sent but time has not moved on, so its answer has not been applied yet.
    EXPECT_EQ(currency->Gem().Value, 40) << "nothing added on the device";
    const std::vector<Json> profiles = ProfilesSent();
    ASSERT_FALSE(profiles.empty());
    // The last update is checked, because it has to carry the state after both the level and the
    // remainder were set.
    EXPECT_EQ(profiles.back()["Level"], 2);
    EXPECT_EQ(profiles.back()["Xp"], 150);
    // Moves time forward so that the backend's answer arrives. The balance then becomes the 47 it
    // states, not a sum worked out locally.
    Run(0.3);
    EXPECT_EQ(currency->Gem().Value, 47) << "the backend's balance";

    // Loading again spends the experience that was carried over: 150 pays the 120 for level 2 and
    // leaves 30 at level 3.
    LoadRepositories();
    EXPECT_EQ(manager->Level(), 3);
    EXPECT_EQ(manager->Xp(), 30);
    Run(0.3);
    EXPECT_EQ(GrantsSent().size(), 1u) << "the load grants nothing";
}

TEST_F(LevelManagerTest, XpThatLandsOnTheTargetCarriesNothingAndLessOrNegativeXpIsAddedAsItIs) {
    Start(1, 40);
    // 40 + 60 is exactly the 100 that level 1 needs, so meeting the target is enough to level up.
    manager->IncreaseXp(60, false);
    EXPECT_EQ(manager->Level(), 2);
    EXPECT_EQ(manager->Xp(), 0);

    heard.clear();
    manager->IncreaseXp(0, true);
    manager->IncreaseXp(-30, true);
    EXPECT_EQ(manager->Level(), 2);
    // Experience may go below zero, and the level is not lowered for it.
    EXPECT_EQ(manager->Xp(), -30);
    EXPECT_EQ(heard, (Strings{"xp 0", "xp -30"}));
    // The single grant is the one for level 2; the two later calls send none.
    EXPECT_EQ(GrantsSent().size(), 1u);
}

TEST_F(LevelManagerTest, CourtUnlockedGoesOnlyWithAnalyticsAllowedForACourtOfTheNewLevel) {
    Start(2, 100);
    currency->UpdateCoin(321);
    // 100 + 100 passes level 2's target of 120. The second argument is false, so the court is
    // reached without being reported.
    manager->IncreaseXp(100, false);  // level 3, court 2's level, from the developer tools
    EXPECT_EQ(manager->Level(), 3);
    EXPECT_TRUE(AnalyticsNames().empty());

    // Back to level 1, so that level 3 can be reached again, this time with analytics allowed.
    manager->ResetLevel();
    EXPECT_EQ(heard.back(), "level 1");
    manager->IncreaseXp(100, true);  // level 2: no court
    EXPECT_TRUE(AnalyticsNames().empty());
    // 130 is above the 120 that level 2 needs, so this one call reaches level 3, where court "2"
    // unlocks.
    manager->IncreaseXp(130, true);  // level 3
    ASSERT_EQ(AnalyticsNames(), (Strings{"Court_Unlocked"}));
    const std::vector<AnalyticsParameter>& sent = Platform::Analytics::LoggedEvents()[0].parameters;
    // Guards the copy of the first ten parameters below, which would run past the end of a shorter
    // list.
    ASSERT_GE(sent.size(), 10u);
    // Names, types and order are all compared: counts are integers, while amounts such as the
    // coins are floating point. Soft_Currency is the 321 set at the start. Parameters after the
    // tenth are left open.
    EXPECT_EQ(std::vector<AnalyticsParameter>(sent.begin(), sent.begin() + 10),
              (std::vector<AnalyticsParameter>{{"Total_Xp", 0.0},
                                               {"Match_Count", std::int64_t{0}},
                                               {"Win_Count", std::int64_t{0}},
                                               {"Lose_Count", std::int64_t{0}},
                                               {"Win_Streak", std::int64_t{0}},
                                               {"Total_Unique_Win_Streak", std::int64_t{0}},
                                               {"Registration_Day", 0.0},
                                               {"Court_Id", std::string("2")},
                                               {"Best_Score", std::int64_t{0}},
                                               {"Soft_Currency", 321.0}}));
    EXPECT_EQ(Core::MissingLine::Count(log, "LevelManager", "AdjustAnalyticModule"), 0);
    // Reaching level 3 without analytics earlier in the test added no attribution event either, or
    // there would be two.
    ASSERT_EQ(Platform::Attribution::TrackedEvents().size(), 1u) << "court 2's attribution, once";
    EXPECT_EQ(Platform::Attribution::TrackedEvents()[0].EventToken, "w6q1ty");
}

// --- the level as the card managers read it ---

TEST_F(LevelManagerTest, ThePlayersLevelIsTheLevelManagers) {
    Start(4, 0);
    EXPECT_EQ(Application::Helpers::PlayerLevel::Current(), 4);
    // The manager is taken off the fixture's list as well as out of its slot, so neither refers to
    // it any longer.
    added.erase(std::find(added.begin(), added.end(), manager));
    managers->Set<Slot::Level>(nullptr);
    // With no level manager the answer is 0, below the lowest level a load produces, and one line
    // is logged.
    EXPECT_EQ(Application::Helpers::PlayerLevel::Current(), 0);
    EXPECT_EQ(Core::MissingLine::Count(log, "PlayerLevel", "LevelManager"), 1);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
