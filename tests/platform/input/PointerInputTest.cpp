/*
 * Feeds raw presses, moves and releases to the current PointerInput and checks what it reports
 * once Engine::Tick has run a frame. The raw calls show up only at the next tick, so expectations
 * on new state come after one. The pressed and released flags last a single frame, while Held
 * spans from press to release.
 */
#include "platform/input/PointerInput.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;

TEST(PointerInputTest, PressHoldReleaseAcrossFrames) {
    Engine engine;
    PointerInput& pointer = PointerInput::Current();
    pointer.Press({100, 200});
    EXPECT_FALSE(pointer.PressedThisFrame()) << "raw input waits for the frame's input stage";
    engine.Tick(0.016f);
    EXPECT_TRUE(pointer.PressedThisFrame());
    EXPECT_TRUE(pointer.Held());
    EXPECT_EQ(pointer.Position(), Vec2(100, 200));

    pointer.Move({150, 260});
    engine.Tick(0.016f);
    EXPECT_FALSE(pointer.PressedThisFrame());
    EXPECT_TRUE(pointer.Held());
    // From (100, 200) to (150, 260) in one frame gives (50, 60).
    EXPECT_EQ(pointer.Delta(), Vec2(50, 60));

    pointer.Release({150, 260});
    engine.Tick(0.016f);
    EXPECT_TRUE(pointer.ReleasedThisFrame());
    EXPECT_FALSE(pointer.Held());
    engine.Tick(0.016f);
    EXPECT_FALSE(pointer.ReleasedThisFrame());
}

TEST(PointerInputTest, TapWithinOneFrameReportsBoth) {
    Engine engine;
    struct Reader : Behaviour {
        bool down = false, up = false;
        void OnUpdate() override {
            down |= PointerInput::Current().PressedThisFrame();
            up |= PointerInput::Current().ReleasedThisFrame();
        }
    };
    // Samples the flags inside the frame's update, where behaviours read them, rather than after
    // the tick.
    auto* reader = SceneObject::Create("Reader")->AddBehaviour<Reader>();
    PointerInput::Current().Press({10, 10});
    PointerInput::Current().Release({10, 10});
    engine.Tick(0.016f);
    EXPECT_TRUE(reader->down);
    EXPECT_TRUE(reader->up);
    EXPECT_EQ(PointerInput::Current().PressPosition(), Vec2(10, 10));
}
