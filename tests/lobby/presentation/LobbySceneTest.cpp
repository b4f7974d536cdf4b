// The lobby scene as the app loads it: what its builder places, what the temporary host starts
// on creation and shows on the first frame, the tabs it follows, and its take-down when another
// scene is loaded.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppSceneChangedEventArgs.h"
#include "app/AppSceneController.h"
#include "app/AppScenes.h"
#include "app/TransitionView.h"
#include "cards/presentation/CardSelectionMenuInventoryItemSlot.h"
#include "framework/core/KMissing.h"
#include "framework/core/MvcFactory.h"
#include "game/AITestSupport.h"
#include "game/MatchTestSupport.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/LobbyPoolContainer.h"
#include "lobby/application/LobbySceneDataStore.h"
#include "lobby/application/pools/CardSelectionInventoryItemSlotBehaviour.h"
#include "lobby/presentation/LobbyTemporaryHost.h"
#include "matchmaking/application/data/GameplayModeConfigData.h"
#include "matchmaking/presentation/MatchmakingMenuController.h"
#include "matchmaking/presentation/MatchmakingMenuModel.h"
#include "matchmaking/presentation/MatchmakingMenuView.h"
#include "matchmaking/presentation/OpponentSearchNormalModeView.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "ui/popups/ErrorPopupData.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

constexpr float FRAME = 0.1f;

// The app-wide objects the lobby expects from the init scene (services, app managers, the scene
// controller and the transition overlay), kept across loads; the lobby scene is loaded by its
// registered builder and one frame run.
class LobbySceneTest : public Game::Testing::MatchServicesFixture {
protected:
    LobbySceneTest() {
        Platform::Camera::SetScreenSize({1920.0f, 1080.0f});
        Game::Testing::AppManagers placed = Game::Testing::PlaceAppManagers();
        managers = placed.Container;
        appState = placed.AppState;
        engine.Scenes().KeepAcrossLoads(&managers->Object());
        Platform::Scene& scene = *engine.Scenes().ActiveScene();
        Platform::SceneObject* scenes = Platform::SceneObject::Create("AppSceneController");
        sceneController = scenes->AddBehaviour<App::AppSceneController>();
        engine.Scenes().KeepAcrossLoads(scenes);
        auto* transition = Mvc::MvcFactory::Instance().PlaceView<App::TransitionView>(scene);
        engine.Scenes().KeepAcrossLoads(&transition->Object());
        App::AppScenes::Register(engine.Scenes());
    }

    void LoadLobby() {
        engine.Scenes().LoadImmediately("03-Lobby");
        engine.Tick(FRAME);
    }
    static LobbyTemporaryHost* Host() {
        Platform::SceneObject* object = Platform::SceneObject::Find(LobbyTemporaryHost::OBJECT_NAME);
        return object != nullptr ? object->Get<LobbyTemporaryHost>() : nullptr;
    }
    static Matchmaking::MatchmakingMenuView* MatchmakingView() {
        Platform::SceneObject* object = Platform::SceneObject::Find("MatchmakingMenuView");
        return object != nullptr ? object->Get<Matchmaking::MatchmakingMenuView>() : nullptr;
    }
    static bool PlayAreaShown() {
        Platform::SceneObject* view = Platform::SceneObject::Find("PlayAreaMenuView");
        return view != nullptr && view->ActiveSelf();
    }
    static bool MatchmakingShown() {
        Matchmaking::MatchmakingMenuView* view = MatchmakingView();
        return view != nullptr && view->Object().ActiveSelf();
    }
    Application::Managers::PopupManager* Popups() const {
        return App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
    }

    App::AppManagerContainer* managers = nullptr;
    App::AppStateManager* appState = nullptr;
    App::AppSceneController* sceneController = nullptr;
};

TEST_F(LobbySceneTest, TheSceneHoldsTheLobbyContainerPoolPopupsAndHostAndTheManagerIsReady) {
    LoadLobby();
    LobbyManagerContainer* container = LobbyManagerContainer::Instance();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Object().Name(), "LobbyManagerContainer");
    ASSERT_NE(container->Lobby(), nullptr) << "the host started the lobby manager on creation";
    EXPECT_TRUE(container->IsAllManagersReady());
    EXPECT_NE(container->NoConnectionView(), nullptr);
    EXPECT_EQ(container->Lobby()->LobbyMenu(), LobbyMenu::Home);

    LobbyPoolContainer* pools = LobbyPoolContainer::Instance();
    ASSERT_NE(pools, nullptr);
    ASSERT_NE(pools->CardSelectionInventoryItemSlot(), nullptr);
    EXPECT_EQ(pools->CardSelectionInventoryItemSlot()->Data().objectToPool,
              Cards::CardSelectionMenuInventoryItemSlot::TEMPLATE.Name);
    EXPECT_EQ(pools->CardSelectionInventoryItemSlot()->PooledObjects().size(), 12u);
    EXPECT_EQ(pools->CardBurnSelectionInventoryItem(), nullptr);
    EXPECT_EQ(pools->CardBurnSelectionDiscardItem(), nullptr);

    EXPECT_NE(Platform::SceneObject::Find("Main Camera"), nullptr);
    ASSERT_NE(Host(), nullptr);
    EXPECT_TRUE(Host()->Visible()) << "shown on the first frame";

    // The popup manager was handed the scene's container: its error popup shows.
    Platform::SceneObject* popupCanvas = Platform::SceneObject::Find("LobbyPopupCanvas");
    ASSERT_NE(popupCanvas, nullptr);
    EXPECT_NE(popupCanvas->FindChild("PopupContainer/ErrorPopup"), nullptr);
    EXPECT_NE(popupCanvas->FindChild("PopupContainer/NotEnoughCoinPopup"), nullptr);
    EXPECT_NE(popupCanvas->FindChild("PopupContainer/NotEnoughGemPopup"), nullptr);
    ASSERT_NE(Popups(), nullptr);
    EXPECT_TRUE(Popups()->Show(Application::Managers::PopupManager::CreatePopupConfigData(
        "ErrorPopup", std::make_shared<Common::Presentation::ErrorPopupData>(), false)));
    EXPECT_TRUE(Popups()->IsPopupOpen("ErrorPopup"));

    // On Home the play-area menu is the lobby's one screen.
    EXPECT_FALSE(MatchmakingShown());
    EXPECT_TRUE(PlayAreaShown());
}

