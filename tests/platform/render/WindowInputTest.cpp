/*
 * Feeds hand-made SDL events to WindowInput and checks what the pointer, keyboard, screen size and
 * engine report. Pointer and keyboard input shows up in the engine's frame, so those tests call
 * Handle, then Tick, then look. Size, focus and pause changes are visible as soon as Handle
 * returns. The screen size is shared through Camera, so the fixture saves it before each test and
 * puts it back afterwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/input/KeyboardInput.h"
#include "platform/render/WindowInput.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;

namespace {

// The window's events, made by hand: no display is needed to check their translation.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e;
    // SDL_Event is a union; zeroing all of it gives the fields not set below a known value.
    std::memset(&e, 0, sizeof(e));
    e.type = type;
    // Motion and button events live in different members of the union, so the one matching the
    // type is filled. The button argument has no effect on motion.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// Touch positions are fractions of the window measured from the top left, not points as for the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// For a size change the two data values are the new width and height in points; the focus and
// minimise events leave them zero.
SDL_Event WindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

SDL_Event Typed(const char* text) {
    SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer holds, so the zeroed last byte ends the string.
    std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
    return e;
}

SDL_Event KeyDown(SDL_Keycode code) {
    SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    return e;
}

SDL_Event Simple(Uint32 type) {
    SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    e.type = type;
    return e;
}

class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the input gets its size, so TearDown restores the screen as it was before
        // the test.
        _previousScreen = Camera::ScreenSize();
        // Window size in points, then in pixels; equal sizes mean one pixel per point.
        input.SetSize({640, 360}, {640, 360});
    }
    void TearDown() override { Camera::SetScreenSize(_previousScreen); }

    // Declared ahead of the input and the pointer reference, so it is constructed before them and
    // destroyed after them.
    Engine engine;
    WindowInput input;
    PointerInput& pointer = PointerInput::Current();

private:
    Vec2 _previousScreen;
};

TEST_F(WindowInputTest, MouseBecomesThePointerWithOriginBottomLeft) {
    EXPECT_TRUE(input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 0)));
    engine.Tick(0.016f);
    EXPECT_TRUE(pointer.PressedThisFrame());
    // The mouse stands for the middle of its pixel: x is 10 + 0.5, and y is 360 - 0.5 as the axis
    // is turned up. The bottom row, 359, gives 0.5 in the same way.
    EXPECT_EQ(pointer.Position(), Vec2(10.5f, 359.5f)) << "top row of the window is the top of the screen";

    input.Handle(Mouse(SDL_MOUSEMOTION, 100, 359));
    engine.Tick(0.016f);
    EXPECT_TRUE(pointer.Held());
    EXPECT_EQ(pointer.Position(), Vec2(100.5f, 0.5f));

    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 359));
    engine.Tick(0.016f);
    EXPECT_TRUE(pointer.ReleasedThisFrame());
    EXPECT_FALSE(pointer.Held());
}

TEST_F(WindowInputTest, OtherButtonsAndTouchMadeMouseEventsAreIgnored) {
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    // SDL marks mouse events it makes from touches with this id. The finger events report the same
    // touch, so taking both would count it twice.
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_LEFT));  // never pressed
    engine.Tick(0.016f);
    EXPECT_FALSE(pointer.PressedThisFrame());
    EXPECT_FALSE(pointer.ReleasedThisFrame());
}

TEST_F(WindowInputTest, FirstFingerIsThePointerOthersAreIgnored) {
    input.Handle(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
    input.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    engine.Tick(0.016f);
    EXPECT_TRUE(pointer.PressedThisFrame());
    EXPECT_EQ(pointer.Position(), Vec2(160, 270));

    input.Handle(Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f));
    input.Handle(Finger(SDL_FINGERUP, 8, 0.8f, 0.8f));
    // Finger 7 still leads after finger 8 has moved and lifted: x is 0.5 * 640 = 320 and y is (1 -
    // 0.75) * 360 = 90, with no half pixel added.
    input.Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.75f));
    engine.Tick(0.016f);
    EXPECT_TRUE(pointer.Held()) << "the second finger's lift does not release the pointer";
    EXPECT_EQ(pointer.Position(), Vec2(320, 90));

    input.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.75f));
    engine.Tick(0.016f);
    EXPECT_TRUE(pointer.ReleasedThisFrame());
}

TEST_F(WindowInputTest, HighDensityWindowConvertsPointsToPixels) {
    input.SetSize({640, 360}, {1280, 720});
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 320, 180));
    engine.Tick(0.016f);
    // The half point is added before scaling by two: 320.5 * 2 = 641 and (360 - 180.5) * 2 = 359.
    EXPECT_EQ(pointer.Position(), Vec2(641, 359));
}

TEST_F(WindowInputTest, ResizeSetsTheScreenSize) {
    input.SetSize({640, 360}, {1280, 720});
    // The event carries points only, so the two pixels per point set above are kept and 400 by 300
    // becomes 800 by 600.
    input.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 300));
    EXPECT_EQ(Camera::ScreenSize(), Vec2(800, 600));
    EXPECT_EQ(input.Points(), Vec2(400, 300));
    // Row 299 is the last of the new height, so y is (300 - 299.5) * 2 = 1; the old height of 360
    // would give 121.
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 0, 299));
    engine.Tick(0.016f);
    EXPECT_EQ(pointer.Position(), Vec2(1, 1));
}

TEST_F(WindowInputTest, TextAndKeysReachKeyboardInputInTheInputStage) {
    std::vector<std::string> seen;
    KeyboardInput& keyboard = KeyboardInput::Current();
    keyboard.TextTyped.Add([&](const std::string& t) { seen.push_back("text:" + t); });
    keyboard.KeyPressed.Add([&](Key k) {
        seen.push_back(k == Key::Backspace ? "backspace" : k == Key::Enter ? "enter" : "other");
    });
    // Six events give five entries in the order they were handled, text and keys mixed. Keypad
    // Enter counts as Enter, and the back key arrives as a key that is neither Enter nor
    // Backspace.
    input.Handle(Typed("h"));
    input.Handle(Typed("é"));
    input.Handle(KeyDown(SDLK_BACKSPACE));
    input.Handle(KeyDown(SDLK_a));  // letters arrive as text, not as keys
    input.Handle(KeyDown(SDLK_KP_ENTER));
    input.Handle(KeyDown(SDLK_AC_BACK));
    EXPECT_TRUE(seen.empty()) << "raised in the frame, not while pumping";
    engine.Tick(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"text:h", "text:é", "backspace", "enter", "other"}));
    engine.Tick(0.016f);
    EXPECT_EQ(seen.size(), 5u) << "raised once";
}

TEST_F(WindowInputTest, KeyFedByAHandlerWaitsForTheNextFrame) {
    KeyboardInput& keyboard = KeyboardInput::Current();
    int enters = 0;
    keyboard.KeyPressed.Add([&](Key) {
        // Presses again on the first call only. The count of 1 after the first Tick shows that a
        // key added while keys are being raised is held over to the next frame.
        if (++enters == 1) keyboard.Press(Key::Enter);
    });
    keyboard.Press(Key::Enter);
    engine.Tick(0.016f);
    EXPECT_EQ(enters, 1);
    engine.Tick(0.016f);
    EXPECT_EQ(enters, 2);
}

TEST_F(WindowInputTest, FocusMinimiseAndQuit) {
    std::vector<std::string> seen;
    engine.FocusChanged.Add([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    engine.PauseChanged.Add([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    // No Tick is needed here, as the engine's events are raised inside Handle. The second restore
    // adds no entry, and going to the background and back gives the same pause and resume as
    // minimising.
    input.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    input.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    input.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    input.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));  // restoring a window that was not minimised
    input.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    input.Handle(Simple(SDL_APP_WILLENTERBACKGROUND));
    input.Handle(Simple(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus", "pause", "resume"}));

    // Quitting is reported by the false return value alone, so the caller has to check it.
    EXPECT_FALSE(input.Handle(Simple(SDL_QUIT)));
    EXPECT_FALSE(engine.QuitRequested()) << "main decides what quitting does";
}

}  // namespace
