/*
 * Builds the tutorial's play field and its balls as scene objects in code, with places and sizes
 * taken from a loaded court layout. The field builders create child objects with pictures and
 * colliders, and the view at the top receives pointers to the parts it works with. Balls are built
 * apart from the field, by a template that the pool refers to by name, so the template must be
 * registered before the pool is built. Ground, hoop, shoot lines and spawn areas all use the
 * layout's right hoop side, which keeps them matched to each other.
 */
#include "tutorial/presentation/scene/gameplay/TutorialGameplayLayout.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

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
#include "tutorial/presentation/scene/gameplay/TutorialBall.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallContainer.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallDestroyer.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallShakeAnimationController.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallSpawnFieldsContainer.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayView.h"
#include "tutorial/presentation/scene/gameplay/TutorialGroundContainer.h"
#include "tutorial/presentation/scene/gameplay/TutorialHoop.h"
#include "tutorial/presentation/scene/gameplay/TutorialPoolContainer.h"
#include "tutorial/presentation/scene/gameplay/TutorialShootLineContainer.h"
#include "tutorial/presentation/trajectory/TutorialTrajectoryView.h"
#include "ui/controls/BorderedTextMeshComponent.h"
#include "ui/controls/CollisionBox.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Palette = UI::Controls::ScreenPalette;

using Common::HoopSide;
using Components::EventDispatcher::KCollisionEnter2DEventDispatcher;
using Court = Game::GameplayViewTemplate;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;

// Drawing order from back to front: the bands lie over the shadow and the countdown ring, the ball
// over its bands, and the points text and shake hint over everything else. A new layer has to fit
// into this sequence.
constexpr int ORDER_FLOOR = 0;
constexpr int ORDER_STAND = 1;
constexpr int ORDER_BOARD = 2;
constexpr int ORDER_RIM = 3;
constexpr int ORDER_MARKING = 4;
constexpr int ORDER_SHADOW = 6;
constexpr int ORDER_SLINGSHOT = 7;
constexpr int ORDER_BALL = 8;
constexpr int ORDER_EFFECT = 9;
constexpr float RIM_THICKNESS = 0.1f;
constexpr float MARKING_HEIGHT = 0.12f;
constexpr float MARKING_DEPTH = 0.12f;
constexpr float SHADOW_HEIGHT = 0.25f;
constexpr float LINE_WIDTH = 0.12f;
// The points text floats this high over the ring's centre.
constexpr float SCORE_TEXT_HEIGHT = 1.6f;
constexpr float SCORE_TEXT_SIZE = 0.8f;
// Clip lengths, seconds: the ring's countdown (stretched over the waiting time) and one
// swing of the shake hint.
constexpr float INDICATOR_CLIP_LENGTH = 1.0f;
constexpr float SHAKE_CLIP_LENGTH = 0.5f;

constexpr Color BALL_COLOR = Color::FromBytes(245, 127, 41);
// The fourth number is the alpha: 110 of 255 leaves the shadow about 43 percent opaque, and 200
// makes the ring below about 78 percent.
constexpr Color SHADOW_COLOR = Color::FromBytes(0, 0, 0, 110);
constexpr Color RING_COLOR = Color::FromBytes(255, 255, 255, 200);
constexpr Color BAND_COLOR = Color::FromBytes(255, 255, 255);

// Balls never touch each other.
void DefineBallLayer(const Game::CourtLayout::BallLayout& ball, SceneObject* body) {
    // An empty name means that balls get no layer of their own: no collision rule is set and the
    // body keeps the layer it has.
    if (ball.Layer.empty()) return;
    Platform::PhysicsLayers& layers = Platform::PhysicsWorld::Current().Layers();
    const int layer = layers.Define(ball.Layer);
    // A negative number is no usable layer, so neither the collision table nor the body is
    // touched.
    if (layer < 0) return;
    // The layer is paired with itself, which switches off ball against ball alone; contacts with
    // rim, board and floor keep their own rules.
    layers.SetCollision(layer, layer, false);
    if (body != nullptr) body->SetLayer(layer);
}

