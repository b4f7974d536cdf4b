// The computer opponent's accuracy over whole seeded matches on court 1, as the match scene
// plays them: the opponent generated for levels 1, 5, 10 and 15, the player idle with a long
// career and no streak. Each ball value's measured basket rate lies near the configured
// percentage (a hit goes in, a miss does not), and the rates rise with the level.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "MatchTestSupport.h"
#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "app/launch/GameHarness.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/data/AILevelCourtConfigDataRepository.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::BallPoint;
using Common::UserType;

constexpr float FRAME = 1.0f / 30.0f;
constexpr const char* COURT_ID = "1";
constexpr double MATCH_LIMIT_SECONDS = 300.0;
constexpr std::array<BallPoint, 3> POINTS = {BallPoint::OnePt, BallPoint::TwoPts, BallPoint::ThreePts};
constexpr const char* POINT_NAMES[] = {"1 pt", "2 pts", "3 pts"};

int IndexOf(BallPoint point) {
    return point == BallPoint::OnePt ? 0 : point == BallPoint::TwoPts ? 1 : 2;
}

// The opponent's shots and baskets by ball value, over one or more matches.
struct Tally {
    std::array<int, 3> shots{};
    std::array<int, 3> baskets{};
    std::array<float, 3> configured{};

    double Rate(int i) const { return shots[i] > 0 ? 100.0 * baskets[i] / shots[i] : 0.0; }
    int AllShots() const { return shots[0] + shots[1] + shots[2]; }
    double AllRate() const {
        const int all = AllShots();
        return all > 0 ? 100.0 * (baskets[0] + baskets[1] + baskets[2]) / all : 0.0;
    }
    // What the configured percentages give for the balls this opponent actually threw.
    double ExpectedAllRate() const {
        const int all = AllShots();
        double sum = 0.0;
        for (int i = 0; i < 3; ++i) sum += shots[i] * configured[i];
        return all > 0 ? sum / all : 0.0;
    }
};

class OpponentAccuracyTest : public Swishvale::Testing::OfflineGameTest {
protected:
    OpponentAccuracyTest()
        : OfflineGameTest([](Swishvale::Testing::GameHarness& harness) {
              // The match end hands on to nobody: the player's career stays as set.
              harness.Set<App::AppManagerSlot::Matchmaking>(nullptr);
          }) {
        App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
        repositories.Init();
        repositories.Get<App::RepositorySlot::Level>()->Load();
        repositories.LoadRepository(*repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Settings>()));
        repositories.LoadRepository(*repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Stats>()));
        repositories.Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level = 10;
    }

    // One whole match against the opponent generated for `level`, added to `tally`.
    void PlayMatch(int level, unsigned seed, Tally& tally) {
        Platform::Random::SetSeed(seed);
        // Past the manipulated first matches, no streak either way.
        Data::StatsData& stats = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Stats>()->DataCollection()->StatsData;
        stats.CareerData.TotalMatchCount = 50;
        stats.RecentData.WinStreak = 0;
        stats.RecentData.LoseStreak = 0;

        // The court draws only this level.
        Data::AILevelCourtConfigDataCollection& levels =
            *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::AILevelCourtConfig>()->DataCollection();
        levels.AILevelRangeCourtConfigDataList.clear();
        levels.AILevelCourtConfigDataList = {{COURT_ID, {{level, 100.0f}}}};

        // What the normal mode's start sets up for the court.
        const Data::CourtConfigInfoData* court =
            App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CourtConfig>()->GetCourtConfig(COURT_ID);
        ASSERT_NE(court, nullptr);
        Data::GameplayModeConfigData mode;
        mode.CourtId = court->Id;
        mode.MatchType = Common::MatchType::NormalMode;
        mode.TrajectoryLength = court->TrajectoryLength;
        mode.BallSpawnDuration = court->BallSpawnDuration;
        appState->OnStartMatchmaking(mode);
        auto* opponents = managers->Get<App::AppManagerSlot::Opponent>();
        opponents->CreateOpponentInfo(COURT_ID, 0, 1);
        ASSERT_NE(opponents->OpponentInfo(), nullptr);
        ASSERT_EQ(opponents->OpponentInfo()->Level, level);
        const auto& map = opponents->OpponentInfo()->ShotConfigData.PointSuccessfulShotMap;
        for (BallPoint point : POINTS) tally.configured[IndexOf(point)] = map.at(point);

        engine.Scenes().LoadImmediately("04-Game");
        engine.Tick(FRAME);
        GameManagerContainer* container = GameManagerContainer::Instance();
        ASSERT_NE(container, nullptr);
        auto* balls = dynamic_cast<GameBallModule*>(container->Game()->At(GameModuleSlot::Ball));
        auto* score = dynamic_cast<GameScoreModule*>(container->Game()->At(GameModuleSlot::Score));
        ASSERT_NE(balls, nullptr);
        ASSERT_NE(score, nullptr);
        // A shot is of the value of the opponent's last spawned ball.
        BallPoint spawned = BallPoint::OnePt;
        balls->OnBallSpawnRequestedEvent.Add(
            [&](Core::KEventSender, const GameBallSpawnRequestedEventArgs& e) {
                if (e.UserType == UserType::Enemy) spawned = e.ScoreValue;
            });
        balls->OnBallShotRequestedEvent.Add([&](Core::KEventSender, const GameBallShotRequestedEventArgs& e) {
            if (e.UserType == UserType::Enemy) ++tally.shots[IndexOf(spawned)];
        });
        int playerScore = 0;
        score->OnScoreChangedEvent.Add([&](Core::KEventSender, const ScoreChangedEventArgs& e) {
            if (e.UserType == UserType::Enemy)
                ++tally.baskets[e.BasePoint - 1];
            else
                ++playerScore;
        });

        GameStateManager* state = container->State();
        const double limit = engine.UnscaledTime() + MATCH_LIMIT_SECONDS;
        while (state->State() != GameState::Ended && engine.UnscaledTime() < limit) engine.Tick(FRAME);
        ASSERT_EQ(state->State(), GameState::Ended) << "level " << level << " seed " << seed;
        EXPECT_EQ(playerScore, 0) << "the player is idle";
        engine.Scenes().LoadImmediately("03-Lobby");
        engine.Tick(FRAME);
    }
};

