#pragma once

// A small court for physics tests: a floor, one hoop (two rim circles at the ring's ends and
// a backboard) and a ball, built from platform types only.

#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform::PhysicsTest {

constexpr float RIM_HALF_WIDTH = 0.8f;
constexpr float RIM_RADIUS = 0.08f;

struct Hoop {
    SceneObject* root = nullptr;
    SceneObject* colliderContainer = nullptr;
    CircleCollider* leftRim = nullptr;
    CircleCollider* rightRim = nullptr;
    BoxCollider* backboard = nullptr;
};

// A hoop whose ring runs from x - 0.7 to x + 0.7 at height y, the backboard behind it on the
// side of `backboardSide` (+1 right, -1 left).
inline Hoop MakeHoop(Vec2 at, float backboardSide = 1.0f, const char* name = "Hoop") {
    Hoop hoop;
    hoop.root = SceneObject::Create(name);
    hoop.root->GetTransform().SetLocalPosition(at);
    hoop.colliderContainer = hoop.root->CreateChild("ColliderContainer");
    PhysicsMaterial rim{0.4f, 0.4f};
    SceneObject* left = hoop.colliderContainer->CreateChild("LeftRim");
    left->GetTransform().SetLocalPosition({-RIM_HALF_WIDTH, 0.0f});
    hoop.leftRim = left->AddBehaviour<CircleCollider>();
    hoop.leftRim->SetRadius(RIM_RADIUS);
    hoop.leftRim->SetMaterial(rim);
    SceneObject* right = hoop.colliderContainer->CreateChild("RightRim");
    right->GetTransform().SetLocalPosition({RIM_HALF_WIDTH, 0.0f});
    hoop.rightRim = right->AddBehaviour<CircleCollider>();
    hoop.rightRim->SetRadius(RIM_RADIUS);
    hoop.rightRim->SetMaterial(rim);
    SceneObject* board = hoop.root->CreateChild("Backboard");
    board->GetTransform().SetLocalPosition({backboardSide * (RIM_HALF_WIDTH + 0.25f), 0.9f});
    hoop.backboard = board->AddBehaviour<BoxCollider>();
    hoop.backboard->SetSize({0.12f, 2.0f});
    hoop.backboard->SetMaterial({0.4f, 0.3f});
    return hoop;
}

// A static floor whose top is at y = 0.
inline BoxCollider* MakeFloor(float width = 60.0f) {
    SceneObject* floor = SceneObject::Create("Floor");
    floor->GetTransform().SetLocalPosition({0.0f, -0.5f});
    auto* box = floor->AddBehaviour<BoxCollider>();
    box->SetSize({width, 1.0f});
    return box;
}

// A dynamic ball of diameter 1 with continuous collision.
inline RigidBody* MakeBall(Vec2 at, const char* name = "Ball") {
    SceneObject* ball = SceneObject::Create(name);
    ball->GetTransform().SetLocalPosition(at);
    auto* body = ball->AddBehaviour<RigidBody>();
    body->SetContinuous(true);
    auto* circle = ball->AddBehaviour<CircleCollider>();
    circle->SetRadius(0.5f);
    circle->SetMaterial({0.4f, 0.6f});
    return body;
}

}  // namespace Tessaly::Platform::PhysicsTest