TutorialGroundContainer* BuildGround(SceneObject& root, const Game::CourtLayout& layout,
                                     const Game::CourtLayout::HoopLayout& hoop) {
    SceneObject& ground = Court::AddChild(root, "Ground");
    // The layout gives the floor's top edge, while the object is placed by its centre, half a
    // thickness lower: a top at -4 with a thickness of 1 puts the centre at -4.5.
    SceneObject& floor =
        Court::AddChild(ground, "Floor", {0.0f, layout.Floor.TopY - layout.Floor.Thickness * 0.5f});
    // The floor's size lies in its scale, so picture and collision box are 1 by 1 and stretch with
    // it. Giving them the real size too would apply it twice. The stairs do it the other way
    // round, with a scale left alone and real sizes.
    floor.GetTransform().SetLocalScale({layout.Floor.Width, layout.Floor.Thickness, 1.0f});
    Court::AddSprite(floor, "Image_Court_Floor", {1.0f, 1.0f}, Palette::COURT_FLOOR, ORDER_FLOOR);
    KCollisionEnter2DEventDispatcher* floorDispatcher = UI::Controls::CollisionBox(floor, {1.0f, 1.0f});
    // The stand under the backboard, down to the floor: the ball's stairs.
    const float top = hoop.BackboardCentre.y - hoop.BackboardSize.y * 0.5f;
    // The stand fills the gap between the floor's top and the board's lower edge. With the board's
    // centre at 1, its height 2 and the floor's top at -4, the lower edge is at 0, the stand is 4
    // high and its centre is at -2.
    const Vec2 size{hoop.StandWidth, top - layout.Floor.TopY};
    SceneObject& stairs =
        Court::AddChild(ground, "Stairs", {hoop.BackboardCentre.x, layout.Floor.TopY + size.y * 0.5f});
    Court::AddSprite(stairs, "Image_Hoop_Stand", size, Palette::COURT_STAND, ORDER_STAND);
    KCollisionEnter2DEventDispatcher* stairsDispatcher = UI::Controls::CollisionBox(stairs, size);
    auto* container = ground.AddBehaviour<TutorialGroundContainer>();
    // Floor and stairs keep separate dispatchers, so the container can tell which of the two a
    // ball has hit.
    container->SetSceneReferences(floorDispatcher, stairsDispatcher);
    return container;
}

TutorialShootLineContainer* BuildShootLines(SceneObject& root, const Game::CourtLayout& layout) {
    SceneObject& container = Court::AddChild(root, "ShootLines");
    const Game::HorizontalSpawnAreaData band = layout.SpawnArea(HoopSide::Right);
    std::vector<SceneObject*> lines;
    for (const auto& [name, zone] :
         {std::pair{"OnePtShootLine", band.OnePtSpawnArea}, std::pair{"TwoPtsShootLine", band.TwoPtSpawnArea},
          std::pair{"ThreePtsShootLine", band.ThreePtSpawnArea}}) {
        // The close edge can lie on either side of the far one, so the two are sorted first and
        // the width cannot turn negative. Close at 2 and far at -1 give left -1 and right 2: a
        // marking 3 wide, centred at 0.5.
        const float left = std::min(zone.CloseXPosition, zone.FarXPosition);
        const float right = std::max(zone.CloseXPosition, zone.FarXPosition);
        SceneObject& line =
            Court::AddChild(container, name, {(left + right) * 0.5f, layout.Floor.TopY - MARKING_DEPTH});
        Court::AddSprite(line, "Image_ShootLine", {right - left, MARKING_HEIGHT}, Palette::COURT_MARKING,
                         ORDER_MARKING);
        // The markings start hidden and go to the container in the order one, two and three
        // points; that order is what it can rely on.
        line.SetActive(false);
        lines.push_back(&line);
    }
    auto* shootLines = container.AddBehaviour<TutorialShootLineContainer>();
    shootLines->SetSceneReferences(std::move(lines));
    return shootLines;
}

