// The lobby scene as the app loads it: what its builder places, the root the initializer
// builds and shows on the first frame, the tab it opens on, and its take-down when another
// scene is loaded.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "LobbySceneTestSupport.h"
#include "cards/presentation/CardBurnDiscardMenuItem.h"
#include "cards/presentation/CardBurnMenuItem.h"
#include "cards/presentation/CardSelectionMenuInventoryItemSlot.h"
#include "common/GameplayModeConfigData.h"
#include "game/AITestSupport.h"
#include "lobby/application/LobbyPoolContainer.h"
#include "lobby/application/LobbySceneDataStore.h"
#include "lobby/application/pools/CardBurnSelectionDiscardItemBehaviour.h"
#include "lobby/application/pools/CardBurnSelectionInventoryItemBehaviour.h"
#include "lobby/application/pools/CardSelectionInventoryItemSlotBehaviour.h"
#include "lobby/presentation/home/HomeMenuController.h"
#include "lobby/presentation/menubar/MenuBarUI.h"
#include "lobby/presentation/profilebar/ProfileBarUI.h"
#include "matchmaking/presentation/MatchmakingMenuController.h"
#include "matchmaking/presentation/MatchmakingMenuModel.h"
#include "matchmaking/presentation/MatchmakingMenuView.h"
#include "matchmaking/presentation/OpponentSearchNormalModeView.h"
#include "ui/popups/ErrorPopupData.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

// Slash-separated paths that start at the scene's root object, as Shown passes them to
// SceneObject::Find. Keep them in step with the object names: Shown is false for a hidden object
// and for a path that names nothing alike, so only a matching path gives an EXPECT_FALSE its
// meaning.
constexpr const char* HOME_MAIN = "LobbyView/HomeMenuView/MainContainer";
constexpr const char* PLAY_AREA = "LobbyView/HomeMenuView/PlayAreaMenuView";
constexpr const char* ONE_VS_ONE =
    "LobbyView/HomeMenuView/PlayAreaMenuView/MainContainer/Btn_PlayAreaMenu_1vs1";
constexpr const char* MATCHMAKING = "LobbyView/MatchmakingMenuView";

// The lobby is not loaded by this class: each test calls LoadLobby itself, so it can first set the
// data store, the managers or a transition that the load has to find in place.
class LobbySceneTest : public LobbySceneFixture {
protected:
    // Looked up in the app-wide container at each call instead of being kept, so it follows
    // whatever the Popup slot holds; callers check for null first.
    Application::Managers::PopupManager* Popups() const {
        return App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
    }
};

