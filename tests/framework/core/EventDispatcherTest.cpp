/*
 * Runs the collision, trigger and mouse dispatchers against simulated physics and pointer input,
 * and checks which events reach their subscribers. A test places colliders, adds a dispatcher to a
 * collider's object, subscribes a handler that collects what it hears, and steps the engine so
 * that the simulation raises the events. The handlers write into locals of the test by reference,
 * so the engine must not be stepped once those are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "framework/core/KMouseEventDispatcher.h"
#include "framework/core/KTriggerEnter2DEventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using namespace Tessaly::Swishvale::Components::EventDispatcher;
using Tessaly::Platform::SceneObject;
using Tessaly::Platform::Vec2;

namespace {

// A small court: a static floor with its top at y = 0 and a ball of diameter 1.
class DispatcherTest : public ::testing::Test {
protected:
    Platform::Engine engine;

    // Adds no RigidBody, so the box stays where it is put. The position is its centre, which is
    // why a floor 1 high sits at y = -0.5 to have its top at 0.
    Platform::BoxCollider* MakeBox(const char* name, Vec2 at, Vec2 size) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetLocalPosition(at);
        auto* box = object->AddBehaviour<Platform::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    Platform::RigidBody* MakeBall(Vec2 at) {
        SceneObject* object = SceneObject::Create("Ball");
        object->GetTransform().SetLocalPosition(at);
        auto* body = object->AddBehaviour<Platform::RigidBody>();
        object->AddBehaviour<Platform::CircleCollider>()->SetRadius(0.5f);
        return body;
    }
};

}  // namespace

TEST_F(DispatcherTest, TheCollisionDispatcherReportsOnlyTheBeginningOfAContact) {
    Platform::BoxCollider* floor = MakeBox("Ground", {0.0f, -0.5f}, {20.0f, 1.0f});
    auto* dispatcher = floor->Object().AddBehaviour<KCollisionEnter2DEventDispatcher>();
    Platform::RigidBody* ball = MakeBall({0.0f, 1.5f});
    std::vector<Platform::Collider*> others;
    dispatcher->OnCollisionEnter2DEvent.Add(
        [&](Core::KEventSender sender, const OnCollisionEnter2DEventArgs& e) {
            EXPECT_EQ(sender, dispatcher);
            EXPECT_LT(e.Collision.relativeVelocity.y, 0.0f);  // the ball came down on it
            others.push_back(e.Collision.other);
        });

    // 150 steps of 0.02 make 3 seconds. A bounce may begin a new contact, so the count at rest is
    // the base for the checks below instead of exactly one.
    engine.Run(150, 0.02f);  // falls, bounces to rest and stays
    ASSERT_FALSE(others.empty());
    EXPECT_EQ(others.front(), ball->Object().Get<Platform::Collider>());
    const std::size_t whileResting = others.size();

    engine.Run(50, 0.02f);
    EXPECT_EQ(others.size(), whileResting) << "staying is not reported";
    // Lifting the ball ends the contact. Five steps are 0.1 seconds, too short to fall back from y
    // = 8 and begin another one.
    ball->Object().GetTransform().SetLocalPosition({0.0f, 8.0f});
    ball->SetVelocity({0.0f, 0.0f});
    engine.Run(5, 0.02f);
    EXPECT_EQ(others.size(), whileResting) << "leaving is not reported";
}

TEST_F(DispatcherTest, TheTriggerDispatcherHandsOnTheColliderThatEntered) {
    Platform::BoxCollider* zone = MakeBox("MagnetZone", {0.0f, 0.0f}, {4.0f, 1.0f});
    zone->SetTrigger(true);
    auto* dispatcher = zone->Object().AddBehaviour<KTriggerEnter2DEventDispatcher>();
    Platform::RigidBody* ball = MakeBall({0.0f, 3.0f});
    std::vector<Platform::Collider*> entered;
    dispatcher->OnTriggerEnter2DEvent.Add(
        [&](Core::KEventSender, const OnTriggerEnter2DEventArgs& e) { entered.push_back(e.Collision); });

    engine.Run(100, 0.02f);  // falls through the zone and out below
    // Compared with a list of one, so a second report while the ball overlaps the zone would fail.
    EXPECT_EQ(entered, std::vector<Platform::Collider*>{ball->Object().Get<Platform::Collider>()});
    // Below -1 the top of the ball, half a unit higher, has passed the zone's lower edge at -0.5,
    // so the way out is covered too.
    EXPECT_LT(ball->Position().y, -1.0f);
}

TEST_F(DispatcherTest, DispatchersWithNoSubscriberStaySilent) {
    Platform::LogCapture log;
    Platform::BoxCollider* floor = MakeBox("Ground", {0.0f, -0.5f}, {20.0f, 1.0f});
    floor->Object().AddBehaviour<KCollisionEnter2DEventDispatcher>();
    floor->Object().AddBehaviour<KTriggerEnter2DEventDispatcher>();
    MakeBall({0.0f, 1.0f});
    engine.Run(50, 0.02f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DispatcherTest, MouseUpAsButtonFiresOnlyOverTheColliderPressed) {
    // 1920 x 1080 pixels at size 5.4: 100 pixels per world unit, origin at the centre.
    const auto screen = [](Vec2 world) { return Vec2{960.0f + world.x * 100.0f, 540.0f + world.y * 100.0f}; };
    struct Case {
        const char* name;
        Vec2 press;
        Vec2 release;
        std::vector<std::string> heard;
    };
    // The cards are 1 by 1.5 and centred at x = 0 and x = 3, so (0.2, 0.1) is still on the first,
    // (3, 0) is on the second and (0, 4) is on neither. With the mapping above, (0.2, 0.1) is
    // pixel (980, 550).
    const Case cases[] = {
        {"tap on the card", {0.0f, 0.0f}, {0.2f, 0.1f}, {"Card:down", "Card:up"}},
        {"released outside", {0.0f, 0.0f}, {0.0f, 4.0f}, {"Card:down"}},
        {"released over another card", {0.0f, 0.0f}, {3.0f, 0.0f}, {"Card:down"}},
        {"pressed elsewhere, released on the card", {0.0f, 4.0f}, {0.0f, 0.0f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Engine local;
        SceneObject::Create("Main Camera")->AddBehaviour<Platform::Camera>();
        std::vector<std::string> heard;
        for (auto [name, x] : {std::pair{"Card", 0.0f}, std::pair{"Other", 3.0f}}) {
            auto* dispatcher =
                MakeBox(name, {x, 0.0f}, {1.0f, 1.5f})->Object().AddBehaviour<KMouseEventDispatcher>();
            // A std::string so that the handlers can append to it; they hold copies because they
            // run after this loop step is over.
            std::string label = name;
            dispatcher->OnMouseDownEvent.Add([&heard, label](Core::KEventSender, const Core::KEventArgs&) {
                heard.push_back(label + ":down");
            });
            dispatcher->OnMouseUpAsButtonEvent.Add(
                [&heard, label](Core::KEventSender, const Core::KEventArgs&) {
                    heard.push_back(label + ":up");
                });
        }
        Platform::PhysicsWorld::Current();
        Platform::PointerInput& pointer = Platform::PointerInput::Current();
        // Press, move and release get a frame each, so the dispatchers meet them one after another
        // and not folded into one frame.
        pointer.Press(screen(c.press));
        local.Tick(0.016f);
        pointer.Move(screen(c.release));
        local.Tick(0.016f);
        pointer.Release(screen(c.release));
        local.Tick(0.016f);
        EXPECT_EQ(heard, c.heard);
    }
}
