/*
 * Builds the training field and its balls in code from a loaded CourtLayout. The builders share
 * one pattern: create child objects, add behaviours, collect pointers in a references struct, and
 * hand that struct to the controller once its parts exist. BuildGameplayView makes the floor,
 * hoops, shoot lines, spawn area, removal zone and the two trajectory views. Balls are not part of
 * that tree: PlacePoolContainer registers BuildBall as a named template and puts a pool that
 * refers to it into the scene. Both routes set the rule that balls do not collide with each other.
 */
#include "tutorial/presentation/training/gameplay/TrainingGameplayLayout.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Config.h"
#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "game/presentation/animations/BallIndicatorAnimView.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "game/presentation/trajectory/GameplayTrajectoryView.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/Gradient.h"
#include "platform/animation/LineRenderer.h"
#include "platform/animation/NetCloth.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/presentation/training/gameplay/TrainingBallAnimationControllers.h"
#include "tutorial/presentation/training/gameplay/TrainingBallController.h"
#include "tutorial/presentation/training/gameplay/TrainingBallControllerComponents.h"
#include "tutorial/presentation/training/gameplay/TrainingBallControllerModule.h"
#include "tutorial/presentation/training/gameplay/TrainingBallDestroyController.h"
#include "tutorial/presentation/training/gameplay/TrainingBallSpawnAreaController.h"
#include "tutorial/presentation/training/gameplay/TrainingGameplayView.h"
#include "tutorial/presentation/training/gameplay/TrainingGroundController.h"
#include "tutorial/presentation/training/gameplay/TrainingHoopController.h"
#include "tutorial/presentation/training/gameplay/TrainingPoolContainer.h"
#include "tutorial/presentation/training/gameplay/TrainingShootAreaController.h"
#include "ui/controls/CollisionBox.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Palette = UI::Controls::ScreenPalette;

using Common::HoopSide;
using Components::EventDispatcher::KCollisionEnter2DEventDispatcher;
using Court = Game::GameplayViewTemplate;
using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;

// Sprites are stacked from back to front by these numbers. A ball at 8 covers its slingshot bands
// at 7 and its shadow, pin and ring at 6, while effects at 9 cover the ball.
constexpr int ORDER_FLOOR = 0;
constexpr int ORDER_STAND = 1;
constexpr int ORDER_BOARD = 2;
constexpr int ORDER_RIM = 3;
constexpr int ORDER_MARKING = 4;
constexpr int ORDER_REFLECTION = 5;
constexpr int ORDER_SHADOW = 6;
constexpr int ORDER_SLINGSHOT = 7;
constexpr int ORDER_BALL = 8;
constexpr int ORDER_EFFECT = 9;
constexpr float RIM_THICKNESS = 0.1f;
constexpr float MARKING_HEIGHT = 0.12f;
constexpr float MARKING_DEPTH = 0.12f;
constexpr float SHADOW_HEIGHT = 0.25f;
constexpr float LINE_WIDTH = 0.12f;
constexpr float PIN_SIZE = 0.3f;
// Clip lengths, seconds: the ring's countdown (stretched over the waiting time), one swing of
// the shake hint, the clean-shot effect.
constexpr float INDICATOR_CLIP_LENGTH = 1.0f;
constexpr float SHAKE_CLIP_LENGTH = 0.5f;
constexpr float CLEAN_SHOT_CLIP_LENGTH = 1.0f;
constexpr float CLEAN_SHOT_HEIGHT = 1.4f;
constexpr float CLEAN_SHOT_TEXT_SIZE = 0.55f;

constexpr Color BALL_COLOR = Color::FromBytes(245, 127, 41);
constexpr Color SHADOW_COLOR = Color::FromBytes(0, 0, 0, 110);
constexpr Color RING_COLOR = Color::FromBytes(255, 255, 255, 200);
constexpr Color PIN_COLOR = Color::FromBytes(255, 255, 255, 160);
constexpr Color BAND_COLOR = Color::FromBytes(255, 255, 255);

