#include "game/presentation/gameplay/GameplayViewTemplate.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Config.h"
#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "framework/core/KTriggerEnter2DEventDispatcher.h"
#include "game/presentation/animations/CourtScenery.h"
#include "game/presentation/gameplay/BallDestroyController.h"
#include "game/presentation/gameplay/BallSpawnAreaController.h"
#include "game/presentation/gameplay/CourtLayout.h"
#include "game/presentation/gameplay/GameplayBallControllerModule.h"
#include "game/presentation/gameplay/GameplayHoopControllerModule.h"
#include "game/presentation/gameplay/GameplayView.h"
#include "game/presentation/gameplay/GroundController.h"
#include "game/presentation/gameplay/ShootAreaController.h"
#include "game/presentation/hoop/HoopBlockController.h"
#include "game/presentation/hoop/HoopController.h"
#include "game/presentation/hoop/animations/BlindTestAnimationController.h"
#include "game/presentation/hoop/animations/CleanShotAnimView.h"
#include "game/presentation/hoop/animations/CleanShotAnimationController.h"
#include "game/presentation/hoop/animations/ComboPointAnimationController.h"
#include "game/presentation/hoop/animations/HoopComboRimAnimationController.h"
#include "game/presentation/hoop/animations/HoopScaleAnimationController.h"
#include "game/presentation/hoop/animations/HoopShakeAnimationController.h"
#include "game/presentation/hoop/animations/HoopSideAnimationController.h"
#include "game/presentation/hoop/animations/Locked3PtsAnimationController.h"
#include "game/presentation/hoop/animations/MagnetAnimationController.h"
#include "game/presentation/hoop/animations/Multiplier2xAnimationController.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/NetCloth.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/core/Color.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/WorldText.h"
#include "ui/controls/BorderedTextMeshComponent.h"
#include "ui/controls/CollisionBox.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Palette = UI::Controls::ScreenPalette;

using Common::HoopSide;
using Components::EventDispatcher::KCollisionEnter2DEventDispatcher;
using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::AnimationPlayer;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Court = GameplayViewTemplate;

// Drawing order inside the court: floor, stands, boards, rims, markings on the floor.
constexpr int ORDER_FLOOR = 0;
constexpr int ORDER_STAND = 1;
constexpr int ORDER_BOARD = 2;
constexpr int ORDER_RIM = 3;
constexpr int ORDER_MARKING = 4;
// A zone marking: a strip on the floor's visible face, just under its top.
constexpr float MARKING_HEIGHT = 0.12f;
constexpr float MARKING_DEPTH = 0.12f;
constexpr float RIM_THICKNESS = 0.1f;
constexpr float FREE_ZONE_TEXT_SIZE = 0.5f;
// The block hand in front of the ring: drawn over the rim, its capsule a little slimmer
// than the drawing so a ball that grazes the fingers' edge goes by.
constexpr int ORDER_BLOCK_HAND = 5;
constexpr Vec2 BLOCK_HAND_SIZE{0.7f, 1.0f};
constexpr Vec2 BLOCK_CAPSULE_SIZE{0.5f, 1.0f};
constexpr Platform::PhysicsMaterial BLOCK_MATERIAL{0.2f, 0.5f};
// The hoop's effects draw over everything else on the court.
constexpr int ORDER_EFFECT = 6;
constexpr int ORDER_EFFECT_TEXT = 8;
// The shoot-here hint just over the ring's centre, below the scoreboard that hangs over the
// hoop, its words this far toward the shooters.
constexpr float SHOOT_HERE_HEIGHT = 1.0f;
constexpr float SHOOT_HERE_TEXT_X = 1.9f;
// Seconds of the card effects' arrive and disappear clips, and of the clips that end by
// themselves (combo rim, combo points, clean-shot bonus).
constexpr float ARRIVE_LENGTH = 0.3f;
constexpr float DISAPPEAR_LENGTH = 0.3f;
constexpr float COMBO_LENGTH = 1.0f;
constexpr float CLEAN_SHOT_LENGTH = 1.0f;
// When the clean-shot circle shows, and when it leaves for the scoreboard.
constexpr float CLEAN_SHOT_CIRCLE_SHOWN = 0.25f;
constexpr float CLEAN_SHOT_CIRCLE_LEAVES = 0.5f;
// The magnet's reach round the ring, and its outer capsule toward the shooters.
constexpr float MAGNET_RANGE_RADIUS = 1.5f;
constexpr Vec2 MAGNET_OUTER_CAPSULE_SIZE{4.0f, 1.8f};
constexpr float MAGNET_OUTER_CAPSULE_OFFSET = 1.5f;
// The pull's targets, above and under the ring's centre.
constexpr float MAGNET_TARGET_HEIGHT = 1.0f;

