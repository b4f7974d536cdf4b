/*
 * Checks the figures that a menu or store click sends to analytics. The tests write levels,
 * balances and career totals straight into the loaded repositories, then build a record and
 * compare it. The missing-manager lines in the log show which managers a record asks for.
 */
#include <gtest/gtest.h>

#include "ProgressionTestSupport.h"
#include "app/Config.h"
#include "backend/data/PlayFabDataStore.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticHelper.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Slot = App::AppManagerSlot;

class MenuButtonClickRecordTest : public ProgressionTest {};

// LobbyManager and CardManager are left out on purpose of the setup, so each is reported missing
// once while the rest of the record is still filled. LevelManager is present and gives no line.
TEST_F(MenuButtonClickRecordTest, TheRecordCarriesTheLevelBalancesAndCareerFiguresAtTheMomentOfTheClick) {
    LoadRepositories();
    Add<Slot::Level>();
    Add<Slot::Currency>();
    Add<Slot::Stats>();
    App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
    repositories.Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level = 4;
    repositories.Get<App::RepositorySlot::Currency>()->DataCollection()->CoinData.Value = 30;
    repositories.Get<App::RepositorySlot::Currency>()->DataCollection()->GemData.Value = 5;
    Data::StatsCareerData& career = repositories.Get<App::RepositorySlot::Stats>()->DataCollection()->StatsData.CareerData;
    // One win in 4 matches gives a ratio of 25.0, in percent. A score of 10 over 4 matches is 2.5,
    // which the record carries as 2.
    career.TotalMatchCount = 4;
    career.WinCount = 1;
    career.TotalScore = 10;
    career.MaxScored = 6;
    career.TotalUsedCard = 2;

    Platform::LogCapture log;
    const auto record =
        Infrastructure::Services::Analytics::AnalyticHelper::GetMenuButtonClickEventData("Gold_Bar");
    EXPECT_EQ(record.Level, 4);
    EXPECT_EQ(record.TotalGold, 30);
    EXPECT_EQ(record.TotalGem, 5);
    EXPECT_EQ(record.MatchCount, 4);
    EXPECT_DOUBLE_EQ(record.WinRatio, 25.0);
    EXPECT_EQ(record.AverageScore, 2) << "whole number";
    EXPECT_EQ(record.BestScore, 6);
    EXPECT_EQ(record.TotalUsedCard, 2);
    EXPECT_EQ(record.RegistrationDay, 0) << "registered at this launch";
    EXPECT_EQ(Core::MissingLine::Count(log, "AnalyticHelper", "LobbyManager"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "AnalyticHelper", "CardManager"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "AnalyticHelper", "LevelManager"), 0);
}

TEST_F(MenuButtonClickRecordTest, ANewPlayerReportsZerosAndAStoreClickComesFromTheStore) {
    using Infrastructure::Services::Analytics::AnalyticHelper;
    LoadRepositories();
    Add<Slot::Level>();
    Add<Slot::Currency>();
    Add<Slot::Stats>();
    const auto fresh = AnalyticHelper::GetMenuButtonClickEventData("Home");
    EXPECT_EQ(fresh.MatchCount, 0);
    EXPECT_DOUBLE_EQ(fresh.WinRatio, 0.0) << "no match: no division by zero";
    EXPECT_EQ(fresh.AverageScore, 0);
    EXPECT_EQ(fresh.TotalCrown, 0) << "no crown statistic gathered at login";

    // Set only after the first record was built, so that one reads 0 crowns and the store record
    // 17.
    Backend::PlayFabDataStore::Statistics = {{App::Config::LEADERBOARD_STATISTICS_CROWN, 17, 0}};
    // A new capture for the store record alone: it names "Store" as its origin itself and so needs
    // no LobbyManager.
    Platform::LogCapture log;
    const auto store = AnalyticHelper::GetStoreButtonClickEventData("Store");
    EXPECT_EQ(store.From, "Store");
    EXPECT_EQ(store.MenuButtonName, "Store");
    EXPECT_EQ(store.TotalCrown, 17);
    EXPECT_EQ(Core::MissingLine::Count(log, "AnalyticHelper", "LobbyManager"), 0)
        << "the lobby's menus are not read";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