TutorialHoop* BuildHoop(SceneObject& root, const Game::CourtLayout::HoopLayout& hoop) {
    const Vec2 centre = hoop.RingCentre();
    SceneObject& object = Court::AddChild(root, "Hoop", centre);
    TutorialHoop::SceneReferences references;

    SceneObject& rimContainer = Court::AddChild(object, "RimContainer");
    // Measured between the centres of the two end circles, plus one radius at each end so that the
    // picture covers them: ends at 2 and 3.8 with a radius of 0.1 give a length of 2.
    const float ringLength = hoop.RightRingEnd().x - hoop.LeftRingEnd().x + hoop.RimRadius * 2.0f;
    Court::AddSprite(Court::AddChild(rimContainer, "Rim"), "Image_Hoop_Rim", {ringLength, RIM_THICKNESS},
                     Palette::COURT_RIM, ORDER_RIM);
    references.RimContainer = &rimContainer;

    // "Left" is the ring end at the greater x, the one at the backboard (the inside rim); the
    // basket test relies on it.
    SceneObject& colliders = Court::AddChild(object, "ColliderContainer");
    for (const auto& [name, end] :
         {std::pair{"LeftCollider", hoop.RightRingEnd()}, std::pair{"RightCollider", hoop.LeftRingEnd()}}) {
        // The hoop object stands at the ring's centre and its children are placed relative to it,
        // so the centre is subtracted from the layout's positions. The board and the two shot
        // points below need the same shift.
        SceneObject& rim = Court::AddChild(colliders, name, end - centre);
        auto* circle = rim.AddBehaviour<Platform::CircleCollider>();
        circle->SetRadius(hoop.RimRadius);
        circle->SetMaterial(hoop.RimMaterial);
        auto* dispatcher = rim.AddBehaviour<KCollisionEnter2DEventDispatcher>();
        // Compared as text, since comparing two char pointers would only compare addresses. The
        // name decides both the transform and the dispatcher slot, so renaming the collider in the
        // list above without changing it here would send both ends to the right-hand slots.
        const bool left = std::string_view(name) == "LeftCollider";
        (left ? references.LeftColliderTransform : references.RightColliderTransform) = &rim;
        (left ? references.InsideRimColliderEventDispatcher : references.OutsideRimColliderEventDispatcher) =
            dispatcher;
    }

    SceneObject& board = Court::AddChild(object, "Backboard", hoop.BackboardCentre - centre);
    Court::AddSprite(board, "Image_Hoop_Backboard", hoop.BackboardSize, Palette::COURT_BOARD, ORDER_BOARD);
    // Rounded ends, so no ball balances on top of the board.
    auto* boardCollider = board.AddBehaviour<Platform::CapsuleCollider>();
    boardCollider->SetSize(hoop.BackboardSize);
    boardCollider->SetMaterial(hoop.BackboardMaterial);
    references.BackboardColliderEventDispatcher = board.AddBehaviour<KCollisionEnter2DEventDispatcher>();

    references.CleanShotPoint = &Court::AddChild(object, "CleanShotPoint", hoop.CleanShotPoint - centre);
    references.BankShotPoint = &Court::AddChild(object, "BankShotPoint", hoop.BankShotPoint - centre);

    auto* cloth = Court::AddChild(object, "Net").AddBehaviour<Platform::NetCloth>();
    cloth->SetSlotCount(TutorialGameplayLayout::NET_SLOT_COUNT);
    references.NetCloth = cloth;

    SceneObject& scoreContainer = Court::AddChild(object, "ScoreContainer", {0.0f, SCORE_TEXT_HEIGHT});
    Components::UI::BorderedTextMeshComponent* score =
        Court::AddBorderedText(scoreContainer, "TxtScore", {}, "+1", SCORE_TEXT_SIZE, Palette::COURT_GOLD,
                               Palette::COURT_TEXT_BORDER, {0.03f, -0.03f}, ORDER_EFFECT);
    // Scale zero and inactive together: the text appears only after it has been both activated and
    // scaled up.
    score->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    score->Object().SetActive(false);
    references.TxtScore = score;

    auto* tutorialHoop = object.AddBehaviour<TutorialHoop>();
    tutorialHoop->SetSceneReferences(references);
    return tutorialHoop;
}

TutorialBallContainer* BuildBallContainer(SceneObject& root) {
    return Court::AddChild(root, "Balls").AddBehaviour<TutorialBallContainer>();
}

void BuildDestroyer(SceneObject& root, const Game::CourtLayout::RemovalZoneLayout& zone) {
    SceneObject& destroyer = Court::AddChild(root, "BallDestroyer", zone.Centre());
    auto* box = destroyer.AddBehaviour<Platform::BoxCollider>();
    box->SetSize(zone.Size());
    // As a trigger the zone lets balls pass through and merely reports the contact. It spans the
    // area in which a ball may fly, because the destroyer acts when a ball leaves the zone, not
    // when it enters.
    box->SetTrigger(true);
    destroyer.AddBehaviour<TutorialBallDestroyer>();
}

Platform::LineRenderer* AddBand(SceneObject& parent, const char* name) {
    SceneObject* object = parent.CreateChild(name);
    auto* line = object->AddBehaviour<Platform::LineRenderer>();
    line->SetPositionCount(TutorialBall::LINE_POINT_COUNT);
    // The points are world positions, so moving the ball's object does not drag the band along;
    // its points have to be set anew when the pull changes.
    line->SetUseWorldSpace(true);
    // The multiplier scales the width curve, and all three keys start at 1, so an unstretched band
    // is 0.12 wide along its whole length.
    line->SetWidthMultiplier(LINE_WIDTH);
    // Three keys: the code thins the middle one as the band stretches.
    line->SetWidthCurve(Platform::AnimationCurve({{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}));
    line->SetColorGradient(Platform::Gradient::Between(BAND_COLOR, BAND_COLOR));
    line->SetSortingLayer(Court::SORTING_LAYER);
    line->SetSortingOrder(ORDER_SLINGSHOT);
    object->SetActive(false);
    return line;
}

// An empty result is passed on, and the callers choose their own fallback: a bare view, an empty
// list of spawn areas or no pool.
std::optional<Game::CourtLayout> LoadLayout() {
    return Game::CourtLayout::Load();
}

}  // namespace

// --- the ball ---