constexpr Color FREE_ZONE_COLOR = Color::FromBytes(120, 230, 120);
constexpr Color COMBO_RIM_COLOR = Color::FromBytes(255, 196, 40);
constexpr Color CLEAN_SHOT_CIRCLE_COLOR = Color::FromBytes(64, 170, 255);
constexpr Color HINT_COLOR = Color::FromBytes(120, 230, 120);
constexpr Color MAGNET_COLOR{0.35f, 0.55f, 1.0f, 0.35f};
constexpr Color SPLASH_COLOR = Color::FromBytes(24, 20, 36);
constexpr Color LOCKED_COLOR = Color::FromBytes(230, 70, 70);

// Each court has its own floor; everything else on it is the same.
Color FloorColor(std::string_view courtId) {
    static constexpr Color FLOORS[] = {
        Palette::COURT_FLOOR,           Color::FromBytes(168, 112, 70), Color::FromBytes(112, 130, 150),
        Color::FromBytes(90, 150, 110), Color::FromBytes(150, 96, 140), Color::FromBytes(186, 160, 96),
        Color::FromBytes(80, 96, 160),
    };
    for (std::size_t i = 0; i < GameplayViewTemplate::COURT_IDS.size(); ++i)
        if (courtId == GameplayViewTemplate::COURT_IDS[i]) return FLOORS[i];
    return FLOORS[0];
}

// A stand from the floor up to the bottom of the backboard, centred under the board.
KCollisionEnter2DEventDispatcher* BuildStand(SceneObject& environment, const char* name,
                                             const CourtLayout::HoopLayout& hoop, float floorTop) {
    const float top = hoop.BackboardCentre.y - hoop.BackboardSize.y * 0.5f;
    const Vec2 size{hoop.StandWidth, top - floorTop};
    SceneObject& stand =
        Court::AddChild(environment, name, {hoop.BackboardCentre.x, floorTop + size.y * 0.5f});
    Court::AddSprite(stand, "Image_Hoop_Stand", size, Palette::COURT_STAND, ORDER_STAND);
    return UI::Controls::CollisionBox(stand, size);
}

std::shared_ptr<AnimationClip> Clip(const char* name, float length) {
    return std::make_shared<AnimationClip>(name, length);
}

// An animator on `object` whose `arrive` state brings its child `content` in and whose
// `disappear` state takes it away; its first, default state keeps the content hidden, so at
// rest (and whenever the object is shown again) nothing shows.
AnimationPlayer* AddArriveAndDisappear(SceneObject& object, SceneObject& content, const char* arrive,
                                       const char* disappear) {
    const std::string path = content.Name();
    auto hidden = Clip("Hidden", 0.0f);
    hidden->AddActiveKeys(path, {{0.0f, false}});
    auto in = Clip(arrive, ARRIVE_LENGTH);
    in->AddActiveKeys(path, {{0.0f, true}});
    in->AddFloatCurve(path, AnimationCurve::Linear(0.0f, 0.0f, ARRIVE_LENGTH, 1.0f),
                      AnimationClip::UniformScale());
    auto out = Clip(disappear, DISAPPEAR_LENGTH);
    out->AddFloatCurve(path, AnimationCurve::Linear(0.0f, 1.0f, DISAPPEAR_LENGTH, 0.0f),
                       AnimationClip::UniformScale());
    out->AddActiveKeys(path, {{DISAPPEAR_LENGTH, false}});
    auto* animator = object.AddBehaviour<AnimationPlayer>();
    animator->AddState("Hidden", hidden);
    animator->AddState(arrive, in);
    animator->AddState(disappear, out);
    content.SetActive(false);
    return animator;
}

// A view on `object` playing `clip` each time the object is shown; the clip reports its end.
template <typename TView = UI::Views::AnimViewController>
TView* AddEndingClip(SceneObject& object, const std::shared_ptr<AnimationClip>& clip) {
    clip->AddEvent(clip->Length(), UI::Views::AnimViewController::END_EVENT);
    auto* animator = object.AddBehaviour<AnimationPlayer>();
    animator->AddState(clip->Name(), clip);
    auto* view = object.AddBehaviour<TView>();
    view->SetAnimator(animator);
    object.SetActive(false);
    return view;
}

