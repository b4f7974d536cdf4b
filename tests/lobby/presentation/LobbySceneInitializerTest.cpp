// The lobby's start-up on a loaded "03-Lobby": the first frame's order (music, app state, the
// root shown, packs released) and, one frame later, the start-up checks in their fixed order.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LobbySceneTestSupport.h"
#include "app/AppController.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/presentation/LobbyStartUpSteps.h"
#include "platform/audio/AudioSystem.h"
#include "store/application/OfferManager.h"
#include "ui/assets/ResourceService.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

constexpr const char* OWNER = "LobbySceneInitializer";

class LobbySceneInitializerTest : public LobbySceneFixture {
protected:
    // Every step of the table in place of its own: its condition holds and its action only
    // writes the step's name down.
    void RecordEveryStep() {
        LobbyStartUpSteps::StepTable& steps = LobbyStartUpSteps::Table();
        for (const auto& step : steps.Rows())
            steps.Register({step.Order, step.Name, [] { return true; },
                            [this, name = step.Name] { actions.push_back(name); }});
    }
    // The index of the first log line containing `fragment`, or -1.
    int LineOf(const std::string& fragment) const {
        const auto& lines = log.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    std::vector<std::string> actions;

    std::vector<std::string> CheckLines() const {
        std::vector<std::string> checks;
        for (const std::string& line : SkipLines(OWNER))
            if (line.rfind("OnShow", 0) != 0 && line.rfind("OnStart", 0) != 0 &&
                line.rfind("OnCreate", 0) != 0)
                checks.push_back(line);
        return checks;
    }
};

TEST_F(LobbySceneInitializerTest, TheFirstFrameStartsTheMusicMarksTheLobbyShowsTheRootAndReleasesPacks) {
    auto* audio = services->Get<App::ServiceSlot::Audio>();
    // A resource service that has not begun: its release says so in the log.
    services->SetSceneServices(services->Object()
                                   .CreateChild("ResourceService")
                                   ->AddBehaviour<Infrastructure::Services::ResourceService>(),
                               timers, audio);
    audio->PlayAudioClip("GameAmbienceCourt1_MusicAudioData");
    appController->SetAllowReBegin(false);
    // Without the menu-state flags the menu bar's showing says so, which marks its moment.
    managers->Set<App::AppManagerSlot::MenuState>(std::unique_ptr<Application::Managers::MenuStateManager>());
    Platform::AudioSystem::Current().ClearHistory();
    engine.Scenes().LoadImmediately("03-Lobby");
    ASSERT_NE(Root(), nullptr) << "the root is built when the initializer is created";
    EXPECT_FALSE(View().Visible()) << "and shown only on the first frame";
    EXPECT_TRUE(LobbyManagerContainer::Instance()->IsAllManagersReady());

    engine.Tick(FRAME);
    const auto& history = Platform::AudioSystem::Current().History();
    std::vector<std::string> sounds;
    for (const auto& line : history)
        sounds.push_back((line.action == Platform::AudioSystem::Action::Stop ? "stop " : "play ") +
                         line.clip);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "stop GameAmbienceCourt1_MusicAudioData");
    EXPECT_EQ(sounds.back(), "play Lobby_MusicAudioData");
    EXPECT_TRUE(Platform::AudioSystem::Current().IsClipPlaying("Lobby_MusicAudioData"));
    EXPECT_TRUE(appController->AllowReBegin());
    EXPECT_EQ(appController->ActiveAppState(), App::AppState::Lobby);
    EXPECT_TRUE(View().Visible());
    EXPECT_TRUE(sceneController->OnAppSceneChanged.HasHandlers());

    // Shown before the packs go: the view's showing shows the menu bar, which says so.
    const int shown = LineOf("[MenuBarUI] - AddEvents");
    const int released = LineOf("ReleaseAllResourcePacksExcept: Adapter is NULL");
    ASSERT_GE(shown, 0);
    ASSERT_GE(released, 0);
    EXPECT_LT(shown, released);
    EXPECT_TRUE(CheckLines().empty()) << "the checks wait one more frame";
}

// The checks run one frame after the first, once: the tutorial's go to the tutorial manager,
// and every other one's manager answers its own (no player files are loaded here).
TEST_F(LobbySceneInitializerTest, OneFrameLaterTheStartUpChecksRunOnceInTheirOrder) {
    LoadLobby();
    ASSERT_TRUE(CheckLines().empty());
    engine.Tick(FRAME);
    // A new player: the scene reward is not granted, so its popup is asked for and the part
    // does not start, nor does the Box part, which waits for it.
    EXPECT_EQ(log.Count("TutorialManager.AllowStartPlayNormalModePartTutorial - "
                        "SceneTutorialRewardData.IsRewardGiven: False"),
              1);
    EXPECT_EQ(
        log.Count(
            "TutorialManager.AllowStartBoxPartTutorial - false - PlayNormalMode Part is not completed!"),
        1);
    // Every check's part is built: none is skipped (the Blacktop manager answers its own: no
    // period has been received here).
    const std::vector<std::string> expected{};
    EXPECT_EQ(CheckLines(), expected);
    engine.RunFor(1.0, FRAME);
    EXPECT_EQ(CheckLines(), expected) << "once per lobby load";
}

// The last check asks the player profile manager, whose rule does not hold for a new player;
// without the manager it is skipped like the others.
TEST_F(LobbySceneInitializerTest, TheProfileNameCheckGoesToThePlayerProfileManager) {
    ASSERT_NE(App::AppManagerContainer::Find<App::AppManagerSlot::PlayerProfile>(), nullptr);
    LoadLobby();
    engine.Tick(FRAME);
    for (const std::string& line : SkipLines("PlayerProfileManager"))
        EXPECT_NE(line.rfind("ShowProfileNamePopup", 0), 0u) << line;

    LeaveFor("04-Game");
    managers->Set<App::AppManagerSlot::PlayerProfile>(
        std::unique_ptr<Application::Managers::PlayerProfileManager>());
    log.Clear();
    LoadLobby();
    engine.Tick(FRAME);
    const std::vector<std::string> checks = CheckLines();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks.back(), "AllowShowProfileNamePopup: PlayerProfileManager");
}

TEST_F(LobbySceneInitializerTest, WithEveryConditionTrueTheElevenActionsRunOnceInOrder) {
    RecordEveryStep();
    LoadLobby();
    EXPECT_TRUE(actions.empty());
    engine.RunFor(1.0, FRAME);
    EXPECT_EQ(actions, (std::vector<std::string>{"TutorialRewardPopup", "PlayNormalModePartTutorial",
                                                 "BoxPartTutorial", "ForceDailyRewardsPopup", "OfferPopup",
                                                 "RatePopup", "NoAdsRewardPopup", "NoAdsRewardEndPopup",
                                                 "SeasonPassReminderPopup",
                                                 "BlacktopLastTournamentRewardsPopup", "ProfileNamePopup"}));
}

// The offer step is the offer manager's: while its slot is empty the step's check names it.
TEST_F(LobbySceneInitializerTest, WithoutTheOfferManagerTheOfferCheckIsSkipped) {
    managers->Set<App::AppManagerSlot::Offer>(std::unique_ptr<Application::Managers::OfferManager>());
    LoadLobby();
    engine.Tick(FRAME);
    const std::vector<std::string> checks = CheckLines();
    EXPECT_NE(std::find(checks.begin(), checks.end(), "AllowShowOfferPopup: OfferManager"), checks.end());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
