// Questions asked of the world by pointer input: what is under a screen point, and presses
// and releases over colliders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestCourt.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/ColliderPointer.h"
#include "platform/physics/IPointerReceiver.h"
#include "platform/render/Camera.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;
using namespace Tessaly::Platform::PhysicsTest;

namespace {

// 1920 x 1080 pixels with an orthographic size of 5.4: 100 pixels per world unit, the
// screen's centre at the camera's position.
struct ColliderQueryTest : ::testing::Test {
    // Members are built before the constructor's body runs, so the engine exists by the time the
    // camera object is created.
    Engine engine;
    Camera* camera = nullptr;
    ColliderQueryTest() {
        Camera::SetScreenSize({1920.0f, 1080.0f});
        SceneObject* object = SceneObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera = object->AddBehaviour<Camera>();
    }
    // Turns a world point into the pixel that shows it while the camera is at the origin: (2.5,
    // 1.2) becomes (1210, 660). It does not follow the camera, so after a camera move the result
    // has to be read as a plain screen position.
    static Vec2 Screen(Vec2 world) { return {960.0f + world.x * 100.0f, 540.0f + world.y * 100.0f}; }
};

// The box is centred on the given point. The z value plays no part in its outline; it sets the
// depth by which overlapping boxes are ordered from the camera.
BoxCollider* MakeBox(const char* name, Vec2 at, Vec2 size, int layer = 0, float z = 0.0f) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetLocalPosition({at.x, at.y, z});
    object->SetLayer(layer);
    auto* box = object->AddBehaviour<BoxCollider>();
    box->SetSize(size);
    return box;
}

// The log pointer has to be set before the first press reaches the object, since both callbacks
// write through it unchecked. Several receivers may share one log, which then shows the order of
// their events.
struct Presses : Behaviour, IPointerReceiver {
    std::vector<std::string>* log = nullptr;
    void OnPointerDownOverCollider() override { log->push_back(Object().Name() + ":down"); }
    void OnPointerUpAsButton() override { log->push_back(Object().Name() + ":up"); }
};

}  // namespace

TEST_F(ColliderQueryTest, RaycastFromScreenFindsTheInputBlocker) {
    PhysicsWorld& world = PhysicsWorld::Current();
    int blockerLayer = world.Layers().Define("InputBlocker");
    LayerMask blockers = world.Layers().MaskOf({"InputBlocker"});
    // Covers x from 1 to 3 and y from 0.5 to 1.5, so the probe at (2.5, 1.2) is inside and the
    // origin is not.
    BoxCollider* button = MakeBox("Button", {2.0f, 1.0f}, {2.0f, 1.0f}, blockerLayer);
    // Lies behind the button: with the camera at z -10, the court is 15 away and the button 10. It
    // is on layer 0, which the blocker mask leaves out.
    BoxCollider* court = MakeBox("Court", {0.0f, 0.0f}, {19.2f, 10.8f}, 0, 5.0f);
    button->SetTrigger(true);  // triggers are hit too

    EXPECT_EQ(world.RaycastFromScreen(Screen({2.5f, 1.2f}), blockers), button);
    EXPECT_EQ(world.RaycastFromScreen(Screen({0.0f, 0.0f}), blockers), nullptr) << "only the court there";
    EXPECT_EQ(world.RaycastFromScreen(Screen({0.0f, 0.0f})), court);
    EXPECT_EQ(world.RaycastFromScreen(Screen({2.5f, 1.2f})), button) << "nearest the camera first";
    EXPECT_EQ(world.OverlapPointAll({2.5f, 1.2f}), (std::vector<Collider*>{button, court}));

    // The camera moved: the same screen point looks at another place.
    camera->GetTransform().SetLocalPosition({-2.0f, -1.0f, -10.0f});
    // Seen from (-2, -1), this pixel now shows world (0.5, 0.2), left of the button. The next
    // pixel shows (2.5, 1.2), which is inside it.
    EXPECT_EQ(world.RaycastFromScreen(Screen({2.5f, 1.2f}), blockers), nullptr);
    EXPECT_EQ(world.RaycastFromScreen(Screen({4.5f, 2.2f}), blockers), button);

    // A blocker that moved since the last step is found where it is now.
    button->GetTransform().SetLocalPosition({-6.0f, -3.0f});
    // No tick has run since the button moved, so the query itself has to pick up the new
    // transform. With the camera at (-2, -1), this pixel shows (-6, -3), the button's new centre.
    EXPECT_EQ(world.RaycastFromScreen(Screen({-4.0f, -2.0f}), blockers), button);
}

TEST_F(ColliderQueryTest, PressAndReleaseOverColliders) {
    struct Case {
        const char* name;
        Vec2 press;
        Vec2 release;
        std::vector<std::string> heard;
    };
    // Card covers x from -0.5 to 0.5 and y from -0.75 to 0.75, Other x from 2.5 to 3.5. An up is
    // expected just where press and release are over the same collider; a release over Other
    // reaches neither of the two.
    const Case cases[] = {
        {"tap on the card", {0.0f, 0.0f}, {0.2f, 0.1f}, {"Card:down", "Card:up"}},
        {"released outside", {0.0f, 0.0f}, {0.0f, 4.0f}, {"Card:down"}},
        {"released over another", {0.0f, 0.0f}, {3.0f, 0.0f}, {"Card:down"}},
        {"pressed outside, released on it", {0.0f, 4.0f}, {0.0f, 0.0f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row has its own engine, which ends with the iteration, so the boxes of one row are
        // not left under the pointer in the next. It gets a camera of its own, kept at the default
        // position that Screen() counts on.
        Engine local;
        SceneObject::Create("Camera")->AddBehaviour<Camera>();
        std::vector<std::string> heard;
        MakeBox("Card", {0.0f, 0.0f}, {1.0f, 1.5f})->Object().AddBehaviour<Presses>()->log = &heard;
        MakeBox("Other", {3.0f, 0.0f}, {1.0f, 1.5f})->Object().AddBehaviour<Presses>()->log = &heard;
        PointerInput& pointer = PointerInput::Current();
        pointer.Press(Screen(c.press));
        // A tick follows every pointer change, so press, move and release are handled in separate
        // frames.
        local.Tick(0.016f);
        pointer.Move(Screen(c.release));
        local.Tick(0.016f);
        pointer.Release(Screen(c.release));
        local.Tick(0.016f);
        EXPECT_EQ(heard, c.heard);
        // The press is forgotten after the release in all four rows, also where no up was sent; a
        // collider still held here could answer a later release.
        EXPECT_EQ(ColliderPointer::Current().Pressed(), nullptr);
    }
}

TEST_F(ColliderQueryTest, TapWithinOneFrameIsAButtonPress) {
    std::vector<std::string> heard;
    MakeBox("Card", {0.0f, 0.0f}, {1.0f, 1.5f})->Object().AddBehaviour<Presses>()->log = &heard;
    // Both events arrive before the one tick, so the down must not be lost to the release that
    // follows it in the same frame.
    PointerInput::Current().Press(Screen({0.1f, 0.1f}));
    PointerInput::Current().Release(Screen({0.1f, 0.1f}));
    engine.Tick(0.016f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Card:down", "Card:up"}));
}
