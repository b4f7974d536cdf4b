// The season pass menu through the built executable: after a match on court 1 won by scripted
// shots, in a shipped season, the end screen's season pass bar shows the won XP on the player's
// current tier and opens the menu over the end screen at that tier; its hide button closes it
// again.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "main/GameProcess.h"

namespace Tessaly::Testing {
namespace {

constexpr const char* CLOCK = "2026-01-01T12:00:00Z";
constexpr double SHOTS_UNTIL = 50.0;
// The end screen's buttons take taps once its result animations and popup delay are over.
constexpr const char* BAR_READY = "69.0";
constexpr const char* MENU_READY = "71.0";
constexpr const char* RUN_SECONDS = "73";
constexpr const char* MENU = "GameView/GameEndView/MenuSlot/SeasonPassMenuView";

// The path of the first object named `name` under `object` (its own name first), or "".
std::string PathOf(const nlohmann::json& object, const std::string& name, const std::string& above = "") {
    const std::string path = above.empty() ? object.value("name", std::string())
                                           : above + "/" + object.value("name", std::string());
    if (object.value("name", std::string()) == name) return path;
    for (const auto& child : object.value("children", nlohmann::json::array())) {
        const std::string found = PathOf(child, name, path);
        if (!found.empty()) return found;
    }
    return "";
}

std::string FindPath(const GameRun& run, const std::string& name) {
    for (const auto& scene : run.tree.value("scenes", nlohmann::json::array()))
        for (const auto& root : scene.value("objects", nlohmann::json::array())) {
            const std::string found = PathOf(root, name);
            if (!found.empty()) return found;
        }
    return "";
}

// No skip line names the menu, the manager or the no-connection toast as missing.
void ExpectNoMenuSkip(const GameRun& run) {
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tail = line.find(" is missing, skipped");
        const std::size_t step = line.find("] - ");
        if (tail == std::string::npos || step == std::string::npos) continue;
        const std::string what = line.substr(line.find(": ", step) + 2);
        for (const char* part : {"SeasonPassMenuController", "SeasonPassManager", "NoConnectionView"})
            EXPECT_EQ(what.find(part), std::string::npos) << line;
    }
    EXPECT_FALSE(run.Logged("tap-object: no active object")) << run.log;
    EXPECT_FALSE(run.Logged("tap-object: the object is covered")) << run.log;
}

GameRun RunMatch(GameProcess& game, const std::string& taps) {
    return game.RunHeadless(ShotScript(SHOTS_UNTIL) + CloseGameEndBoard(SHOTS_UNTIL) + taps,
                            {"--match", "1", "--seconds", RUN_SECONDS, "--seed", "3", "--clock", CLOCK});
}

GameRun RunMatch(const std::string& taps) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SavePlayerLevel(3);
    return RunMatch(game, taps);
}

// The horizontal middle of the first dumped screen rectangle at or under this object (a row
// has none of its own, its pictures do); NaN without one.
double MiddleX(const nlohmann::json& object) {
    if (object.contains("screenRect")) {
        const nlohmann::json& rect = object["screenRect"];
        return rect[0].get<double>() + rect[2].get<double>() / 2;
    }
    for (const auto& child : object.value("children", nlohmann::json::array())) {
        const double middle = MiddleX(child);
        if (!std::isnan(middle)) return middle;
    }
    return std::nan("");
}

double MiddleX(const GameRun& run, const std::string& path) {
    const nlohmann::json* object = run.Object(path);
    return object != nullptr ? MiddleX(*object) : std::nan("");
}