// Balls never touch each other.
void DefineBallLayer(const Game::CourtLayout::BallLayout& ball, SceneObject* body) {
    // Without a layer name the body keeps the layer it has and no collision rule is changed.
    if (ball.Layer.empty()) return;
    Platform::PhysicsLayers& layers = Platform::PhysicsWorld::Current().Layers();
    const int layer = layers.Define(ball.Layer);
    // A negative index means that no layer was defined, so it must not reach the collision table
    // or the body.
    if (layer < 0) return;
    layers.SetCollision(layer, layer, false);
    // The field passes no body: it wants just the collision rule, which is set above before this
    // check.
    if (body != nullptr) body->SetLayer(layer);
}

// The end event sits exactly at the clip's length, so a clip of 1 second reports its end at 1.0,
// when its last key is reached. The event name is the one AnimViewController declares.
std::shared_ptr<AnimationClip> EndingClip(const char* name, float length, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->AddEvent(length, UI::Views::AnimViewController::END_EVENT);
    return clip;
}

// Builds one hoop around its ring centre. The layout gives court positions, so each child
// subtracts that centre to become relative to the hoop object. The stand's collision dispatcher is
// appended to the caller's list, which both hoops share.
TrainingHoopController* BuildHoop(SceneObject& hoops, const char* name,
                                  const Game::CourtLayout::HoopLayout& hoop, float floorTop,
                                  std::vector<KCollisionEnter2DEventDispatcher*>& stairs) {
    const Vec2 centre = hoop.RingCentre();
    SceneObject& object = Court::AddChild(hoops, name, centre);
    TrainingHoopController::SceneReferences references;

    SceneObject& rimContainer = Court::AddChild(object, "RimContainer");
    // The ring ends are the centres of the rim colliders, so one radius is added on each side:
    // ends at x 2 and 3 with a radius of 0.05 give a length of 1.1.
    const float ringLength = hoop.RightRingEnd().x - hoop.LeftRingEnd().x + hoop.RimRadius * 2.0f;
    Court::AddSprite(Court::AddChild(rimContainer, "Rim"), "Image_Hoop_Rim", {ringLength, RIM_THICKNESS},
                     Palette::COURT_RIM, ORDER_RIM);
    references.RimContainer = &rimContainer;

    // Left is the ring end at the smaller x, as in the match; the one at the backboard is
    // the inner rim.
    SceneObject& colliders = Court::AddChild(object, "ColliderContainer");
    references.ColliderContainer = &colliders;
    // Compares x positions to find the board's side. With the board on the left the left collider
    // is the inner rim; with the board on the right the comparison is false for both, and the
    // right collider becomes the inner one.
    const bool boardOnLeft = hoop.BackboardCentre.x < centre.x;
    for (const auto& [endName, end] :
         {std::pair{"LeftCollider", hoop.LeftRingEnd()}, std::pair{"RightCollider", hoop.RightRingEnd()}}) {
        SceneObject& rim = Court::AddChild(colliders, endName, end - centre);
        auto* circle = rim.AddBehaviour<Platform::CircleCollider>();
        circle->SetRadius(hoop.RimRadius);
        circle->SetMaterial(hoop.RimMaterial);
        auto* dispatcher = rim.AddBehaviour<KCollisionEnter2DEventDispatcher>();
        // The name decides which transform slot is filled, and together with the board's side
        // which dispatcher slot. Renaming an end in the list above without changing this text
        // would put both ends in the right-hand slot.
        const bool left = std::string_view(endName) == "LeftCollider";
        (left ? references.LeftColliderTransform : references.RightColliderTransform) = &rim;
        (left == boardOnLeft ? references.InsideRimCollideEventDispatcher
                             : references.OutsideRimColliderEventDispatcher) = dispatcher;
    }

    SceneObject& board = Court::AddChild(object, "Backboard", hoop.BackboardCentre - centre);
    Court::AddSprite(board, "Image_Hoop_Backboard", hoop.BackboardSize, Palette::COURT_BOARD, ORDER_BOARD);
    // Rounded ends, so no ball balances on top of the board.
    auto* boardCollider = board.AddBehaviour<Platform::CapsuleCollider>();
    // The collider takes the same size as the sprite, so a ball bounces where the board is seen.
    boardCollider->SetSize(hoop.BackboardSize);
    boardCollider->SetMaterial(hoop.BackboardMaterial);
    references.BackboardColliderEventDispatcher = board.AddBehaviour<KCollisionEnter2DEventDispatcher>();

    // The stand under the backboard, down to the floor: the ball's stairs. It goes with its
    // hoop, so the hidden side's stand neither shows nor touches.
    const float top = hoop.BackboardCentre.y - hoop.BackboardSize.y * 0.5f;
    // The stand fills the gap from the floor to the board's lower edge. With the board's centre at
    // y 3, a height of 2 and the floor's top at -4, the lower edge is 2, the stand is 6 high and
    // its centre lies at -1.
    const Vec2 size{hoop.StandWidth, top - floorTop};
    SceneObject& stand =
        Court::AddChild(object, "Stairs", Vec2{hoop.BackboardCentre.x, floorTop + size.y * 0.5f} - centre);
    Court::AddSprite(stand, "Image_Hoop_Stand", size, Palette::COURT_STAND, ORDER_STAND);
    // Kept in the shared list rather than in this hoop's references, because the ground controller
    // receives the stands of both hoops together with the floor.
    stairs.push_back(UI::Controls::CollisionBox(stand, size));

    references.CleanShotPoint = &Court::AddChild(object, "CleanShotPoint", hoop.CleanShotPoint - centre);
    references.BankShotPoint = &Court::AddChild(object, "BankShotPoint", hoop.BankShotPoint - centre);

    auto* cloth = Court::AddChild(object, "Net").AddBehaviour<Platform::NetCloth>();
    cloth->SetSlotCount(TrainingGameplayLayout::NET_SLOT_COUNT);
    references.NetCloth = cloth;

    // The clean-shot effect: the words pop over the ring and go.
    SceneObject& clean = Court::AddChild(object, "CleanShotAnimation", {0.0f, CLEAN_SHOT_HEIGHT});
    Court::AddBorderedText(clean, "TxtCleanShot", {}, "CLEAN SHOT!", CLEAN_SHOT_TEXT_SIZE,
                           Palette::COURT_GOLD, Palette::COURT_TEXT_BORDER, {0.03f, -0.03f}, ORDER_EFFECT);
    auto clip = EndingClip("CleanShotAnimation", CLEAN_SHOT_CLIP_LENGTH);
    // The words grow from 0 to 1.2 at 0.15 s, settle at 1 by 0.3 s, hold until 0.85 s and shrink
    // to 0 at 1 s. The curve finds its target by name, so this must match the text child created
    // above.
    clip->AddFloatCurve("TxtCleanShot",
                        AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f},
                                        {0.15f, 1.2f, 0.0f, 0.0f},
                                        {0.3f, 1.0f, 0.0f, 0.0f},
                                        {CLEAN_SHOT_CLIP_LENGTH - 0.15f, 1.0f, 0.0f, 0.0f},
                                        {CLEAN_SHOT_CLIP_LENGTH, 0.0f, 0.0f, 0.0f}}),
                        AnimationClip::UniformScale());
    auto* animator = clean.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(clip->Name(), clip);
    auto* cleanView = clean.AddBehaviour<UI::Views::AnimViewController>();
    cleanView->SetAnimator(animator);
    // Inactive from the start, so the words do not show before the effect is played.
    clean.SetActive(false);
    references.CleanShotAnimationController = cleanView;

    references.ShakeAnimationController = object.AddBehaviour<TrainingHoopShakeAnimationController>();
    auto* controller = object.AddBehaviour<TrainingHoopController>();
    // Handed over only now, when every field set above has its object.
    controller->SetSceneReferences(references);
    // Shown by the hoop module for the player's side only.
    object.SetActive(false);
    return controller;
}