TEST_F(LobbySceneTest, TheSceneHoldsTheContainerPoolsAndInitializerAndTheRootOpensOnHomeMain) {
    LoadLobby();
    LobbyManagerContainer* container = LobbyManagerContainer::Instance();
    ASSERT_NE(container, nullptr);
    // Has to come before the first use of Lobby(), which dereferences both the container and this
    // pointer without a check.
    ASSERT_NE(container->Lobby(), nullptr) << "the initializer started the lobby manager on creation";
    EXPECT_TRUE(container->IsAllManagersReady());
    EXPECT_NE(container->NoConnectionView(), nullptr);
    EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::Home);

    LobbyPoolContainer* pools = LobbyPoolContainer::Instance();
    ASSERT_NE(pools, nullptr);
    ASSERT_NE(pools->CardSelectionInventoryItemSlot(), nullptr);
    // A pool and its item are tied together by the template's name, so the two sides must keep the
    // same one.
    EXPECT_EQ(pools->CardSelectionInventoryItemSlot()->Data().objectToPool,
              Cards::CardSelectionMenuInventoryItemSlot::TEMPLATE.Name);
    // Counted before the test takes any item, so the twelve objects come from the load and the
    // first frame alone.
    EXPECT_EQ(pools->CardSelectionInventoryItemSlot()->PooledObjects().size(), 12u);
    // The element type is spelled out so that both getters' results convert to the common pool
    // base; a bare braced list would need them to have one identical type.
    for (const auto* pool : std::initializer_list<const ObjectPool::ObjectPoolBehaviour*>{
             pools->CardBurnSelectionInventoryItem(), pools->CardBurnSelectionDiscardItem()}) {
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->PooledObjects().size(), 12u);
    }
    EXPECT_EQ(pools->CardBurnSelectionInventoryItem()->Data().objectToPool,
              Cards::CardBurnMenuItem::TEMPLATE.Name);
    EXPECT_EQ(pools->CardBurnSelectionDiscardItem()->Data().objectToPool,
              Cards::CardBurnDiscardMenuItem::TEMPLATE.Name);

    EXPECT_NE(Platform::SceneObject::Find("Main Camera"), nullptr);
    ASSERT_NE(Initializer(), nullptr);
    EXPECT_TRUE(Initializer()->Visible()) << "shown on the first frame";
    ASSERT_NE(Root(), nullptr);
    // The initializer's own pointer and the static LobbyController::Instance() must lead to the
    // same object, as the fixture's helpers go through the static one.
    EXPECT_EQ(Initializer()->Controller(), Root());
    EXPECT_TRUE(View().Visible());
    EXPECT_EQ(View().Object().Name(), "LobbyView");
    // With no parent above it, "LobbyView" is the first segment of the paths used in this file.
    EXPECT_EQ(View().Object().Parent(), nullptr) << "a root of the scene";

    // Home's main screen with both bars.
    EXPECT_TRUE(Shown(HOME_MAIN));
    EXPECT_FALSE(Shown(PLAY_AREA));
    EXPECT_FALSE(Shown(MATCHMAKING));
    EXPECT_TRUE(Shown("LobbyView/MenuBarUIContainer/MenuBarUI"));
    EXPECT_TRUE(Shown("LobbyView/ProfileBarUIContainer/ProfileBarUI"));
    EXPECT_FALSE(Shown("LobbyView/StoreBackgroundContainer"));

    // The popup manager was handed the root's popup container: its popups show.
    for (const char* popup : {"ErrorPopup", "NotEnoughCoinPopup", "NotEnoughGemPopup"})
        EXPECT_NE(View().Object().FindChild(std::string("PopupCanvas/PopupContainer/") + popup), nullptr)
            << popup;
    ASSERT_NE(Popups(), nullptr);
    EXPECT_TRUE(Popups()->Show(Application::Managers::PopupManager::CreatePopupConfigData(
        "ErrorPopup", std::make_shared<Common::Presentation::ErrorPopupData>(), false)));
    EXPECT_TRUE(Popups()->IsPopupOpen("ErrorPopup"));
    // The overlay lies under PopupArea, beside the PopupContainer that holds the popups, so this
    // checks the lobby's reaction to an open popup and not the popup itself.
    EXPECT_TRUE(Shown("LobbyView/PopupCanvas/PopupArea/ImgOverlaySafeArea")) << "the dimming follows";
}

TEST_F(LobbySceneTest, TheFirstFrameEndsARunningTransition) {
    App::TransitionView* transition = App::TransitionView::Instance();
    ASSERT_NE(transition, nullptr);
    transition->StartTransition([] {});
    // Twenty frames of 0.1 s. The cover has to be complete before the lobby loads, which the next
    // assertion confirms.
    engine.RunFor(2.0, FRAME);  // fully covered
    ASSERT_TRUE(transition->AllowEndTransition());
    LoadLobby();
    // The test never asks for the end itself, so it has to come from the lobby's load; these two
    // seconds let the closing animation run out before the state is read.
    engine.RunFor(2.0, FRAME);
    EXPECT_FALSE(transition->IsTransitionActive());
}

// The way into a match: Home's play area (as the menu bar's Play opens it), 1v1, then the
// court list, all under the root.
TEST_F(LobbySceneTest, HomesPlayAreaIsReachedThroughTheLobbyManagerAndOpensTheCourtList) {
    LoadLobby();
    Lobby().ChangeHomeMenu(HomeMenu::PlayArea);
    EXPECT_FALSE(Shown(HOME_MAIN));
    // An ASSERT, because the later check that this button is gone says something only if it was
    // visible here.
    ASSERT_TRUE(Shown(ONE_VS_ONE));
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::NormalMode);
    EXPECT_TRUE(Shown("LobbyView/HomeMenuView/PlayAreaMenuView/NormalModeMenuView"));
    // The button sits in the play area's MainContainer, a sibling of NormalModeMenuView: opening
    // the court list replaces that screen, while the play area around both stays active.
    EXPECT_FALSE(Shown(ONE_VS_ONE));
}

TEST_F(LobbySceneTest, ALobbyLoadedAfterAMatchOpensOnThePlayAreasCourtList) {
    // Both levels are set, Home's screen and the play area's screen within it, and both before
    // LoadLobby, since the opening screen is chosen during the load. The lobby tab is left alone
    // and stays Home.
    LobbySceneDataStore::InitialHomeMenu = HomeMenu::PlayArea;
    LobbySceneDataStore::InitialPlayAreaMenu = PlayAreaMenu::NormalMode;
    LoadLobby();
    EXPECT_FALSE(Shown(HOME_MAIN));
    EXPECT_TRUE(Shown("LobbyView/HomeMenuView/PlayAreaMenuView/NormalModeMenuView"));
}