// The effects on one hoop, each a component of the hoop's object; `shooters` is the way
// toward the court's middle (+1 for the left hoop).
void BuildHoopAnimations(SceneObject& root, const CourtLayout::HoopLayout& hoop, float ringLength,
                         float shooters, HoopController::SceneReferences& references) {
    const Vec2 centre = hoop.RingCentre();
    references.ShakeAnimationController = root.AddBehaviour<HoopShakeAnimationController>();

    // The streak's burning rim, laid over the rim.
    SceneObject& comboRim = *references.ComboRimAnim;
    Court::AddSprite(comboRim, "Image_Hoop_ComboRim", {ringLength + 0.2f, RIM_THICKNESS * 2.5f},
                     COMBO_RIM_COLOR, ORDER_EFFECT);
    auto rimClip = Clip("ComboRimAnimation", COMBO_LENGTH);
    rimClip->AddFloatCurve(
        "",
        AnimationCurve(
            {{0.0f, 1.0f, 0.0f, 0.0f}, {0.2f, 1.15f, 0.0f, 0.0f}, {COMBO_LENGTH, 1.0f, 0.0f, 0.0f}}),
        AnimationClip::UniformScale());
    auto* comboRimView = AddEndingClip(comboRim, rimClip);
    auto* comboRimAnimation = root.AddBehaviour<HoopComboRimAnimationController>();
    comboRimAnimation->SetSceneReferences(comboRimView);
    references.ComboRimAnimationController = comboRimAnimation;

    // The streak's extra point rises over the ring.
    SceneObject& comboPoints = Court::AddChild(root, "ComboPointAnimation", {0.0f, 0.9f});
    SceneObject& pointsContainer = Court::AddChild(comboPoints, "AnimationContainer");
    Court::AddText(Court::AddChild(pointsContainer, "TxtComboPoint"),
                   "+" + std::to_string(App::Config::EXTRA_SCORE_INCREASE_FOR_COMBO), 0.6f, COMBO_RIM_COLOR,
                   ORDER_EFFECT_TEXT);
    auto pointsClip = Clip("ComboPointAnimation", COMBO_LENGTH);
    pointsClip->AddFloatCurve("TxtComboPoint", AnimationCurve::Linear(0.0f, 0.0f, COMBO_LENGTH, 0.6f),
                              AnimationClip::LocalPositionY());
    auto* pointsView = AddEndingClip(pointsContainer, pointsClip);
    auto* comboPointAnimation = root.AddBehaviour<ComboPointAnimationController>();
    comboPointAnimation->SetSceneReferences(&pointsContainer, pointsView);
    references.ComboPointAnimationController = comboPointAnimation;

    auto* scale = root.AddBehaviour<HoopScaleAnimationController>();
    scale->SetSceneReferences(root.FindChild("NetContainer"));
    references.ScaleAnimationController = scale;

    // The ink splash over the whole hoop.
    SceneObject& blind = Court::AddChild(root, "BlindTestAnimation");
    SceneObject& splash = Court::AddChild(blind, "Splash");
    Court::AddSprite(splash, "Image_Hoop_BlindSplash", {3.4f, 3.0f}, SPLASH_COLOR, ORDER_EFFECT_TEXT + 1,
                     Platform::SpriteShape::Circle);
    auto* blindAnimation = root.AddBehaviour<BlindTestAnimationController>();
    blindAnimation->SetSceneReferences(
        AddArriveAndDisappear(blind, splash, BlindTestAnimationController::SPLASH_ANIMATION,
                              BlindTestAnimationController::DISAPPEAR_ANIMATION));
    references.BlindTestAnimationController = blindAnimation;

    // The double-score badge over the backboard.
    const Vec2 boardTop = hoop.BackboardCentre - centre + Vec2{0.0f, hoop.BackboardSize.y * 0.5f + 0.5f};
    SceneObject& multiplier = Court::AddChild(root, "Multiplier2xAnimation", boardTop);
    SceneObject& badge = Court::AddChild(multiplier, "Badge");
    Court::AddSprite(badge, "Image_Hoop_Multiplier2x", {0.9f, 0.6f}, Palette::COURT_GOLD, ORDER_EFFECT,
                     Platform::SpriteShape::Circle);
    Court::AddText(Court::AddChild(badge, "TxtMultiplier"), "2X", 0.45f, Palette::COURT_TEXT_BORDER,
                   ORDER_EFFECT_TEXT);
    auto* multiplierAnimation = root.AddBehaviour<Multiplier2xAnimationController>();
    multiplierAnimation->SetSceneReferences(
        AddArriveAndDisappear(multiplier, badge, Multiplier2xAnimationController::ARRIVE_ANIMATION,
                              Multiplier2xAnimationController::DISAPPEAR_ANIMATION));
    references.Multiplier2XAnimationController = multiplierAnimation;

    // The magnet: its field and range show only while the card runs; the range's inner circle
    // hugs the ring, its outer capsule reaches toward the shooters.
    SceneObject& magnet = Court::AddChild(root, "MagnetAnimation");
    SceneObject& magnetContainer = Court::AddChild(magnet, "AnimationContainer");
    Court::AddSprite(Court::AddChild(magnetContainer, "ImgMagnetField"), "Image_Hoop_MagnetField",
                     {MAGNET_RANGE_RADIUS * 2.0f, MAGNET_RANGE_RADIUS * 2.0f}, MAGNET_COLOR, ORDER_EFFECT,
                     Platform::SpriteShape::Circle);
    SceneObject& range = Court::AddChild(magnetContainer, "MagnetRange");
    auto* inner = range.AddBehaviour<Platform::CircleCollider>();
    inner->SetRadius(MAGNET_RANGE_RADIUS);
    inner->SetTrigger(true);
    auto* outer = range.AddBehaviour<Platform::CapsuleCollider>();
    outer->SetDirection(Platform::CapsuleDirection::Horizontal);
    outer->SetSize(MAGNET_OUTER_CAPSULE_SIZE);
    outer->SetOffset({shooters * MAGNET_OUTER_CAPSULE_OFFSET, 0.0f});
    outer->SetTrigger(true);
    magnetContainer.SetActive(false);
    MagnetAnimationController::SceneReferences magnetReferences;
    magnetReferences.AnimationContainer = &magnetContainer;
    magnetReferences.MagnetRangeTriggerEventDispatcher =
        range.AddBehaviour<Components::EventDispatcher::KTriggerEnter2DEventDispatcher>();
    magnetReferences.AboveHoopTarget =
        &Court::AddChild(magnet, "AboveHoopTarget", {0.0f, MAGNET_TARGET_HEIGHT}).GetTransform();
    magnetReferences.UnderHoopTarget =
        &Court::AddChild(magnet, "UnderHoopTarget", {0.0f, -MAGNET_TARGET_HEIGHT}).GetTransform();
    magnetReferences.OuterCapsuleCollider2D = outer;
    auto* magnetAnimation = root.AddBehaviour<MagnetAnimationController>();
    magnetAnimation->SetSceneReferences(magnetReferences);
    references.MagnetAnimationController = magnetAnimation;

    // The clean-shot bonus: "+n" pops over the ring, then its circle leaves for the scoreboard.
    SceneObject& cleanShot = Court::AddChild(root, "CleanShotAnimation", {0.0f, 1.3f});
    Platform::WorldText* label = Court::AddText(Court::AddChild(cleanShot, "TxtExtraScore"), "+1", 0.6f,
                                                Palette::COURT_GOLD, ORDER_EFFECT_TEXT);
    SceneObject& amount = Court::AddChild(cleanShot, "AmountContainer", {0.0f, 0.7f});
    SceneObject& circle = Court::AddChild(amount, "Circle");
    Court::AddSprite(circle, "Image_Hoop_CleanShotCircle", {0.6f, 0.6f}, CLEAN_SHOT_CIRCLE_COLOR,
                     ORDER_EFFECT, Platform::SpriteShape::Circle);
    Platform::WorldText* amountLabel = Court::AddText(Court::AddChild(circle, "TxtAmount"), "+1", 0.35f,
                                                      Palette::COURT_MARKING, ORDER_EFFECT_TEXT);
    auto cleanClip = Clip("CleanShotAnimation", CLEAN_SHOT_LENGTH);
    cleanClip->AddFloatCurve(
        "TxtExtraScore",
        AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.15f, 1.2f, 0.0f, 0.0f}, {0.25f, 1.0f, 0.0f, 0.0f}}),
        AnimationClip::UniformScale());
    cleanClip->AddActiveKeys("AmountContainer", {{0.0f, false}, {CLEAN_SHOT_CIRCLE_SHOWN, true}});
    cleanClip->AddEvent(CLEAN_SHOT_CIRCLE_LEAVES, CleanShotAnimView::AMOUNT_CONTAINER_ACTIVATED_EVENT);
    auto* cleanShotView = AddEndingClip<CleanShotAnimView>(cleanShot, cleanClip);
    auto* cleanShotAnimation = root.AddBehaviour<CleanShotAnimationController>();
    cleanShotAnimation->SetSceneReferences({label, amountLabel}, &circle.GetTransform(), cleanShotView);
    references.CleanShotAnimationController = cleanShotAnimation;

    // "Shoot here": the arrow just over the ring, pointing down into it, the words beside it
    // toward the shooters; both stay under the scoreboard, which hangs over the hoop.
    SceneObject& hint = Court::AddChild(root, "HoopSideAnimation", {0.0f, SHOOT_HERE_HEIGHT});
    SceneObject& content = Court::AddChild(hint, "Content");
    Platform::SpriteRenderer* arrow =
        Court::AddSprite(Court::AddChild(content, "ImgShootHere"), "Image_Hoop_ShootHere", {0.5f, 0.7f},
                         HINT_COLOR, ORDER_EFFECT, Platform::SpriteShape::Circle);
    Court::AddText(Court::AddChild(content, "TxtShootHere", {shooters * SHOOT_HERE_TEXT_X, 0.0f}),
                   "SHOOT HERE", 0.35f, HINT_COLOR, ORDER_EFFECT_TEXT);
    content.SetActive(false);
    auto* hintAnimation = root.AddBehaviour<HoopSideAnimationController>();
    hintAnimation->SetSceneReferences(arrow, &content);
    references.HoopSideAnimationController = hintAnimation;
}

