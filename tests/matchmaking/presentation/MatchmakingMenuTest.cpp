/*
 * Drives the matchmaking tab through its steps and checks which of its three child screens is
 * active and when the match scene's pack is asked for. ShowFor sets the current match in the app
 * state, gives the controller a filled model and shows it. The step then changes either through
 * ChangeTo, which calls the controller's handler directly, or through a real lobby manager in the
 * last test. Results are read from the child views' active flags, the transition overlay, the pack
 * loads and the logged lines about missing managers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SearchScreenTestSupport.h"
#include "app/AppSceneName.h"
#include "app/TransitionView.h"
#include "cards/presentation/CardSelectionMenuView.h"
#include "framework/core/KMissing.h"
#include "game/AITestSupport.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/LobbyMenu.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "matchmaking/presentation/MatchmakingMenuController.h"
#include "matchmaking/presentation/MatchmakingMenuView.h"
#include "matchmaking/presentation/OpponentSearchBlacktopView.h"
#include "matchmaking/presentation/OpponentSearchNormalModeView.h"
#include "matchmaking/presentation/OpponentSearchRewardsUI.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Common::MatchType;
using Lobby::MatchmakingMenu;
using Lobby::MatchmakingMenuChangedEventArgs;

// The matchmaking tab placed beside the init scene's transition overlay, its controller made
// and the current match a normal one on court "T".
class MatchmakingMenuTest : public SearchScreenFixture {
protected:
    MatchmakingMenuTest() {
        HoldPacks();
        Platform::Scene& scene = *engine.Scenes().ActiveScene();
        const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        view = factory.PlaceView<MatchmakingMenuView>(scene);
        engine.Tick(FRAME);
        // The controller starts with an empty model, which ShowFor replaces before the menu is
        // shown.
        controller = factory.CreateController<MatchmakingMenuController>(
            factory.CreateModel<MatchmakingMenuModel>(), view);
    }

    void ShowFor(MatchType type) {
        Data::GameplayModeConfigData mode;
        mode.CourtId = "T";
        // The app state gets Blacktop or NormalMode and nothing else, while the model below keeps
        // the type as it was passed. An unknown type therefore reaches the controller through the
        // model alone.
        mode.MatchType = type == MatchType::Blacktop ? MatchType::Blacktop : MatchType::NormalMode;
        appState->OnStartMatchmaking(mode);
        auto model = std::make_shared<MatchmakingMenuModel>();
        model->MatchType = type;
        model->PlayerName = "Rafa";
        model->OpponentName = "Mika";
        model->OpponentShotCount1PointRatio = 66.6f;
        controller->SetModel(model);
        controller->Show();
    }
    // These three read the child's own flag, not that of its parents, so they tell which child the
    // controller has chosen whatever the state of the menu around it.
    bool NormalShown() const { return view->OpponentSearchNormalModeView()->Object().ActiveSelf(); }
    bool BlacktopShown() const { return view->OpponentSearchBlacktopView()->Object().ActiveSelf(); }
    bool CardSelectionShown() const { return view->CardSelectionMenuView()->Object().ActiveSelf(); }
    // Stands in for the lobby manager's event, so the tests without that manager can still change
    // the step.
    void ChangeTo(MatchmakingMenu menu) {
        controller->OnMatchmakingMenuChanged(nullptr, MatchmakingMenuChangedEventArgs(menu));
    }
    // The match scene's pack loads asked for: each begins with the match's group.
    int GameLoads() const { return resources->LoadsOf("Game"); }

    MatchmakingMenuView* view = nullptr;
    std::unique_ptr<MatchmakingMenuController> controller;
};

TEST_F(MatchmakingMenuTest, TheTemplateHoldsBothSearchScreensAndTheCardSelectionAllHidden) {
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Object().Name(), "MatchmakingMenuView");
    ASSERT_NE(view->OpponentSearchNormalModeView(), nullptr);
    ASSERT_NE(view->OpponentSearchBlacktopView(), nullptr);
    EXPECT_EQ(view->OpponentSearchNormalModeView()->Object().Name(), "OpponentSearchNormalModeView");
    EXPECT_EQ(view->OpponentSearchBlacktopView()->Object().Name(), "OpponentSearchBlacktopView");
    ASSERT_NE(view->CardSelectionMenuView(), nullptr);
    EXPECT_EQ(view->CardSelectionMenuView()->Object().Name(), "CardSelectionMenuView");
    EXPECT_FALSE(NormalShown());
    EXPECT_FALSE(BlacktopShown());
    EXPECT_FALSE(CardSelectionShown());
}

TEST_F(MatchmakingMenuTest, ShowingOpensTheSearchOfTheMatchTypeWithTheShowSound) {
    ShowFor(MatchType::NormalMode);
    EXPECT_TRUE(Started(MatchmakingMenuController::SFX_SHOW));
    EXPECT_TRUE(NormalShown());
    EXPECT_FALSE(BlacktopShown());
    // Without the lobby manager the first step is the search; without the matchmaking manager
    // the court is unknown, and the search still runs.
    EXPECT_EQ(Core::MissingLine::Count(log, "MatchmakingMenuController", "LobbyManager"), 2);
    EXPECT_EQ(Core::MissingLine::Count(log, "MatchmakingMenuController", "MatchmakingManager"), 1);
    // Exact equality is right here, because the ratio should be handed on from the menu's model to
    // the search's model without any arithmetic.
    EXPECT_EQ(view->OpponentSearchNormalModeView()->Model()->OpponentShotCount1PointRatio, 66.6f);
}

TEST_F(MatchmakingMenuTest, ABlacktopCourtWithoutALeaderboardStatisticShowsZeroCrowns) {
    ShowFor(MatchType::Blacktop);
    ASSERT_TRUE(BlacktopShown());
    EXPECT_FALSE(NormalShown());
    OpponentSearchBlacktopView* search = view->OpponentSearchBlacktopView();
    EXPECT_EQ(search->Model()->CrownAmount, 0);
    EXPECT_EQ(search->Model()->OpponentName, "Mika");
    // The longest search takes 5 seconds and the Blacktop hand-over follows 4 seconds later, which
    // makes 9, so 9.5 leaves half a second to spare.
    engine.RunFor(9.5, FRAME);  // past the hand-over of the longest search
    EXPECT_EQ(search->References().RewardsUI->TxtRewards()->Text(), "0");
}

TEST_F(MatchmakingMenuTest, AMatchTypeOtherThanNormalOrBlacktopShowsNoSearchScreen) {
    // The cast makes a value that is neither of the two types the menu has a search screen for.
    ShowFor(static_cast<MatchType>(7));
    EXPECT_FALSE(NormalShown());
    EXPECT_FALSE(BlacktopShown());
    engine.RunFor(1.0, FRAME);
    EXPECT_EQ(GameLoads(), 0);
}

// Before the first normal match of the tutorial there is no card selection and no deck: the
// step covers the screen and only then starts the match.
TEST_F(MatchmakingMenuTest, BeforeThePlayNormalModePartTheCardSelectionStepStartsTheMatchAfterTheTransition) {
    // This has to be set before the step changes, because the tutorial part decides whether the
    // card selection is shown or skipped.
    SetPlayNormalModeComplete(false);
    ShowFor(MatchType::NormalMode);
    ASSERT_TRUE(NormalShown());

    ChangeTo(MatchmakingMenu::CardSelection);
    EXPECT_FALSE(NormalShown()) << "the search is hidden";
    EXPECT_FALSE(BlacktopShown());
    EXPECT_FALSE(CardSelectionShown());
    EXPECT_TRUE(App::TransitionView::Instance()->IsTransitionActive());
    EXPECT_EQ(GameLoads(), 0) << "not before the screen is covered";
    EXPECT_EQ(Core::MissingLine::Count(log, "CardSelectionHelper", "DeckManager"), 0) << "no deck is chosen";

    // The run stops as soon as a load is asked for, so the check on the overlay below sees the
    // moment the match was started.
    RunUntil([&] { return GameLoads() > 0; }, 2.0);
    EXPECT_EQ(GameLoads(), 1) << "StartGame asks for the match scene's pack";
    EXPECT_TRUE(App::TransitionView::Instance()->AllowEndTransition()) << "the screen is covered";
}

// Afterwards the step shows the card selection with the generated opponent; the match starts
// only when the selection ends, and a step change hides the selection again.
TEST_F(MatchmakingMenuTest, AfterThePartTheCardSelectionStepShowsTheSelectionWithTheOpponent) {
    SetPlayNormalModeComplete(true);
    Data::OpponentInfo info;
    info.ProfileData.Name = "Zed";
    info.Level = 7;
    info.WinStreak = 3;
    // A rate of 49.6 is shown rounded to the nearest whole percent, hence the "50%" below.
    info.ShotCount2PointRatio = 49.6f;
    // The opponent is put in its slot before the menu is shown. Its name, level and streak differ
    // from those in the menu's model, so the texts below prove where the selection takes them
    // from.
    managers->Set<Slot::Opponent>(std::make_unique<Game::Testing::ReadyOpponent>(info));
    ShowFor(MatchType::NormalMode);

    ChangeTo(MatchmakingMenu::CardSelection);
    EXPECT_FALSE(NormalShown());
    ASSERT_TRUE(CardSelectionShown());
    const Cards::CardSelectionMenuView::SceneReferences& card = view->CardSelectionMenuView()->References();
    EXPECT_EQ(card.TxtOpponentName->Text(), "Zed");
    EXPECT_EQ(card.TxtOpponentLevel->Text(), "7");
    EXPECT_EQ(card.TxtOpponentWinStreak->Text(), "3");
    EXPECT_EQ(card.TxtPoints2->GetText(), "50%");
    EXPECT_FALSE(App::TransitionView::Instance()->IsTransitionActive()) << "the player is choosing";

    // The 5 seconds shown and the 20 hidden make 25, more than the 23 that a full countdown is
    // given below. A countdown that went on running behind the hidden selection would therefore be
    // caught by the load count.
    engine.RunFor(5.0, FRAME);
    ChangeTo(MatchmakingMenu::OpponentSearch);
    EXPECT_FALSE(CardSelectionShown());
    engine.RunFor(20.0, FRAME);
    EXPECT_EQ(GameLoads(), 0) << "a hidden selection builds nothing and starts nothing";

    ChangeTo(MatchmakingMenu::CardSelection);
    // Showing the selection again needs a full countdown, and the limit of 23 seconds leaves room
    // for it.
    RunUntil([&] { return GameLoads() > 0; }, 23.0);
    EXPECT_EQ(GameLoads(), 1) << "the countdown's end starts the match";
}

// With the lobby's manager the menu opens on its step, the search's hand-over moves it to the
// card selection, and a hidden menu no longer follows the step.
TEST_F(MatchmakingMenuTest, TheLobbyManagersStepDrivesTheMenuWhileItIsShown) {
    SetPlayNormalModeComplete(true);
    managers->Set<Slot::Opponent>(std::make_unique<Game::Testing::ReadyOpponent>(Data::OpponentInfo{}));
    auto* lobbyContainer = Platform::SceneObject::Create(Lobby::LobbyManagerContainer::OBJECT_NAME)
                               ->AddBehaviour<Lobby::LobbyManagerContainer>();
    // The container has to be initialised and launched before its lobby manager is used.
    lobbyContainer->Init();
    lobbyContainer->Launch();
    Application::Managers::LobbyManager& lobby = *lobbyContainer->Lobby();
    // Changing the lobby menu puts the matchmaking step back to the search, so the card selection
    // step must be set after it.
    lobby.ChangeLobbyMenu(Lobby::LobbyMenu::Matchmaking);
    lobby.ChangeMatchmakingMenu(MatchmakingMenu::CardSelection);
    ShowFor(MatchType::NormalMode);
    EXPECT_TRUE(CardSelectionShown()) << "the step the lobby is on";
    EXPECT_FALSE(NormalShown());

    lobby.ChangeLobbyMenu(Lobby::LobbyMenu::Matchmaking);  // back to the search, no step event
    // The step went back without an event, so the menu is hidden and shown again to make it read
    // the step afresh.
    controller->Hide();
    ShowFor(MatchType::NormalMode);
    ASSERT_TRUE(NormalShown());
    // A normal search hands over at the latest about 8.5 seconds after the show, 5 for the wait
    // and 3.5 for the steps after it, so 12 is enough.
    RunUntil([&] { return lobby.MatchmakingMenu() == MatchmakingMenu::CardSelection; }, 12.0);
    EXPECT_EQ(lobby.MatchmakingMenu(), MatchmakingMenu::CardSelection) << "the search handed over";
    EXPECT_TRUE(CardSelectionShown());
    EXPECT_FALSE(NormalShown());

    controller->Hide();
    // The lobby is already on the card selection, so the step moves away first to make the second
    // call a real change. A menu that still listened would then show the selection.
    lobby.ChangeMatchmakingMenu(MatchmakingMenu::OpponentSearch);
    lobby.ChangeMatchmakingMenu(MatchmakingMenu::CardSelection);
    EXPECT_FALSE(CardSelectionShown()) << "a hidden menu does not listen";
    // The counterpart of the two lines expected when no lobby manager exists.
    EXPECT_EQ(Core::MissingLine::Count(log, "MatchmakingMenuController", "LobbyManager"), 0);
    lobbyContainer->DeInit();
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
