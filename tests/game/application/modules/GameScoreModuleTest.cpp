/*
 * Checks how baskets turn into points, combos and match statistics. A shared fixture puts the
 * effect tables at their start values, provides the app's managers and a haptic service, and
 * records the score module's events in the order they arrive. A helper plays the play field's part
 * by working out the clean-shot bonus before it passes a basket on. The statistics module is
 * tested on the same fixture; the tests hand it the combo count themselves, and it takes the court
 * from the app state when it begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/ServiceContainer.h"
#include "app/launch/GameHarness.h"
#include "cards/application/CardManager.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "common/CardConfigData.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KMissing.h"
#include "game/application/GameConfig.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameStatsModule.h"
#include "platform/core/Log.h"
#include "platform/haptics/Haptics.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using Swishvale::Common::BallPoint;
using Swishvale::Common::UserType;
using Swishvale::Game::ComboCountUpdatedEventArgs;
using Swishvale::Game::GameConfig;
using Swishvale::Game::GameScoreModule;
using Swishvale::Game::GameStatsModule;
using Swishvale::Game::ScoreChangedEventArgs;
namespace App = Swishvale::App;

namespace {

// One basket as the play field reports it.
struct Basket {
    // The defaults let the tests write {UserType::Player} for a plain one-pointer.
    UserType user = UserType::Player;
    BallPoint point = BallPoint::OnePt;
    bool clean = false;
};

// The match's modules with the app's managers and services they reach: the app state (court),
// the haptic service, and the effect tables at their start values.
class ScoreFixture : public ::testing::Test {
protected:
    // Runs before every test. The handlers are added before Begin, so an event raised while the
    // module starts would be recorded too.
    void SetUp() override {
        GameConfig::Init();
        // The haptics history is static and would otherwise still hold the previous test's
        // vibrations.
        Platform::Haptics::ClearHistory();

        harness.LoadBare();
        log.Clear();  // the init scene's own lines
        services = &harness.Services();
        // The harness takes ownership of the service, so it is fetched back from its slot to be
        // started.
        harness.Set<App::ServiceSlot::Haptic>(std::make_unique<Tessaly::Services::Haptic::HapticService>());
        services->Get<App::ServiceSlot::Haptic>()->Begin();

        managers = &harness.Managers();
        harness.Set<App::AppManagerSlot::Card>(
            std::make_unique<Swishvale::Application::Managers::CardManager>());
        managers->Get<App::AppManagerSlot::Card>()->Build();
        appState = managers->Get<App::AppManagerSlot::AppState>();  // the init scene's

        // Both handlers also write to the shared order list, because two separate event lists
        // could not show which event came first.
        score.OnScoreChangedEvent.Add([this](Core::KEventSender, const ScoreChangedEventArgs& e) {
            scoreEvents.push_back(e);
            order.push_back("score");
        });
        score.OnComboCountUpdatedEvent.Add([this](Core::KEventSender, const ComboCountUpdatedEventArgs& e) {
            comboEvents.push_back(e);
            order.push_back("combo");
        });
        score.Begin();
    }

    // The play field's side of a basket: the user's clean-shot bonus only for a clean ball.
    void Score(const Basket& basket) {
        // The bonus comes from the user's entry in the effect table. At its start value it is 1,
        // which is why a clean two-pointer gives 3.
        const int bonus =
            basket.clean ? GameConfig::EXTRA_SCORE_INCREASE_FOR_USERS_CLEAN_SHOT_DICTIONARY.at(basket.user)
                         : 0;
        score.IncreaseScore(basket.point, bonus, basket.user);
    }
    int Points(UserType user) const {
        return user == UserType::Player ? score.PlayerScore().Value : score.EnemyScore().Value;
    }
    // Counts all soft impacts since SetUp cleared the history, not only those of the last basket.
    static int SoftImpacts() {
        int count = 0;
        for (const auto& played : Platform::Haptics::History())
            if (played.preset == Platform::Haptics::Preset::SoftImpact) ++count;
        return count;
    }

    // The harness is built with a reference to this engine, so the engine has to be declared
    // before it and destroyed after it.
    Platform::Engine engine;
    Tessaly::Testing::ContainerTestFolders folders;
    Swishvale::Testing::GameHarness harness{engine};
    Platform::LogCapture log;
    // These three point to objects reached through the harness and are not deleted here.
    App::ServiceContainer* services = nullptr;
    App::AppManagerContainer* managers = nullptr;
    App::AppStateManager* appState = nullptr;
    GameScoreModule score;
    std::vector<ScoreChangedEventArgs> scoreEvents;
    std::vector<ComboCountUpdatedEventArgs> comboEvents;
    std::vector<std::string> order;
};

struct ScoringCase {
    const char* name;
    // Applied to both users, but only after the earlier baskets have been played.
    int multiplier;
    // Played first, without the multiplier, to bring the combo to the wanted length.
    std::vector<Basket> before;
    Basket shot;
    int points;  // what the shot adds to its user's score
    // The value of the spot alone, before bonuses and multiplier.
    int basePoint;
    // The spot's value times the multiplier, still without the clean-shot and combo bonuses, so it
    // can be lower than the points added.
    int point;
    int repeatCount;  // TotalComboRepeatCount after the shot
};

class GameScoreModuleTest : public ScoreFixture {};

// A basket adds the spot's value, the clean-shot bonus and the combo bonus, all times the
// multiplier. The combo bonus is 1 from the fifth basket in a row on.
TEST_F(GameScoreModuleTest, EachBasketScoresItsSpotBonusesAndComboTimesTheMultiplier) {
    const Basket onePt{UserType::Player, BallPoint::OnePt, false};
    const std::vector<Basket> four(4, onePt);
    const std::vector<Basket> five(5, onePt);
    // The third case uses every part: (3 + 1 + 1) * 2 = 10 points, with a Point of 3 * 2 = 6. In
    // the sixth in a row the bonus still gives 1 + 1 = 2, but the repeat count rises only when the
    // combo reaches five, so it stays at 1.
    const std::vector<ScoringCase> cases{
        {"a clean two-pointer first", 1, {}, {UserType::Player, BallPoint::TwoPts, true}, 3, 2, 2, 0},
        {"a plain first basket", 1, {}, {UserType::Player, BallPoint::ThreePts, false}, 3, 3, 3, 0},
        {"a clean three-pointer fifth in a row under x2",
         2,
         four,
         {UserType::Player, BallPoint::ThreePts, true},
         10,
         3,
         6,
         1},
        {"the fourth in a row has no combo bonus", 1, {onePt, onePt, onePt}, onePt, 1, 1, 1, 0},
        {"the sixth in a row keeps the bonus, counts no new repeat", 1, five, onePt, 2, 1, 1, 1},
        {"an Enemy clean shot", 1, {}, {UserType::Enemy, BallPoint::TwoPts, true}, 3, 2, 2, 0},
        {"an Enemy fifth in a row: bonus, but no player repeat",
         1,
         std::vector<Basket>(4, {UserType::Enemy}),
         {UserType::Enemy},
         2,
         1,
         1,
         0},
    };
    for (const ScoringCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each case restores the effect tables and starts
        // a new match itself. Otherwise the multiplier and the combo would carry over.
        GameConfig::Init();
        score.Begin();
        for (const Basket& basket : c.before) Score(basket);
        for (UserType user : {UserType::Player, UserType::Enemy})
            GameConfig::USERS_SCORE_MULTIPLIER_DICTIONARY[user] = c.multiplier;
        // The earlier baskets have already scored, so the check uses the difference.
        const int before = Points(c.shot.user);
        // Drops the events of the earlier baskets, leaving the shot's own event at index 0.
        scoreEvents.clear();
        Score(c.shot);
        EXPECT_EQ(Points(c.shot.user) - before, c.points);
        ASSERT_EQ(scoreEvents.size(), 1u);
        EXPECT_EQ(scoreEvents[0].BasePoint, c.basePoint);
        EXPECT_EQ(scoreEvents[0].Point, c.point);
        EXPECT_EQ(scoreEvents[0].UserType, c.shot.user);
        EXPECT_EQ(score.TotalComboRepeatCount(), c.repeatCount);
    }
}

TEST_F(GameScoreModuleTest, AnEnemyBasketAddsToItsScoreOnlyAndSilently) {
    Score({UserType::Enemy, BallPoint::TwoPts, true});
    // 2 for the spot and 1 for the clean shot.
    EXPECT_EQ(score.EnemyScore().Value, 3);
    EXPECT_EQ(score.PlayerScore().Value, 0);
    EXPECT_EQ(score.UserCombo(UserType::Player), 0);
    EXPECT_EQ(SoftImpacts(), 0) << "no vibration for the opponent's basket";

    // Shows that the haptic service does work, so the silence above was due to the user and not to
    // a missing service.
    Score({UserType::Player, BallPoint::OnePt, false});
    EXPECT_EQ(SoftImpacts(), 1) << "the player's basket vibrates";
    EXPECT_EQ(Core::MissingLine::Count(log, "HapticService"), 0);
}

TEST_F(GameScoreModuleTest, TheComboEventComesFirstAndTheComboBonusIsCountedForThePlayerOnly) {
    for (UserType user : {UserType::Player, UserType::Enemy})
        GameConfig::USERS_SCORE_MULTIPLIER_DICTIONARY[user] = 2;
    Score({UserType::Player});
    // Exactly two entries also means that Begin raised neither of these events.
    EXPECT_EQ(order, (std::vector<std::string>{"combo", "score"}));
    ASSERT_EQ(comboEvents.size(), 1u);
    EXPECT_EQ(comboEvents[0].ComboCount, 1);
    EXPECT_FALSE(comboEvents[0].IsFailed);

    // With the basket above this makes six in a row for the player, matched by six for the enemy,
    // so the two users differ only in what is counted for the totals.
    for (int i = 0; i < 5; ++i) Score({UserType::Player});
    for (int i = 0; i < 6; ++i) Score({UserType::Enemy});
    EXPECT_EQ(score.TotalComboScore(), 2) << "the fifth and sixth, before the multiplier, player only";
    // Six one-pointers and two combo bonuses, doubled: 16. The enemy earns the same bonuses in its
    // score even though the combo total leaves them out.
    EXPECT_EQ(score.PlayerScore().Value, (6 + 2) * 2);
    EXPECT_EQ(score.EnemyScore().Value, (6 + 2) * 2);
}

TEST_F(GameScoreModuleTest, AMissResetsOnlyItsUsersComboAndAnotherRunOfFiveCountsAgain) {
    for (int i = 0; i < 5; ++i) Score({UserType::Player});
    // Gives the enemy a combo of 1, so that the check after the player's misses has something to
    // lose.
    Score({UserType::Enemy});
    EXPECT_EQ(score.TotalComboRepeatCount(), 1);

    comboEvents.clear();
    score.ResetCombo(UserType::Player);
    // The second reset finds the combo at 0 already and has to raise its event all the same.
    score.ResetCombo(UserType::Player);
    ASSERT_EQ(comboEvents.size(), 2u);
    for (const ComboCountUpdatedEventArgs& e : comboEvents) {
        EXPECT_EQ(e.UserType, UserType::Player);
        EXPECT_EQ(e.ComboCount, 0);
        EXPECT_TRUE(e.IsFailed) << "also when the combo was already 0";
    }
    EXPECT_EQ(score.UserCombo(UserType::Enemy), 1) << "the other user's combo goes on";

    // The combo starts from 0 again, so the fifth of these reaches five a second time and counts a
    // second repeat.
    for (int i = 0; i < 5; ++i) Score({UserType::Player});
    EXPECT_EQ(score.TotalComboRepeatCount(), 2);
}

// The player leads only with strictly more points; an equal score goes to the enemy.
TEST_F(GameScoreModuleTest, TheLeaderIsTheEnemyOnEveryTie) {
    EXPECT_EQ(score.GetPresentLeader(), UserType::Enemy) << "0 to 0";
    Score({UserType::Player});
    EXPECT_EQ(score.GetPresentLeader(), UserType::Player);
    Score({UserType::Enemy});
    EXPECT_EQ(score.GetPresentLeader(), UserType::Enemy) << "1 to 1";
}

TEST_F(GameScoreModuleTest, BeginStartsANewMatchAtZero) {
    // Five clean baskets in a row make the player's score, combo, combo total and repeat count all
    // differ from zero, and the enemy's basket does the same for its score and combo. Each check
    // after Begin therefore proves a real reset.
    for (int i = 0; i < 5; ++i) Score({UserType::Player, BallPoint::ThreePts, true});
    Score({UserType::Enemy});
    score.Begin();
    EXPECT_EQ(score.PlayerScore().Value, 0);
    EXPECT_EQ(score.EnemyScore().Value, 0);
    EXPECT_EQ(score.UserCombo(UserType::Player), 0);
    EXPECT_EQ(score.UserCombo(UserType::Enemy), 0);
    EXPECT_EQ(score.TotalComboScore(), 0);
    EXPECT_EQ(score.TotalComboRepeatCount(), 0);
}

TEST_F(GameScoreModuleTest, UnderTheFreeZoneCardEveryBallIsWorthTheCardsValue) {
    App::ConfigRepositoryContainer& configs = App::ConfigRepositoryContainer::Instance();
    configs.Init();
    configs.LoadRepository(*configs.GetRepositoryInfo(configs.Get<App::ConfigRepositorySlot::CardConfig>()));
    // The record list is reached through this pointer below, so the test has to stop here if the
    // load failed.
    ASSERT_NE(configs.Get<App::ConfigRepositorySlot::CardConfig>()->DataCollection(), nullptr);
    // The test brings its own record, so the result does not depend on the value in the loaded
    // configuration.
    auto freeZone = std::make_unique<Swishvale::Data::FreeZoneCardConfigData>();
    freeZone->Id = Swishvale::Common::CardId::FreeZone;
    freeZone->BallScoreValue = BallPoint::TwoPts;
    auto& list = configs.Get<App::ConfigRepositorySlot::CardConfig>()->DataCollection()->CardConfigDataList;
    // Removes a loaded record with the same id first, so that the one added below is the only
    // match for the card.
    std::erase_if(list, [](const auto& c) { return c->Id == Swishvale::Common::CardId::FreeZone; });
    list.push_back(std::move(freeZone));
    // Replaces the fixture's manager, which was built before the list was edited.
    managers->Set<App::AppManagerSlot::Card>(
        std::make_unique<Swishvale::Application::Managers::CardManager>());

    GameConfig::USERS_FREE_ZONE_ACTIVE_DICTIONARY[UserType::Player] = true;
    // A clean ball from the three-point spot: the card's 2 plus the clean-shot 1 gives 3, where
    // the spot's own value would have given 4.
    Score({UserType::Player, BallPoint::ThreePts, true});
    EXPECT_EQ(score.PlayerScore().Value, 3);
    ASSERT_EQ(scoreEvents.size(), 1u);
    EXPECT_EQ(scoreEvents[0].BasePoint, 2) << "the card's value, whatever the spot";
    Score({UserType::Enemy, BallPoint::ThreePts, false});
    EXPECT_EQ(score.EnemyScore().Value, 3) << "the card is the player's only";
    configs.Init();  // the edited configuration stays with this test
}

TEST_F(GameScoreModuleTest, WithoutTheCardConfigsTheFreeZoneCardScoresItsRecordsValue) {
    App::ConfigRepositoryContainer::Instance().Init();  // made, none loaded
    GameConfig::USERS_FREE_ZONE_ACTIVE_DICTIONARY[UserType::Enemy] = true;
    // A plain first basket from the one-point spot has no bonus, so a score of 3 can only come
    // from the value the card's record holds without a loaded configuration.
    Score({UserType::Enemy, BallPoint::OnePt, false});
    EXPECT_EQ(score.EnemyScore().Value, 3);
    // The card manager is there, its "ConfigCard" is not loaded.
    EXPECT_EQ(Core::MissingLine::Count(log, "GameScoreModule", "FreeZoneCardConfigData"), 1);
}

// --- statistics ---

class GameStatsModuleTest : public ScoreFixture {
protected:
    // The base has to run first, because it fills in the app state that receives the match here.
    // The match in turn has to be set before Begin, which puts its court into the new record.
    void SetUp() override {
        ScoreFixture::SetUp();
        Swishvale::Data::GameplayModeConfigData mode;
        mode.CourtId = "Court_4";
        appState->OnStartMatchmaking(mode);
        stats.Begin();
    }
    GameStatsModule stats;
};

// Three spots have their own pair of counters, total and successful. The last two rows pass values
// outside those spots, which have to leave all six counters alone.
TEST_F(GameStatsModuleTest, EachSpotCountsOnItsOwnCountersAndNoOtherValueCounts) {
    struct CounterCase {
        BallPoint point;
        // Expected totals after one shot. The successful counters are expected at twice these
        // numbers, since each row reports one shot but two successes; that also catches a mix-up
        // between the two kinds.
        int total1, total2, total3;
    };
    const std::vector<CounterCase> cases{
        {BallPoint::OnePt, 1, 0, 0},          {BallPoint::TwoPts, 0, 1, 0},
        {BallPoint::ThreePts, 0, 0, 1},       {static_cast<BallPoint>(0), 0, 0, 0},
        {static_cast<BallPoint>(4), 0, 0, 0},
    };
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.point));
        // Begin makes a new record, so the counts of one row do not run into the next.
        stats.Begin();
        stats.IncreaseTotalShotCount(c.point);
        stats.IncreaseSuccessfulShotCount(c.point);
        stats.IncreaseSuccessfulShotCount(c.point);
        const Swishvale::Data::GameStatsData& s = stats.GameStats();
        EXPECT_EQ(s.ShotCount1PointTotal, c.total1);
        EXPECT_EQ(s.ShotCount2PointTotal, c.total2);
        EXPECT_EQ(s.ShotCount3PointTotal, c.total3);
        EXPECT_EQ(s.ShotCount1PointSuccessful, 2 * c.total1);
        EXPECT_EQ(s.ShotCount2PointSuccessful, 2 * c.total2);
        EXPECT_EQ(s.ShotCount3PointSuccessful, 2 * c.total3);
    }
}

TEST_F(GameStatsModuleTest, BestComboAfterRunsOfThreeNoneAndFourIsFour) {
    // The play field refreshes the best combo after every player basket and resets the
    // combo when a ball leaves unscored.
    auto basket = [this] {
        // The score has to rise first, because the combo count passed on is the one that already
        // includes this basket.
        Score({UserType::Player});
        stats.RefreshBestComboCount(score.UserCombo(UserType::Player));
    };
    for (int i = 0; i < 3; ++i) basket();
    score.ResetCombo(UserType::Player);
    // A second miss directly after the first stands for the run of none.
    score.ResetCombo(UserType::Player);
    for (int i = 0; i < 4; ++i) basket();
    score.ResetCombo(UserType::Player);
    // The combo is 1 here while the best is 4, so storing the latest combo instead of the highest
    // would show.
    basket();
    EXPECT_EQ(stats.GameStats().BestComboCount, 4) << "a shorter later run does not lower it";
}

TEST_F(GameStatsModuleTest, TheOtherCountersAndANewRecordForEveryMatch) {
    EXPECT_EQ(stats.GameStats().CourtId, "Court_4");
    stats.IncreaseTotalCleanShot();
    stats.IncreaseTotalCleanShot();
    stats.IncreaseUsedCardCount();
    stats.IncreaseTotalShotCount(BallPoint::TwoPts);
    EXPECT_EQ(stats.GameStats().TotalCleanShot, 2);
    EXPECT_EQ(stats.GameStats().UsedCardCount, 1);
    // No winner has been set on this record; it reads as the player from the start.
    EXPECT_EQ(stats.GameStats().Winner, UserType::Player);

    Swishvale::Data::GameplayModeConfigData next;
    next.CourtId = "Court_2";
    // The app state needs the next match before Begin, or the new record would carry the old
    // court.
    appState->OnStartMatchmaking(next);
    stats.Begin();
    EXPECT_EQ(stats.GameStats().CourtId, "Court_2");
    EXPECT_EQ(stats.GameStats().TotalCleanShot, 0);
    EXPECT_EQ(stats.GameStats().UsedCardCount, 0);
    EXPECT_EQ(stats.GameStats().ShotCount2PointTotal, 0);
}

// The app state holds no match: the record counts on without a court.
class GameStatsModuleWithoutMatchTest : public ScoreFixture {};

TEST_F(GameStatsModuleWithoutMatchTest, TheRecordHasNoCourtAndStillCounts) {
    // A module of its own on the plain score fixture, which never starts matchmaking, so the app
    // state has no mode to give.
    GameStatsModule stats;
    stats.Begin();
    EXPECT_EQ(stats.GameStats().CourtId, "");
    // The log was cleared after the harness loaded, so this counts the report made since then,
    // when Begin looked for the mode.
    EXPECT_EQ(Core::MissingLine::Count(log, "GameStatsModule", "GameplayModeConfigData"), 1);
    stats.IncreaseTotalShotCount(BallPoint::OnePt);
    EXPECT_EQ(stats.GameStats().ShotCount1PointTotal, 1);
}

}  // namespace