void BuildHoop(SceneObject& hoops, const char* name, const CourtLayout::HoopLayout& hoop) {
    const Vec2 centre = hoop.RingCentre();
    SceneObject& root = Court::AddChild(hoops, name, centre);
    HoopController::SceneReferences references;

    // The drawn ring spans the two rim circles; the rim cards scale it about the ring's centre.
    SceneObject& rimContainer = Court::AddChild(root, "RimContainer");
    const float ringLength = hoop.RightRingEnd().x - hoop.LeftRingEnd().x + hoop.RimRadius * 2.0f;
    Court::AddSprite(Court::AddChild(rimContainer, "Rim"), "Image_Hoop_Rim", {ringLength, RIM_THICKNESS},
                     Palette::COURT_RIM, ORDER_RIM);
    references.RimContainer = &rimContainer.GetTransform();

    // The rim circles are the ring's ends; the one at the backboard is the inner rim.
    SceneObject& colliders = Court::AddChild(root, "ColliderContainer");
    references.ColliderContainer = &colliders.GetTransform();
    const bool boardOnLeft = hoop.BackboardCentre.x < centre.x;
    for (const auto& [endName, end] :
         {std::pair{"LeftCollider", hoop.LeftRingEnd()}, std::pair{"RightCollider", hoop.RightRingEnd()}}) {
        SceneObject& rim = Court::AddChild(colliders, endName, end - centre);
        auto* circle = rim.AddBehaviour<Platform::CircleCollider>();
        circle->SetRadius(hoop.RimRadius);
        circle->SetMaterial(hoop.RimMaterial);
        auto* dispatcher = rim.AddBehaviour<KCollisionEnter2DEventDispatcher>();
        const bool left = std::string_view(endName) == "LeftCollider";
        (left ? references.LeftColliderTransform : references.RightColliderTransform) = &rim.GetTransform();
        (left == boardOnLeft ? references.InsideRimDispatcher : references.OutsideRimDispatcher) = dispatcher;
    }

    SceneObject& board = Court::AddChild(root, "Backboard", hoop.BackboardCentre - centre);
    Court::AddSprite(board, "Image_Hoop_Backboard", hoop.BackboardSize, Palette::COURT_BOARD, ORDER_BOARD);
    // Rounded ends: a ball landing on a flat board top would balance there for good, off the
    // ground, and keep a buzzer beater waiting for it.
    auto* boardCollider = board.AddBehaviour<Platform::CapsuleCollider>();
    boardCollider->SetSize(hoop.BackboardSize);
    boardCollider->SetMaterial(hoop.BackboardMaterial);
    references.BackboardDispatcher = board.AddBehaviour<KCollisionEnter2DEventDispatcher>();

    references.CleanShotPoint =
        &Court::AddChild(root, "CleanShotPoint", hoop.CleanShotPoint - centre).GetTransform();
    references.BankShotPoint =
        &Court::AddChild(root, "BankShotPoint", hoop.BankShotPoint - centre).GetTransform();

    // The combo rim effect shows only during a streak.
    SceneObject& comboRim = Court::AddChild(root, "ComboRimAnim");
    comboRim.SetActive(false);
    references.ComboRimAnim = &comboRim;

    // The net's drawing would go in its container; the cloth stands beside it. Both are laid
    // again when the rim changes size.
    Court::AddChild(root, "NetContainer");
    SceneObject& net = Court::AddChild(root, "Net");
    auto* cloth = net.AddBehaviour<Platform::NetCloth>();
    cloth->SetSlotCount(HoopController::NET_SLOT_COUNT);
    references.NetCloth = cloth;

    // The block over this hoop stands on the ring's front end, toward the shooters; its
    // content moves up and down from there (the configuration's heights) while a block is up.
    SceneObject& block = Court::AddChild(root, "HoopBlock", {hoop.RingFrontEnd.x - centre.x, 0.0f});
    SceneObject& content = Court::AddChild(block, "Content");
    SceneObject& hand = Court::AddChild(content, "Block");
    HoopBlockController::SceneReferences blockReferences;
    blockReferences.Hand = Court::AddSprite(hand, "Image_Hoop_BlockHand_Red", BLOCK_HAND_SIZE,
                                            Color::FromBytes(220, 64, 56), ORDER_BLOCK_HAND);
    auto* capsule = hand.AddBehaviour<Platform::CapsuleCollider>();
    capsule->SetSize(BLOCK_CAPSULE_SIZE);
    capsule->SetMaterial(BLOCK_MATERIAL);
    blockReferences.BlockDispatcher = hand.AddBehaviour<KCollisionEnter2DEventDispatcher>();
    blockReferences.Block = &hand.GetTransform();
    blockReferences.Content = &content.GetTransform();
    content.SetActive(false);
    references.HoopBlock = block.AddBehaviour<HoopBlockController>();
    references.HoopBlock->SetSceneReferences(blockReferences);

    BuildHoopAnimations(root, hoop, ringLength, boardOnLeft ? 1.0f : -1.0f, references);

    // Shown by the play field with its side and user; hidden until then.
    root.AddBehaviour<HoopController>()->SetSceneReferences(references);
}