// Makes one floor marking as wide as its scoring zone, inactive until something turns it on.
SceneObject* BuildLine(SceneObject& container, const char* name, const Game::ShootLineData& zone,
                       float floorTop) {
    // The close edge may lie on either side of the far one, depending on the hoop. Sorting them
    // keeps the width from going negative: close 6 and far 2 give left 2, right 6, a centre at 4
    // and a width of 4.
    const float left = std::min(zone.CloseXPosition, zone.FarXPosition);
    const float right = std::max(zone.CloseXPosition, zone.FarXPosition);
    SceneObject& line = Court::AddChild(container, name, {(left + right) * 0.5f, floorTop - MARKING_DEPTH});
    Court::AddSprite(line, "Image_ShootLine", {right - left, MARKING_HEIGHT}, Palette::COURT_MARKING,
                     ORDER_MARKING);
    line.SetActive(false);
    return &line;
}

std::vector<SceneObject*> BuildSideLines(SceneObject& container, const Game::HorizontalSpawnAreaData& band,
                                         float floorTop) {
    // The order is one, two, three points for both hoops; keep it the same on both sides, since
    // the list carries no other label than the object names.
    return {BuildLine(container, "OnePtShootLine", band.OnePtSpawnArea, floorTop),
            BuildLine(container, "TwoPtsShootLine", band.TwoPtSpawnArea, floorTop),
            BuildLine(container, "ThreePtsShootLine", band.ThreePtSpawnArea, floorTop)};
}

