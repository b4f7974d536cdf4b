// The computer opponent in a match container with the game's own managers and modules and a
// scripted generator: its aim and hit decision, its accuracy with the player's streaks and
// first matches, its card schedule on the match clock, the player's hindering cards and its
// hoop block.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Config.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "cards/application/DeckManager.h"
#include "common/CardConfigData.h"
#include "game/AITestSupport.h"
#include "game/CardEventSupport.h"
#include "game/MatchTestSupport.h"
#include "game/SpawnAreasMatchScene.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/data/AICardConfigDataRepository.h"
#include "game/application/data/AIShotConfigDataRepository.h"
#include "game/application/data/HoopBlockConfigDataRepository.h"
#include "game/application/input/InputManager.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameHoopBlockModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameplayModule.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;
using Common::BallPoint;
using Common::CardId;
using Common::HoopSide;
using Common::UserType;
using Platform::Vec2;
using Platform::Vec3;
using Testing::ScriptedAIModule;

// An eighth of a second is exact in binary, so adding up frames gives no rounding drift. A run of
// 3.0 - FRAME is 2.875 s, or 23 ticks, and one more tick lands on 3 exactly.
constexpr float FRAME = 0.125f;
constexpr const char* COURT_ID = "1";
// The clean and bank points differ in both x and y, so a returned target shows which of them was
// chosen.
const Vec3 CLEAN{-7.4f, 3.8f, 0.0f};
const Vec3 BANK{-9.3f, 5.2f, 0.0f};

// The real game manager with the scripted opponent in its AI slot.
class ScriptedGameManager : public GameManager {
public:
    ScriptedGameManager() {
        // The maker is set in the constructor, so it is in place before the container receives the
        // manager from CreateGameManager.
        SetMaker<GameModuleSlot::AI>([] { return std::make_unique<ScriptedAIModule>(); });
    }
};

class ScriptedContainer : public GameManagerContainer {
protected:
    std::unique_ptr<GameManager> CreateGameManager() override {
        return std::make_unique<ScriptedGameManager>();
    }
};

