/*
 * Drives a sprite button with simulated pointer input and engine frames. Every case builds a
 * camera and a sprite with a box collider, presses at one world point, releases at another, and
 * compares the ordered list of events heard with the expected one. The press decides the outcome:
 * once it lands on the sprite, the release is reported wherever it happens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "ui/controls/KSpriteRendererButton.h"

using namespace Tessaly;
using Tessaly::Platform::SceneObject;
using Tessaly::Platform::Vec2;
using Tessaly::Swishvale::Components::UI::KSpriteRendererButton;

TEST(KSpriteRendererButtonTest, APressOnTheSpriteAndItsReleaseAreReported) {
    // 1920 x 1080 pixels at the default size: 100 pixels per world unit, origin at the centre.
    const auto screen = [](Vec2 world) { return Vec2{960.0f + world.x * 100.0f, 540.0f + world.y * 100.0f}; };
    struct Case {
        const char* name;
        Vec2 press;
        Vec2 release;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"tap on the sprite", {0.0f, 0.0f}, {0.1f, 0.1f}, {"clicked", "released"}},
        {"released away from it", {0.0f, 0.0f}, {0.0f, 4.0f}, {"clicked", "released"}},
        {"pressed elsewhere", {0.0f, 4.0f}, {0.0f, 0.0f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Device::Reset();
        Platform::Engine engine;
        SceneObject::Create("Main Camera")->AddBehaviour<Platform::Camera>();
        SceneObject* sprite = SceneObject::Create("FreeBoxSprite");
        // With sides of 1 the box takes in the origin, so a press at world (0, 0), pixel (960,
        // 540), hits it. World (0, 4) is pixel (960, 940): still on the screen but off the sprite.
        sprite->AddBehaviour<Platform::BoxCollider>()->SetSize({1.0f, 1.0f});
        auto* button = sprite->AddBehaviour<KSpriteRendererButton>();
        std::vector<std::string> heard;
        button->OnButtonClickedEvent.Add([&](Core::KEventSender sender, const Core::KEventArgs&) {
            EXPECT_EQ(sender, static_cast<Platform::Trackable*>(button));
            heard.push_back("clicked");
        });
        button->OnButtonReleasedEvent.Add(
            [&](Core::KEventSender, const Core::KEventArgs&) { heard.push_back("released"); });
        engine.Tick(0.02f);

        // Press and release fall in separate ticks, but the list is compared only at the end, so
        // the order of the events is checked, not their frame.
        Platform::PointerInput::Current().Press(screen(c.press));
        engine.Tick(0.02f);
        Platform::PointerInput::Current().Release(screen(c.release));
        engine.Run(2, 0.02f);
        EXPECT_EQ(heard, c.heard);
    }
}