// Each hoop's lines hang under a container of their own, and the controller receives both the
// containers and the lists, so it can reach a whole side or a single line.
TrainingShootAreaController* BuildShootArea(SceneObject& root, const Game::CourtLayout& layout) {
    SceneObject& area = Court::AddChild(root, "ShootArea");
    TrainingShootAreaController::SceneReferences references;
    SceneObject& left = Court::AddChild(area, "LeftHoopShootLines");
    SceneObject& right = Court::AddChild(area, "RightHoopShootLines");
    references.LeftHoopShootLineContainer = &left;
    references.RightHoopShootLineContainer = &right;
    references.LeftHoopShootLineList =
        BuildSideLines(left, layout.SpawnArea(HoopSide::Left), layout.Floor.TopY);
    references.RightHoopShootLineList =
        BuildSideLines(right, layout.SpawnArea(HoopSide::Right), layout.Floor.TopY);
    auto* controller = area.AddBehaviour<TrainingShootAreaController>();
    controller->SetSceneReferences(references);
    return controller;
}

Platform::LineRenderer* AddBand(SceneObject& parent, const char* name) {
    SceneObject* object = parent.CreateChild(name);
    auto* line = object->AddBehaviour<Platform::LineRenderer>();
    // The count comes from the slingshot component, so the renderer has as many points as the
    // component declares for a band.
    line->SetPositionCount(TrainingBallControllerSlingshotComponent::LINE_POINT_COUNT);
    // Points are taken as world positions, so a band does not shift with the object it hangs
    // under.
    line->SetUseWorldSpace(true);
    line->SetWidthMultiplier(LINE_WIDTH);
    // Three keys: the code thins the middle one as the band stretches.
    line->SetWidthCurve(Platform::AnimationCurve({{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}));
    line->SetColorGradient(Platform::Gradient::Between(BAND_COLOR, BAND_COLOR));
    line->SetSortingLayer(Court::SORTING_LAYER);
    line->SetSortingOrder(ORDER_SLINGSHOT);
    // A band starts hidden, since its points have not been placed yet.
    object->SetActive(false);
    return line;
}

}  // namespace

// --- the ball ---

