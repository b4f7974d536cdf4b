#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/TextMetrics.h"
#include "platform/render/Window.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// SDL 2.26 keeps what it opens for the desktop (its bus connection for the screen saver and
// input methods) past SDL_Quit, so what is allocated while a window test runs is not counted
// as leaked. The renderer and the input translation are leak-checked by their own tests.
using SdlAllocations = __lsan::ScopedDisabler;
#else
struct SdlAllocations {};
#endif

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// The CTest entry that runs this test under xvfb-run sets this, so a display that does not
// work there fails instead of skipping.
bool DisplayRequired() {
    const char* required = std::getenv("SWISHVALE_REQUIRE_DISPLAY");
    return required && std::string(required) == "1";
}

class Board : public Drawable {
public:
    void Draw(DrawList& list) override {
        list.Rect(DrawSpace::Screen, {40, 30}, {40, 20}, Color(1, 0, 0));  // x 20..60, y 20..40
    }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HasDisplay() && !DisplayRequired())
            GTEST_SKIP() << "no display (run under xvfb-run to test the window)";
    }
    // Opening installs the real font's metrics and sets the screen size; the reset between
    // tests puts both back.
    void TearDown() override { window.Close(); }
    // A virtual X server that resets when the previous test's window leaves turns the next
    // window away until it is done; such a display is tried again, for at most two seconds.
    bool Open() {
        WindowSettings settings;
        settings.title = "Swishvale window test";
        settings.width = 320;
        settings.height = 180;
        for (int tries = 20; tries > 0; --tries) {
            if (window.Open(settings)) return true;
            if (!HasDisplay() || window.Error().find("no display") == std::string::npos) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (DisplayRequired()) ADD_FAILURE() << window.Error();
        return false;
    }

    SdlAllocations sdl;  // first, so it outlives the window
    Engine engine;
    Window window;
};

TEST_F(WindowTest, OpensDrawsAFrameAndClosesCleanly) {
    if (!Open()) GTEST_SKIP() << window.Error();
    EXPECT_TRUE(window.IsOpen());
    EXPECT_FALSE(window.RendererName().empty());
    Vec2 pixels = window.PixelSize();
    EXPECT_GE(pixels.x, 320);
    EXPECT_EQ(Camera::ScreenSize(), pixels) << "the screen is the window";

    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddBehaviour<Camera>()->SetBackground(Color::FromBytes(0, 0, 255));
    SceneObject::Create("Board")->AddBehaviour<Board>();

    EXPECT_TRUE(window.PumpEvents());
    engine.Tick(window.WaitForNextFrame());
    PixelImage frame = window.CaptureFrame();
    ASSERT_FALSE(frame.Empty());
    EXPECT_EQ(frame.Pixel(30, 25), (Rgba{255, 0, 0, 255})) << "screen space, origin bottom-left";
    EXPECT_EQ(frame.Pixel(100, 100), (Rgba{0, 0, 255, 255})) << "the camera's background";
    window.Present();

    // A click on the window reaches the pointer, turned to y up.
    SDL_Event click;
    std::memset(&click, 0, sizeof(click));
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 30;
    click.button.y = 10;
    ASSERT_EQ(SDL_PushEvent(&click), 1);
    EXPECT_TRUE(window.PumpEvents());
    engine.Tick(window.WaitForNextFrame());
    EXPECT_TRUE(PointerInput::Current().PressedThisFrame());
    Vec2 expected = Vec2(30.5f, 180 - 10.5f) * (pixels.y / 180.0f);
    EXPECT_EQ(PointerInput::Current().Position(), expected);

    SDL_Event quit;
    std::memset(&quit, 0, sizeof(quit));
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(window.PumpEvents()) << "closing the window ends the loop";
    window.Close();
    EXPECT_FALSE(window.IsOpen());
    window.Present();  // harmless once closed
    EXPECT_FALSE(window.PumpEvents());
}

// Only the first frame is checked: later frames wait on the real clock, which tests do not.
TEST_F(WindowTest, TheFirstFrameIsOneTargetFrame) {
    if (!Open()) GTEST_SKIP() << window.Error();
    window.SetTargetFrameRate(50);
    EXPECT_FLOAT_EQ(window.WaitForNextFrame(), 0.02f);
}

TEST(WindowWithoutDisplayTest, OpeningFailsWithAClearError) {
    if (HasDisplay() || DisplayRequired()) GTEST_SKIP() << "a display is present";
    Window window;
    EXPECT_FALSE(window.Open());
    EXPECT_FALSE(window.IsOpen());
    EXPECT_NE(window.Error().find("no display"), std::string::npos) << window.Error();
    EXPECT_FALSE(window.PumpEvents());
    window.Present();
    EXPECT_TRUE(window.CaptureFrame().Empty());
}

}  // namespace
