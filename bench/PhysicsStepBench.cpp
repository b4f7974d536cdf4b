// Time of one physics step on a match court: a floor, two walls, two hoops (two rim circles
// and a backboard each, under a collider container) and twelve balls in flight, six shot at
// each hoop. A ball that comes to rest low on the court is shot again, so the court stays busy.

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;

namespace {

constexpr float STEP = 0.0166f;
constexpr int BALLS = 12;

SceneObject* StaticBox(const char* name, Vec2 at, Vec2 size) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetLocalPosition(at);
    object->AddBehaviour<BoxCollider>()->SetSize(size);
    return object;
}

void MakeHoop(float x, float side) {
    SceneObject* hoop = SceneObject::Create("Hoop");
    hoop->GetTransform().SetLocalPosition({x, 3.05f});
    SceneObject* container = hoop->CreateChild("ColliderContainer");
    for (float end : {-0.8f, 0.8f}) {
        SceneObject* rim = container->CreateChild("Rim");
        rim->GetTransform().SetLocalPosition({end, 0.0f});
        auto* circle = rim->AddBehaviour<CircleCollider>();
        circle->SetRadius(0.08f);
        circle->SetMaterial({0.4f, 0.4f});
    }
    SceneObject* board = hoop->CreateChild("Backboard");
    board->GetTransform().SetLocalPosition({side * 1.05f, 0.9f});
    board->AddBehaviour<BoxCollider>()->SetSize({0.12f, 2.0f});
}

struct Court {
    Engine engine;
    std::vector<RigidBody*> balls;
    int launches = 0;

    Court() {
        engine.SetFixedDeltaTime(STEP);
        StaticBox("Floor", {0.0f, -0.5f}, {40.0f, 1.0f});
        StaticBox("LeftWall", {-10.1f, 5.0f}, {0.2f, 12.0f});
        StaticBox("RightWall", {10.1f, 5.0f}, {0.2f, 12.0f});
        MakeHoop(-6.0f, -1.0f);
        MakeHoop(6.0f, 1.0f);
        for (int i = 0; i < BALLS; ++i) {
            SceneObject* ball = SceneObject::Create("Ball");
            auto* body = ball->AddBehaviour<RigidBody>();
            body->SetContinuous(true);
            auto* circle = ball->AddBehaviour<CircleCollider>();
            circle->SetRadius(0.5f);
            circle->SetMaterial({0.4f, 0.6f});
            balls.push_back(body);
        }
        for (int i = 0; i < BALLS; ++i) Launch(i);
        engine.Tick(0.0f);  // start the behaviours without stepping
    }

    // Each ball shoots at the hoop of its half from a spot and with a speed that vary with
    // the launch count, so shots differ without any randomness.
    void Launch(int i) {
        static constexpr std::array<Vec2, 4> VELOCITIES{
            {{4.0f, 8.5f}, {5.5f, 6.0f}, {4.5f, 8.0f}, {6.0f, 8.5f}}};
        float side = i % 2 == 0 ? 1.0f : -1.0f;
        Vec2 v = VELOCITIES[static_cast<std::size_t>(launches + i) % VELOCITIES.size()];
        float spot = 0.3f * static_cast<float>((launches + i) % 3);
        RigidBody* ball = balls[static_cast<std::size_t>(i)];
        ball->GetTransform().SetPosition({-side * spot, 1.5f + 0.1f * static_cast<float>(i % 4)});
        ball->SetVelocity({side * v.x, v.y});
        ball->SetAngularVelocity(side * 20.0f * v.Length());
        ++launches;
    }

    void RelaunchResting() {
        for (int i = 0; i < BALLS; ++i) {
            RigidBody* ball = balls[static_cast<std::size_t>(i)];
            if (ball->Position().y < 1.0f && ball->Velocity().Length() < 1.0f) Launch(i);
        }
    }
};

// The world step alone: transform sync, Box2D, write-back and contact delivery.
void BM_PhysicsStep(benchmark::State& state) {
    Court court;
    PhysicsWorld& world = PhysicsWorld::Current();
    for (auto _ : state) {
        world.FixedStep(STEP);
        court.RelaunchResting();
    }
    state.counters["launches"] = court.launches;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// A whole frame of one fixed step, as the match runs it (behaviours and systems included).
void BM_FrameWithOneStep(benchmark::State& state) {
    Court court;
    for (auto _ : state) {
        court.engine.Tick(STEP);
        court.RelaunchResting();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWithOneStep)->Unit(benchmark::kMicrosecond);

}  // namespace
