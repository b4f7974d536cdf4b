/*
 * Builds a ball object from a court layout: a root with the BallController, a child body that
 * carries physics and image, and further children for shadow, reflection, slingshot and effects.
 * Create makes its own root and RegisterTemplate wraps the same Build in a stored function, so
 * both ways give the same ball. Build hands the pieces to the controller as pointers and ends in
 * Park, so a new ball comes out inactive, still, and with its net sphere moved away. Unpark puts
 * body and sphere back for play but leaves activation to the caller. ApplySkin changes the look of
 * a ball that is already built.
 */
#include "game/presentation/ball/BallObjectFactory.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/Config.h"
#include "game/presentation/animations/BallIndicatorAnimView.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/ball/animations/BallComboAnimationController.h"
#include "game/presentation/ball/animations/BallFadeOutAnimationController.h"
#include "game/presentation/ball/animations/BallShakeAnimationController.h"
#include "game/presentation/ball/animations/BallSpawnAnimationController.h"
#include "game/presentation/ball/animations/GravityAnimationController.h"
#include "game/presentation/ball/animations/PistonsSparkAnimationController.h"
#include "game/presentation/ball/animations/PistonsSpawnAnimationController.h"
#include "game/presentation/ball/animations/SlowMoAnimationController.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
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
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Platform::SceneObject;

// Drawing order among the court's pieces: shadow and reflection on the floor, the slingshot
// behind the ball.
constexpr int ORDER_REFLECTION = 5;
constexpr int ORDER_SHADOW = 6;
constexpr int ORDER_SLINGSHOT = 7;
constexpr int ORDER_BALL = 8;
// An absolute height: the shadow's width follows the ball's diameter but this does not, so a
// larger ball gets a relatively flatter shadow.
constexpr float SHADOW_HEIGHT = 0.25f;
constexpr float LINE_WIDTH = 0.12f;
// Plain white until ApplySkin recolours the inside line for the player's ball; the outside line is
// not recoloured here.
constexpr Platform::Color SLINGSHOT_TEMPLATE_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
// The placeholder ball is drawn in its colour: a basketball's orange.
constexpr Platform::Color BALL_COLOR = Platform::Color::FromBytes(245, 127, 41);
// Black with zero alpha, so the shadow of a new ball draws nothing until its alpha is raised.
constexpr Platform::Color SHADOW_COLOR{0.0f, 0.0f, 0.0f, 0.0f};

// The ball's animations (placeholder art): rings and the glow behind the ball, sparks and
// the crash in front of it.
constexpr int ORDER_PIN = 6;
// Shares its number with ORDER_SLINGSHOT, one below ORDER_BALL. Moving any of these orders means
// checking both groups of constants, since pin and shadow share 6 in the same way.
constexpr int ORDER_EFFECT_BACK = 7;
constexpr int ORDER_EFFECT_FRONT = 9;
constexpr Platform::Color PIN_COLOR = Platform::Color::FromBytes(255, 255, 255, 160);
constexpr Platform::Color RING_COLOR = Platform::Color::FromBytes(255, 255, 255, 200);
constexpr Platform::Color SLOWMO_COLOR = Platform::Color::FromBytes(90, 200, 255, 220);
constexpr Platform::Color PISTONS_COLOR = Platform::Color::FromBytes(255, 90, 40, 220);
constexpr Platform::Color COMBO_COLOR = Platform::Color::FromBytes(255, 200, 40, 200);
constexpr Platform::Color GLOW_COLOR = Platform::Color::FromBytes(255, 255, 200, 120);
constexpr Platform::Color STONE_COLOR = Platform::Color::FromBytes(130, 130, 130);
// Clip lengths, seconds. The countdown clips are one second long: their views stretch them
// over the ball's waiting time.
constexpr float COUNTDOWN_CLIP_LENGTH = 1.0f;
constexpr float SPARK_CLIP_LENGTH = 0.4f;
constexpr float COMBO_CLIP_LENGTH = 1.0f;
constexpr float COMBO_DISAPPEAR_CLIP_LENGTH = 0.25f;
constexpr float GRAVITY_CLIP_LENGTH = 0.8f;
constexpr float SHAKE_CLIP_LENGTH = 0.5f;
constexpr int SLOWMO_DOT_COUNT = 8;

using Platform::AnimationClip;
using Platform::AnimationCurve;
using UI::Views::AnimViewController;

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(name, length, loop);
}

// A clip whose end the view hears as "OnAnimationEnd".
std::shared_ptr<AnimationClip> EndingClip(const char* name, float length) {
    auto clip = Clip(name, length);
    // The event sits on the last instant of a clip that does not loop: a one-second countdown clip
    // carries it at 1.0. A new length needs no second change, as both come from the same argument.
    clip->AddEvent(length, AnimViewController::END_EVENT);
    return clip;
}

// A hidden child of `parent` with a placeholder sprite of `size` (in ball diameters).
SceneObject& EffectChild(SceneObject& parent, const char* name, const char* sprite, float size,
                         Platform::Color color, int order,
                         Platform::SpriteShape shape = Platform::SpriteShape::Circle, float diameter = 1.0f) {
    // With a size of 1.5 and a diameter of 0.5 the sprite is 0.75 wide and high. Leaving out
    // `diameter` means 1, which turns `size` into plain scene units, so callers here pass the real
    // diameter.
    SceneObject* child = parent.CreateChild(name);
    GameplayViewTemplate::AddSprite(*child, sprite, {size * diameter, size * diameter}, color, order, shape);
    // Effects start hidden and are shown when played. BuildGravity turns its image back on,
    // because there the container does the hiding.
    child->SetActive(false);
    return *child;
}

// The three countdowns and the pin, under `root`.
void BuildSpawnAnimation(BallController& ball, SceneObject& root, float diameter,
                         BallAnimationReferences& animations) {
    // The pin and the countdowns hang from the root rather than the body, so moving or spinning
    // the body does not carry them along.
    SceneObject& pin = EffectChild(root, "Pin", "Image_Ball_Pin", 0.3f, PIN_COLOR, ORDER_PIN,
                                   Platform::SpriteShape::Circle, diameter);

    SceneObject& indicator =
        EffectChild(root, "BallIndicatorAnimation", "Image_Ball_Indicator", 1.5f, RING_COLOR,
                    ORDER_EFFECT_BACK, Platform::SpriteShape::Circle, diameter);
    auto* indicatorAnimator = indicator.AddBehaviour<Platform::AnimationPlayer>();
    // This clip has no curves: it supplies the length and the end event, while the ring's sprite
    // renderer is handed to the view itself.
    indicatorAnimator->AddState("BallIndicatorAnimation",
                                EndingClip("BallIndicatorAnimation", COUNTDOWN_CLIP_LENGTH));
    auto* indicatorView = indicator.AddBehaviour<BallIndicatorAnimView>();
    indicatorView->SetAnimator(indicatorAnimator);
    indicatorView->SetSceneReferences(indicator.Get<Platform::SpriteRenderer>());

    SceneObject& slowMo = EffectChild(root, "SlowMoAnimation", "Image_Ball_SlowMo", 1.5f, SLOWMO_COLOR,
                                      ORDER_EFFECT_BACK, Platform::SpriteShape::Circle, diameter);
    // The dots share one parent, so a single transform passed to the view reaches the whole circle
    // of them. They need no hiding of their own, because they are descendants of the hidden
    // slow-motion object.
    SceneObject* dots = slowMo.CreateChild("Dots");
    for (int i = 0; i < SLOWMO_DOT_COUNT; ++i) {
        // Spreads the dots evenly over a full turn in radians. With 8 dots the step is 45 degrees:
        // dot 2 gets about 1.571 and lands at (0, 0.8 diameters). That radius lies just outside
        // the ring sprite, whose half width is 0.75 diameters.
        const float angle = 6.2831853f * static_cast<float>(i) / SLOWMO_DOT_COUNT;
        SceneObject& dot = GameplayViewTemplate::AddChild(
            *dots, "Dot" + std::to_string(i),
            {0.8f * diameter * std::cos(angle), 0.8f * diameter * std::sin(angle)});
        GameplayViewTemplate::AddSprite(dot, "Image_Ball_SlowMo_Dot", {0.12f * diameter, 0.12f * diameter},
                                        SLOWMO_COLOR, ORDER_EFFECT_BACK, Platform::SpriteShape::Circle);
    }
    // No AnimationPlayer is added for this countdown; the controller gets the ring's renderer and
    // the dots' transform to work on directly.
    auto* slowMoView = slowMo.AddBehaviour<SlowMoAnimationController>();
    slowMoView->SetSceneReferences(slowMo.Get<Platform::SpriteRenderer>(), &dots->GetTransform());

    SceneObject& pistons =
        EffectChild(root, "PistonsSpawnAnimation", "Image_Ball_PistonsSpawn", 1.5f, PISTONS_COLOR,
                    ORDER_EFFECT_BACK, Platform::SpriteShape::Circle, diameter);
    auto* pistonsAnimator = pistons.AddBehaviour<Platform::AnimationPlayer>();
    auto pistonsClip = EndingClip("PistonsSpawnAnimation", COUNTDOWN_CLIP_LENGTH);
    // The empty path addresses the object that holds the AnimationPlayer, here the ring itself. It
    // shrinks from full size to 0.7 over the clip.
    pistonsClip->AddFloatCurve("", AnimationCurve({{0.0f, 1.0f}, {COUNTDOWN_CLIP_LENGTH, 0.7f}}),
                               AnimationClip::UniformScale());
    pistonsAnimator->AddState("PistonsSpawnAnimation", pistonsClip);
    auto* pistonsView = pistons.AddBehaviour<PistonsSpawnAnimationController>();
    pistonsView->SetAnimator(pistonsAnimator);

    // The controller goes on the ball's own object, not on one of the effect children, which are
    // inactive while their effect is not showing.
    auto* spawn = ball.Object().AddBehaviour<BallSpawnAnimationController>();
    spawn->SetSceneReferences(&pin, indicatorView, slowMoView, pistonsView);
    animations.SpawnAnimationController = spawn;
}

// The spark where the ball leaves the slingshot; its clip hides it at its end.
void BuildPistonsSpark(BallController& ball, SceneObject& root, float diameter,
                       BallAnimationReferences& animations) {
    SceneObject& spark = EffectChild(root, "ImagePistons", "Image_Ball_PistonsSpark", 1.2f, PISTONS_COLOR,
                                     ORDER_EFFECT_FRONT, Platform::SpriteShape::Circle, diameter);
    auto* animator = spark.AddBehaviour<Platform::AnimationPlayer>();
    // A plain clip without the end event: no AnimViewController is attached to the spark, so
    // nothing here would be listening for it.
    auto clip = Clip(PistonsSparkAnimationController::SPARK_STATE, SPARK_CLIP_LENGTH);
    clip->AddFloatCurve("", AnimationCurve({{0.0f, 0.6f}, {SPARK_CLIP_LENGTH, 1.4f}}),
                        AnimationClip::UniformScale());
    clip->AddFloatCurve("", AnimationCurve({{0.0f, 1.0f}, {SPARK_CLIP_LENGTH, 0.0f}}),
                        AnimationClip::SpriteAlpha());
    // The key falls on the moment the alpha curve reaches 0, so the object switches off when it is
    // already invisible. An earlier key would cut the fade short.
    clip->AddActiveKeys("", {{SPARK_CLIP_LENGTH, false}});
    animator->AddState(PistonsSparkAnimationController::SPARK_STATE, clip);
    auto* controller = ball.Object().AddBehaviour<PistonsSparkAnimationController>();
    controller->SetSceneReferences(&spark.GetTransform(), animator);
    animations.PistonsSparkAnimationController = controller;
}

// The combo ring follows the body; its disappear clip's end hides it.
void BuildCombo(BallController& ball, SceneObject& body, float diameter,
                BallAnimationReferences& animations) {
    // Parented to the body, unlike the other effects, which is what makes the ring move with the
    // ball in flight.
    SceneObject& combo = EffectChild(body, "ComboBallAnimation", "Image_Ball_Combo", 1.4f, COMBO_COLOR,
                                     ORDER_EFFECT_BACK, Platform::SpriteShape::Circle, diameter);
    auto* animator = combo.AddBehaviour<Platform::AnimationPlayer>();
    auto loop = Clip("ComboBallAnimation", COMBO_CLIP_LENGTH, true);
    // The curve ends on the scale it starts with, 1.0 after a peak of 1.1 at half time, so the
    // loop repeats without a jump. Keep the first and last values equal when tuning it.
    loop->AddFloatCurve(
        "", AnimationCurve({{0.0f, 1.0f}, {0.5f * COMBO_CLIP_LENGTH, 1.1f}, {COMBO_CLIP_LENGTH, 1.0f}}),
        AnimationClip::UniformScale());
    animator->AddState("ComboBallAnimation", loop);
    auto disappear = EndingClip(BallComboAnimationController::DISAPPEAR_STATE, COMBO_DISAPPEAR_CLIP_LENGTH);
    disappear->AddFloatCurve("", AnimationCurve({{0.0f, 1.0f}, {COMBO_DISAPPEAR_CLIP_LENGTH, 0.0f}}),
                             AnimationClip::UniformScale());
    animator->AddState(BallComboAnimationController::DISAPPEAR_STATE, disappear);
    auto* view = combo.AddBehaviour<AnimViewController>();
    view->SetAnimator(animator);
    auto* controller = ball.Object().AddBehaviour<BallComboAnimationController>();
    controller->SetSceneReferences(view);
    animations.ComboAnimationController = controller;
}

// The stone ball's crash: the container plays it when shown and reports its end.
void BuildGravity(BallController& ball, SceneObject& root, SceneObject& body, float diameter,
                  BallAnimationReferences& animations) {
    // The container has no sprite of its own. It carries the animator and the view and is switched
    // on and off as a whole, while the curves act on the image below it.
    SceneObject* container = root.CreateChild("GravityAnimation");
    SceneObject& image =
        EffectChild(*container, "ImageGravity", "Image_Ball_Gravity_Crash", 1.0f, STONE_COLOR,
                    ORDER_EFFECT_FRONT, Platform::SpriteShape::Circle, diameter);
    // EffectChild left the image inactive, and showing a parent does not show a child that is
    // itself inactive. Without this line the crash would play unseen.
    image.SetActive(true);
    auto* animator = container->AddBehaviour<Platform::AnimationPlayer>();
    auto clip = EndingClip("GravityAnimation", GRAVITY_CLIP_LENGTH);
    // The path is the child's name relative to the container, so renaming the image above means
    // renaming it in both curves. The image grows to 1.6 times its size while it fades out.
    clip->AddFloatCurve("ImageGravity", AnimationCurve({{0.0f, 1.0f}, {GRAVITY_CLIP_LENGTH, 1.6f}}),
                        AnimationClip::UniformScale());
    clip->AddFloatCurve("ImageGravity", AnimationCurve({{0.0f, 1.0f}, {GRAVITY_CLIP_LENGTH, 0.0f}}),
                        AnimationClip::SpriteAlpha());
    animator->AddState("GravityAnimation", clip);
    auto* view = container->AddBehaviour<AnimViewController>();
    view->SetAnimator(animator);
    container->SetActive(false);
    // Relies on Build having already added the net sphere's child and the circle collider to the
    // body. If the child is not found, the controller is given a null sphere instead.
    SceneObject* net = body.FindChild(BallObjectFactory::NET_COLLIDER_NAME);
    auto* controller = ball.Object().AddBehaviour<GravityAnimationController>();
    controller->SetSceneReferences(&image.GetTransform(), container, body.Get<Platform::CircleCollider>(),
                                   net != nullptr ? net->Get<Platform::SphereCollider>() : nullptr, view);
    animations.GravityAnimationController = controller;
}

// The idle hint: a glow at rest, a shaking copy of the ball in state "Shake".
void BuildShake(BallController& ball, SceneObject& root, float diameter,
                BallAnimationReferences& animations) {
    SceneObject& content = EffectChild(root, "BallShakeAnimation", "Image_Ball_Glow", 1.3f, GLOW_COLOR,
                                       ORDER_EFFECT_BACK, Platform::SpriteShape::Circle, diameter);
    SceneObject* copy = content.CreateChild("ImgBall");
    // Same sprite, size and drawing order as the real ball image, so the copy can stand in for it.
    // ApplySkin does not touch this copy; its renderer is passed to the shake controller.
    auto* srBall =
        GameplayViewTemplate::AddSprite(*copy, BallObjectFactory::TEMPLATE_BALL_SPRITE, {diameter, diameter},
                                        BALL_COLOR, ORDER_BALL, Platform::SpriteShape::Circle);
    copy->SetActive(false);
    auto* animator = content.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddParameter(BallShakeAnimationController::ALLOW_SHAKE_NAME, Platform::ParameterType::Bool);
    // At rest only the glow shows.
    auto idle = Clip("Idle", SHAKE_CLIP_LENGTH, true);
    // The key at time 0 also switches the copy off again when this state follows Shake, which had
    // switched it on.
    idle->AddActiveKeys("ImgBall", {{0.0f, false}});
    animator->AddState("Idle", idle);
    auto shake = Clip(BallShakeAnimationController::SHAKE_STATE, SHAKE_CLIP_LENGTH, true);
    // Counterpart of the key in Idle: each state sets the copy's active flag at its own start, so
    // neither depends on what the other left behind.
    shake->AddActiveKeys("ImgBall", {{0.0f, true}});
    // Swings to 12 at 0.125 s, through to -12 at 0.375 s and back to 0 at 0.5 s. Starting and
    // ending at 0 keeps the looping shake free of a jerk.
    shake->AddFloatCurve("ImgBall",
                         AnimationCurve({{0.0f, 0.0f},
                                         {0.25f * SHAKE_CLIP_LENGTH, 12.0f},
                                         {0.75f * SHAKE_CLIP_LENGTH, -12.0f},
                                         {SHAKE_CLIP_LENGTH, 0.0f}}),
                         AnimationClip::LocalRotation());
    animator->AddState(BallShakeAnimationController::SHAKE_STATE, shake);
    auto* controller = ball.Object().AddBehaviour<BallShakeAnimationController>();
    controller->SetSceneReferences(&content, srBall, animator);
    animations.ShakeAnimationController = controller;
}

// Fixes the shape to a circle for the body, shadow and reflection sprites. The shadow passes a
// width and height that differ, the other two pass equal ones.
Platform::SpriteRenderer* AddSprite(SceneObject& object, const char* sprite, Platform::Vec2 size,
                                    Platform::Color color, int order) {
    return GameplayViewTemplate::AddSprite(object, sprite, size, color, order, Platform::SpriteShape::Circle);
}

Platform::LineRenderer* AddLine(SceneObject& parent, const char* name, Platform::Color color) {
    SceneObject* object = parent.CreateChild(name);
    auto* line = object->AddBehaviour<Platform::LineRenderer>();
    line->SetPositionCount(BallControllerSlingshotComponent::LINE_POINT_COUNT);
    // The points are read as world positions, so moving the ball's root does not shift a line that
    // is already set; its points have to be given again.
    line->SetUseWorldSpace(true);
    // The multiplier scales the width curve: a key of 1.0 draws 0.12 wide, a key of 0.5 draws
    // 0.06.
    line->SetWidthMultiplier(LINE_WIDTH);
    // Three keys: the slingshot thins the middle one as it stretches.
    line->SetWidthCurve(Platform::AnimationCurve({{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}));
    line->SetColorGradient(Platform::Gradient::Between(color, color));
    line->SetSortingLayer(GameplayViewTemplate::SORTING_LAYER);
    line->SetSortingOrder(ORDER_SLINGSHOT);
    object->SetActive(false);
    return line;
}

// Gives 0 to 15 for a hex digit in either case, so both 'c' and 'C' give 12, and -1 for any other
// character. Callers must test for the -1 before combining digits, or it would silently change the
// sum.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A waiting or parked ball: a kinematic trigger at rest. A kinematic body keeps the velocity
// it flew with, so a re-used ball would drift off its spot without the reset.
void HoldStill(SceneObject& body) {
    // Covers the circle colliders on the body object. The net sphere is not handled here: Park and
    // Unpark set it separately, because it has to differ between the two.
    for (Platform::CircleCollider* circle : body.GetAll<Platform::CircleCollider>()) circle->SetTrigger(true);
    if (auto* rigidBody = body.Get<Platform::RigidBody>()) {
        rigidBody->SetType(Platform::BodyType::Kinematic);
        rigidBody->SetVelocity({});
        rigidBody->SetAngularVelocity(0.0f);
    }
}

}  // namespace

// A null parent gives a ball with no parent object. Either way the result is parked, so the caller
// has to unpark and activate it before use.
BallController* BallObjectFactory::Create(SceneObject* parent, const CourtLayout::BallLayout& layout) {
    SceneObject* root = parent ? parent->CreateChild(TEMPLATE_NAME) : SceneObject::Create(TEMPLATE_NAME);
    return Build(*root, layout);
}

void BallObjectFactory::RegisterTemplate(const CourtLayout::BallLayout& layout) {
    // The layout is captured by value because the function runs later, when the caller's layout
    // may no longer exist. Build's return value is dropped; a ball made this way is reached
    // through its BallController behaviour.
    Platform::ObjectTemplates::Register(TEMPLATE_NAME, [layout](SceneObject& root) { Build(root, layout); });
}