TrainingBallController* TrainingGameplayLayout::BuildBall(SceneObject& root,
                                                          const Game::CourtLayout::BallLayout& layout) {
    // The controller is added first but gets its references last, at the end of this method, so
    // nothing may rely on its parts before then.
    auto* ball = root.AddBehaviour<TrainingBallController>();
    TrainingBallController::SceneReferences references;
    const float diameter = layout.Diameter;

    SceneObject* body = root.CreateChild("Body");
    // The layer goes on the body because the circle collider sits there, not on the root.
    DefineBallLayer(layout, body);
    auto* rigidBody = body->AddBehaviour<Platform::RigidBody>();
    rigidBody->SetContinuous(layout.Continuous);
    rigidBody->SetLinearDrag(layout.LinearDrag);
    rigidBody->SetGravityScale(App::Config::PHYSICS_GRAVITY_SCALE_Y);
    // A new ball is kinematic, so gravity does not pull it down while it waits, although its
    // gravity scale and drag are already set for the flight.
    rigidBody->SetType(Platform::BodyType::Kinematic);
    auto* circle = body->AddBehaviour<Platform::CircleCollider>();
    // Half the diameter, so the collider's edge matches the sprite's: a ball 0.8 wide gets a
    // radius of 0.4.
    circle->SetRadius(diameter * 0.5f);
    circle->SetMaterial({layout.Friction, layout.Bounciness});
    // As a trigger the waiting ball reports overlaps but neither pushes nor is pushed.
    circle->SetTrigger(true);
    references.ImgBall = Court::AddSprite(*body, "Image_Baller_Ball", {diameter, diameter}, BALL_COLOR,
                                          ORDER_BALL, Platform::SpriteShape::Circle);
    references.BallTransform = &body->GetTransform();
    // The net cloth is 3D: it feels the ball through a sphere of its size.
    body->CreateChild("NetCollider")->AddBehaviour<Platform::SphereCollider>()->SetRadius(diameter * 0.5f);

    SceneObject* shadow = root.CreateChild("Shadow");
    auto* shadowComponent = shadow->AddBehaviour<TrainingBallControllerShadowComponent>();
    // As wide as the ball but only 0.25 high, which turns the circle sprite into a flat ellipse.
    shadowComponent->SetSceneReferences(Court::AddSprite(*shadow, "Image_Ball_Shadow",
                                                         {diameter, SHADOW_HEIGHT}, SHADOW_COLOR,
                                                         ORDER_SHADOW, Platform::SpriteShape::Circle));
    references.ShadowComponent = shadowComponent;

    SceneObject* reflection = root.CreateChild("Reflection");
    auto* reflectionComponent = reflection->AddBehaviour<TrainingBallControllerReflectionComponent>();
    Platform::SpriteRenderer* reflected =
        Court::AddSprite(*reflection, "Image_Baller_Ball", {diameter, diameter}, BALL_COLOR, ORDER_REFLECTION,
                         Platform::SpriteShape::Circle);
    // The mirrored ball keeps the ball's colour with an alpha of 0, so it exists but cannot be
    // seen until its alpha is raised.
    reflected->SetColor(Color(BALL_COLOR.r, BALL_COLOR.g, BALL_COLOR.b, 0.0f));
    reflectionComponent->SetSceneReferences(reflected);
    references.ReflectionComponent = reflectionComponent;

    SceneObject* slingshot = root.CreateChild("Slingshot");
    auto* slingshotComponent = slingshot->AddBehaviour<TrainingBallControllerSlingshotComponent>();
    // The argument order matters: the outside band comes first, then the inside one. Both bands
    // are drawn behind the ball.
    slingshotComponent->SetSceneReferences(AddBand(*slingshot, "LineOutside"),
                                           AddBand(*slingshot, "LineInside"));
    references.SlingshotComponent = slingshotComponent;

    // The pin marks a waiting ball's spot; the ring counts its second down first.
    SceneObject* pin = root.CreateChild("Pin");
    Court::AddSprite(*pin, "Image_Ball_Pin", {PIN_SIZE, PIN_SIZE}, PIN_COLOR, ORDER_SHADOW,
                     Platform::SpriteShape::Circle);
    pin->SetActive(false);
    SceneObject* indicator = root.CreateChild("BallIndicatorAnimation");
    // The ring is 1.5 times as wide as the ball and drawn behind it, so a quarter of the diameter
    // shows all round: with a ball of 0.8 the ring is 1.2 wide and stands out by 0.2.
    auto* ring = Court::AddSprite(*indicator, "Image_Ball_Indicator", {1.5f * diameter, 1.5f * diameter},
                                  RING_COLOR, ORDER_SHADOW, Platform::SpriteShape::Circle);
    // This clip has no curves, just its end event, so it moves nothing by itself; the ring's
    // renderer is handed to the view separately.
    auto clip = EndingClip("BallIndicatorAnimation", INDICATOR_CLIP_LENGTH);
    auto* indicatorAnimator = indicator->AddBehaviour<Platform::AnimationPlayer>();
    indicatorAnimator->AddState("BallIndicatorAnimation", clip);
    auto* indicatorView = indicator->AddBehaviour<Game::BallIndicatorAnimView>();
    indicatorView->SetAnimator(indicatorAnimator);
    indicatorView->SetSceneReferences(ring);
    indicator->SetActive(false);
    // Pin and ring both start inactive, and this one controller gets the two of them.
    auto* spawn = root.AddBehaviour<TrainingBallSpawnAnimationController>();
    spawn->SetSceneReferences(pin, indicatorView);
    references.SpawnAnimationController = spawn;

    references.FadeOutAnimationController = root.AddBehaviour<TrainingBallFadeOutAnimationController>();

    // The shake hint: a copy of the ball that rocks while its content is active.
    SceneObject* content = root.CreateChild("BallShakeAnimation");
    SceneObject* copy = content->CreateChild("ImgBall");
    auto* srBall = Court::AddSprite(*copy, "Image_Baller_Ball", {diameter, diameter}, BALL_COLOR,
                                    ORDER_EFFECT, Platform::SpriteShape::Circle);
    // Looped, and the swing begins and ends at 0, so it repeats without a jump: 12 degrees at
    // 0.125 s, -12 at 0.375 s and back to 0 at 0.5 s. The curve's target name has to match the
    // copy's.
    auto shake = std::make_shared<AnimationClip>("Shake", SHAKE_CLIP_LENGTH, true);
    shake->AddFloatCurve("ImgBall",
                         AnimationCurve({{0.0f, 0.0f},
                                         {0.25f * SHAKE_CLIP_LENGTH, 12.0f},
                                         {0.75f * SHAKE_CLIP_LENGTH, -12.0f},
                                         {SHAKE_CLIP_LENGTH, 0.0f}}),
                         AnimationClip::LocalRotation());
    content->AddBehaviour<Platform::AnimationPlayer>()->AddState("Shake", shake);
    content->SetActive(false);
    auto* shakeController = root.AddBehaviour<TrainingBallShakeAnimationController>();
    // The controller sits on the root and not on the content, so it stays active while the content
    // is switched off.
    shakeController->SetSceneReferences(content, srBall);
    references.ShakeAnimationController = shakeController;

    // From here on the ball is complete; a part added to the ball later in this method would not
    // reach the controller.
    ball->SetSceneReferences(references);
    return ball;
}