TEST_F(LobbySceneTest, TheFirstFrameEndsARunningTransition) {
    App::TransitionView* transition = App::TransitionView::Instance();
    ASSERT_NE(transition, nullptr);
    transition->StartTransition([] {});
    engine.RunFor(2.0, FRAME);  // fully covered
    ASSERT_TRUE(transition->AllowEndTransition());
    LoadLobby();
    engine.RunFor(2.0, FRAME);
    EXPECT_FALSE(transition->IsTransitionActive());
}

// A search start switches the lobby to Matchmaking: the menu shows with a model filled from
// the current match and the generated opponent; any other tab hides it again.
TEST_F(LobbySceneTest, AMatchmakingTabEventShowsTheMatchmakingMenuWithAFreshModel) {
    Data::OpponentInfo opponent;
    opponent.ProfileData.Name = "Zed";
    opponent.ProfileData.AvatarId = "Avatar_3";
    opponent.Level = 7;
    opponent.ShotCount2PointRatio = 49.6f;
    managers->Set<App::AppManagerSlot::Opponent>(std::make_unique<Game::Testing::ReadyOpponent>(opponent));
    Data::GameplayModeConfigData mode;
    mode.CourtId = "1";
    appState->OnStartMatchmaking(mode);
    LoadLobby();
    Application::Managers::LobbyManager& lobby = *LobbyManagerContainer::Instance()->Lobby();

    lobby.ChangeLobbyMenu(LobbyMenu::Matchmaking);
    ASSERT_TRUE(MatchmakingShown());
    EXPECT_TRUE(MatchmakingView()->OpponentSearchNormalModeView()->Object().ActiveSelf());
    const std::shared_ptr<Matchmaking::MatchmakingMenuModel> model =
        Host()->MatchmakingMenuController()->Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->MatchType, Common::MatchType::NormalMode);
    EXPECT_EQ(model->OpponentName, "Zed");
    EXPECT_EQ(model->OpponentAvatarId, "Avatar_3");
    EXPECT_EQ(model->OpponentLevel, 7);
    EXPECT_FLOAT_EQ(model->OpponentShotCount2PointRatio, 49.6f);

    lobby.ChangeLobbyMenu(LobbyMenu::Matchmaking);
    EXPECT_NE(Host()->MatchmakingMenuController()->Model(), model) << "each showing fills a new model";
    EXPECT_FALSE(PlayAreaShown());
    lobby.ChangeLobbyMenu(LobbyMenu::Cards);
    EXPECT_FALSE(MatchmakingShown());
    EXPECT_FALSE(PlayAreaShown());
    lobby.ChangeLobbyMenu(LobbyMenu::Home);
    EXPECT_FALSE(MatchmakingShown());
    EXPECT_TRUE(PlayAreaShown());
}

TEST_F(LobbySceneTest, ALobbyLoadedForARematchOpensOnTheMatchmakingMenu) {
    LobbySceneDataStore::InitialLobbyMenu = LobbyMenu::Matchmaking;
    LoadLobby();
    EXPECT_EQ(LobbyManagerContainer::Instance()->Lobby()->LobbyMenu(), LobbyMenu::Matchmaking);
    EXPECT_TRUE(MatchmakingShown());
    EXPECT_FALSE(PlayAreaShown());
}

// Loading another scene takes the lobby down: the lobby manager is ended, the menus let go
// and no lobby event reaches the host any more. A change that names the lobby itself leaves
// it as it is.
TEST_F(LobbySceneTest, LeavingForAnotherSceneEndsTheLobbyAndTheHostStopsListening) {
    LoadLobby();
    LobbyTemporaryHost* host = Host();
    ASSERT_NE(host, nullptr);
    sceneController->OnAppSceneChanged.Raise(nullptr, App::AppSceneChangedEventArgs("03-Lobby"));
    EXPECT_TRUE(host->Visible());
    ASSERT_NE(host->MatchmakingMenuController(), nullptr);

    sceneController->OnAppSceneChanged.Raise(nullptr, App::AppSceneChangedEventArgs("04-Game"));
    EXPECT_FALSE(host->Visible());
    EXPECT_EQ(host->MatchmakingMenuController(), nullptr);
    EXPECT_FALSE(sceneController->OnAppSceneChanged.HasHandlers());
    Application::Managers::LobbyManager& lobby = *LobbyManagerContainer::Instance()->Lobby();
    EXPECT_FALSE(lobby.OnLobbyStateChangedEvent.HasHandlers());
    lobby.ChangeLobbyMenu(LobbyMenu::Matchmaking);
    EXPECT_FALSE(MatchmakingShown());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby
