#include "game/presentation/ball/BallObjectFactory.h"

#include "app/Config.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Gradient.h"
#include "platform/animation/LineRenderer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/core/Log.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteShape.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Platform::SceneObject;

// Drawing order among the court's pieces: shadow and reflection on the floor, the slingshot
// behind the ball.
constexpr int ORDER_REFLECTION = 5;
constexpr int ORDER_SHADOW = 6;
constexpr int ORDER_SLINGSHOT = 7;
constexpr int ORDER_BALL = 8;
constexpr float SHADOW_HEIGHT = 0.25f;
constexpr float LINE_WIDTH = 0.12f;
constexpr Platform::Color SLINGSHOT_TEMPLATE_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
// The placeholder ball is drawn in its colour: a basketball's orange.
constexpr Platform::Color BALL_COLOR = Platform::Color::FromBytes(245, 127, 41);
constexpr Platform::Color SHADOW_COLOR{0.0f, 0.0f, 0.0f, 0.0f};

Platform::SpriteRenderer* AddSprite(SceneObject& object, const char* sprite, Platform::Vec2 size,
                                    Platform::Color color, int order) {
    return GameplayViewTemplate::AddSprite(object, sprite, size, color, order, Platform::SpriteShape::Circle);
}

Platform::LineRenderer* AddLine(SceneObject& parent, const char* name, Platform::Color color) {
    SceneObject* object = parent.CreateChild(name);
    auto* line = object->AddBehaviour<Platform::LineRenderer>();
    line->SetPositionCount(BallControllerSlingshotComponent::LINE_POINT_COUNT);
    line->SetUseWorldSpace(true);
    line->SetWidthMultiplier(LINE_WIDTH);
    // Three keys: the slingshot thins the middle one as it stretches.
    line->SetWidthCurve(Platform::AnimationCurve({{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}));
    line->SetColorGradient(Platform::Gradient::Between(color, color));
    line->SetSortingLayer(GameplayViewTemplate::SORTING_LAYER);
    line->SetSortingOrder(ORDER_SLINGSHOT);
    object->SetActive(false);
    return line;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A waiting or parked ball: a kinematic trigger at rest. A kinematic body keeps the velocity
// it flew with, so a re-used ball would drift off its spot without the reset.
void HoldStill(SceneObject& body) {
    for (Platform::CircleCollider* circle : body.GetAll<Platform::CircleCollider>()) circle->SetTrigger(true);
    if (auto* rigidBody = body.Get<Platform::RigidBody>()) {
        rigidBody->SetType(Platform::BodyType::Kinematic);
        rigidBody->SetVelocity({});
        rigidBody->SetAngularVelocity(0.0f);
    }
}

}  // namespace

BallController* BallObjectFactory::Create(SceneObject* parent, const CourtLayout::BallLayout& layout) {
    SceneObject* root = parent ? parent->CreateChild(TEMPLATE_NAME) : SceneObject::Create(TEMPLATE_NAME);
    return Build(*root, layout);
}

void BallObjectFactory::RegisterTemplate(const CourtLayout::BallLayout& layout) {
    Platform::ObjectTemplates::Register(TEMPLATE_NAME, [layout](SceneObject& root) { Build(root, layout); });
}

BallController* BallObjectFactory::Build(SceneObject& root, const CourtLayout::BallLayout& layout) {
    auto* ball = root.AddBehaviour<BallController>();

    SceneObject* bodyObject = root.CreateChild("Body");
    // The pools make their balls when the match scene loads, before the court is placed, so
    // the ball names its own layer: balls never touch each other.
    if (!layout.Layer.empty()) {
        Platform::PhysicsLayers& layers = Platform::PhysicsWorld::Current().Layers();
        const int layer = layers.Define(layout.Layer);
        if (layer >= 0) {
            layers.SetCollision(layer, layer, false);
            bodyObject->SetLayer(layer);
        }
    }
    auto* body = bodyObject->AddBehaviour<Platform::RigidBody>();
    body->SetContinuous(layout.Continuous);
    body->SetLinearDrag(layout.LinearDrag);
    body->SetGravityScale(App::Config::PHYSICS_GRAVITY_SCALE_Y);
    auto* circle = bodyObject->AddBehaviour<Platform::CircleCollider>();
    circle->SetRadius(layout.Diameter * 0.5f);
    circle->SetMaterial({layout.Friction, layout.Bounciness});
    auto* image = AddSprite(*bodyObject, TEMPLATE_BALL_SPRITE, {layout.Diameter, layout.Diameter}, BALL_COLOR,
                            ORDER_BALL);
    // The nets are 3D cloth: they feel the ball through a sphere of its size on a child of the
    // body, which the pool moves out of their reach while the ball waits.
    SceneObject* netColliderObject = bodyObject->CreateChild(NET_COLLIDER_NAME);
    netColliderObject->AddBehaviour<Platform::SphereCollider>()->SetRadius(layout.Diameter * 0.5f);

    SceneObject* shadowObject = root.CreateChild("Shadow");
    auto* shadow = shadowObject->AddBehaviour<BallControllerShadowComponent>();
    shadow->SetSceneReferences(AddSprite(*shadowObject, SHADOW_SPRITE, {layout.Diameter, SHADOW_HEIGHT},
                                         SHADOW_COLOR, ORDER_SHADOW));

    SceneObject* reflectionObject = root.CreateChild("Reflection");
    auto* reflection = reflectionObject->AddBehaviour<BallControllerReflectionComponent>();
    Platform::Color reflectionColor = BALL_COLOR;
    reflectionColor.a = 0.0f;
    reflection->SetSceneReferences(AddSprite(*reflectionObject, TEMPLATE_BALL_SPRITE,
                                             {layout.Diameter, layout.Diameter}, reflectionColor,
                                             ORDER_REFLECTION));

    SceneObject* slingshotObject = root.CreateChild("Slingshot");
    auto* slingshot = slingshotObject->AddBehaviour<BallControllerSlingshotComponent>();
    Platform::LineRenderer* outside = AddLine(*slingshotObject, "LineOutside", SLINGSHOT_TEMPLATE_COLOR);
    Platform::LineRenderer* inside = AddLine(*slingshotObject, "LineInside", SLINGSHOT_TEMPLATE_COLOR);
    slingshot->SetSceneReferences(outside, inside);

    ball->SetSceneReferences(image, &bodyObject->GetTransform(), shadow, slingshot, reflection);
    Park(*ball);
    return ball;
}

void BallObjectFactory::Park(BallController& ball, SceneObject* parent) {
    if (Platform::SphereCollider* sphere = SphereColliderOf(ball.Object())) {
        sphere->GetTransform().SetLocalPosition(NET_COLLIDER_PARKED_POSITION);
        sphere->SetTrigger(true);
    }
    if (Platform::Transform* bodyTransform = ball.BallTransform()) {
        HoldStill(bodyTransform->Owner());
    }
    if (parent != nullptr) ball.Object().SetParent(parent, false);
    ball.Object().SetActive(false);
}

void BallObjectFactory::Unpark(BallController& ball) {
    if (Platform::Transform* bodyTransform = ball.BallTransform()) {
        bodyTransform->SetPosition(Platform::Vec3{});
        bodyTransform->SetRotation(0.0f);
        // Still a kinematic trigger: it touches nothing until the play field launches it.
        HoldStill(bodyTransform->Owner());
    }
    if (Platform::SphereCollider* sphere = SphereColliderOf(ball.Object())) {
        sphere->GetTransform().SetLocalPosition(NET_COLLIDER_IN_PLAY_POSITION);
        sphere->SetTrigger(false);
    }
}

Platform::SphereCollider* BallObjectFactory::SphereColliderOf(SceneObject& ballObject) {
    auto* ball = ballObject.Get<BallController>();
    if (ball == nullptr || ball->BallTransform() == nullptr) return nullptr;
    SceneObject* net = ball->BallTransform()->Owner().FindChild(NET_COLLIDER_NAME);
    return net != nullptr ? net->Get<Platform::SphereCollider>() : nullptr;
}

Platform::CircleCollider* BallObjectFactory::CircleColliderOf(SceneObject& ballObject) {
    auto* ball = ballObject.Get<BallController>();
    if (ball == nullptr || ball->BallTransform() == nullptr) return nullptr;
    return ball->BallTransform()->Owner().Get<Platform::CircleCollider>();
}

void BallObjectFactory::ApplySkin(BallController& ball, Common::UserType user, std::string_view ballId) {
    const std::string sprite = SMALL_BALL_SPRITE_PREFIX + std::string(ballId);
    if (ball.ImgBall() != nullptr) ball.ImgBall()->SetSprite(sprite);
    if (ball.ReflectionComponent() != nullptr && ball.ReflectionComponent()->ImgBallReflected() != nullptr)
        ball.ReflectionComponent()->ImgBallReflected()->SetSprite(sprite);
    if (user != Common::UserType::Player || ball.SlingshotComponent() == nullptr) return;
    Platform::LineRenderer* inside = ball.SlingshotComponent()->LineRendererInside();
    if (inside == nullptr) return;
    const auto& colours = App::Config::SLINGSHOT_BALL_ID_COLOR_DICTIONARY;
    auto it = colours.find(std::string(ballId));
    std::optional<Platform::Color> colour = it == colours.end() ? std::nullopt : ParseHexColor(it->second);
    if (!colour) {
        Platform::Log::Warning("[BallObjectFactory] - ApplySkin: ball id \"{0}\" has no slingshot colour",
                               ballId);
        return;
    }
    colour->a = 1.0f;
    inside->SetColorGradient(Platform::Gradient({{*colour, 0.0f}}, {{1.0f, 0.0f}}));
}

std::optional<Platform::Color> BallObjectFactory::ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(text[i * 2]);
        const int low = HexDigit(text[i * 2 + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Platform::Color{channels[0], channels[1], channels[2], 1.0f};
}

}  // namespace Tessaly::Swishvale::Game
