// The in-match card hand and its tiles on a match of court 1: both decks laid out from the
// deck manager, the player's taps, the "Card_Used" report, the tiles' countdown, the Instant
// card's fade, the hints for new players.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../CardEventSupport.h"
#include "../MatchTestSupport.h"
#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "cards/application/CardManager.h"
#include "cards/application/DeckManager.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "cards/application/data/CardDataRepository.h"
#include "common/CardConfigData.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KMouseEventDispatcher.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/input/InputManager.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/presentation/GameController.h"
#include "game/presentation/ball/BallObjectFactory.h"
#include "game/presentation/cards/ActiveCardController.h"
#include "game/presentation/cards/ActiveCardControllerModule.h"
#include "game/presentation/cards/ActiveCardView.h"
#include "game/presentation/cards/CardClickAnimView.h"
#include "game/presentation/cards/CardController.h"
#include "game/presentation/cards/GameplayCardControllerModule.h"
#include "game/presentation/gameplay/CourtLayout.h"
#include "game/presentation/pools/PoolContainer.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/haptics/Haptics.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "services/analytics/AnalyticService.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::CardId;
using Common::UserType;
using Slot = App::AppManagerSlot;

constexpr float FRAME = 0.05f;

// Sets up one match for a test. The constructor fills the repositories and managers that a match
// reads, StartMatch deals the decks and builds match and screen, and ToPlaying runs out the
// countdown. Changes to card configs go before StartMatch; taps, UseCard and hand-raised timer
// ticks come after it.
class CardHandTest : public Testing::MatchServicesFixture {
protected:
    // The random seed is fixed and the haptic history emptied first, so that drawn flash times
    // repeat from run to run and no tap of an earlier test is counted. The two repositories are
    // loaded before their data is overwritten below, because a later load could replace the test's
    // cards and level.
    CardHandTest() {
        Platform::Random::SetSeed(7);
        Platform::Haptics::ClearHistory();
        Platform::Camera::SetScreenSize({1920.0f, 1080.0f});
        App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
        repositories.Init();
        repositories.LoadRepository(
            *repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Card>()));
        repositories.LoadRepository(
            *repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Level>()));
        repositories.Get<App::RepositorySlot::Card>()->DataCollection()->CardDataList = {
            {CardId::SlowMo, 4}, {CardId::CleanShot, 2}};

        managers->Set<Slot::Card>(std::make_unique<Application::Managers::CardManager>());
        managers->Set<Slot::Deck>(std::make_unique<Application::Managers::DeckManager>());
        managers->Set<Slot::Level>(std::make_unique<Application::Managers::LevelManager>());
        managers->Get<Slot::Card>()->Build();
        managers->Get<Slot::Deck>()->Build();
        SetLevel(1);
        Data::GameplayModeConfigData record;
        record.CourtId = "1";
        appState->OnStartMatchmaking(record);

        services->Set<App::ServiceSlot::Analytic>(
            std::make_unique<Infrastructure::Services::Analytics::AnalyticService>());
        services->Get<App::ServiceSlot::Analytic>()->Build();
        services->Get<App::ServiceSlot::Analytic>()->Begin();
        services->Set<App::ServiceSlot::Haptic>(std::make_unique<Tessaly::Services::Haptic::HapticService>());
        // One frame runs before the log is cleared, so events logged while the services start up
        // do not reach a test, and CardUsedEvents counts from zero.
        engine.Tick(FRAME);
        Platform::Analytics::ClearLoggedEvents();
    }
    ~CardHandTest() override {
        // The screen goes down before the match it shows, the reverse of the order in StartMatch.
        // Both are null when a test ends before StartMatch has made them, hence the checks.
        if (screen != nullptr) screen->DeInit();
        if (container != nullptr) container->DeInit();
        App::ConfigRepositoryContainer::Instance().Init();  // edited configs stay with the test
    }

    static void SetLevel(int level) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = level;
    }
    // Gives a reference into the shared configs, not a copy. An edit such as Duration = 12.5 would
    // outlive the test but for the destructor's Init. An id without a config throws, since a
    // reference has no empty value to return.
    static Data::CardConfigData& Config(CardId id) {
        for (auto& config : App::ConfigRepositoryContainer::Instance()
                                .Get<App::ConfigRepositorySlot::CardConfig>()
                                ->DataCollection()
                                ->CardConfigDataList)
            if (config->Id == id) return *config;
        throw std::runtime_error("no config");
    }

    // Both decks, then the match and its screen, shown (the countdown starts).
    void StartMatch(const std::vector<CardId>& player, const std::vector<CardId>& enemy) {
        auto* decks = managers->Get<Slot::Deck>();
        // Cards are appended in the order given, and that order decides their places: the first
        // lies at CardPosition_0, the second at CardPosition_1. A second call in one test would
        // add to the same decks instead of starting new ones.
        for (CardId id : player) decks->GetDeck(UserType::Player).push_back({id, 1});
        for (CardId id : enemy) decks->GetDeck(UserType::Enemy).push_back({id, 1});
        if (std::optional<CourtLayout> layout = CourtLayout::Load())
            BallObjectFactory::RegisterTemplate(layout->Ball);
        PoolContainer::Place(*engine.Scenes().ActiveScene(), PoolContainer::DefaultBallPoolData(),
                             PoolContainer::DefaultCardPoolData());
        container = Testing::LaunchMatch();
        GameConfig::Init();
        engine.Tick(FRAME);
        screen = Testing::MakeMatchScreen();
        screen->Show();
        hand = Platform::SceneObject::Find("GameView/GameplayCardControllerModule")
                   ->Get<GameplayCardControllerModule>();
        ASSERT_NE(hand, nullptr);
    }
    void ToPlaying() {
        // The countdown lasts 5 s from Show, and the extra frame takes the run over its end. That
        // frame already counts as play: the report test runs 3.7 s more and stands at 3.75 s.
        engine.RunFor(5.0 + FRAME, FRAME);
        ASSERT_EQ(container->State()->State(), GameState::Playing);
    }
    CardModule* Cards() const {
        return dynamic_cast<CardModule*>(container->Game()->At(GameModuleSlot::Card));
    }
    GameStatsModule* Stats() const {
        return dynamic_cast<GameStatsModule*>(container->Game()->At(GameModuleSlot::GameStats));
    }
    ActiveCardControllerModule* Tiles() const { return hand->ActiveCards(); }
    // A tap released over the card's collider.
    static void Tap(CardController* card) {
        // Calls the release handler on the card's own dispatcher, so no pointer position or hit
        // test is involved. Whether the tap counts is still up to the game's own checks.
        card->View()
            ->Object()
            .Get<Components::EventDispatcher::KMouseEventDispatcher>()
            ->OnPointerUpAsButton();
    }
    int CardUsedEvents() const {
        int count = 0;
        for (const auto& event : Platform::Analytics::LoggedEvents()) count += event.name == "Card_Used";
        return count;
    }
    std::optional<Platform::AnalyticsParameter::Value> Param(const std::string& name) const {
        const auto& events = Platform::Analytics::LoggedEvents();
        // Searches from the newest event back, so the latest Card_Used that carries the parameter
        // wins. With no such event the result is empty, which compares unequal to a value and so
        // fails the expectation.
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->name != "Card_Used") continue;
            for (const auto& parameter : it->parameters)
                if (parameter.name == name) return parameter.value;
        }
        return std::nullopt;
    }
    // Raises the timer event by hand with chosen numbers, so a test can jump to a given second
    // left without running the engine up to it.
    void Tick(int timeLeft, int currentTime = 0) {
        RoundTimerTickedEventArgs e;
        e.TimeLeft = timeLeft;
        e.CurrentTime = currentTime;
        container->State()->OnRoundTimerTickedEvent.Raise(container->State(), e);
    }

    GameManagerContainer* container = nullptr;
    std::unique_ptr<GameController> screen;
    GameplayCardControllerModule* hand = nullptr;
};

