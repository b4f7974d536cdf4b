// The game in its real window: pressed with a real pointer click from the X server, and a match
// played by the input script's drags in the window's own pixels. It needs a display (CTest runs
// it under xvfb-run) and xdotool; without them it is skipped, unless SWISHVALE_REQUIRE_DISPLAY
// asks for a failure instead.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <thread>

#include "main/GameProcess.h"

namespace Tessaly::Testing {
namespace {

std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        ::pclose(pipe);
    }
    return out;
}

// Waits for the game to write `text` to its log. The game runs in real time here, so this is
// the one place a test waits on the wall clock; the bound only stops a broken run.
bool WaitForLog(const std::string& file, const std::string& text, int pid, int seconds = 90) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadFile(file).find(text) != std::string::npos) return true;
        if (::kill(pid, 0) != 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Waits for the game to end by itself and returns its exit status; -1 when it has not ended
// within the bound (it is then killed) or a signal ended it.
int WaitForExit(int pid) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGTERM);
    GameProcess::Wait(pid);
    return -1;
}

int ShellValue(const std::string& shellOutput, const std::string& key) {
    std::size_t at = shellOutput.find(key + "=");
    return at == std::string::npos ? -1 : std::atoi(shellOutput.c_str() + at + key.size() + 1);
}

// Each test needs the display and xdotool: without them it is skipped, or fails when a display
// is required.
class WindowProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        const bool required = std::getenv("SWISHVALE_REQUIRE_DISPLAY") != nullptr;
        if (!std::getenv("DISPLAY")) {
            if (required) FAIL() << "no display, though one was required";
            GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
        }
        if (Shell("command -v xdotool").empty()) {
            if (required) FAIL() << "xdotool is missing (scripts/bootstrap installs it)";
            GTEST_SKIP() << "xdotool is missing";
        }
    }
};

// The window's id and its size in pixels, once it shows.
struct WindowGeometry {
    std::string id;
    int width = -1;
    int height = -1;
};
WindowGeometry FindWindow() {
    WindowGeometry window;
    window.id = Shell("xdotool search --sync --onlyvisible --name '^Swishvale$' | head -n 1");
    window.id.erase(window.id.find_last_not_of("\n") + 1);
    if (window.id.empty()) return window;
    const std::string geometry = Shell("xdotool getwindowgeometry --shell " + window.id);
    window.width = ShellValue(geometry, "WIDTH");
    window.height = ShellValue(geometry, "HEIGHT");
    return window;
}

// A court the game refuses ends the window's run too, rather than leaving it open.
TEST_F(WindowProcessTest, ARefusedCourtClosesTheWindowWithStatusOne) {
    GameProcess game;
    std::string log = game.Folder().File("window-log.txt");
    int pid = GameProcess::Spawn(
        {"--data-dir", game.DataDir(), "--backend-db", game.BackendDb(), "--match", "99"}, log);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitForExit(pid), 1) << ReadFile(log);
    EXPECT_NE(ReadFile(log).find("Window: "), std::string::npos) << "the window was open";
    EXPECT_NE(ReadFile(log).find("--match: there is no court \"99\", no match started"), std::string::npos)
        << ReadFile(log);
}

