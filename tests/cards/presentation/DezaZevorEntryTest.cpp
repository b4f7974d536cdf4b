/*
 * Works the entry view through button presses and queued server replies, then checks which of the
 * two views is active, which cloud calls went out and what the manager holds. A reply only has to
 * be queued ahead of the press that asks for it, so the screen may be opened first. The last test
 * builds its own lobby manager and reads the lobby's menus after each press of the hide button.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/NoConnectionView.h"
#include "cards/presentation/DezaZevorScreensTestSupport.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "ui/controls/BorderedTextUIComponent.h"

// The DezaZevor entry screen and the menu around it: the gem entry's look and its refusals, a
// failed entry, the swap to the board while a run lasts, and the way back to the tab DezaZevor
// was opened from.
namespace Tessaly::Swishvale::Testing {
namespace {

constexpr const char* ENTER = "DezaZevor_EnterWithGem";

class DezaZevorEntryTest : public DezaZevorScreensTest {
protected:
    const Cards::DezaZevorEntryView::SceneReferences& Refs() const { return Entry().References(); }
    // Shown counts a null object as hidden, so if FindChild yields null the button reads as
    // enabled here.
    static bool DisabledLook(const KButton* button) { return Shown(button->Object().FindChild("Disable")); }
    bool Waiting() const { return Shown(Refs().WaitingResponse); }
};

TEST_F(DezaZevorEntryTest, TheGemEntryShowsItsPriceAndFollowsTheGemBalance) {
    currency->UpdateGem(5);
    OpenMenu();
    ASSERT_TRUE(Entry().Object().ActiveSelf());
    EXPECT_FALSE(Board().Object().ActiveSelf());
    EXPECT_EQ(Refs().TxtGemAmount->Text(), "20");
    EXPECT_EQ(Refs().TxtDisableGemAmount->Text(), "20");
    EXPECT_FALSE(Shown(Refs().EntryWithAd)) << "free entry is switched off";
    EXPECT_EQ(Refs().TxtTimeLeftForFreeEntry->Text(), "");
    EXPECT_TRUE(DisabledLook(Refs().BtnEntryWithGem));

    Press(Refs().BtnEntryWithGem);
    EXPECT_TRUE(IsOpen("NotEnoughGemPopup"));
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(SentCount(ENTER), 0);
    notEnoughGemPopup->Hide();

    // No frame runs between this change and the check, so the look has to follow the balance
    // change itself, not a later update.
    currency->UpdateGem(50);
    EXPECT_FALSE(DisabledLook(Refs().BtnEntryWithGem)) << "at once";
}

TEST_F(DezaZevorEntryTest, OfflineTheEntrySendsNothingAndAFailedEntryTurnsTheIndicatorOff) {
    // The lobby's toast.
    auto* lobbies =
        Platform::SceneObject::Create("LobbyManagerContainer")->AddBehaviour<Lobby::LobbyManagerContainer>();
    Platform::SceneObject* toast = Platform::SceneObject::Create("NoConnectionView");
    auto* noConnection = toast->AddBehaviour<App::NoConnectionView>();
    Platform::SceneObject* panel = toast->CreateChild("Panel");
    panel->SetActive(false);
    noConnection->SetView(panel);
    lobbies->SetNoConnectionView(noConnection);

    OpenMenu();
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    Press(Refs().BtnEntryWithGem);
    EXPECT_EQ(SentCount(ENTER), 0);
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(panel->ActiveSelf()) << "the toast";
    // Press has already run 0.2 s, so this takes the toast past its full display time.
    Run(App::NoConnectionView::SHOW_SECONDS);
    EXPECT_FALSE(panel->ActiveSelf()) << "3 s later";
    EXPECT_EQ(SentCount(ENTER), 0);
    // Reachability is set globally, and the second half needs the network back, or its press would
    // send nothing either.
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);

    AnswerNext("Fail", 500, Platform::Json::object());
    Press(Refs().BtnEntryWithGem);
    Run(0.5);
    EXPECT_EQ(SentCount(ENTER), 1);
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(manager->ActiveDezaZevorGameplayData().has_value());
    EXPECT_TRUE(Entry().Object().ActiveSelf());
}

TEST_F(DezaZevorEntryTest, AnEntryShowsTheBoardForTheRunAndTheEntryAgainAfterIt) {
    OpenMenu();
    // The reply carries 100 coins and 30 gems; the check below expects exactly that 30, so the
    // balance is the one the server answered with.
    AnswerPayment(true, 100, 30);
    Press(Refs().BtnEntryWithGem);
    Run(0.5);
    ASSERT_TRUE(manager->ActiveDezaZevorGameplayData().has_value());
    EXPECT_EQ(currency->Gem().Value, 30);
    EXPECT_FALSE(Entry().Object().ActiveSelf());
    EXPECT_TRUE(Board().Object().ActiveSelf());
    // The views swap inside this call: no frame runs before the checks.
    manager->FinishGame();
    EXPECT_TRUE(Entry().Object().ActiveSelf());
    EXPECT_FALSE(Board().Object().ActiveSelf());
    EXPECT_FALSE(Waiting());

    // Opened while a run is active, the screen shows the board.
    menu->Hide();
    manager->StartGame();
    menu->Show();
    EXPECT_TRUE(Board().Object().ActiveSelf());
    EXPECT_FALSE(Entry().Object().ActiveSelf());
}

TEST_F(DezaZevorEntryTest, LeavingReturnsToTheTabDezaZevorWasOpenedFrom) {
    auto* lobbies =
        Platform::SceneObject::Create("LobbyManagerContainer")->AddBehaviour<Lobby::LobbyManagerContainer>();
    lobbies->Init();
    lobbies->Launch();
    Application::Managers::LobbyManager& lobby = *lobbies->Lobby();
    OpenMenu();
    lobby.ChangeLobbyMenu(Lobby::LobbyMenu::Cards);
    lobby.ChangeCardsMenu(Lobby::CardsMenu::DezaZevor);
    // Set by hand after the two menu changes, this stands for a visit that began at Home, and the
    // hide button has to lead back there.
    manager->CacheLobbyMenu(Lobby::LobbyMenu::Home);
    Press(Refs().BtnHide);
    EXPECT_EQ(lobby.LobbyMenu(), Lobby::LobbyMenu::Home);

    lobby.ChangeLobbyMenu(Lobby::LobbyMenu::Cards);
    lobby.ChangeCardsMenu(Lobby::CardsMenu::DezaZevor);
    // Here the origin is the Cards tab itself, so the lobby menu ends where it was and only the
    // cards menu shows that DezaZevor was left.
    manager->CacheLobbyMenu(Lobby::LobbyMenu::Cards);
    Press(Refs().BtnHide);
    EXPECT_EQ(lobby.LobbyMenu(), Lobby::LobbyMenu::Cards);
    EXPECT_EQ(lobby.CardsMenu(), Lobby::CardsMenu::Info) << "the tab's main screen";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
