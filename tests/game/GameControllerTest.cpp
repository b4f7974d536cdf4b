// The match screen on a match set up for court 1: the inner screens it builds, the round it
// starts, and what comes between the result animation and the match-end screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MatchTestSupport.h"
#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "framework/core/KMissing.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/GameController.h"
#include "game/presentation/GameView.h"
#include "game/presentation/animations/GameAnimationController.h"
#include "game/presentation/ball/BallObjectFactory.h"
#include "game/presentation/gameplay/CourtLayout.h"
#include "game/presentation/gameplay/GameplayController.h"
#include "game/presentation/gameplay/GameplayView.h"
#include "game/presentation/pools/PoolContainer.h"
#include "game/presentation/scoreboard/ScoreboardController.h"
#include "game/presentation/scoreboard/ScoreboardView.h"
#include "game/presentation/settings/GameplaySettingsMenuUI.h"
#include "matchmaking/presentation/gameend/GameEndController.h"
#include "matchmaking/presentation/gameend/GameEndView.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupManagerEventArgs.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::UserType;

// Drives a GameController over a launched match and reads the outcome from its views, the modules'
// state and the log. The fixture sets up the mode record, ball template, pool and animation
// controller, launches the match, and makes the screen last without showing it. Show starts the
// countdown, and running the engine past it reaches the Playing state. From there a test sets the
// score through the score module, finishes the turn through the gameplay module and raises the
// animations' finished event by hand, so it does not wait for a result animation.
constexpr float FRAME = 0.125f;

// Counts how often its object was switched on.
struct EnableCounter : Platform::Behaviour {
    int enabled = 0;
    // A count still shows a switch-on that was undone before the test looks, which a check of
    // ActiveSelf would miss.
    void OnEnable() override { ++enabled; }
};

// The engine, appState, managers and log used below come from the base fixture, so they exist
// before this constructor runs and outlive this destructor.
class GameControllerTest : public Testing::MatchServicesFixture {
protected:
    GameControllerTest() {
        Data::GameplayModeConfigData record;
        record.CourtId = "1";
        // The court id has to be in the app state before the launch: the view name GameplayView_1
        // checked further down carries it.
        appState->OnStartMatchmaking(record);

        // When the layout does not read, no ball template is registered and the set-up goes on.
        if (std::optional<CourtLayout> layout = CourtLayout::Load())
            BallObjectFactory::RegisterTemplate(layout->Ball);
        PoolContainer::Place(*engine.Scenes().ActiveScene(), PoolContainer::DefaultBallPoolData(), {});
        // Kept so that a test can raise this controller's finished event itself.
        animations =
            Mvc::MvcFactory::Instance().PlaceView<GameAnimationController>(*engine.Scenes().ActiveScene());
        container = Testing::LaunchMatch();
        GameConfig::Init();
        engine.Tick(FRAME);
        EXPECT_EQ(GameController::Instance(), nullptr) << "none before the match screen is made";
        screen = Testing::MakeMatchScreen();
    }
    // The first test resets the screen itself, so the pointer may be empty here. The screen is
    // de-initialised while the container is still up, and the screen object is freed after this
    // body, with the other members.
    ~GameControllerTest() override {
        if (screen) screen->DeInit();
        container->DeInit();
    }

    GameView* view() const { return screen->View(); }
    // Gives null when the slot is empty or holds another type; the same goes for the two accessors
    // below.
    GameScoreModule* score() const {
        return dynamic_cast<GameScoreModule*>(container->Game()->At(GameModuleSlot::Score));
    }
    GameplayModule* gameplay() const {
        return dynamic_cast<GameplayModule*>(container->Game()->At(GameModuleSlot::Gameplay));
    }
    GameStatsModule* stats() const {
        return dynamic_cast<GameStatsModule*>(container->Game()->At(GameModuleSlot::GameStats));
    }
    void ToPlaying() {
        // Runs 5.125 seconds, which is 41 steps of 0.125. Both numbers are exact in binary, so the
        // sum of the steps does not drift.
        engine.RunFor(5.0 + FRAME, FRAME);
        // A failed ASSERT inside a helper leaves the helper and not the test, so the calling test
        // would still run on.
        ASSERT_EQ(container->State()->State(), GameState::Playing);
    }
    void ResultAnimationsFinished() {
        animations->GameResultAnimationsFinishedEvent.Raise(animations, Core::KEventArgs::Empty());
    }