// The order matters: the controller comes first because the helpers attach to its object, the
// body's colliders come before BuildGravity looks them up, and Park comes last because it finds
// the body through the controller's references.
BallController* BallObjectFactory::Build(SceneObject& root, const CourtLayout::BallLayout& layout) {
    auto* ball = root.AddBehaviour<BallController>();

    SceneObject* bodyObject = root.CreateChild("Body");
    // The pools make their balls when the match scene loads, before the court is placed, so
    // the ball names its own layer: balls never touch each other.
    if (!layout.Layer.empty()) {
        Platform::PhysicsLayers& layers = Platform::PhysicsWorld::Current().Layers();
        const int layer = layers.Define(layout.Layer);
        // A negative result counts as no layer: the body then keeps the layer it was created with,
        // and the ball-to-ball exclusion is not set. An empty name in the layout has the same
        // effect.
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
    // The layout gives a diameter and colliders take a radius: a diameter of 0.5 gives 0.25. The
    // net sphere below must use the same value, or nets and court would feel balls of different
    // sizes.
    circle->SetRadius(layout.Diameter * 0.5f);
    circle->SetMaterial({layout.Friction, layout.Bounciness});
    auto* image = AddSprite(*bodyObject, TEMPLATE_BALL_SPRITE, {layout.Diameter, layout.Diameter}, BALL_COLOR,
                            ORDER_BALL);
    // The nets are 3D cloth: they feel the ball through a sphere of its size on a child of the
    // body, which the pool moves out of their reach while the ball waits.
    SceneObject* netColliderObject = bodyObject->CreateChild(NET_COLLIDER_NAME);
    netColliderObject->AddBehaviour<Platform::SphereCollider>()->SetRadius(layout.Diameter * 0.5f);

    // Shadow and reflection are children of the root, not of the body, as they would otherwise
    // inherit the ball's spin and height. Their own components keep them in place.
    SceneObject* shadowObject = root.CreateChild("Shadow");
    auto* shadow = shadowObject->AddBehaviour<BallControllerShadowComponent>();
    shadow->SetSceneReferences(AddSprite(*shadowObject, SHADOW_SPRITE, {layout.Diameter, SHADOW_HEIGHT},
                                         SHADOW_COLOR, ORDER_SHADOW));

    SceneObject* reflectionObject = root.CreateChild("Reflection");
    auto* reflection = reflectionObject->AddBehaviour<BallControllerReflectionComponent>();
    Platform::Color reflectionColor = BALL_COLOR;
    // The reflection has the ball's colour but starts fully transparent; its component defines 0.2
    // as the alpha when shown.
    reflectionColor.a = 0.0f;
    reflection->SetSceneReferences(AddSprite(*reflectionObject, TEMPLATE_BALL_SPRITE,
                                             {layout.Diameter, layout.Diameter}, reflectionColor,
                                             ORDER_REFLECTION));

    SceneObject* slingshotObject = root.CreateChild("Slingshot");
    auto* slingshot = slingshotObject->AddBehaviour<BallControllerSlingshotComponent>();
    Platform::LineRenderer* outside = AddLine(*slingshotObject, "LineOutside", SLINGSHOT_TEMPLATE_COLOR);
    Platform::LineRenderer* inside = AddLine(*slingshotObject, "LineInside", SLINGSHOT_TEMPLATE_COLOR);
    // Both arguments have the same type, so swapping them would still compile, and ApplySkin would
    // then colour the wrong line.
    slingshot->SetSceneReferences(outside, inside);

    // Has to run before Park below: without the body transform Park would find neither body nor
    // sphere and would merely deactivate the object.
    ball->SetSceneReferences(image, &bodyObject->GetTransform(), shadow, slingshot, reflection);

    BallAnimationReferences animations;
    // The fade-out is the one animation that gets no scene objects of its own here. The helpers
    // below each fill in one further field of the struct.
    animations.FadeOutAnimationController = root.AddBehaviour<BallFadeOutAnimationController>();
    BuildSpawnAnimation(*ball, root, layout.Diameter, animations);
    BuildPistonsSpark(*ball, root, layout.Diameter, animations);
    BuildCombo(*ball, *bodyObject, layout.Diameter, animations);
    BuildGravity(*ball, root, *bodyObject, layout.Diameter, animations);
    BuildShake(*ball, root, layout.Diameter, animations);
    // The controller copies the struct, so this must follow the last helper; a field filled in
    // afterwards would not reach the ball.
    ball->SetAnimationReferences(animations);
    Park(*ball);
    return ball;
}

// Steps whose part is missing are skipped, but the object is deactivated in every case. A null
// parent leaves the ball under its present one, which is how Build calls it.
void BallObjectFactory::Park(BallController& ball, SceneObject* parent) {
    if (Platform::SphereCollider* sphere = SphereColliderOf(ball.Object())) {
        // The position is local to the body, so the sphere ends up at a fixed offset from wherever
        // the ball was left. As a trigger it also pushes nothing it might still overlap there.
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
        // Clears the place and rotation left by the last flight, so a reused ball starts like a
        // new one.
        bodyTransform->SetPosition(Platform::Vec3{});
        bodyTransform->SetRotation(0.0f);
        // Still a kinematic trigger: it touches nothing until the play field launches it.
        HoldStill(bodyTransform->Owner());
    }
    if (Platform::SphereCollider* sphere = SphereColliderOf(ball.Object())) {
        sphere->GetTransform().SetLocalPosition(NET_COLLIDER_IN_PLAY_POSITION);
        // From here the two colliders differ: the sphere is solid again for the nets, while the
        // circle stays a trigger.
        sphere->SetTrigger(false);
    }
}

// Expects the ball's root object, not its body. The result is null when the controller, its body
// transform, the net child or the sphere is missing, so callers must test it.
Platform::SphereCollider* BallObjectFactory::SphereColliderOf(SceneObject& ballObject) {
    auto* ball = ballObject.Get<BallController>();
    if (ball == nullptr || ball->BallTransform() == nullptr) return nullptr;
    SceneObject* net = ball->BallTransform()->Owner().FindChild(NET_COLLIDER_NAME);
    return net != nullptr ? net->Get<Platform::SphereCollider>() : nullptr;
}

Platform::CircleCollider* BallObjectFactory::CircleColliderOf(SceneObject& ballObject) {
    auto* ball = ballObject.Get<BallController>();
    if (ball == nullptr || ball->BallTransform() == nullptr) return nullptr;
    // The circle sits on the body itself, so no child lookup is needed as for the sphere.
    return ball->BallTransform()->Owner().Get<Platform::CircleCollider>();
}

void BallObjectFactory::ApplySkin(BallController& ball, Common::UserType user, std::string_view ballId) {
    // The sprite name is the prefix followed by the id. Nothing here checks that such a sprite
    // exists, and an unknown id is reported only for the player, through the colour lookup below.
    const std::string sprite = SMALL_BALL_SPRITE_PREFIX + std::string(ballId);
    if (ball.ImgBall() != nullptr) ball.ImgBall()->SetSprite(sprite);
    if (ball.ReflectionComponent() != nullptr && ball.ReflectionComponent()->ImgBallReflected() != nullptr)
        ball.ReflectionComponent()->ImgBallReflected()->SetSprite(sprite);
    // The slingshot belongs to the player, so for another user the work ends with the two sprites.
    if (user != Common::UserType::Player || ball.SlingshotComponent() == nullptr) return;
    Platform::LineRenderer* inside = ball.SlingshotComponent()->LineRendererInside();
    if (inside == nullptr) return;
    const auto& colours = App::Config::SLINGSHOT_BALL_ID_COLOR_DICTIONARY;
    auto it = colours.find(std::string(ballId));
    // An id that is not in the dictionary and a colour text that cannot be parsed both end as an
    // empty optional, and so give the same warning.
    std::optional<Platform::Color> colour = it == colours.end() ? std::nullopt : ParseHexColor(it->second);
    if (!colour) {
        Platform::Log::Warning("[BallObjectFactory] - ApplySkin: ball id \"{0}\" has no slingshot colour",
                               ballId);
        // The sprites are already changed at this point. The line keeps the colour it had: white
        // on a new ball, the previous skin's on a reused one.
        return;
    }
    colour->a = 1.0f;
    // One colour key and one alpha key, both at position 0, give the line a single opaque colour
    // along its whole length.
    inside->SetColorGradient(Platform::Gradient({{*colour, 0.0f}}, {{1.0f, 0.0f}}));
}

// Accepts exactly six hex digits with an optional leading '#'. "#F57F29" gives 245, 127 and 41, or
// about 0.961, 0.498 and 0.161, with alpha 1. Three-digit and eight-digit forms give an empty
// optional.
std::optional<Platform::Color> BallObjectFactory::ParseHexColor(std::string_view text) {
    // The empty test comes first because front() on an empty view is undefined.
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Also keeps the loop in bounds, as its last pass reads characters 4 and 5.
    if (text.size() != 6) return std::nullopt;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(text[i * 2]);
        const int low = HexDigit(text[i * 2 + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The first digit counts sixteens: 'F' and '5' give 15 * 16 + 5 = 245. Dividing by 255
        // maps 00 to 0 and FF to exactly 1.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Platform::Color{channels[0], channels[1], channels[2], 1.0f};
}

}  // namespace Tessaly::Swishvale::Game