TutorialBall* TutorialGameplayLayout::BuildBall(SceneObject& root,
                                                const Game::CourtLayout::BallLayout& layout) {
    auto* ball = root.AddBehaviour<TutorialBall>();
    TutorialBall::SceneReferences references;
    const float diameter = layout.Diameter;

    // The rigid body sits on a child and not on the root, so shadow, bands, countdown ring and
    // shake hint, which are its siblings, neither fly nor spin with the ball.
    SceneObject* body = root.CreateChild("Body");
    DefineBallLayer(layout, body);
    auto* rigidBody = body->AddBehaviour<Platform::RigidBody>();
    rigidBody->SetContinuous(layout.Continuous);
    rigidBody->SetLinearDrag(layout.LinearDrag);
    rigidBody->SetGravityScale(App::Config::PHYSICS_GRAVITY_SCALE_Y);
    // Kinematic here and a trigger circle below: a new ball starts in the same inert state that
    // the pool gives to its balls, and touches nothing before a launch.
    rigidBody->SetType(Platform::BodyType::Kinematic);
    auto* circle = body->AddBehaviour<Platform::CircleCollider>();
    circle->SetRadius(diameter * 0.5f);
    circle->SetMaterial({layout.Friction, layout.Bounciness});
    circle->SetTrigger(true);
    references.ImgBall = Court::AddSprite(*body, "Image_Baller_Ball", {diameter, diameter}, BALL_COLOR,
                                          ORDER_BALL, Platform::SpriteShape::Circle);
    references.BallTransform = &body->GetTransform();
    // The net cloth is 3D: it feels the ball through a sphere of its size.
    body->CreateChild("NetCollider")->AddBehaviour<Platform::SphereCollider>()->SetRadius(diameter * 0.5f);

    SceneObject* shadow = root.CreateChild("Shadow");
    // A circle drawn as wide as the ball but only 0.25 high, which flattens it to an ellipse on
    // the floor.
    Court::AddSprite(*shadow, "Image_Ball_Shadow", {diameter, SHADOW_HEIGHT}, SHADOW_COLOR, ORDER_SHADOW,
                     Platform::SpriteShape::Circle);
    references.BallShadow = &shadow->GetTransform();

    references.LineRendererOutside = AddBand(root, "LineOutside");
    references.LineRendererInside = AddBand(root, "LineInside");

    SceneObject* indicator = root.CreateChild("BallIndicatorAnimation");
    // The ring is half as large again as the ball and drawn beneath it, so only its rim shows: a
    // ball of 0.8 gets a ring of 1.2, which sticks out 0.2 on each side.
    auto* ring = Court::AddSprite(*indicator, "Image_Ball_Indicator", {1.5f * diameter, 1.5f * diameter},
                                  RING_COLOR, ORDER_SHADOW, Platform::SpriteShape::Circle);
    auto clip = std::make_shared<Platform::AnimationClip>("BallIndicatorAnimation", INDICATOR_CLIP_LENGTH);
    // The event sits at the very end of the clip, so stretching the clip over a longer waiting
    // time moves the end signal along with it.
    clip->AddEvent(INDICATOR_CLIP_LENGTH, UI::Views::AnimViewController::END_EVENT);
    auto* indicatorAnimator = indicator->AddBehaviour<Platform::AnimationPlayer>();
    indicatorAnimator->AddState("BallIndicatorAnimation", clip);
    auto* indicatorView = indicator->AddBehaviour<Game::BallIndicatorAnimView>();
    indicatorView->SetAnimator(indicatorAnimator);
    indicatorView->SetSceneReferences(ring);
    indicator->SetActive(false);
    references.BallIndicatorAnimView = indicatorView;

    // The shake hint: a copy of the ball that rocks while its content is active.
    SceneObject* content = root.CreateChild("BallShakeAnimation");
    SceneObject* copy = content->CreateChild("ImgBall");
    // The copy has the ball's size and a higher drawing order, so it covers the real ball when
    // both are in the same place.
    auto* srBall = Court::AddSprite(*copy, "Image_Baller_Ball", {diameter, diameter}, BALL_COLOR,
                                    ORDER_EFFECT, Platform::SpriteShape::Circle);
    auto shake = std::make_shared<Platform::AnimationClip>("Shake", SHAKE_CLIP_LENGTH, true);
    // The curve finds its target by name, so the name must match the child created above. One
    // swing goes from 0 to 12 at 0.125 seconds, to -12 at 0.375 and back to 0 at 0.5; ending where
    // it began lets it repeat without a jump.
    shake->AddFloatCurve("ImgBall",
                         Platform::AnimationCurve({{0.0f, 0.0f},
                                                   {0.25f * SHAKE_CLIP_LENGTH, 12.0f},
                                                   {0.75f * SHAKE_CLIP_LENGTH, -12.0f},
                                                   {SHAKE_CLIP_LENGTH, 0.0f}}),
                         Platform::AnimationClip::LocalRotation());
    content->AddBehaviour<Platform::AnimationPlayer>()->AddState("Shake", shake);
    content->SetActive(false);
    // The controller sits on the root, not on the content it switches, so it stays active while
    // the hint is hidden and can turn it on again.
    auto* shakeController = root.AddBehaviour<TutorialBallShakeAnimationController>();
    shakeController->SetSceneReferences(content, srBall);
    references.ShakeAnimationController = shakeController;

    // Handed over last, when all the parts exist; references added to the struct after this call
    // would not belong to it any more.
    ball->SetSceneReferences(references);
    return ball;
}

void TutorialGameplayLayout::RegisterBallTemplate(const Game::CourtLayout::BallLayout& ball) {
    // The layout is captured by value because the function runs later, when a ball is built from
    // the template. The layout that PlacePoolContainer passes in is a local one and is gone by
    // then, so a captured reference would dangle.
    Platform::ObjectTemplates::Register(BALL_TEMPLATE_NAME,
                                        [ball](SceneObject& root) { BuildBall(root, ball); });
}

// --- the play field ---

TutorialGameplayView& TutorialGameplayLayout::BuildGameplayView(SceneObject& parent) {
    if (std::optional<Game::CourtLayout> layout = LoadLayout()) return BuildGameplayView(parent, *layout);
    // The result is a reference, so a view is made even without a layout; it has no children and
    // gets no scene references.
    return *parent.CreateChild("TutorialGameplayView")->AddBehaviour<TutorialGameplayView>();
}

