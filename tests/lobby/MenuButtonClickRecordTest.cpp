#include <gtest/gtest.h>

#include "ProgressionTestSupport.h"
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

TEST_F(MenuButtonClickRecordTest, TheRecordCarriesTheLevelBalancesAndCareerFiguresAtTheMomentOfTheClick) {
    LoadRepositories();
    Add<Slot::Level>();
    Add<Slot::Currency>();
    Add<Slot::Stats>();
    App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
    repositories.Level()->DataCollection()->PlayerLevelData.Level = 4;
    repositories.Currency()->DataCollection()->CoinData.Value = 30;
    repositories.Currency()->DataCollection()->GemData.Value = 5;
    Data::StatsCareerData& career = repositories.Stats()->DataCollection()->StatsData.CareerData;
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

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