TEST_F(CardHandTest, BothDecksLieOnTheirSidesNamedByUserAndCardWithTheOpponentsBacksShown) {
    StartMatch({CardId::SlowMo, CardId::CleanShot}, {CardId::Pistons});
    ASSERT_EQ(hand->CardControllerList().size(), 3u);
    for (const char* path :
         {"GameView/GameplayCardControllerModule/LeftCardPositions/CardPosition_0/Player_Card_SlowMo",
          "GameView/GameplayCardControllerModule/LeftCardPositions/CardPosition_1/Player_Card_CleanShot",
          "GameView/GameplayCardControllerModule/RightCardPositions/CardPosition_0/Enemy_Card_Pistons"})
        EXPECT_NE(Platform::SceneObject::Find(path), nullptr) << path;
    for (CardController* card : hand->CardControllerList()) {
        const bool enemy = card->Model()->UserType == UserType::Enemy;
        EXPECT_EQ(card->View()->ClickAnimView()->IsCardBackgroundActive(), enemy);
        EXPECT_EQ(enemy, card->View()->Object().GetTransform().Position().x > 0.0f);
    }
}

TEST_F(CardHandTest, TapsCountOnlyWhilePlayingOnOwnCardsWithTheQuitPopupClosed) {
    StartMatch({CardId::SlowMo}, {CardId::Pistons});
    struct Case {
        const char* name;
        GameState state;
        GamePauseMenuState pause;
        UserType owner;
        bool counts;
    };
    // Each rejected case differs from the accepted last one in a single condition. The accepted
    // one has to stay last: it takes SlowMo out of the hand and raises the counters for good, so a
    // case after it would find no such card and see 1 where it expects 0.
    const Case cases[] = {
        {"countdown", GameState::Starting, GamePauseMenuState::Disabled, UserType::Player, false},
        {"buzzer beater", GameState::BuzzerBeater, GamePauseMenuState::Disabled, UserType::Player, false},
        {"ended", GameState::Ended, GamePauseMenuState::Disabled, UserType::Player, false},
        {"quit popup open", GameState::Playing, GamePauseMenuState::Enabled, UserType::Player, false},
        {"the opponent's card", GameState::Playing, GamePauseMenuState::Disabled, UserType::Enemy, false},
        {"own card while playing", GameState::Playing, GamePauseMenuState::Disabled, UserType::Player, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        container->State()->ChangeState(c.state);
        container->State()->ChangeGamePauseMenuState(c.pause);
        CardController* card =
            hand->FindCardController(c.owner, c.owner == UserType::Player ? CardId::SlowMo : CardId::Pistons);
        ASSERT_NE(card, nullptr);
        Tap(card);
        EXPECT_EQ(CardUsedEvents(), c.counts ? 1 : 0);
        EXPECT_EQ(hand->FindCardController(c.owner, card->Model()->CardConfigData->Id) == nullptr, c.counts);
        EXPECT_EQ(Stats()->GameStats().UsedCardCount, c.counts ? 1 : 0);
        // The service leads every preset with its medium impact; the tap's own is the soft one.
        const auto& haptics = Platform::Haptics::History();
        EXPECT_EQ(haptics.empty(), !c.counts);
        if (c.counts && !haptics.empty()) {
            EXPECT_EQ(haptics.back().preset, Platform::Haptics::Preset::SoftImpact);
        }
    }
}

TEST_F(CardHandTest, CardUsedReportsWholeSecondsPlayedAsTotalCutMinusTimeLeftCut) {
    StartMatch({CardId::SlowMo}, {});
    ToPlaying();
    engine.RunFor(3.7, FRAME);  // 3.75 s into the period: the cut time left is a whole total - 4
    const float total = container->State()->TotalTurnTime();
    const double left = container->State()->GetTurnTimeLeft();
    Tap(hand->FindCardController(UserType::Player, CardId::SlowMo));
    ASSERT_EQ(CardUsedEvents(), 1);
    // Each time is cut on its own before the subtraction. With a total of 60 s, for example, 56.25
    // s are left after 3.75 s; cut, that is 60 - 56 = 4, while cutting the elapsed 3.75 s would
    // give 3.
    const std::int64_t expected =
        static_cast<std::int64_t>(std::trunc(total)) - static_cast<std::int64_t>(std::trunc(left));
    EXPECT_EQ(Param("Used_Sec"), Platform::AnalyticsParameter::Value(expected));
    EXPECT_EQ(expected, 4) << "not the rounded 3.75 s";
    EXPECT_EQ(Param("Card_Name"), Platform::AnalyticsParameter::Value(std::string("SlowMo")));
    EXPECT_EQ(Param("Court_Id"), Platform::AnalyticsParameter::Value(std::string("1")));
    EXPECT_EQ(Param("Game_Id"), Platform::AnalyticsParameter::Value(appState->GameId()));
    EXPECT_EQ(Param("Level"), Platform::AnalyticsParameter::Value(std::int64_t{1}));
    // The amount set in the constructor, neither the 1 of the deck entry nor 3: the report does
    // not count this use as already taken off.
    EXPECT_EQ(Param("Remaining_Amount"), Platform::AnalyticsParameter::Value(std::int64_t{4}));
}

TEST_F(CardHandTest, ATimedTileCountsDownWithHundredthsAndItsHolderShrinksOverTheLastTenth) {
    // Set before the match is made. A tenth of 12.5 s is 1.25 s, so the holder starts to shrink
    // 11.25 s after use. The runs below stop at 11, 12 and 13 s: before the shrinking, during it
    // and after the tile's end.
    Config(CardId::SlowMo).Duration = 12.5f;
    StartMatch({CardId::SlowMo}, {});
    ToPlaying();
    hand->UseCard(UserType::Player, CardId::SlowMo);
    ActiveCardController* tile = Tiles()->GetActiveCardController(UserType::Player, CardId::SlowMo);
    ASSERT_NE(tile, nullptr);
    ActiveCardView* view = tile->View();
    EXPECT_EQ(view->TxtTimeLeft()->GetText(), "12<size=50%>.50</size>");
    EXPECT_FLOAT_EQ(view->CgView()->Alpha(), 0.0f) << "invisible until the card lands";
    engine.RunFor(1.25, FRAME);  // both legs of the flight
    EXPECT_FLOAT_EQ(view->CgView()->Alpha(), 1.0f);
    EXPECT_TRUE(hand->CardControllerList().empty());

    // The 1.25 s of flight are part of the tile's time, so they are taken off to stop 11.0 s after
    // use, a quarter second before the shrinking starts.
    engine.RunFor(11.0 - 1.25, FRAME);
    EXPECT_FLOAT_EQ(view->GoTimeLeftContainer()->GetTransform().LocalScale().x, 1.0f)
        << "until the last 1.25 s";
    engine.RunFor(1.0, FRAME);
    const float shrinking = view->GoTimeLeftContainer()->GetTransform().LocalScale().x;
    EXPECT_LT(shrinking, 1.0f);
    EXPECT_GT(shrinking, 0.0f);
    EXPECT_EQ(ActiveCardView::FormatTimeLeft(4.57f), "4<size=50%>.57</size>");
    EXPECT_EQ(ActiveCardView::FormatTimeLeft(-0.2f), "0<size=50%>.00</size>");
    engine.RunFor(1.0, FRAME);
    EXPECT_EQ(Tiles()->GetActiveCardController(UserType::Player, CardId::SlowMo), nullptr)
        << "gone at completion";
}

TEST_F(CardHandTest, AnInstantCardGetsNoTileAndFadesOutOverHalfASecondAfterItsClickAnimation) {
    StartMatch({CardId::ClutchPlus10}, {});
    ToPlaying();
    // Card and view are fetched before the tap, because a used card can no longer be found in the
    // hand.
    CardController* card = hand->FindCardController(UserType::Player, CardId::ClutchPlus10);
    CardView* view = card->View();
    Tap(card);
    EXPECT_TRUE(Tiles()->ActiveCardControllerList().empty());
    EXPECT_EQ(view->ClickAnimView()->CurrentState(), CardClickAnimView::CARD_CLICK_ANIMATION);
    engine.RunFor(CardClickAnimView::CLICK_DURATION + 0.25, FRAME);
    // Halfway through the half-second fade. The wide bounds leave room for the frame steps but
    // rule out a fade that has not begun or is already over.
    EXPECT_GT(view->Alpha(), 0.2f);
    EXPECT_LT(view->Alpha(), 0.8f);
    engine.RunFor(0.4, FRAME);
    // The fade is over 0.65 s after the click animation. The controller is shut down but not
    // freed, and the view's object has moved to the pool, so both pointers can still be read.
    EXPECT_TRUE(card->IsDeInitialized());
    EXPECT_EQ(view->Object().Parent()->Name(), PoolContainer::CARD_POOL_NAME) << "back in the pool";
}

TEST_F(CardHandTest, AnAllTimeTileStaysAfterCompletionAndTwoCopiesGoOnePerCompletionFirstFirst) {
    Config(CardId::Multiplier2x).DurationType = Data::CardDurationType::AllTime;
    StartMatch({CardId::SlowMo, CardId::SlowMo, CardId::Multiplier2x}, {});
    ToPlaying();
    hand->UseCard(UserType::Player, CardId::Multiplier2x);
    hand->UseCard(UserType::Player, CardId::SlowMo);
    ActiveCardController* first = Tiles()->GetActiveCardController(UserType::Player, CardId::SlowMo);
    // The gap of 1 s puts the ends of the two copies at 8 s and 9 s after the first use, so a run
    // can stop between them.
    engine.RunFor(1.0, FRAME);
    hand->UseCard(UserType::Player, CardId::SlowMo);
    ASSERT_EQ(Tiles()->ActiveCardControllerList().size(), 3u);
    // Tiles are listed in the order of use: Multiplier2x at 0, the two SlowMo copies at 1 and 2.
    // The second copy is taken by index, since the lookup by id returns the first match.
    ActiveCardController* second = Tiles()->ActiveCardControllerList()[2].get();

    Testing::RaiseCardUseCompleted(*Cards(), Config(CardId::Multiplier2x), UserType::Player);
    EXPECT_NE(Tiles()->GetActiveCardController(UserType::Player, CardId::Multiplier2x), nullptr);

    engine.RunFor(7.5, FRAME);  // the first copy's 8 s are up, the second's not
    ASSERT_EQ(Tiles()->ActiveCardControllerList().size(), 2u);
    EXPECT_EQ(Tiles()->GetActiveCardController(UserType::Player, CardId::SlowMo), second);
    (void)first;
    engine.RunFor(1.0, FRAME);
    EXPECT_EQ(Tiles()->GetActiveCardController(UserType::Player, CardId::SlowMo), nullptr);
    EXPECT_NE(Tiles()->GetActiveCardController(UserType::Player, CardId::Multiplier2x), nullptr);
}

TEST_F(CardHandTest, FlashTimesAreWholeSecondsInTheirWindowsHalvesToEvenAndPlayInOrder) {
    EXPECT_EQ(GameplayCardControllerModule::RoundFlashTime(63.5f), 64.0f);
    // This value tells the rounding modes apart: half to even takes 64.5 down to 64, half up would
    // give 65. For 63.5 both give 64.
    EXPECT_EQ(GameplayCardControllerModule::RoundFlashTime(64.5f), 64.0f);
    EXPECT_EQ(GameplayCardControllerModule::RoundFlashTime(38.4f), 38.0f);
    StartMatch({CardId::SlowMo}, {});
    // A copy, needed because the module drops an entry once it has played; the drawn times stay
    // readable here after that.
    const std::vector<float> times = hand->CardUseIndicatorPlayTimeList();
    ASSERT_EQ(times.size(), 3u);
    // Seconds left, so the windows fall in the order the clock meets them. The bounds are whole,
    // so a draw between 63 and 72 cannot round outside them.
    const std::pair<float, float> windows[] = {{63, 72}, {38, 45}, {15, 25}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(times[i], std::floor(times[i]));
        EXPECT_GE(times[i], windows[i].first);
        EXPECT_LE(times[i], windows[i].second);
    }
    CardView* view = hand->FindCardController(UserType::Player, CardId::SlowMo)->View();
    // The second entry's time comes first and must neither play nor use up an entry; the count of
    // 2 at the end would otherwise be 1.
    Tick(static_cast<int>(times[1]));
    EXPECT_EQ(view->ClickAnimView()->CurrentState(), CardClickAnimView::IDLE_CARD_CLICK_ANIMATION)
        << "entries are taken strictly in order";
    Tick(static_cast<int>(times[0]));
    EXPECT_EQ(view->ClickAnimView()->CurrentState(), CardClickAnimView::CARD_USAGE_INDICATOR_ANIMATION);
    EXPECT_EQ(hand->CardUseIndicatorPlayTimeList().size(), 2u);
}

TEST_F(CardHandTest, TheClutchHandShowsFromTenToEightSecondsLeftOnlyWhileBehindAtLevelThreeOrBelow) {
    struct Case {
        const char* name;
        int level;
        bool behind;
        std::vector<bool> shown;  // at 11, 10, 9, 8, 7 s left
    };
    const Case cases[] = {
        {"behind, level 3", 3, true, {false, true, true, true, false}},
        {"level, level 1", 1, false, {false, false, false, false, false}},
        {"behind, level 4", 4, true, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevel(c.level);
        // One match serves the three cases, because another StartMatch would add the cards to the
        // decks again.
        if (container == nullptr) StartMatch({CardId::ClutchPlus10, CardId::SlowMo}, {});
        auto* score = dynamic_cast<GameScoreModule*>(container->Game()->At(GameModuleSlot::Score));
        // Puts the score back to level, so the point the opponent got in the first case does not
        // make the second case count as behind.
        score->Init();
        if (c.behind) score->IncreaseScore(1, 0, UserType::Enemy);
        CardView* view = hand->FindCardController(UserType::Player, CardId::ClutchPlus10)->View();
        view->StopHandAnimation();
        std::vector<bool> shown;
        // Counts down as the clock does and samples after each tick. In the first case 10 brings
        // the hand in, 9 and 8 keep it, and 7 takes it away.
        for (int left = 11; left >= 7; --left) {
            Tick(left);
            shown.push_back(view->IsHandAnimationShown());
        }
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
