// When the leaderboard manager asks the menus to show a leaderboard's panel: over the game's
// own containers (the game harness), with the lobby scene loaded or not.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerSlot.h"
#include "app/RepositoryContainer.h"
#include "backend/PlayFabServiceEventArgs.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "events/application/LeaderboardManager.h"
#include "events/application/data/LeaderboardDataRepository.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/presentation/LobbySceneTestSupport.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Application::Managers::LeaderboardManager;

constexpr const char* PLAYER = "ME";
constexpr int VERSION = 3;

class LeaderboardPanelTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        Backend::PlayFabLoginDataStore::SetPlayFabId(PLAYER);
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        players.Init();
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Leaderboard>()));
        // A fresh manager in the container's slot: nothing of a launch has run on it.
        harness.Set<App::AppManagerSlot::Leaderboard>(std::make_unique<LeaderboardManager>());
        manager = managers->Get<App::AppManagerSlot::Leaderboard>();
        ASSERT_NE(manager, nullptr);
        manager->OnShowLeaderboardEntityPanelRequestedEvent.Add(
            [this](Core::KEventSender,
                   const Application::Managers::ShowLeaderboardEntityPanelRequestedEventArgs& e) {
                panels.push_back(e.LeaderboardName);
            });
        manager->OnRequestLeaderboardSentEvent.Add(
            [this](Core::KEventSender, const Application::Managers::RequestLeaderboardSentEventArgs& e) {
                sent.push_back(e.IsRequestAuto);
            });
        manager->OnRequestLastLeaderboardSentEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++lastSent; });
    }

    // One current-period answer (or, with `active` false, a previous-period one) as the
    // backend service hands it on.
    void Answer(bool top, const std::string& name, bool success = true, bool active = true) {
        Backend::GetLeaderboardResultData data;
        data.LeaderboardName = name;
        data.Version = active ? VERSION : VERSION - 1;
        data.IsActive = active;
        Platform::PlayFab::PlayerLeaderboardEntry row;
        row.PlayFabId = PLAYER;
        row.StatValue = 7;
        data.Leaderboard.push_back(row);
        if (top) {
            Backend::PlayFabLeaderboardGatheredEventArgs e;
            e.Data = data;
            e.IsSuccess = success;
            manager->OnPlayFabLeaderboardGathered(nullptr, e);
        } else {
            Backend::PlayFabLeaderboardAroundPlayerGatheredEventArgs e;
            e.Data = data;
            e.IsSuccess = success;
            manager->OnPlayFabLeaderboardAroundPlayerGathered(nullptr, e);
        }
    }
    // A total request and its two answers, around the player first, as the service sends them.
    void MenuRequest(const std::string& name, std::vector<std::string>& afterAround,
                     std::vector<std::string>& afterTop) {
        manager->RequestTotalLeaderboard(name);
        Answer(false, name);
        afterAround = panels;
        Answer(true, name);
        afterTop = panels;
    }
    // The start-up request for "Crown" and its two answers.
    void StartUp(bool topSucceeds = true) {
        manager->RequestLeaderboardAuto();
        Answer(false, "Crown");
        Answer(true, "Crown", topSucceeds);
    }

    LeaderboardManager* manager = nullptr;
    std::vector<std::string> panels;
    std::vector<bool> sent;
    int lastSent = 0;
};

using Names = std::vector<std::string>;

// Each request's panel waits for both of its own answers: an earlier pair's successes do not
// stand in for one of them (the panel would show before its top list had come).
TEST_F(LeaderboardPanelTest, EachMenuRequestShowsItsPanelOnceBothOfItsOwnAnswersHaveCome) {
    LoadLobby();
    ASSERT_NE(LobbyManagerContainer::Instance(), nullptr);
    StartUp();
    EXPECT_TRUE(panels.empty()) << "the start-up pair reaches no panel";
    EXPECT_FALSE(manager->IsAutoRequest());
    EXPECT_EQ(lastSent, 1) << "the previous period of Crown, after the first pair";

    Names afterAround, afterTop;
    MenuRequest("Ring", afterAround, afterTop);
    EXPECT_TRUE(afterAround.empty()) << "the start-up pair does not answer for this request";
    EXPECT_EQ(afterTop, Names{"Ring"});
    MenuRequest("Ring", afterAround, afterTop);
    EXPECT_EQ(afterAround, Names{"Ring"});
    EXPECT_EQ(afterTop, (Names{"Ring", "Ring"}));
    EXPECT_EQ(sent, (std::vector<bool>{true, false, false}));

    // The previous period arrives: asked for no more, and it is the one before the current.
    Answer(true, "Crown", true, false);
    Answer(false, "Crown", true, false);
    const int asked = lastSent;
    MenuRequest("Crown", afterAround, afterTop);
    EXPECT_EQ(lastSent, asked);
    EXPECT_TRUE(manager->IsLastLeaderboardVersionCorrect("Crown"));
    EXPECT_EQ(manager->GetLastLeaderboardData("Crown")->Version, VERSION - 1);
    EXPECT_EQ(afterAround, (Names{"Ring", "Ring"}));
    EXPECT_EQ(afterTop, (Names{"Ring", "Ring", "Crown"})) << "listeners check the name";
}

TEST_F(LeaderboardPanelTest, AfterAFailedStartUpTopListTheFirstMenuRequestShowsNoPanelAndTheNextOneDoes) {
    LoadLobby();
    StartUp(false);
    EXPECT_TRUE(manager->IsAutoRequest()) << "the top list has never answered";
    EXPECT_EQ(lastSent, 0);

    Names afterAround, afterTop;
    MenuRequest("Ring", afterAround, afterTop);
    EXPECT_TRUE(afterTop.empty()) << "its second answer ends the start-up request after the panel test";
    EXPECT_FALSE(manager->IsAutoRequest());
    MenuRequest("Ring", afterAround, afterTop);
    EXPECT_TRUE(afterAround.empty());
    EXPECT_EQ(afterTop, Names{"Ring"});
}

TEST_F(LeaderboardPanelTest, AFailedAnswerMakesThePairStartAnew) {
    LoadLobby();
    StartUp();
    manager->RequestTotalLeaderboard("Ring");
    Answer(false, "Ring", false);
    Answer(true, "Ring");
    EXPECT_TRUE(panels.empty()) << "the rows around the player failed";
    Answer(false, "Ring");
    EXPECT_EQ(panels, Names{"Ring"});
}

TEST_F(LeaderboardPanelTest, OutsideTheLobbyNoPanelIsAskedFor) {
    ASSERT_EQ(LobbyManagerContainer::Instance(), nullptr);
    StartUp();
    Names afterAround, afterTop;
    MenuRequest("Ring", afterAround, afterTop);
    MenuRequest("Ring", afterAround, afterTop);
    EXPECT_TRUE(panels.empty());
    EXPECT_FALSE(manager->AllowShowLeaderboardEntityPanel());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