class GameAIModuleTest : public Testing::MatchServicesFixture {
protected:
    GameAIModuleTest() {
        // A fixed seed makes the unscripted draws repeat from run to run, which the tests that
        // sample the real ranges rely on.
        Platform::Random::SetSeed(41);
        GameConfig::Init();
        Config::RegisterMatchScene(&scene);
        Data::GameplayModeConfigData mode;
        mode.CourtId = COURT_ID;
        mode.MatchType = Common::MatchType::NormalMode;
        mode.BallSpawnDuration = 1.5f;
        // The mode carries the court id, which is the key that the limit lists and card-time lists
        // in these tests are looked up by.
        appState->OnStartMatchmaking(mode);

        App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
        repositories.Init();
        repositories.Get<App::RepositorySlot::Level>()->Load();
        repositories.LoadRepository(
            *repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Settings>()));
        repositories.LoadRepository(
            *repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Stats>()));
        repositories.Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level = 10;
        // The defaults are a long career, no streak and 50 % on every ball, so a test changes just
        // the value it is about. The career of 50 lies beyond the 3 manipulated matches that the
        // accuracy tests configure.
        SetCareer(50, 0, 0);
        SetOpponent(Testing::Accuracy(50.0f, 50.0f, 0.0f));
    }
    // The scene is a member of this fixture, so its registration has to end here, before the
    // member is destroyed and the registered pointer dangles.
    ~GameAIModuleTest() override { Config::UnregisterMatchScene(&scene); }

    static void SetCareer(int matches, int winStreak, int loseStreak) {
        Data::StatsData& stats = App::RepositoryContainer::Instance()
                                     .Get<App::RepositorySlot::Stats>()
                                     ->DataCollection()
                                     ->StatsData;
        stats.CareerData.TotalMatchCount = matches;
        stats.RecentData.WinStreak = winStreak;
        stats.RecentData.LoseStreak = loseStreak;
    }
    // This replaces the opponent manager but does not touch a module that is already running.
    // Tests call it before placing a match, or call ai->Init() afterwards so that the module takes
    // up the new data.
    void SetOpponent(Data::AIShotConfigData shot) {
        Data::OpponentInfo info;
        info.ShotConfigData = std::move(shot);
        info.ShootTimeRange = {100.0f, 100.0f};  // the opponent's own shots stay out of the way
        managers->Set<App::AppManagerSlot::Opponent>(std::make_unique<Testing::ReadyOpponent>(info));
    }
    // The reference leads to the shared config collection, not to a copy, so a test's edits are
    // seen by the module that reads it.
    static Data::AIShotConfigDataCollection& Shots() {
        return *App::ConfigRepositoryContainer::Instance()
                    .Get<App::ConfigRepositorySlot::AIShotConfig>()
                    ->DataCollection();
    }
    static Data::AICardConfigDataCollection& Cards() {
        return *App::ConfigRepositoryContainer::Instance()
                    .Get<App::ConfigRepositorySlot::AICardConfig>()
                    ->DataCollection();
    }
    void SetEnemyDeck(const std::vector<CardId>& cards) {
        auto* decks = managers->Get<App::AppManagerSlot::Deck>();
        // The old decks are cleared first so that the enemy's deck holds just the cards given
        // here.
        decks->Clear();
        decks->CreateDeckFromCardIdList(UserType::Enemy, cards);
    }
    // The card-use times of court "1" for either list.
    void SetCardTimes(const std::vector<Data::AICardUseTimeData>& times) {
        // Both lists get the same times, so a schedule test does not depend on whether the career
        // counts as a manipulated match.
        Cards().AICardUseTimeCourtConfigDataList = {{COURT_ID, times}};
        Cards().ManipulatedAICardUseTimeCourtConfigDataList = {{COURT_ID, times}};
    }

    // The match with everything above, begun.
    void PlaceMatch() {
        // The raw pointers below belong to the launched container and are good only until Replace
        // destroys it. Each launch has to fetch them again.
        container = Testing::LaunchMatch<ScriptedContainer>();
        input = container->Input();
        state = container->State();
        ai = dynamic_cast<ScriptedAIModule*>(container->Game()->At(GameModuleSlot::AI));
        score = dynamic_cast<GameScoreModule*>(container->Game()->At(GameModuleSlot::Score));
        gameplay = dynamic_cast<GameplayModule*>(container->Game()->At(GameModuleSlot::Gameplay));
        // A fatal assertion leaves only this function, not the test that called it. It still keeps
        // the subscription below from going through a null pointer.
        ASSERT_NE(ai, nullptr);
        ai->OnCardUseEvent.Add([this](Core::KEventSender, const CardUseEventArgs& e) {
            EXPECT_EQ(e.UserType, UserType::Enemy);
            // The play is recorded before onPlay runs, so a hook that changes the clock, such as
            // one giving clutch time, cannot alter the time stored for that card.
            played.push_back({e.CardId, state->GetTurnTimeLeft()});
            if (onPlay) onPlay(e.CardId);
        });
    }
    // A new match in place of the one there is (the container is one per scene).
    void Replace() {
        if (container != nullptr) {
            // The old container must be gone before the next is launched. The tick of zero seconds
            // lets the engine run once in between without moving the match clock. Recorded plays
            // are not cleared here, so a test that counts them across matches has to clear them
            // itself.
            Platform::SceneObject::Destroy(&container->Object());
            engine.Tick(0.0f);
            container = nullptr;
        }
        PlaceMatch();
    }
    void StartPeriod() {
        gameplay->StartRound();
        // The countdown is run through in ordinary frames, and the assertion after it makes sure
        // that the period has really begun before a test starts measuring time.
        engine.RunFor(Config::ROUND_START_DURATION, FRAME);
        ASSERT_EQ(state->State(), GameState::Playing);
    }
    // Seconds of the period gone (the clock shows the rest).
    double Elapsed() const { return state->TotalTurnTime() - state->GetTurnTimeLeft(); }
    // One-point baskets, each ending its combo so no bonus adds to them.
    void Score(UserType user, int points) {
        // Points are scored one basket at a time, so a score of 3 updates the score and the
        // hoop-block meter three times. With 0 points the loop does nothing, which the case tables
        // use for a side that has not scored.
        for (int i = 0; i < points; ++i) {
            score->IncreaseScore(BallPoint::OnePt, 0, user);
            score->ResetCombo(user);
        }
    }

    struct Play {
        CardId card;
        double timeLeft;
    };

    // As a member, the scene is built before the constructor body registers it and is still alive
    // when the destructor unregisters it.
    Testing::SpawnAreasMatchScene scene{{{HoopSide::Left, {-4.8f, -3.7f}, {-3.7f, -2.6f}, {-2.6f, -1.5f}},
                                         {HoopSide::Right, {4.8f, 3.7f}, {3.7f, 2.6f}, {2.6f, 1.5f}}},
                                        {-3.6f, -2.2f},
                                        {}};
    GameManagerContainer* container = nullptr;
    InputManager* input = nullptr;
    GameStateManager* state = nullptr;
    ScriptedAIModule* ai = nullptr;
    GameScoreModule* score = nullptr;
    GameplayModule* gameplay = nullptr;
    std::vector<Play> played;
    // This optional hook is empty unless a test sets it, and the card-use handler checks for that
    // before calling it.
    std::function<void(CardId)> onPlay;
};

// --- aim ---