TutorialGameplayView& TutorialGameplayLayout::BuildGameplayView(SceneObject& parent,
                                                                const Game::CourtLayout& layout) {
    SceneObject& root = *parent.CreateChild("TutorialGameplayView");
    const Game::CourtLayout::HoopLayout hoop = layout.Hoop(HoopSide::Right);
    // No body exists yet, so this only sets the rule that balls do not collide. Each ball built
    // later asks for the same layer by name and puts its own body on it.
    DefineBallLayer(layout.Ball, nullptr);
    layout.ApplyGravity();

    TutorialGameplayView::SceneReferences references;
    references.GroundContainer = BuildGround(root, layout, hoop);
    references.ShootLineContainer = BuildShootLines(root, layout);
    references.BallContainer = BuildBallContainer(root);
    references.Hoop = BuildHoop(root, hoop);
    // Nothing is handed to the view here, as the zone works by its contacts alone.
    BuildDestroyer(root, layout.RemovalZone);

    // The lines at the field's origin: their dots are placed from world positions.
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    references.TrajectoryView =
        factory.PlaceView<TutorialTrajectoryView>(root, TutorialTrajectoryView::TEMPLATE);
    references.SnapView =
        factory.PlaceView<Game::GameplayTrajectoryView>(root, Game::GameplayTrajectoryView::SNAP_TEMPLATE);
    // The casts to the common base let one loop hide both lines; a view that could not be placed
    // is null and is skipped.
    for (Platform::Behaviour* line : {static_cast<Platform::Behaviour*>(references.TrajectoryView),
                                      static_cast<Platform::Behaviour*>(references.SnapView)})
        if (line != nullptr) line->Object().SetActive(false);

    auto* view = root.AddBehaviour<TutorialGameplayView>();
    view->SetSceneReferences(references);
    return *view;
}

std::vector<TutorialSpawnAreaData> TutorialGameplayLayout::SpawnAreas(const Game::CourtLayout& layout) {
    const Game::HorizontalSpawnAreaData band = layout.SpawnArea(HoopSide::Right);
    // Balls wait halfway up the vertical band: limits of -2 and 1 give a y of -0.5 for all three
    // areas.
    const float y =
        (layout.VerticalSpawnArea.LowerYPosition + layout.VerticalSpawnArea.HigherYPosition) * 0.5f;
    // The mean does not depend on which edge is the greater, so no sorting is needed: 2 and -1
    // give 0.5. That is also the centre of the matching shoot line, so a ball waits right above
    // its marking.
    auto middle = [](const Game::ShootLineData& zone) {
        return (zone.CloseXPosition + zone.FarXPosition) * 0.5f;
    };
    return {{Data::TutorialBallPoint::OnePt, {middle(band.OnePtSpawnArea), y}},
            {Data::TutorialBallPoint::TwoPts, {middle(band.TwoPtSpawnArea), y}},
            {Data::TutorialBallPoint::ThreePts, {middle(band.ThreePtSpawnArea), y}}};
}

TutorialBallSpawnFieldsContainer& TutorialGameplayLayout::BuildBallSpawnFields(SceneObject& parent) {
    auto* fields = parent.CreateChild("TutorialBallSpawnFieldsContainer")
                       ->AddBehaviour<TutorialBallSpawnFieldsContainer>();
    // Without a layout the list of areas stays empty, and a lookup by ball value finds nothing in
    // it.
    if (std::optional<Game::CourtLayout> layout = LoadLayout())
        fields->SetSceneReferences(SpawnAreas(*layout));
    return *fields;
}

void TutorialGameplayLayout::PlacePoolContainer(Platform::Scene& scene) {
    std::optional<Game::CourtLayout> layout = LoadLayout();
    // With no layout there is no ball to describe, so neither the template nor the pool is made
    // and the scene stays unchanged.
    if (!layout) return;
    // The pool gets the template by its name, so the name has to be known before the pool is built
    // and asks for balls.
    RegisterBallTemplate(layout->Ball);
    auto root = std::make_unique<SceneObject>(TutorialPoolContainer::OBJECT_NAME);
    TutorialPoolContainer::Build(*root, {BALL_TEMPLATE_NAME, TutorialPoolContainer::BALL_POOL_SIZE,
                                         TutorialPoolContainer::BALL_POOL_EXPANDS});
    // The scene takes over ownership of the pool's root, and the local pointer is empty after the
    // move.
    scene.AddRoot(std::move(root));
}

}  // namespace Tessaly::Swishvale::Tutorial
