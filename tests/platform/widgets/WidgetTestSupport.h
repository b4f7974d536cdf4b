/*
 * Gives widget tests a ready scene and the helpers to fill it, play pointer input into it and read
 * back what it draws. Tap and Drag feed the current PointerInput and tick the engine themselves,
 * so the frames that carry the input have run when they return. Record then collects draw
 * commands, which Sources and Find narrow to names or to one command.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/TextMetrics.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Platform::Testing {

constexpr float FRAME = 1.0f / 60.0f;

inline void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// A landscape screen with a main camera (off the origin, so world and pixels differ), an
// event system and one canvas at the reference resolution.
class WidgetTest : public ::testing::Test {
protected:
    // The engine member is constructed before this body runs, so it exists when the objects are
    // created. No frame is ticked here.
    WidgetTest() {
        Camera::SetScreenSize({1920, 1080});
        SceneObject* cameraObject = SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetPosition({3.0f, -2.0f, -10.0f});
        camera = cameraObject->AddBehaviour<Camera>();
        events = SceneObject::Create("EventSystem")->AddBehaviour<EventSystem>();
        canvas = SceneObject::Create("Canvas")->AddBehaviour<Canvas>();
    }
    // The screen size is static and outlives the fixture, so a test that changes it must not pass
    // it on.
    ~WidgetTest() override { Camera::SetScreenSize({1920, 1080}); }

    // A child rect whose pivot (its centre) sits at `screen` pixels while the canvas scale
    // is 1: anchored to the canvas's lower-left corner.
    RectTransform* Place(SceneObject& parent, const std::string& name, Vec2 screen, Vec2 size) {
        RectTransform* rect = RectTransform::Create(parent, name);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(screen);
        return rect;
    }
    Image* PlaceImage(SceneObject& parent, const std::string& name, Vec2 screen, Vec2 size) {
        return Place(parent, name, screen, size)->Object().AddBehaviour<Image>();
    }
    SceneObject& Root() { return canvas->Object(); }

    // Press and release both come before the single tick, so one frame sees the whole tap.
    void Tap(Vec2 screen) {
        PointerInput::Current().Press(screen);
        PointerInput::Current().Release(screen);
        engine.Tick(FRAME);
    }
    // Press, then one frame per step moving in a straight line, then release.
    void Drag(Vec2 from, Vec2 to, int steps = 10) {
        PointerInput& pointer = PointerInput::Current();
        pointer.Press(from);
        engine.Tick(FRAME);
        // Counting from 1 makes the last move land on `to`: from x 100 to 200 in 10 steps gives
        // 110, 120, up to 200. The casts matter, as integer division would give 0 until the last
        // step.
        for (int i = 1; i <= steps; ++i) {
            pointer.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            engine.Tick(FRAME);
        }
        pointer.Release(to);
        engine.Tick(FRAME);
    }
    std::vector<DrawCommand> Record() {
        DrawList list;
        DrawRegistry::Current().RecordFrame(list);
        return list.Commands();
    }
    static std::vector<std::string> Sources(const std::vector<DrawCommand>& commands) {
        std::vector<std::string> sources;
        for (auto& c : commands) sources.push_back(c.source);
        return sources;
    }
    // Returns a copy of the first match, so the result may outlive a temporary list from Record.
    static std::optional<DrawCommand> Find(const std::vector<DrawCommand>& commands,
                                           const std::string& source) {
        for (auto& c : commands)
            if (c.source == source) return c;
        return std::nullopt;
    }

    Engine engine;
    Camera* camera = nullptr;
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace Tessaly::Platform::Testing