TEST_F(GameAIModuleTest, TheTargetIsTheCleanPointWithinThreeUnitsAndOtherwiseByTheCleanShotRoll) {
    struct Case {
        const char* name;
        float ballX;
        float possibility;
        std::deque<float> rolls;
        bool clean;
    };
    // The distance is measured across only: -7.4 + 2.9 is within reach and -7.4 + 3.01 is just
    // outside, while a ball at -2.0 is 5.4 away. From afar the roll must be strictly below the
    // possibility, so 40 against 40 gives the bank point and 39 the clean one. For the same reason
    // a roll of 0 fails against a possibility of 0.
    const std::vector<Case> cases = {
        {"within 3.0, possibility 0", CLEAN.x + 2.9f, 0.0f, {}, true},
        {"beyond 3.0, possibility 0", CLEAN.x + 3.01f, 0.0f, {0.0f}, false},
        {"beyond, 100, roll of 100", -2.0f, 100.0f, {100.0f}, false},
        {"beyond, 100, roll just under", -2.0f, 100.0f, {99.99f}, true},
        {"beyond, 40, roll 40", -2.0f, 40.0f, {40.0f}, false},
        {"beyond, 40, roll 39", -2.0f, 40.0f, {39.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOpponent(Testing::Accuracy(50.0f, c.possibility, 0.0f));
        // A new match is placed after the opponent is changed, so the module starts each case with
        // that case's possibility.
        Replace();
        ai->rolls = c.rolls;
        const Vec2 target = ai->CalculateSuccessfulShotPosition(BANK, CLEAN, {c.ballX, -3.0f});
        EXPECT_EQ(target, c.clean ? CLEAN.XY() : BANK.XY());
        // A roll left in the queue would mean that the method decided without asking for it.
        EXPECT_TRUE(ai->rolls.empty()) << "one roll from afar, none within reach";
    }
}

TEST_F(GameAIModuleTest, HitsKeepTheTargetAndMissesFallLongShortOrBackwards) {
    PlaceMatch();  // 50 % on every ball, no streak, a long career
    const Vec2 t = CLEAN.XY();
    struct Case {
        const char* name;
        std::deque<float> rolls;  // hit, backwards, factor, [divisor, height]
        int longMiss;
        float backwards;
        bool magnet;
        Vec2 expected;
    };
    const float g = 0.15f;
    // The hit roll includes its limit: 50.0 against 50 % hits and 50.5 misses. The backwards roll
    // excludes it: 19 against 20 goes backwards and 20 does not. With the target at (-7.4, 3.8)
    // and a factor of 0.15, the long miss lands at (-11.063, 4.37), the short one at (-6.29, 3.8)
    // and the backwards one at (3.7, 1.5).
    const std::vector<Case> cases = {
        {"hit on the percentage", {50.0f, 0.0f}, 0, 0.0f, false, t},
        {"long miss", {50.5f, 100.0f, g}, 1, 0.0f, false, {t.x * 1.3f * (1 + g), t.y * (1 + g)}},
        {"short miss", {50.5f, 100.0f, g}, 0, 0.0f, false, {(1 - g) * t.x, t.y}},
        {"no long miss with the magnet", {50.5f, 100.0f, g}, 1, 0.0f, true, {(1 - g) * t.x, t.y}},
        {"backwards miss", {90.0f, 19.0f, g, 2.0f, 1.5f}, 1, 20.0f, false, {-t.x / 2.0f, 1.5f}},
        {"no backwards miss on the roll", {90.0f, 20.0f, g}, 0, 20.0f, false, {(1 - g) * t.x, t.y}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOpponent(Testing::Accuracy(50.0f, 50.0f, c.backwards));
        // The match is kept between cases, so Init is what makes the module read the opponent set
        // on the line before. The rolls are queued after it, ready for the call under test.
        ai->Init();
        GameConfig::USERS_MAGNET_ACTIVE_DICTIONARY[UserType::Enemy] = c.magnet;
        ai->rolls = c.rolls;
        // The whole-number roll picks the kind of miss, 1 for long and 0 for short. With the
        // magnet active a 1 still gives a short miss.
        ai->wholeRolls = {c.longMiss};
        const Vec2 p = ai->CalculateTargetPosition(t, BallPoint::TwoPts);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    }
    // The dictionary is global and outlives the fixture, so the flag is put back to false by hand.
    GameConfig::USERS_MAGNET_ACTIVE_DICTIONARY[UserType::Enemy] = false;
}

TEST_F(GameAIModuleTest, AShotThatMayNotScoreMissesByAFactorOfPointTwoToPointSix) {
    SetOpponent(Testing::Accuracy(0.0f, 50.0f, 0.0f));
    PlaceMatch();
    // The starting values lie outside the expected range on the far sides, so the first miss
    // replaces both.
    float least = 1.0f, most = 0.0f;
    for (int i = 0; i < 400; ++i) {
        // The whole roll is queued again in each pass because a scripted value is used up when
        // drawn. The float rolls are left unscripted, so the miss factor comes from the seeded
        // generator.
        ai->wholeRolls = {0};  // short: the factor reads off x
        const Vec2 p = ai->CalculateTargetPosition(CLEAN.XY(), BallPoint::OnePt);
        // A hit roll of 0 still counts as a hit at 0 %, since the comparison includes its limit.
        // Such a shot has no miss factor to measure.
        if (p == CLEAN.XY()) continue;  // a hit roll of exactly 0
        // A short miss puts x at (1 - factor) times the target's x, and this solves it for the
        // factor. For example, a landing x of -5.18 gives 1 - 5.18 / 7.4 = 0.3.
        const float factor = 1.0f - p.x / CLEAN.x;
        least = std::min(least, factor);
        most = std::max(most, factor);
    }
    EXPECT_GE(least, 0.2f - 1e-5f);
    EXPECT_LE(most, 0.6f + 1e-5f);
    // The bounds above would also hold for a constant factor. These two checks require the 400
    // shots to come near both ends of the range.
    EXPECT_LT(least, 0.25f) << "the range is used, not one end";
    EXPECT_GT(most, 0.5f);
}

// --- accuracy ---

TEST_F(GameAIModuleTest, TheStreakMultiplierIsCappedOnAWinStreakAndFlooredOnALoseStreak) {
    Data::MatchStreakManipulationConfigData streaks;
    // The three numbers after the court id are the limits for one-, two- and three-point balls. On
    // a win streak they are upper limits, so 110 becomes 30, 40 and 90. The lose-streak limits of
    // 35, 45 and 20 are lower ones, and 70 is above them all.
    streaks.WinStreakConfig =
        Data::AIShotManipulationStreakConfigData{1.0f, 0.0f, 0.1f, {{COURT_ID, 30, 40, 90}}};
    streaks.LoseStreakConfig =
        Data::AIShotManipulationStreakConfigData{1.0f, -0.9f, 0.2f, {{COURT_ID, 35, 45, 20}}};
    Shots().MatchStreakConfigData = streaks;
    // With a career of 50 matches the player is well past these 3, so the first-match rule does
    // not set the ratio to 0 and hide the streak's effect.
    Shots().ManipulatedAIShotConfigData.ManipulatedMatchCount = 3;
    struct Case {
        const char* name;
        int win, lose;
        float one, two, three;
    };
    // 50 % base; win streak 2: 50 + 50 x 1.2 = 110, capped; lose streak 3: 50 + 50 x 0.4 = 70,
    // floored (a floor below lifts nothing).
    const std::vector<Case> cases = {
        {"no streak", 0, 0, 50.0f, 50.0f, 50.0f},
        {"win streak", 2, 0, 30.0f, 40.0f, 90.0f},
        {"lose streak", 0, 3, 70.0f, 70.0f, 70.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCareer(50, c.win, c.lose);
        Replace();
        EXPECT_NEAR(ai->CalculateSuccessfulShotRatio(BallPoint::OnePt), c.one, 1e-4f);
        EXPECT_NEAR(ai->CalculateSuccessfulShotRatio(BallPoint::TwoPts), c.two, 1e-4f);
        EXPECT_NEAR(ai->CalculateSuccessfulShotRatio(BallPoint::ThreePts), c.three, 1e-4f);
    }
    // A lose-streak floor above the multiplied percentage lifts it.
    Shots().MatchStreakConfigData->LoseStreakConfig->CourtBasedLimitList = {{COURT_ID, 80, 80, 80}};
    // No new match is placed here: the module reads the changed floor from the shared config on
    // the next call. The multiplied 70 is now below the floor of 80 and is lifted to it.
    SetCareer(50, 0, 3);
    EXPECT_NEAR(ai->CalculateSuccessfulShotRatio(BallPoint::OnePt), 80.0f, 1e-4f);
    // Without the court's entry the ratio is left as it is.
    Shots().MatchStreakConfigData->WinStreakConfig->CourtBasedLimitList = {{"other", 1, 1, 1}};
    SetCareer(50, 2, 0);
    Replace();
    // The result may go above 100, because the cap comes from the court's entry alone and nothing
    // else limits the ratio here.
    EXPECT_NEAR(ai->CalculateSuccessfulShotRatio(BallPoint::OnePt), 110.0f, 1e-4f);
}

TEST_F(GameAIModuleTest, InThePlayersFirstMatchesTheOpponentStopsScoringUntilThePlayerLeadsEnough) {
    Data::ManipulatedAIShotConfigData& m = Shots().ManipulatedAIShotConfigData;
    m.ManipulatedMatchCount = 3;
    // The career counts finished matches, so the match being played is the career plus one. A
    // career of 2 means the third match, which this list exempts from the manipulation.
    m.ManipulationOverriddenMatches = {3};
    m.RequiredAIScoreBeforeManipulation = 4;
    m.RequiredScoreDifference = 2;
    m.TutorialRequiredScoreDifference = 6;
    // Without streak data nothing multiplies the base accuracy, so the ratio can be only the plain
    // 50 or the 0 of a stopped opponent.
    Shots().MatchStreakConfigData.reset();
    struct Case {
        const char* name;
        int career, player, enemy;
        bool allowed;
    };
    // The opponent is held back once it has 4 points, until the player's lead reaches the required
    // difference. In the second match 6 to 4 is a lead of 2 and is enough. In the first match the
    // tutorial difference of 6 applies, so 6 to 4 is too little and 10 to 4 is just enough.
    const std::vector<Case> cases = {
        {"past the manipulated matches", 4, 0, 10, true},
        {"an overridden match (the third)", 2, 0, 10, true},
        {"below the opponent's score", 1, 0, 3, true},
        {"enough points, no lead", 1, 4, 4, false},
        {"enough points, the lead needed", 1, 6, 4, true},
        {"first match: the normal lead is not enough", 0, 6, 4, false},
        {"first match: the tutorial lead", 0, 10, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCareer(c.career, 0, 0);
        // The points are scored after the new match is placed, because the scores belong to the
        // match that Replace throws away.
        Replace();
        Score(UserType::Player, c.player);
        Score(UserType::Enemy, c.enemy);
        EXPECT_EQ(ai->AllowCalculateSuccessfulShotRatio(), c.allowed);
        EXPECT_EQ(ai->CalculateSuccessfulShotRatio(BallPoint::OnePt), c.allowed ? 50.0f : 0.0f);
    }
}

// --- hindering cards ---

TEST_F(GameAIModuleTest, ThePlayersBlindTestDrDietAndGravityChangeTheRatioWhileTheyRun) {
    PlaceMatch();
    auto* cards = dynamic_cast<CardModule*>(container->Game()->At(GameModuleSlot::Card));
    ASSERT_NE(cards, nullptr);
    auto card = [](CardId id, float effect) {
        Data::CardConfigData config;
        config.Id = id;
        config.ShotEffectToAI = effect;
        return config;
    };
    // The three hindering effects of 20, 5 and 10 add up differently in every combination, so the
    // total shows which cards are counted. SlowMo also carries an effect, which proves that it is
    // ignored for its kind and not for a value of zero.
    const Data::CardConfigData blind = card(CardId::BlindTest, -20.0f), diet = card(CardId::DrDiet, -5.0f),
                               gravity = card(CardId::Gravity, -10.0f), slowMo = card(CardId::SlowMo, -30.0f);
    // The helpers raise the card module's events directly, so no deck, hand or running period is
    // needed to test the opponent's reaction.
    auto use = [&](const Data::CardConfigData& c, UserType user) { Testing::RaiseCardUsed(*cards, c, user); };
    auto complete = [&](const Data::CardConfigData& c, UserType user) {
        Testing::RaiseCardUseCompleted(*cards, c, user);
    };
    use(blind, UserType::Player);
    use(diet, UserType::Player);
    use(gravity, UserType::Player);
    EXPECT_FLOAT_EQ(ai->CardShotManipulationRatio(), -35.0f);
    // The card total is added to the percentage as points, not multiplied: 50 - 35 = 15.
    EXPECT_FLOAT_EQ(ai->CalculateSuccessfulShotRatio(BallPoint::OnePt), 15.0f);
    use(slowMo, UserType::Player);
    use(blind, UserType::Enemy);
    EXPECT_FLOAT_EQ(ai->CardShotManipulationRatio(), -35.0f)
        << "other cards and the opponent's change nothing";
    // The cards end in a different order from the one they were used in, and each must take back
    // its own effect alone: -35 + 5 = -30.
    complete(diet, UserType::Player);
    EXPECT_FLOAT_EQ(ai->CardShotManipulationRatio(), -30.0f);
    complete(blind, UserType::Player);
    complete(gravity, UserType::Player);
    EXPECT_FLOAT_EQ(ai->CardShotManipulationRatio(), 0.0f);
}

// --- card schedule ---

TEST_F(GameAIModuleTest, TheScheduleIsSortedByTimeAndLogged) {
    // SlowMo and Pistons share the range of 20 to 30, so their order depends on the draw. Gravity
    // must be first, because its latest time of 10 is before their earliest.
    SetCardTimes(
        {{CardId::SlowMo, 20.0f, 30.0f}, {CardId::Gravity, 5.0f, 10.0f}, {CardId::Pistons, 20.0f, 30.0f}});
    SetEnemyDeck({CardId::SlowMo, CardId::Gravity, CardId::Pistons, CardId::Magnet});
    PlaceMatch();
    const std::vector<GameAICardUseTimeData>& list = ai->CardUseTimeDataList();
    ASSERT_EQ(list.size(), 3u) << "Magnet has no time on this court: it stays off the schedule";
    EXPECT_EQ(list[0].CardId, CardId::Gravity);
    // Equal times are allowed, so the check is for a list that never goes down, not for one that
    // strictly rises.
    for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1].UseTime, list[i].UseTime);
    for (const GameAICardUseTimeData& entry : list) {
        const bool early = entry.CardId == CardId::Gravity;
        EXPECT_GE(entry.UseTime, early ? 5.0f : 20.0f);
        EXPECT_LE(entry.UseTime, early ? 10.0f : 30.0f);
    }
    // The expected text is built from the drawn schedule itself, since the use times are not known
    // in advance. It checks that the log lists the same entries in the same order.
    std::string expected = "[GameAIModule] - CardUseData:\n";
    for (const GameAICardUseTimeData& entry : list)
        expected += Platform::Log::Format("(CardId: {0}) - (UseTime: {1})\n",
                                          Platform::EnumName(entry.CardId), entry.UseTime);
    EXPECT_TRUE(log.Contains(expected)) << expected;
    EXPECT_TRUE(log.Contains("no card-use time for Magnet"));
}

TEST_F(GameAIModuleTest, EqualTimesKeepDeckOrderAndACourtWithoutTimesPlaysNothing) {
    // A range whose two ends are equal fixes the use time, so the tie does not depend on the
    // generator.
    SetCardTimes({{CardId::SlowMo, 7.0f, 7.0f}, {CardId::Gravity, 7.0f, 7.0f}});
    SetEnemyDeck({CardId::SlowMo, CardId::Gravity});
    PlaceMatch();
    ASSERT_EQ(ai->CardUseTimeDataList().size(), 2u);
    EXPECT_EQ(ai->CardUseTimeDataList()[0].CardId, CardId::SlowMo);
    EXPECT_EQ(ai->CardUseTimeDataList()[1].CardId, CardId::Gravity);

    // Both lists are emptied so that neither can supply times for the court. The schedule belongs
    // to a match, so a new one is placed to build it again.
    Cards().AICardUseTimeCourtConfigDataList.clear();
    Cards().ManipulatedAICardUseTimeCourtConfigDataList.clear();
    Replace();
    EXPECT_TRUE(ai->CardUseTimeDataList().empty());
    EXPECT_TRUE(log.Contains("court 1 has no card-use times"));
}

TEST_F(GameAIModuleTest, TwoCardsOfOneSecondArePlayedOnOneTickInScheduleOrder) {
    SetCardTimes(
        {{CardId::SlowMo, 3.0f, 3.0f}, {CardId::Gravity, 3.0f, 3.0f}, {CardId::Pistons, 9.0f, 9.0f}});
    SetEnemyDeck({CardId::SlowMo, CardId::Gravity, CardId::Pistons});
    PlaceMatch();
    StartPeriod();
    // This runs 23 ticks, to 2.875 s, and the single tick after it reaches 3 exactly. Both cards
    // must be played within that one tick.
    engine.RunFor(3.0 - FRAME, FRAME);
    EXPECT_TRUE(played.empty()) << "not before the clock reads 3";
    engine.Tick(FRAME);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].card, CardId::SlowMo);
    EXPECT_EQ(played[1].card, CardId::Gravity);
    // The same remaining time on both records shows that the clock did not move between the two
    // plays.
    EXPECT_EQ(played[0].timeLeft, played[1].timeLeft);
    EXPECT_TRUE(log.Contains("[GameAIModule] - UseCard: (CardId: SlowMo))"));
    engine.RunFor(6.0, FRAME);
    ASSERT_EQ(played.size(), 3u);
    // A played card leaves the schedule, so the list is empty after the third one.
    EXPECT_EQ(ai->CardUseTimeDataList().size(), 0u);
}

TEST_F(GameAIModuleTest, ClutchPlus10WaitsUntilThePlayerLeadsOrTheOpponentLeadsByTheThreshold) {
    Cards().AICardUseClutchPlus10ScoreThreshold = 3;
    SetCardTimes({{CardId::ClutchPlus10, 2.0f, 2.0f}, {CardId::SlowMo, 4.0f, 4.0f}});
    SetEnemyDeck({CardId::ClutchPlus10, CardId::SlowMo});
    PlaceMatch();
    StartPeriod();
    // The card is allowed when the player is ahead by any margin or the opponent by at least 3. A
    // level score meets neither condition.
    EXPECT_FALSE(ai->AllowUseClutchPlus10Card()) << "level scores";
    Score(UserType::Enemy, 2);
    EXPECT_FALSE(ai->AllowUseClutchPlus10Card()) << "the lead is below the threshold";
    // Five seconds take the clock past both use times, 2 and 4. The clutch card is due first but
    // not allowed, so it stays on the schedule while SlowMo goes ahead.
    engine.RunFor(5.0, FRAME);
    ASSERT_EQ(played.size(), 1u) << "the later card is not held up by the waiting one";
    EXPECT_EQ(played[0].card, CardId::SlowMo);
    // This basket brings the opponent's lead to exactly 3, which shows that the threshold itself
    // is enough.
    Score(UserType::Enemy, 1);
    EXPECT_TRUE(ai->AllowUseClutchPlus10Card());
    engine.RunFor(1.0, FRAME);
    ASSERT_EQ(played.size(), 2u) << "on the next tick";
    EXPECT_EQ(played[1].card, CardId::ClutchPlus10);
    // The score is now 4 to 3 for the player. The opponent's lead is gone, and a lead of one point
    // for the player allows the card by the other condition.
    Score(UserType::Player, 4);
    EXPECT_TRUE(ai->AllowUseClutchPlus10Card()) << "the player leads";
}

TEST_F(GameAIModuleTest, AClutchOfXSecondsDelaysTheLaterPlaysByX) {
    SetCardTimes({{CardId::ClutchPlus10, 2.0f, 2.0f}, {CardId::SlowMo, 7.0f, 7.0f}});
    SetEnemyDeck({CardId::ClutchPlus10, CardId::SlowMo});
    PlaceMatch();
    // The hand and the card module turn the event into the clutch's ten seconds.
    onPlay = [this](CardId card) {
        // The clutch time is given inside the play event, in the same tick as the card. The
        // seconds that follow are therefore measured with the clutch already in effect.
        if (card == CardId::ClutchPlus10) state->GiveClutchTime(10.0f);
    };
    StartPeriod();
    Score(UserType::Player, 1);  // the player leads: the clutch is allowed
    engine.RunFor(2.0, FRAME);
    ASSERT_EQ(played.size(), 1u);
    const double clutchAt = Elapsed();
    // SlowMo is due 5 s after the clutch card, and the clutch adds 10 s to that. This run stops
    // one frame short of the 15 s, and the two frames after it cross the mark.
    engine.RunFor(5.0 + 10.0 - FRAME, FRAME);
    EXPECT_EQ(played.size(), 1u);
    engine.RunFor(2 * FRAME, FRAME);
    ASSERT_EQ(played.size(), 2u) << "due 5 s after the clutch, played 10 + 5 s after it";
    // The tolerance of two frames covers the two by which the last run may overshoot the exact
    // moment.
    EXPECT_NEAR(Elapsed() - clutchAt, 15.0, 2 * FRAME);
}

TEST_F(GameAIModuleTest, AnEmptyDeckGivesAnEmptyScheduleAndNoPlay) {
    SetEnemyDeck({});
    PlaceMatch();
    StartPeriod();
    engine.RunFor(30.0, FRAME);
    EXPECT_TRUE(ai->CardUseTimeDataList().empty());
    EXPECT_TRUE(played.empty());
}

// --- the velocity never breaks down ---

TEST_F(GameAIModuleTest, NoShotGivesANonFiniteVelocity) {
    PlaceMatch();
    SetOpponent(Testing::Accuracy(100.0f, 100.0f, 0.0f));
    // The opponent was changed after the match was placed, so the module has to be initialised
    // again to shoot at 100 %.
    ai->Init();
    auto velocity = [&](Vec2 ball, Vec3 point) {
        ai->rolls = {0.0f, 100.0f};  // hit, no backwards miss
        // The aim is decided before the hit, so its roll has to be at the front of the queue. It
        // is added only when the ball is too far across, since a nearer shot asks for no such roll
        // and would take it as the hit roll.
        if (std::fabs(point.x - ball.x) > GameAIModule::CLEAN_SHOT_DISTANCE) ai->rolls.push_front(0.0f);
        // The same point is passed for the bank and the clean shot, so the choice of target cannot
        // change the result.
        return ai->GetVelocity(ball, point, point, BallPoint::OnePt, HoopSide::Left);
    };
    // Straight below the point: no across distance, the angle keeps its base.
    const Vec2 below = velocity({CLEAN.x, -3.0f}, CLEAN);
    // isfinite is false for both NaN and infinity, so a division by the zero distance across would
    // be caught here.
    EXPECT_TRUE(std::isfinite(below.x) && std::isfinite(below.y));
    EXPECT_GT(below.y, 0.0f);
    // High above and behind the point: no arc reaches it, the ball drops.
    EXPECT_EQ(velocity({-9.4f, 9.0f}, CLEAN), Vec2{});
    // On the point itself.
    EXPECT_EQ(velocity(CLEAN.XY(), CLEAN), Vec2{});
    // A broken gravity scale.
    for (float scale : {std::nanf(""), INFINITY, 0.0f, -1.0f}) {
        // The four scales are NaN, infinity, zero and a negative number. For all of them the
        // method must fall back to a zero velocity and not pass the broken value on.
        GameConfig::USERS_GRAVITY_SCALE_Y_DICTIONARY[UserType::Enemy] = scale;
        EXPECT_EQ(velocity({-3.0f, -3.0f}, CLEAN), Vec2{}) << scale;
    }
}

// --- hoop block ---

// The match's hoop-block module with a small meter and the opponent's delay of 2 to 4 s.
class GameAIBlockTest : public GameAIModuleTest {
protected:
    static constexpr int THRESHOLD = 3;
    // These two values also serve as the mark by which BlockDraws tells the block's delay from the
    // opponent's other draws.
    static constexpr float DELAY_MIN = 2.0f;
    static constexpr float DELAY_MAX = 4.0f;

    GameAIBlockTest() {
        // Before the tutorial's box part every court plays the tutorial record.
        Data::HoopBlockConfigData& config = App::ConfigRepositoryContainer::Instance()
                                                .Get<App::ConfigRepositorySlot::HoopBlockConfig>()
                                                ->DataCollection()
                                                ->TutorialMatchHoopBlockConfigData;
        // The record is changed in the constructor, before a test places its match, so the
        // hoop-block module finds these values when it is set up.
        config.ScoreThresholdForActivation = THRESHOLD;
        config.BlockActiveDuration = 5.0f;
        config.AIBlockActivationStartTimeMin = DELAY_MIN;
        config.AIBlockActivationStartTimeMax = DELAY_MAX;
    }
    // A new match with the block module (in place of any there is).
    void PlaceBlockMatch() {
        Replace();
        block = dynamic_cast<GameHoopBlockModule*>(container->Game()->At(GameModuleSlot::HoopBlock));
        ASSERT_NE(block, nullptr);
        // This checks that the module really uses the record changed above. With another threshold
        // the tests would fill the wrong number of points.
        ASSERT_EQ(block->HoopBlockConfigData().ScoreThresholdForActivation, THRESHOLD);
        // The handler is added to each new match's module. The list it fills belongs to the
        // fixture and keeps the entries of earlier matches until a test clears it.
        block->OnGameHoopBlockActivatedEvent.Add(
            [this](Core::KEventSender, const GameHoopBlockActivatedEventArgs& e) {
                activated.push_back(e.UserType);
            });
    }
    // The meter's update event for `user`, as a basket of no zone points raises it.
    void ShotPointUpdated(UserType user) { block->UpdateShotPoint(user, 0); }
    // How many delays the opponent drew for its block.
    int BlockDraws() const {
        int draws = 0;
        // The comparison of floats is exact, which works because the limits are passed on without
        // arithmetic. The record of ranges asked for belongs to the module, so the count starts
        // again with each new match.
        for (const auto& [min, max] : ai->asked)
            if (min == DELAY_MIN && max == DELAY_MAX) ++draws;
        return draws;
    }

    GameHoopBlockModule* block = nullptr;
    std::vector<UserType> activated;
};

TEST_F(GameAIBlockTest, TheBlockTimerStartsOnlyWhilePlayingWithAFullMeterNoBlockUpAndNoTimerRunning) {
    PlaceBlockMatch();
    // A full meter during the countdown: no timer, and none later without a new update.
    Score(UserType::Enemy, THRESHOLD);
    // The meter fills during the countdown too. This rules out an empty meter as the reason why no
    // timer runs.
    ASSERT_EQ(block->SuccessfulShotPointCount(UserType::Enemy), THRESHOLD);
    EXPECT_FALSE(ai->BlockTimer()->IsWorking()) << "not Playing yet";
    StartPeriod();
    EXPECT_FALSE(ai->BlockTimer()->IsWorking());

    // The player's meter and a meter short of the threshold start nothing.
    PlaceBlockMatch();
    StartPeriod();
    Score(UserType::Player, THRESHOLD);
    EXPECT_FALSE(ai->BlockTimer()->IsWorking()) << "the player's meter";
    // Two of the three points are scored here and the last one after the roll is set, so the
    // timer's start can be tied to the basket that fills the meter.
    Score(UserType::Enemy, THRESHOLD - 1);
    EXPECT_FALSE(ai->BlockTimer()->IsWorking()) << "one point short";
    EXPECT_EQ(BlockDraws(), 0);
    // The delay is scripted just before the basket that draws it, so that no earlier draw can use
    // it up. As 2.5 is exact in binary, the time left can be compared without a tolerance.
    ai->rolls = {2.5f};
    Score(UserType::Enemy, 1);
    ASSERT_TRUE(ai->BlockTimer()->IsWorking()) << "the basket that fills the meter";
    EXPECT_DOUBLE_EQ(ai->BlockTimer()->TimeLeft(), 2.5);
    EXPECT_EQ(BlockDraws(), 1);

    // One timer at a time: a further update neither draws nor restarts it.
    engine.RunFor(1.0, FRAME);
    const double elapsed = ai->BlockTimer()->TotalElapsedTime();
    // The update comes one second into the delay with the meter still full. An unchanged elapsed
    // time shows that the running timer was not started over.
    ShotPointUpdated(UserType::Enemy);
    EXPECT_EQ(BlockDraws(), 1);
    EXPECT_DOUBLE_EQ(ai->BlockTimer()->TotalElapsedTime(), elapsed);

    // A block already up: the update after the timer is done starts none.
    engine.RunFor(2.0, FRAME);
    // Three seconds have now passed since the timer began, which is beyond its 2.5 s. The block
    // stays up for 5 s, so it is still active for the update that follows.
    ASSERT_FALSE(ai->BlockTimer()->IsWorking());
    ASSERT_TRUE(block->IsBlockActive(UserType::Enemy));
    ShotPointUpdated(UserType::Enemy);
    EXPECT_FALSE(ai->BlockTimer()->IsWorking()) << "the block is up";
    EXPECT_EQ(BlockDraws(), 1);
}

TEST_F(GameAIBlockTest, TheDelayIsDrawnFromTheConfiguredRangeAndTheBlockGoesUpWhenItEnds) {
    // The range's ends, then the game's own draws over several matches.
    for (float scripted : {DELAY_MIN, DELAY_MAX, -1.0f, -1.0f, -1.0f, -1.0f}) {
        SCOPED_TRACE(scripted);
        PlaceBlockMatch();
        // The list is kept across the matches of this loop, and the comparison below expects the
        // single activation of this one.
        activated.clear();
        StartPeriod();
        // A negative entry stands for an unscripted pass. The queue then stays empty and the delay
        // comes from the seeded generator.
        if (scripted >= 0.0f) ai->rolls = {scripted};
        Score(UserType::Enemy, THRESHOLD);
        ASSERT_TRUE(ai->BlockTimer()->IsWorking());
        // No tick has run since the timer started, so the time left is the whole delay as it was
        // drawn.
        const double delay = ai->BlockTimer()->TimeLeft();
        EXPECT_GE(delay, DELAY_MIN);
        EXPECT_LE(delay, DELAY_MAX);
        if (scripted >= 0.0f) {
            EXPECT_DOUBLE_EQ(delay, scripted);
        }
        // The timer counts whole seconds: the block goes up on the first tick at or past it.
        const double up = std::ceil(delay - 1e-6);
        engine.RunFor(up - FRAME, FRAME);
        EXPECT_FALSE(block->IsBlockActive(UserType::Enemy)) << "not before the delay";
        engine.RunFor(2 * FRAME, FRAME);
        EXPECT_TRUE(block->IsBlockActive(UserType::Enemy));
        // Comparing the whole list checks both that the opponent's block went up and that it was
        // raised exactly once.
        EXPECT_EQ(activated, std::vector<UserType>{UserType::Enemy});
        EXPECT_FALSE(block->IsBlockActive(UserType::Player)) << "over the player's hoop, by the opponent";
    }
}

TEST_F(GameAIBlockTest, WhenTheTimerEndsTheBlockGoesUpOnlyIfItMayStill) {
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        int activations;  // activated events for Enemy in all
    };
    // The lambdas capture the fixture and not the modules. They are built before a match exists
    // and use the block and state pointers of the match that is current when they run.
    const std::vector<Case> cases = {
        {"nothing changed", [] {}, 1},
        // Raised in between (by anyone): not raised a second time.
        {"already up", [this] { block->ActivateHoopBlock(UserType::Enemy); }, 1},
        // The meter emptied in between: nothing to raise.
        {"meter emptied",
         [this] {
             // Raising the block uses up the meter and reports one activation. Taking it down
             // again leaves no block and an empty meter, so the end of the timer must add no
             // second one.
             block->ActivateHoopBlock(UserType::Enemy);
             block->DeactivateHoopBlock(UserType::Enemy);
         },
         1},
        {"no longer Playing", [this] { state->ChangeState(GameState::BuzzerBeater); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceBlockMatch();
        activated.clear();
        StartPeriod();
        ai->rolls = {DELAY_MIN};
        Score(UserType::Enemy, THRESHOLD);
        ASSERT_TRUE(ai->BlockTimer()->IsWorking());
        c.meanwhile();
        // The run goes one frame past the 2 s delay. A block raised by hand at the start lasts 5 s
        // and is therefore still up when the timer ends.
        engine.RunFor(DELAY_MIN + FRAME, FRAME);
        // The timer runs out in every case, so a missing activation comes from the check made at
        // its end and not from a timer that is still going.
        EXPECT_FALSE(ai->BlockTimer()->IsWorking());
        EXPECT_EQ(static_cast<int>(activated.size()), c.activations);
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
