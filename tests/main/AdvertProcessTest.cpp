// Adverts through the built executable and its advert network stand-in: court 1's watch-advert
// button shows a rewarded advert and the match follows it, entered on the server without a fee
// and paid there once won; a skipped or failed advert starts none; a lost match past the
// career-match threshold shows its interstitial before the match-end screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"
#include "platform/render/PngFile.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Testing {
namespace {

using namespace LobbyPaths;

const std::string COURT_ONE_WATCH_AD =
    "LobbyView/HomeMenuView/PlayAreaMenuView/NormalModeMenuView/ScrollRectCourt/CourtContainer/Court_1/"
    "BtnWatchAd";
const std::string END_SCREEN_HOME = "GameView/GameEndView/ResultScreen/GameEndScreenNormalModeView/BtnHome";
// The watch-advert button is pressed at 12.5 s; a rewarded advert lasts 15 s.
constexpr double PRESSED_AT = 12.5;
constexpr double REWARDED_LENGTH = 15.0;

// A player past the tutorial, at level 3.
void PrepareLobbyPlayer(const GameProcess& game) {
    game.SaveTutorialComplete();
    game.SavePlayerLevel(3);
}

// The row opens at the newest court: a drag brings court 1 back before its advert button.
// `outcome` is the network's answer to the next advert ("watch", "skip", "fail").
std::string WatchAdScript(const std::string& outcome) {
    return "1.0 ad " + outcome + "\n10.0 tap-object " + MENU_BAR_PLAY + "\n10.5 tap-object " + ONE_VS_ONE +
           "\n11.0 drag 600 540 1200 540 0.4\n" + std::to_string(PRESSED_AT) + " tap-object " +
           COURT_ONE_WATCH_AD + "\n";
}

// Where `text` first appears in the log, or npos.
std::size_t At(const GameRun& run, const std::string& text) {
    return run.log.find(text);
}

std::vector<std::string> PlayStartStates(const GameProcess& game) {
    std::vector<std::string> states;
    for (const nlohmann::json& event : game.Analytics("Game_Play_Start"))
        states.push_back(AnalyticsParameter(event, "Player_Start_State").get<std::string>());
    return states;
}

// The shows the advert network's stand-in was asked for ("ShowRewardedAd ENTER_COURT"), in order.
std::vector<std::string> NetworkShows(const GameProcess& game) {
    std::vector<std::string> shows;
    for (const nlohmann::json& call : game.Records("Ads.jsonl")) {
        const std::string name = call.value("call", std::string());
        if (name.rfind("Show", 0) == 0) shows.push_back(name + " " + call.value("placement", std::string()));
    }
    return shows;
}

// Seconds from the headless run's start (12:00:00 on its clock) to the network's first show.
double FirstShowSeconds(const GameProcess& game) {
    for (const nlohmann::json& call : game.Records("Ads.jsonl")) {
        if (call.value("call", std::string()).rfind("Show", 0) != 0) continue;
        const std::string time = call.value("time", std::string());  // "2026-01-01T12:00:54.1000000Z"
        if (time.size() < 19) return -1.0;
        return (std::stoi(time.substr(11, 2)) - 12) * 3600.0 + std::stoi(time.substr(14, 2)) * 60.0 +
               std::stod(time.substr(17, time.size() - 18));
    }
    return -1.0;
}

TEST(AdvertProcessTest, CourtOnesWatchedAdvertStartsTheMatchOnceTheAdvertHasRun) {
    GameProcess game;
    PrepareLobbyPlayer(game);
    GameRun run = game.RunHeadless(WatchAdScript("watch"), {"--seconds", "36", "--seed", "3"});
    ExpectCleanRun(run);

    std::vector<nlohmann::json> clicks = game.Analytics("ad_click");
    ASSERT_EQ(clicks.size(), 1u) << run.log;
    EXPECT_EQ(AnalyticsParameter(clicks[0], "Button"), "NormalMode_WatchAd");
    EXPECT_TRUE(run.Logged("AdManager.ShowRewardVideoAd - AdPlacementName: ENTER_COURT")) << run.log;
    EXPECT_EQ(NetworkShows(game), std::vector<std::string>{"ShowRewardedAd ENTER_COURT"});

    // The app's exit handling ("Session_Pause") runs once, before the advert; the pause the
    // advert causes on the phone is ignored, and the enter handling follows its close.
    std::vector<std::string> order;
    for (const nlohmann::json& event : game.Analytics()) {
        const std::string name = event.value("name", std::string());
        if (name == "ad_click" || name == "Session_Pause" || name == "Session_Resume" ||
            name == "Game_Play_Start")
            order.push_back(name);
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"ad_click", "Session_Pause", "Session_Resume", "Game_Play_Start"}));
    EXPECT_LT(At(run, "AdManager.ShowRewardVideoAd: ExitApp"),
              At(run, "ShowRewardedVideo (PlacementName: ENTER_COURT)"));

    // The match is asked for only after the advert's length, as one watched with an advert.
    EXPECT_EQ(PlayStartStates(game), std::vector<std::string>{"AdWatch"}) << run.log;
    const std::vector<nlohmann::json> starts = game.Analytics("Game_Play_Start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(run.Logged("MatchmakingManager.StartMatchmaking - CourtId: 1")) << run.log;
    // And the attribution's match-start event, with its token.
    EXPECT_TRUE(run.Logged("AdjustAnalyticModule - SendEvent: GamePlayStart")) << run.log;
    std::ifstream attribution(game.DataDir() + "/Attribution.jsonl");
    const std::string lines((std::istreambuf_iterator<char>(attribution)), std::istreambuf_iterator<char>());
    EXPECT_NE(lines.find("\"s4g7pk\""), std::string::npos) << lines;
}