TEST_F(WindowProcessTest, ARealClickOnRetryGoesOnWithTheLaunch) {
    // Where the button sits on the headless screen, from a headless run of the same launch.
    GameProcess probe;
    GameRun offline = probe.RunHeadless("0.0 offline\n", {"--seconds", "2"});
    const nlohmann::json* button = offline.Object("InitView/NoServerConnectionView/Panel/BtnRetry");
    ASSERT_TRUE(button && button->contains("screenRect")) << offline.log;
    const auto& rect = (*button)["screenRect"];
    double cx = rect[0].get<double>() + rect[2].get<double>() / 2;
    double cy = rect[1].get<double>() + rect[3].get<double>() / 2;

    GameProcess game;
    game.Folder().Write("window-input.txt", "0.0 offline\n1.0 online\n");
    std::string log = game.Folder().File("window-log.txt");
    int pid = GameProcess::Spawn({"--data-dir", game.DataDir(), "--backend-db", game.BackendDb(), "--input",
                                  game.Folder().File("window-input.txt")},
                                 log);
    ASSERT_GT(pid, 0);
    bool shown = WaitForLog(log, "Launch_ServiceContainer Fail", pid) &&
                 WaitForLog(log, "[InputScript] - Step: (Time: 1.000) (online)", pid);
    const WindowGeometry window = FindWindow();
    bool clicked = false, launched = false;
    if (shown && !window.id.empty() && window.width > 0 && window.height > 0) {
        // The canvas scales the 1920-wide screen to the window's width; X counts y from the top.
        double scale = window.width / 1920.0;
        int x = static_cast<int>(cx * scale), y = static_cast<int>(window.height - cy * scale);
        clicked = std::system(("xdotool mousemove --window " + window.id + " " + std::to_string(x) + " " +
                               std::to_string(y) + " click 1")
                                  .c_str()) == 0;
        launched = clicked && WaitForLog(log, "[AppController] - Loading progress: 1", pid);
    }
    ::kill(pid, SIGTERM);
    GameProcess::Wait(pid);
    EXPECT_TRUE(shown) << ReadFile(log);
    EXPECT_FALSE(window.id.empty()) << "no window named Swishvale";
    EXPECT_TRUE(clicked) << window.width << " x " << window.height;
    EXPECT_TRUE(launched) << ReadFile(log);
}

// A natural flick scores: in the 1280 x 720 window, every shot of a first match is a drag of
// 100 px of the window (150 of the 1920-wide reference) pulled 2 degrees off straight down,
// away from the player's left hoop: a lob that drops in from about half the spots. The aim
// assist of a first match leaves it alone (it is far from the assisted shot), so the baskets
// are the flick's own.
TEST_F(WindowProcessTest, HundredPixelFlicksInTheWindowScoreInAMatch) {
    GameProcess game;
    // The first ball waits on its spot about 8 s in; the match ends 40 s after its countdown.
    std::string script;
    for (int i = 0; i < 100; ++i) script += std::to_string(9.0 + 0.5 * i) + " drag 640 360 644 260 0.3\n";
    game.Folder().Write("window-match.txt", script);
    std::string log = game.Folder().File("window-match-log.txt");
    int pid = GameProcess::Spawn({"--data-dir", game.DataDir(), "--backend-db", game.BackendDb(), "--input",
                                  game.Folder().File("window-match.txt"), "--match", "1"},
                                 log);
    ASSERT_GT(pid, 0);
    const bool started = WaitForLog(log, "[InputScript] - Step: (Time: 9.000)", pid);
    const WindowGeometry window = FindWindow();
    const bool ended = started && WaitForLog(log, "[GameController] - Match ended", pid, 180);
    ::kill(pid, SIGTERM);
    GameProcess::Wait(pid);
    ASSERT_TRUE(started) << ReadFile(log);
    // The drags are in the window's pixels: the game saw a 1280-wide screen.
    EXPECT_EQ(window.width, 1280);
    EXPECT_EQ(window.height, 720);
    ASSERT_TRUE(ended) << ReadFile(log);
    const std::string text = ReadFile(log);
    std::smatch end;
    ASSERT_TRUE(std::regex_search(text, end, std::regex(R"(Match ended: Player (\d+) - Enemy (\d+))")))
        << text;
    EXPECT_GE(std::stoi(end[1]), 1) << "no flick scored";
    // The window's libraries leave leaks behind at the kill; a memory error is another matter.
    EXPECT_EQ(text.find("ERROR: AddressSanitizer"), std::string::npos) << text;
}

}  // namespace
}  // namespace Tessaly::Testing