// The opponent's narrowest misses can still drop in (see the misses test of the court's
// physics), so its measured rates run above the configured ones: the tolerance bounds by how much.
TEST_F(OpponentAccuracyTest, MeasuredBasketRatesFollowTheConfiguredPercentagesAndRiseWithTheLevel) {
    constexpr int MATCHES = 3;
    const std::vector<int> LEVELS = {1, 5, 10, 15};
    std::map<int, Tally> tallies;
    for (int level : LEVELS)
        for (int match = 0; match < MATCHES; ++match) {
            SCOPED_TRACE(testing::Message() << "level " << level << " match " << match);
            PlayMatch(level, 1000u * static_cast<unsigned>(level) + static_cast<unsigned>(match),
                      tallies[level]);
            if (HasFatalFailure()) return;
        }

    std::printf("opponent accuracy on court %s, %d matches per level, configured / measured (shots)\n",
                COURT_ID, MATCHES);
    for (int level : LEVELS) {
        const Tally& t = tallies[level];
        std::printf("  level %2d:", level);
        for (int i = 0; i < 3; ++i)
            std::printf("  %s %3.0f%% / %5.1f%% (%2d)", POINT_NAMES[i], t.configured[i], t.Rate(i),
                        t.shots[i]);
        std::printf("  all %5.1f%% / %5.1f%%\n", t.ExpectedAllRate(), t.AllRate());
    }

    for (int level : LEVELS) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const Tally& t = tallies[level];
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(POINT_NAMES[i]);
            ASSERT_GE(t.shots[i], 8) << "every ball value is thrown";
            // Three standard errors of a binomial count at the configured percentage, and a
            // few points for balls that meet on their way.
            const double p = t.configured[i] / 100.0;
            const double tolerance = 300.0 * std::sqrt(p * (1.0 - p) / t.shots[i]) + 5.0;
            EXPECT_NEAR(t.Rate(i), t.configured[i], tolerance);
        }
        const double p = t.ExpectedAllRate() / 100.0;
        EXPECT_NEAR(t.AllRate(), t.ExpectedAllRate(), 300.0 * std::sqrt(p * (1.0 - p) / t.AllShots()) + 3.0)
            << "over all its shots";
    }
    for (std::size_t i = 1; i < LEVELS.size(); ++i) {
        const Tally& lower = tallies[LEVELS[i - 1]];
        const Tally& higher = tallies[LEVELS[i]];
        for (int v = 0; v < 3; ++v) EXPECT_LE(lower.configured[v], higher.configured[v]);
        // Rising where the configured rates differ by more than these matches can measure
        // (two standard errors of the difference); closer levels may swap within that.
        auto variance = [](const Tally& t) {
            const double p = t.AllRate() / 100.0;
            return p * (1.0 - p) / t.AllShots();
        };
        const double resolution = 200.0 * std::sqrt(variance(lower) + variance(higher));
        const double measured = higher.AllRate() - lower.AllRate();
        SCOPED_TRACE(testing::Message() << "level " << LEVELS[i - 1] << " against " << LEVELS[i]);
        if (higher.ExpectedAllRate() - lower.ExpectedAllRate() > resolution)
            EXPECT_GT(measured, 0.0);
        else
            EXPECT_GT(measured, -resolution);
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