void TrainingGameplayLayout::RegisterBallTemplate(const Game::CourtLayout::BallLayout& ball) {
    // The layout is captured by value because the template is used after this call returns, when
    // the caller's layout may be gone: PlacePoolContainer passes a local one.
    Platform::ObjectTemplates::Register(BALL_TEMPLATE_NAME,
                                        [ball](SceneObject& root) { BuildBall(root, ball); });
}

// --- the play field ---

TrainingGameplayView& TrainingGameplayLayout::BuildGameplayView(SceneObject& parent) {
    if (std::optional<Game::CourtLayout> layout = Game::CourtLayout::Load())
        return BuildGameplayView(parent, *layout);
    // Without a layout the caller still gets a valid view, but an empty one: no scene references
    // are set, and no floor, hoops or lines exist.
    return *parent.CreateChild("TrainingGameplayView")->AddBehaviour<TrainingGameplayView>();
}

TrainingGameplayView& TrainingGameplayLayout::BuildGameplayView(SceneObject& parent,
                                                                const Game::CourtLayout& layout) {
    SceneObject& root = *parent.CreateChild("TrainingGameplayView");
    // Sets the ball layer's collision rule for the field itself, without a body, since no ball is
    // built here.
    DefineBallLayer(layout.Ball, nullptr);
    layout.ApplyGravity();
    TrainingGameplayView::SceneReferences references;

    SceneObject& ground = Court::AddChild(root, "Ground");
    // The layout gives the floor's top edge, while objects are placed by their centre, so half the
    // thickness is taken off: a top at -4 with a thickness of 1 puts the centre at -4.5.
    SceneObject& floor =
        Court::AddChild(ground, "Floor", {0.0f, layout.Floor.TopY - layout.Floor.Thickness * 0.5f});
    // The floor's size lives in its scale, so the sprite and the collision box below are both 1 by
    // 1. Giving them the real size as well would apply it twice.
    floor.GetTransform().SetLocalScale({layout.Floor.Width, layout.Floor.Thickness, 1.0f});
    Court::AddSprite(floor, "Image_Court_Floor", {1.0f, 1.0f}, Palette::COURT_FLOOR, ORDER_FLOOR);
    KCollisionEnter2DEventDispatcher* floorDispatcher = UI::Controls::CollisionBox(floor, {1.0f, 1.0f});

    SceneObject& hoops = Court::AddChild(root, "Hoops");
    // Filled by BuildHoop, once per hoop, and then passed on to the ground controller.
    std::vector<KCollisionEnter2DEventDispatcher*> stairs;
    std::vector<TrainingHoopSideContainer> sides;
    for (auto [side, name] : {std::pair{HoopSide::Left, "LeftHoop"}, std::pair{HoopSide::Right, "RightHoop"}})
        sides.push_back({side, BuildHoop(hoops, name, layout.Hoop(side), layout.Floor.TopY, stairs)});
    auto* hoopModule = hoops.AddBehaviour<TrainingGameplayHoopControllerModule>();
    hoopModule->SetSceneReferences(std::move(sides));
    references.GameplayHoopControllerModule = hoopModule;

    auto* groundController = ground.AddBehaviour<TrainingGroundController>();
    // Has to come after both hoops are built: the list is moved away here, and an earlier call
    // would hand over a list without their stands.
    groundController->SetSceneReferences(floorDispatcher, std::move(stairs));
    references.GroundController = groundController;

    auto* spawnArea = Court::AddChild(root, "BallSpawnArea").AddBehaviour<TrainingBallSpawnAreaController>();
    // The spawn areas are given left first, then right, matching the order of the hoops.
    spawnArea->SetSceneReferences({layout.SpawnArea(HoopSide::Left), layout.SpawnArea(HoopSide::Right)},
                                  layout.VerticalSpawnArea);
    references.BallSpawnAreaController = spawnArea;
    references.ShootAreaController = BuildShootArea(root, layout);

    SceneObject& removal = Court::AddChild(root, "BallRemovalZone", layout.RemovalZone.Centre());
    auto* zone = removal.AddBehaviour<Platform::BoxCollider>();
    zone->SetSize(layout.RemovalZone.Size());
    // A trigger, so balls pass into the zone instead of bouncing off its edge. The destroy
    // controller is on the same object as the collider.
    zone->SetTrigger(true);
    removal.AddBehaviour<TrainingBallDestroyController>();

    references.BallControllerModule =
        Court::AddChild(root, "Balls").AddBehaviour<TrainingBallControllerModule>();

    // The lines at the field's origin: their dots are placed from world positions.
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    // Both views are children of the field and come from two different templates of one view
    // class; TrainingGameplayController later gives each its own controller.
    references.TrajectoryView =
        factory.PlaceView<Game::GameplayTrajectoryView>(root, Game::GameplayTrajectoryView::AIM_TEMPLATE);
    references.SnapView =
        factory.PlaceView<Game::GameplayTrajectoryView>(root, Game::GameplayTrajectoryView::SNAP_TEMPLATE);

    // The view is added last, when the references are complete, and the next line fetches it again
    // from the root to return it.
    root.AddBehaviour<TrainingGameplayView>()->SetSceneReferences(references);
    return *root.Get<TrainingGameplayView>();
}

void TrainingGameplayLayout::PlacePoolContainer(Platform::Scene& scene) {
    std::optional<Game::CourtLayout> layout = Game::CourtLayout::Load();
    // Without a layout there is no ball to describe, so neither the template nor the pool is
    // created.
    if (!layout) return;
    // Registered before the pool is built, because the pool refers to the ball by this template
    // name alone.
    RegisterBallTemplate(layout->Ball);
    auto root = std::make_unique<SceneObject>(TrainingPoolContainer::OBJECT_NAME);
    TrainingPoolContainer::Build(*root, {BALL_TEMPLATE_NAME, TrainingPoolContainer::BALL_POOL_SIZE,
                                         TrainingPoolContainer::BALL_POOL_EXPANDS});
    // The scene takes ownership of the pool's root, so the local pointer is empty afterwards and
    // must not be used.
    scene.AddRoot(std::move(root));
}

}  // namespace Tessaly::Swishvale::Tutorial