    GameAnimationController* animations = nullptr;
    GameManagerContainer* container = nullptr;
    // Owned here and movable to empty, which lets a test check what remains once the screen is
    // destroyed.
    std::unique_ptr<GameController> screen;
};

TEST_F(GameControllerTest, MakingTheScreenBuildsItsInnerScreensAndShowingItStartsTheRound) {
    EXPECT_EQ(GameController::Instance(), screen.get());
    Platform::SceneObject& root = view()->Object();
    EXPECT_EQ(root.Name(), "GameView");
    // Stops the test before Child(0) is read from a view without children.
    ASSERT_GE(root.ChildCount(), 2u);
    EXPECT_EQ(root.Child(0)->Name(), "GameplayView_1") << "the court is drawn first";
    ASSERT_NE(screen->Gameplay(), nullptr);
    // Compares addresses: the controller's view must be the very object that sits first under the
    // root, not another one of the same name.
    EXPECT_EQ(&screen->Gameplay()->View()->Object(), root.Child(0));
    EXPECT_FALSE(screen->Gameplay()->Model()->AllowSnapInitialize) << "no level known, no assistance";
    ASSERT_NE(screen->Scoreboard(), nullptr);
    EXPECT_EQ(screen->Scoreboard()->View(), view()->Scoreboard());
    EXPECT_NE(screen->HoopBlockActivation(), nullptr);
    ASSERT_NE(screen->GameEnd(), nullptr);
    EXPECT_EQ(&screen->GameEnd()->View()->Object(), view()->GameEnd());
    EXPECT_FALSE(view()->GameEnd()->ActiveSelf()) << "hidden until the match is over";

    // Read before Show so that the same check after it proves that showing, and not making, the
    // screen starts the countdown.
    EXPECT_FALSE(container->State()->Timer()->IsWorking());
    screen->Show();
    EXPECT_TRUE(view()->Visible());
    EXPECT_TRUE(screen->Gameplay()->View()->Visible());
    EXPECT_TRUE(view()->Scoreboard()->Visible());
    const Platform::Vec3 board = view()->Scoreboard()->Object().GetTransform().Position();
    EXPECT_FLOAT_EQ(board.x, 0.0f);
    // The orthographic size is half the visible height, so with the camera at y = 0 the upper edge
    // lies at exactly that value; a size of 5.4 puts the board at y = 5.4.
    EXPECT_FLOAT_EQ(board.y, Platform::Camera::Main()->OrthographicSize())
        << "hung from the top of the screen";
    EXPECT_TRUE(view()->SettingsMenu()->Visible());
    EXPECT_TRUE(container->State()->Timer()->IsWorking()) << "the countdown runs";

    screen->DeInit();
    // Leaves the pointer empty, which the fixture's destructor checks before it de-initialises the
    // screen.
    screen.reset();
    EXPECT_EQ(GameController::Instance(), nullptr) << "none once the scene's screen is gone";
}

TEST_F(GameControllerTest, TheMatchEndHidesTheMenuAndALostResultGoesStraightToTheMatchEndScreen) {
    // No advert manager: the init scene's ad service has an interstitial loaded by now.
    managers->SetSceneManagers(nullptr, appState);
    screen->Show();
    ToPlaying();
    // Attached ahead of the match end, so the count covers everything the result event does to the
    // overlay.
    auto* overlay = view()->LoadingOverlay()->AddBehaviour<EnableCounter>();
    score()->IncreaseScore(1, 0, UserType::Player);
    // The score is now 1 to 2, so finishing the turn ends the match as a loss; the log line
    // checked below carries both numbers.
    score()->IncreaseScore(2, 0, UserType::Enemy);
    gameplay()->TurnFinishSequence(false);
    EXPECT_FALSE(view()->SettingsMenu()->Visible()) << "the menu goes with the match";
    EXPECT_EQ(log.Count("[GameController] - Match ended: Player 1 - Enemy 2, winner Enemy"), 1);
    // The placement asked for afterwards depends on the winner, so a wrong one stops the test
    // here.
    ASSERT_EQ(stats()->GameStats().Winner, UserType::Enemy);

    ResultAnimationsFinished();
    // No interstitial may be shown: the overlay came and went at once.
    EXPECT_EQ(overlay->enabled, 1);
    EXPECT_FALSE(view()->LoadingOverlay()->ActiveSelf());
    EXPECT_EQ(
        log.Count("AllowShowInterstitialAd: (Placement: GAME_END_LOSE, Permission: false, Available: false)"),
        1);
    EXPECT_TRUE(screen->GameEnd()->View()->Visible()) << "the match-end screen follows";
}