// A search start switches the lobby to Matchmaking: the menu shows with a model filled from
// the current match and the generated opponent, a new one at every showing; any other tab
// hides it again.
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

    Lobby().ChangeLobbyMenu(LobbyMenu::Matchmaking);
    ASSERT_TRUE(Shown(MATCHMAKING));
    EXPECT_TRUE(View().MatchmakingMenuView()->OpponentSearchNormalModeView()->Object().ActiveSelf());
    // Holding a shared_ptr keeps the first model alive. If it were freed, the next one could be
    // allocated at the same address and the comparison further down would wrongly find them equal.
    const std::shared_ptr<Matchmaking::MatchmakingMenuModel> model =
        Root()->MatchmakingMenuController()->Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->MatchType, Common::MatchType::NormalMode);
    EXPECT_EQ(model->OpponentName, "Zed");
    EXPECT_EQ(model->OpponentAvatarId, "Avatar_3");
    EXPECT_EQ(model->OpponentLevel, 7);
    // The ratio reaches the model unrounded: 49.6 stays 49.6 and does not become 50.
    EXPECT_FLOAT_EQ(model->OpponentShotCount2PointRatio, 49.6f);

    // The tab is already Matchmaking, so this also shows that a repeated change to the same tab is
    // not ignored but counts as a new showing.
    Lobby().ChangeLobbyMenu(LobbyMenu::Matchmaking);
    EXPECT_NE(Root()->MatchmakingMenuController()->Model(), model) << "each showing fills a new model";
    Lobby().ChangeLobbyMenu(LobbyMenu::Home);
    EXPECT_FALSE(Shown(MATCHMAKING));
    EXPECT_TRUE(Shown(HOME_MAIN));
}

TEST_F(LobbySceneTest, ALobbyLoadedForARematchOpensOnTheMatchmakingMenu) {
    LobbySceneDataStore::InitialLobbyMenu = LobbyMenu::Matchmaking;
    LoadLobby();
    EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::Matchmaking);
    EXPECT_TRUE(Shown(MATCHMAKING));
    // The whole Home view is hidden here, not just its main screen, so neither of its inner
    // screens can be active.
    EXPECT_FALSE(Shown("LobbyView/HomeMenuView"));
}

// Loading another scene takes the lobby down: the lobby manager is ended, the root let go and
// no lobby event reaches it any more. A change that names the lobby itself leaves it as it is.
TEST_F(LobbySceneTest, AnotherSceneTearsTheLobbyDownAndTheLobbyItselfChangesNothing) {
    LoadLobby();
    // Kept as a raw pointer across both scene changes. That works because LeaveFor only raises
    // OnAppSceneChanged and loads nothing, so the initializer object still exists when it is read
    // afterwards.
    LobbySceneInitializer* initializer = Initializer();
    ASSERT_NE(initializer, nullptr);
    LobbyController* root = Root();
    ASSERT_NE(root, nullptr);

    LeaveFor("03-Lobby");
    EXPECT_TRUE(initializer->Visible());
    EXPECT_EQ(Root(), root);
    EXPECT_TRUE(View().Visible());
    // The baseline for the handler checks below: there was a subscription, so its absence later is
    // the work of the take-down.
    EXPECT_TRUE(Lobby().OnLobbyStateChangedEvent.HasHandlers());

    LeaveFor("04-Game");
    EXPECT_FALSE(initializer->Visible());
    EXPECT_EQ(Root(), nullptr);
    EXPECT_EQ(initializer->Controller(), nullptr);
    // HasHandlers covers every subscriber of the event, so this holds only if the initializer has
    // let go and nothing else is listening.
    EXPECT_FALSE(sceneController->OnAppSceneChanged.HasHandlers());
    EXPECT_FALSE(Lobby().OnLobbyStateChangedEvent.HasHandlers());
    EXPECT_FALSE(Lobby().OnHomeMenuChangedEvent.HasHandlers());
    EXPECT_FALSE(Lobby().OnPlayAreaMenuChangedEvent.HasHandlers());
    EXPECT_FALSE(Lobby().OnStoreStateChangedEvent.HasHandlers());
    EXPECT_FALSE(Shown("LobbyView/MenuBarUIContainer/MenuBarUI"));
    // The ended manager can still be reached and called through its container. The change raises
    // no view, which confirms by behaviour what the handler checks say about the subscriptions.
    Lobby().ChangeLobbyMenu(LobbyMenu::Matchmaking);
    EXPECT_FALSE(Shown(MATCHMAKING));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