// One zone's strip on the floor, spanning its edges.
SceneObject* BuildLine(SceneObject& container, const char* name, const ShootLineData& zone, float floorTop,
                       Color color) {
    const float left = std::min(zone.CloseXPosition, zone.FarXPosition);
    const float right = std::max(zone.CloseXPosition, zone.FarXPosition);
    SceneObject& line = Court::AddChild(container, name, {(left + right) * 0.5f, floorTop - MARKING_DEPTH});
    Court::AddSprite(line, "Image_ShootLine", {right - left, MARKING_HEIGHT}, color, ORDER_MARKING);
    line.SetActive(false);  // a line shows only for the ball standing in its zone
    return &line;
}

std::vector<SceneObject*> BuildSideLines(SceneObject& container, const HorizontalSpawnAreaData& band,
                                         float floorTop) {
    return {
        BuildLine(container, "OnePtShootLine", band.OnePtSpawnArea, floorTop, Palette::COURT_MARKING),
        BuildLine(container, "TwoPtsShootLine", band.TwoPtSpawnArea, floorTop, Palette::COURT_MARKING),
        BuildLine(container, "ThreePtsShootLine", band.ThreePtSpawnArea, floorTop, Palette::COURT_MARKING)};
}

void BuildShootArea(SceneObject& root, const CourtLayout& layout) {
    const float floorTop = layout.Floor.TopY;
    SceneObject& area = Court::AddChild(root, "ShootArea");
    SceneObject& left = Court::AddChild(area, "LeftHoopShootLines");
    std::vector<SceneObject*> leftLines = BuildSideLines(left, layout.SpawnArea(HoopSide::Left), floorTop);
    SceneObject& right = Court::AddChild(area, "RightHoopShootLines");
    std::vector<SceneObject*> rightLines = BuildSideLines(right, layout.SpawnArea(HoopSide::Right), floorTop);

    // One free-zone line over both halves' zones: the card frees the player of the zones.
    SceneObject& freeZone = Court::AddChild(area, "FreeZone");
    const HorizontalSpawnAreaData band = layout.SpawnArea(HoopSide::Left);
    const ShootLineData span{band.OnePtSpawnArea.CloseXPosition, -band.OnePtSpawnArea.CloseXPosition};
    SceneObject* freeZoneLine = BuildLine(freeZone, "FreeZoneShootLine", span, floorTop, FREE_ZONE_COLOR);
    Components::UI::BorderedTextMeshComponent* text = Court::AddBorderedText(
        freeZone, "TxtFreeZoneBallPoint",
        {0.0f, layout.VerticalSpawnArea.HigherYPosition + layout.Ball.Diameter},
        ShootAreaController::FreeZoneText(Common::BallPoint::OnePt), FREE_ZONE_TEXT_SIZE, FREE_ZONE_COLOR,
        Palette::COURT_TEXT_BORDER, {0.03f, -0.03f}, ORDER_MARKING);
    freeZone.SetActive(false);

    // The locked three-point spot of each side, a ring round the spot the ball will stand on.
    SceneObject& locked = Court::AddChild(area, "Locked3PtsMarking");
    AnimationPlayer* sideAnimators[2] = {nullptr, nullptr};
    for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
        SceneObject& marking = Court::AddChild(locked, side == HoopSide::Left ? "LeftSide" : "RightSide",
                                               layout.Locked3PtsSpot(side).SpawnPosition);
        SceneObject& ring = Court::AddChild(marking, "Marking");
        const float diameter = layout.Ball.Diameter * 1.6f;
        Court::AddSprite(ring, "Image_Locked3Pts_Marking", {diameter, diameter}, LOCKED_COLOR, ORDER_MARKING,
                         Platform::SpriteShape::Circle);
        sideAnimators[side == HoopSide::Left ? 0 : 1] =
            AddArriveAndDisappear(marking, ring, Locked3PtsAnimationController::ARRIVE_ANIMATION,
                                  Locked3PtsAnimationController::DISAPPEAR_ANIMATION);
    }
    auto* lockedAnimation = locked.AddBehaviour<Locked3PtsAnimationController>();
    lockedAnimation->SetSceneReferences(sideAnimators[0], sideAnimators[1]);

    area.AddBehaviour<ShootAreaController>()->SetSceneReferences(lockedAnimation, &left, std::move(leftLines),
                                                                 &right, std::move(rightLines), &freeZone,
                                                                 freeZoneLine, text);
}