TEST_F(GameControllerTest, AWinWithoutLeaderboardResultsGoesOnToTheWinInterstitial) {
    screen->Show();
    ToPlaying();
    score()->IncreaseScore(3, 0, UserType::Player);
    gameplay()->TurnFinishSequence(false);
    // With 3 to 0 there is no level score to play on for, and the finished turn ends the match at
    // once.
    ASSERT_EQ(container->State()->State(), GameState::Ended);
    ASSERT_EQ(stats()->GameStats().Winner, UserType::Player);

    ResultAnimationsFinished();
    EXPECT_EQ(log.Count("ShowGameEndLeaderboardResultsPopup"), 1) << "skipped: no entries and no popup";
    // The searched text stops after the placement, which leaves the permission and availability
    // values out of this check.
    EXPECT_EQ(log.Count("AllowShowInterstitialAd: (Placement: GAME_END_WIN"), 1);
    EXPECT_TRUE(screen->GameEnd()->View()->Visible());
}

TEST_F(GameControllerTest, ClosingTheLeaderboardResultsLeadsToTheWinInterstitialAndOtherPopupsDoNot) {
    screen->Show();
    auto* popups = managers->Get<App::AppManagerSlot::Popup>();
    // The hide event is raised directly with a popup name, so no popup has to be opened and no
    // match played. The unrelated name goes first, while the expected count is still zero.
    popups->OnHidePopupEvent.Raise(popups, Application::Managers::OnPopupHideEventArgs("QuitGamePopup"));
    EXPECT_EQ(log.Count("AllowShowInterstitialAd"), 0);
    popups->OnHidePopupEvent.Raise(popups, Application::Managers::OnPopupHideEventArgs(
                                               GameController::GAME_END_LEADERBOARD_RESULTS_POPUP));
    EXPECT_EQ(log.Count("AllowShowInterstitialAd: (Placement: GAME_END_WIN"), 1);
}

TEST_F(GameControllerTest, TheSettingsMenusQuitOpensTheQuitPopupWhoseOverlayCatchesTapsOnTheCourt) {
    screen->Show();
    engine.Tick(FRAME);
    auto* popups = managers->Get<App::AppManagerSlot::Popup>();
    EXPECT_TRUE(popups->IsRegistered(GameView::QUIT_GAME_POPUP));
    EXPECT_TRUE(popups->IsRegistered("ErrorPopup"));
    // Where the player's first card lies.
    const Platform::Vec3 card =
        Platform::SceneObject::Find("GameView/GameplayCardControllerModule/LeftCardPositions/CardPosition_0")
            ->GetTransform()
            .Position();
    // The card's world position is turned into screen pixels once, and both casts use that same
    // point.
    const Platform::Vec2 tap = Platform::Camera::Main()->WorldToScreen({card.x, card.y});
    auto hit = [&] {
        const Platform::Collider* collider =
            Platform::PhysicsWorld::Current().RaycastFromScreen(tap, Platform::ALL_LAYERS);
        return collider != nullptr ? collider->Object().Name() : std::string("<none>");
    };
    // Accepts the card, another collider or a miss; it makes sure that the overlay found later
    // comes from the popup.
    EXPECT_NE(hit(), "ImgOverlaySafeArea") << "no popup, no overlay";

    view()->SettingsMenu()->Data()->QuitButtonClicked();
    EXPECT_TRUE(popups->IsPopupOpen(GameView::QUIT_GAME_POPUP));
    // The popup gets one frame between opening and the second cast.
    engine.Tick(FRAME);
    EXPECT_EQ(hit(), "ImgOverlaySafeArea") << "in front of the card while the popup is open";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
