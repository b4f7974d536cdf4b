// The game in its real window, pressed with a real pointer click from the X server. It needs
// a display (CTest runs it under xvfb-run) and xdotool; without them it is skipped, unless
// SWISHVALE_REQUIRE_DISPLAY asks for a failure instead.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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
bool WaitForLog(const std::string& file, const std::string& text, int pid) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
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

// A court the game refuses ends the window's run too, rather than leaving it open.
TEST(WindowProcessTest, ARefusedCourtClosesTheWindowWithStatusOne) {
    if (!std::getenv("DISPLAY")) {
        if (std::getenv("SWISHVALE_REQUIRE_DISPLAY")) FAIL() << "no display, though one was required";
        GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
    }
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

TEST(WindowProcessTest, ARealClickOnRetryGoesOnWithTheLaunch) {
    bool required = std::getenv("SWISHVALE_REQUIRE_DISPLAY") != nullptr;
    if (!std::getenv("DISPLAY")) {
        if (required) FAIL() << "no display, though one was required";
        GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
    }
    if (Shell("command -v xdotool").empty()) {
        if (required) FAIL() << "xdotool is missing (scripts/bootstrap installs it)";
        GTEST_SKIP() << "xdotool is missing";
    }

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
    std::string window = Shell("xdotool search --sync --onlyvisible --name '^Swishvale$' | head -n 1");
    window.erase(window.find_last_not_of("\n") + 1);
    std::string geometry = Shell("xdotool getwindowgeometry --shell " + window);
    int width = ShellValue(geometry, "WIDTH"), height = ShellValue(geometry, "HEIGHT");
    bool clicked = false, launched = false;
    if (shown && !window.empty() && width > 0 && height > 0) {
        // The canvas scales the 1920-wide screen to the window's width; X counts y from the top.
        double scale = width / 1920.0;
        int x = static_cast<int>(cx * scale), y = static_cast<int>(height - cy * scale);
        clicked = std::system(("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                               std::to_string(y) + " click 1")
                                  .c_str()) == 0;
        launched = clicked && WaitForLog(log, "[AppController] - Loading progress: 1", pid);
    }
    ::kill(pid, SIGTERM);
    GameProcess::Wait(pid);
    EXPECT_TRUE(shown) << ReadFile(log);
    EXPECT_FALSE(window.empty()) << "no window named Swishvale";
    EXPECT_TRUE(clicked) << geometry;
    EXPECT_TRUE(launched) << ReadFile(log);
}

}  // namespace
}  // namespace Tessaly::Testing