// Balls never collide with each other: both users' balls fly through the same air.
void DefineBallLayer(const CourtLayout& layout) {
    Platform::PhysicsLayers& layers = Platform::PhysicsWorld::Current().Layers();
    const int ball = layers.Define(layout.Ball.Layer);
    if (ball >= 0) layers.SetCollision(ball, ball, false);
}

}  // namespace

SceneObject& GameplayViewTemplate::AddChild(SceneObject& parent, std::string name, Vec2 localPosition) {
    SceneObject* child = parent.CreateChild(std::move(name));
    child->GetTransform().SetLocalPosition(localPosition);
    return *child;
}

Platform::WorldText* GameplayViewTemplate::AddText(SceneObject& object, std::string text, float size,
                                                   Color color, int order) {
    auto* label = object.AddBehaviour<Platform::WorldText>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetSortingLayer(SORTING_LAYER);
    label->SetSortingOrder(order);
    return label;
}

Components::UI::BorderedTextMeshComponent* GameplayViewTemplate::AddBorderedText(
    SceneObject& parent, std::string name, Vec2 position, std::string text, float size, Color face,
    Color border, Vec2 borderOffset, int order) {
    SceneObject& object = AddChild(parent, std::move(name), position);
    Platform::WorldText* borderText =
        AddText(AddChild(object, "Border", borderOffset), "", size, border, order);
    Platform::WorldText* faceText = AddText(AddChild(object, "Face"), "", size, face, order + 1);
    auto* bordered = object.AddBehaviour<Components::UI::BorderedTextMeshComponent>();
    bordered->SetTexts(borderText, faceText);
    bordered->SetEditorText(std::move(text));
    return bordered;
}