TEST(AdvertProcessTest, AMatchWonAfterAWatchedAdvertIsEnteredWithoutAFeeAndPaidAtItsEnd) {
    GameProcess game;
    PrepareLobbyPlayer(game);
    // The match is up about 60 s in and ends about 100 s in; these shots win it.
    GameRun run = game.RunHeadless(WatchAdScript("watch") + ShotScript(96.0, 60.0),
                                   {"--seconds", "110", "--seed", "3"});
    ExpectCleanRun(run);
    EXPECT_EQ(run.CountLogged("MatchmakingManager.RequestCommand_MatchmakingAction_EnterMatch"), 1)
        << run.log;
    EXPECT_FALSE(run.Logged("RequestCommand_MatchmakingAction_AllowEnterMatch")) << "no fee to check";
    ASSERT_TRUE(run.Logged("winner Player")) << run.log;
    EXPECT_TRUE(run.Logged("MatchmakingManager.OnRequestSuccess_MatchmakingAction_EndMatch")) << run.log;
    // A new account's 500 coins, no fee taken, and court 1's 50 for the win.
    EXPECT_EQ(game.ServerBalances()["GO"], 550);
}

TEST(AdvertProcessTest, AScreenshotMidAdvertShowsTheAdvertsPanel) {
    GameProcess game;
    PrepareLobbyPlayer(game);
    const std::string picture = game.Folder().File("advert-" + std::to_string(::getpid()) + ".png");
    GameRun run = game.RunHeadless(
        WatchAdScript("watch"),
        {"--seconds", std::to_string(PRESSED_AT + REWARDED_LENGTH / 2), "--screenshot", picture});
    ExpectCleanRun(run);
    EXPECT_TRUE(game.Analytics("Game_Play_Start").empty()) << "still watching";
    const Platform::PixelImage image = Platform::PngFile::Read(picture);
    ASSERT_FALSE(image.Empty());
    // The stand-in's plain dark panel covers the whole screen, lobby and all.
    const Platform::Rgba panel{20, 20, 26, 255};
    for (const auto& [x, y] :
         {std::pair{2, 2}, std::pair{image.width - 3, 2}, std::pair{2, image.height - 3},
          std::pair{image.width - 3, image.height - 3}, std::pair{image.width / 2, image.height / 4}})
        EXPECT_LT(ColourDistance(image.Pixel(x, y), panel), 12) << x << "," << y;
    EXPECT_GT(
        LightPixels(image, nlohmann::json::array({image.width / 2 - 150, image.height / 2 - 100, 300, 200})),
        100)
        << "its \"AD\" in the middle";
}

TEST(AdvertProcessTest, ASkippedOrFailedAdvertStartsNoMatchAndLeavesTheCourtMenuUsable) {
    for (const char* outcome : {"skip", "fail"}) {
        SCOPED_TRACE(outcome);
        GameProcess game;
        PrepareLobbyPlayer(game);
        // After the advert, the court's Play still leads into matchmaking.
        const std::string script = WatchAdScript(outcome) + "30.0 tap-object " + COURT_ONE_PLAY + "\n";
        GameRun run = game.RunHeadless(script, {"--seconds", "34", "--seed", "3"});
        ExpectCleanRun(run);
        EXPECT_EQ(NetworkShows(game), std::vector<std::string>{"ShowRewardedAd ENTER_COURT"});
        EXPECT_EQ(PlayStartStates(game), std::vector<std::string>{"CourtPlay"}) << run.log;
    }
}

TEST(AdvertProcessTest, ALossAtTheCareerMatchThresholdShowsTheLossInterstitialBeforeTheEndScreen) {
    // The shipped threshold is 3 career matches.
    auto prepare = [](const GameProcess& game) {
        game.SaveTutorialComplete();
        nlohmann::json stats = nlohmann::json::parse(
            ReadFile(::Tessaly::Platform::TextAssets::ShippedRoot() + "/Data/Common/Stats.json"));
        stats["StatsData"]["CareerData"]["TotalMatchCount"] = 3;
        std::ofstream(game.DataDir() + "/Data/Common/Stats.json") << stats.dump();
    };
    // No shot: the opponent wins.
    GameProcess game;
    prepare(game);
    GameRun run = game.RunHeadless("", {"--match", "1", "--seconds", "70"});
    ExpectCleanRun(run);
    ASSERT_TRUE(run.Logged("winner Enemy")) << run.log;
    EXPECT_TRUE(run.Logged("Placement: GAME_END_LOSE, Permission: true, Available: true")) << run.log;
    EXPECT_TRUE(run.Logged("[KAdService]: ShowInterstitial (PlacementName: GAME_END_LOSE)")) << run.log;
    EXPECT_EQ(NetworkShows(game), std::vector<std::string>{"ShowInterstitial GAME_END_LOSE"});
    EXPECT_TRUE(run.Shows(END_SCREEN_HOME)) << "the end screen after the advert";

    // The same run stopped halfway through the interstitial (headless runs repeat exactly):
    // the advert is up and the end screen is not.
    const double shownAt = FirstShowSeconds(game);
    ASSERT_GT(shownAt, 0.0);
    GameProcess again;
    prepare(again);
    GameRun halfway = again.RunHeadless("", {"--match", "1", "--seconds", std::to_string(shownAt + 2.5)});
    ExpectCleanRun(halfway);
    EXPECT_EQ(NetworkShows(again), std::vector<std::string>{"ShowInterstitial GAME_END_LOSE"});
    EXPECT_FALSE(halfway.Logged("OnInterstitialClosed")) << halfway.log;
    EXPECT_FALSE(halfway.Shows(END_SCREEN_HOME));
}

}  // namespace
}  // namespace Tessaly::Testing