TEST(SeasonPassScreensProcessTest, TheEndScreensSeasonPassBarOpensTheMenuAndItsHideButtonClosesIt) {
    GameRun shown = RunMatch("");
    ASSERT_EQ(shown.status, 0) << shown.log;
    ASSERT_TRUE(shown.Logged("winner Player")) << shown.log;
    ExpectNoMenuSkip(shown);
    const std::string bar = FindPath(shown, "GameEndHudSeasonPassBarUI");
    ASSERT_FALSE(bar.empty()) << "the end screen has its season pass bar";
    // The dump lists active objects only: a menu that is not shown is not in it.
    EXPECT_FALSE(shown.Shows(MENU)) << "the menu waits for the bar's tap";

    GameRun open = RunMatch(std::string(BAR_READY) + " tap-object " + bar + "/BtnSeasonPass\n");
    ASSERT_EQ(open.status, 0) << open.log;
    ExpectNoMenuSkip(open);
    EXPECT_TRUE(open.Shows(MENU)) << open.log.substr(open.log.size() > 4000 ? open.log.size() - 4000 : 0);
    EXPECT_TRUE(open.Shows(std::string(MENU) + "/GoProgressContainer"));
    EXPECT_TRUE(
        open.Shows(std::string(MENU) + "/SeasonPassTierView/TierEntityContainer/SeasonPassTierEntityView_1"));

    GameRun closed = RunMatch(std::string(BAR_READY) + " tap-object " + bar + "/BtnSeasonPass\n" +
                              MENU_READY + " tap-object " + MENU + "/BtnHide\n");
    ASSERT_EQ(closed.status, 0) << closed.log;
    ExpectNoMenuSkip(closed);
    EXPECT_FALSE(closed.Shows(MENU));
    EXPECT_TRUE(closed.Shows(bar)) << "the end screen's bars are back";
}

TEST(SeasonPassScreensProcessTest, AWonMatchFillsTheThirdTierAndTheBarOpensTheMenuThere) {
    GameProcess game;
    game.SaveTutorialComplete();
    game.SavePlayerLevel(3);
    game.SaveOfferCounter(100);
    // A first launch starts the player's season on the backend; then tiers 1 and 2 of the
    // shipped season (110 and 120 XP) complete there, as earlier matches would have left them.
    // Tier 3 takes 130.
    ExpectCleanRun(game.RunHeadless("", {"--seconds", "8", "--seed", "3", "--clock", CLOCK}));
    ASSERT_TRUE(game.SaveServerSeasonXp({{1, 110}, {2, 120}}));
    GameRun shown = RunMatch(game, "");
    ASSERT_EQ(shown.status, 0) << shown.log;
    ASSERT_TRUE(shown.Logged("winner Player")) << shown.log;
    ExpectNoMenuSkip(shown);
    const std::string bar = FindPath(shown, "GameEndHudSeasonPassBarUI");
    ASSERT_FALSE(bar.empty());
    const nlohmann::json* progress = shown.Object(bar + "/TxtCurrentTierProgress/Face");
    ASSERT_NE(progress, nullptr) << (shown.Object(bar) ? shown.Object(bar)->dump() : bar);
    EXPECT_EQ(progress->value("text", std::string()), "40/130") << "a won match on court 1 gives 40 XP";
    const nlohmann::json* tier = shown.Object(bar + "/TxtCurrentTier/Face");
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->value("text", std::string()), "3");

    GameRun open = RunMatch(game, std::string(BAR_READY) + " tap-object " + bar + "/BtnSeasonPass\n");
    ASSERT_EQ(open.status, 0) << open.log;
    ExpectNoMenuSkip(open);
    ASSERT_TRUE(open.Shows(MENU)) << open.log;
    // The list snapped to the current tier: its row is on screen, the first one scrolled off.
    const std::string rows =
        std::string(MENU) + "/SeasonPassTierView/TierEntityContainer/SeasonPassTierEntityView_";
    const double third = MiddleX(open, rows + "3");
    EXPECT_GT(third, 0.0);
    EXPECT_LT(third, 1920.0);
    EXPECT_LT(MiddleX(open, rows + "1"), 0.0) << "the list opens at tier 3, not at its start";
}

}  // namespace
}  // namespace Tessaly::Testing