Platform::SpriteRenderer* GameplayViewTemplate::AddSprite(SceneObject& object, const char* sprite, Vec2 size,
                                                          Color color, int order,
                                                          Platform::SpriteShape shape) {
    auto* renderer = object.AddBehaviour<Platform::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSize(size);
    renderer->SetColor(color);
    renderer->SetShape(shape);
    renderer->SetSortingLayer(SORTING_LAYER);
    renderer->SetSortingOrder(order);
    return renderer;
}

std::string GameplayViewTemplate::Name(std::string_view courtId) {
    return NAME_PREFIX + std::string(courtId);
}

std::string GameplayViewTemplate::HoopPath(HoopSide side) {
    return side == HoopSide::Left ? "Hoops/LeftHoop" : "Hoops/RightHoop";
}

Tessaly::Mvc::KViewTemplate GameplayViewTemplate::Template(std::string_view courtId) {
    const std::string id(courtId);
    return {Name(id), [id](SceneObject& root) { Build(root, id); }};
}

void GameplayViewTemplate::Register() {
    for (const char* id : COURT_IDS) {
        const std::string courtId = id;
        Platform::ObjectTemplates::Register(Name(courtId),
                                            [courtId](SceneObject& root) { Build(root, courtId); });
    }
}

void GameplayViewTemplate::Build(SceneObject& root, std::string_view courtId) {
    if (std::optional<CourtLayout> layout = CourtLayout::Load()) Build(root, courtId, *layout);
}

void GameplayViewTemplate::Build(SceneObject& root, std::string_view courtId, const CourtLayout& layout) {
    DefineBallLayer(layout);
    layout.ApplyGravity();
    const CourtLayout::HoopLayout leftHoop = layout.Hoop(HoopSide::Left);
    const CourtLayout::HoopLayout rightHoop = layout.Hoop(HoopSide::Right);

    SceneObject& ground = Court::AddChild(root, "Ground");
    SceneObject& floor =
        Court::AddChild(ground, "Floor", {0.0f, layout.Floor.TopY - layout.Floor.Thickness * 0.5f});
    floor.GetTransform().SetLocalScale({layout.Floor.Width, layout.Floor.Thickness, 1.0f});
    Court::AddSprite(floor, "Image_Court_Floor", {1.0f, 1.0f}, FloorColor(courtId), ORDER_FLOOR);
    KCollisionEnter2DEventDispatcher* floorDispatcher = UI::Controls::CollisionBox(floor, {1.0f, 1.0f});
    SceneObject& environment = Court::AddChild(ground, "Environment");
    std::vector<KCollisionEnter2DEventDispatcher*> stands{
        BuildStand(environment, "LeftHoopStand", leftHoop, layout.Floor.TopY),
        BuildStand(environment, "RightHoopStand", rightHoop, layout.Floor.TopY)};
    auto* groundController = ground.AddBehaviour<GroundController>();
    groundController->SetSceneReferences(floorDispatcher, std::move(stands));

    SceneObject& hoops = Court::AddChild(root, "Hoops");
    BuildHoop(hoops, "LeftHoop", leftHoop);
    BuildHoop(hoops, "RightHoop", rightHoop);

    auto* spawnArea = Court::AddChild(root, "BallSpawnArea").AddBehaviour<BallSpawnAreaController>();
    spawnArea->SetSceneReferences(
        {layout.SpawnArea(HoopSide::Left), layout.SpawnArea(HoopSide::Right)}, layout.VerticalSpawnArea,
        {layout.Locked3PtsSpot(HoopSide::Left), layout.Locked3PtsSpot(HoopSide::Right)});

    BuildShootArea(root, layout);
    // Court "1"'s spectators and court 7's camera shake; the other courts have none.
    CourtScenery::Build(root, courtId);

    SceneObject& removal = Court::AddChild(root, "BallRemovalZone", layout.RemovalZone.Centre());
    auto* zone = removal.AddBehaviour<Platform::BoxCollider>();
    zone->SetSize(layout.RemovalZone.Size());
    zone->SetTrigger(true);
    removal.AddBehaviour<BallDestroyController>();

    // The play field itself: the ball holder at the field's origin (balls are placed by their
    // play-field position), the hoop holder with one container per side, and the view.
    auto* balls = Court::AddChild(root, "Balls").AddBehaviour<GameplayBallControllerModule>();
    auto* hoopHolder = hoops.AddBehaviour<GameplayHoopControllerModule>();
    std::vector<HoopSideContainer> containers;
    for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
        SceneObject* hoop = root.FindChild(HoopPath(side));
        containers.push_back({side, hoop ? hoop->Get<HoopController>() : nullptr});
    }
    hoopHolder->SetSceneReferences(std::move(containers));
    SceneObject* shootArea = root.FindChild("ShootArea");
    root.AddBehaviour<GameplayView>()->SetSceneReferences(
        groundController, shootArea ? shootArea->Get<ShootAreaController>() : nullptr, balls, hoopHolder,
        spawnArea);
}

}  // namespace Tessaly::Swishvale::Game
