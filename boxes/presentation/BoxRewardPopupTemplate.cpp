#include <memory>
#include <utility>
#include <vector>

#include "boxes/presentation/BoxRewardItemUI.h"
#include "boxes/presentation/BoxRewardPopup.h"
#include "boxes/presentation/BoxRewardPopupAnimationSFX.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupHelper.h"
#include "ui/views/AnimViewController.h"

// The box reward popup's layout, on a wide panel: the large box in two halves low in the
// middle, with its glow behind it and the remaining-count badge at its corner; the single
// reward rising out of the box above it; the final view's grid of every reward across the
// upper part; the tap-to-collect prompt along the foot. A clear button over everything
// takes every tap.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::SceneObject;

constexpr Platform::Vec2 PANEL_SIZE{1600.0f, 960.0f};
constexpr Platform::Vec2 BOX_POSITION{0.0f, -215.0f};
// The lid's place on the box, closed and opened (local to the box).
constexpr float LID_CLOSED_Y = 55.0f;
constexpr float LID_OPEN_Y = 135.0f;
constexpr float LID_OPEN_ROTATION = -14.0f;
constexpr Platform::Vec2 SINGLE_REWARD_POSITION{0.0f, 190.0f};
// How far below its place the single reward starts: inside the box.
constexpr float SINGLE_REWARD_RISE = 330.0f;
constexpr Platform::Vec2 FINAL_CELL{170.0f, 224.0f};
constexpr Platform::Vec2 FINAL_SPACING{20.0f, 18.0f};
constexpr Platform::Vec2 FINAL_GRID_POSITION{0.0f, 195.0f};

constexpr Platform::Color GLOW = Platform::Color::FromBytes(255, 214, 120, 110);
constexpr Platform::Color BADGE = Platform::Color::FromBytes(226, 50, 64);
constexpr Platform::Color PANEL_RIM = Platform::Color::FromBytes(255, 138, 31, 90);

constexpr const char* BOX_DROP_STATE = "BoxOpeningAnimation_BoxDrop";
constexpr const char* REWARD_IDLE_STATE = "BoxRewardIdle";

// The box's three clips: it drops in when the popup (or the next box) starts, the lid flies
// up at the first tap, and it jolts at every reward that leaves it. Each one puts the lid
// where it belongs, so a quick tap never leaves it half-way.
void AddBoxStates(Platform::AnimationPlayer& animator) {
    auto drop = std::make_shared<AnimationClip>(BOX_DROP_STATE, 0.45f);
    drop->AddFloatCurve("",
                        AnimationCurve::Flat({{0.0f, BOX_POSITION.y + 520.0f},
                                              {0.3f, BOX_POSITION.y},
                                              {0.38f, BOX_POSITION.y + 24.0f},
                                              {0.45f, BOX_POSITION.y}}),
                        AnimationClip::LocalPositionY())
        .AddFloatCurve("ImgBoxTop", AnimationCurve::Constant(LID_CLOSED_Y, 0.0f, 0.45f),
                       AnimationClip::LocalPositionY())
        .AddFloatCurve("ImgBoxTop", AnimationCurve::Constant(0.0f, 0.0f, 0.45f),
                       AnimationClip::LocalRotation())
        .AddEvent(0.3f, "PlayBoxDropingSFX");
    animator.AddState(BOX_DROP_STATE, drop);

    auto open = std::make_shared<AnimationClip>(BoxRewardPopup::BOX_COVER_OPENING_ANIMATION, 0.5f);
    open->AddFloatCurve(
            "ImgBoxTop",
            AnimationCurve::Flat({{0.0f, LID_CLOSED_Y}, {0.12f, LID_CLOSED_Y - 12.0f}, {0.4f, LID_OPEN_Y}}),
            AnimationClip::LocalPositionY())
        .AddFloatCurve("ImgBoxTop", AnimationCurve::Flat({{0.0f, 0.0f}, {0.4f, LID_OPEN_ROTATION}}),
                       AnimationClip::LocalRotation())
        .AddFloatCurve("ImgBoxBottom",
                       AnimationCurve::Flat({{0.0f, 1.0f}, {0.12f, 0.94f}, {0.3f, 1.03f}, {0.5f, 1.0f}}),
                       AnimationClip::UniformScale())
        .AddActiveKeys("BoxGlowContainer", {{0.15f, true}})
        .AddActiveKeys("RemainingRewardCountContainer", {{0.4f, true}})
        .AddEvent(0.1f, "PlayBoxCaseOpeningSFX");
    animator.AddState(BoxRewardPopup::BOX_COVER_OPENING_ANIMATION, open);

    auto clicked = std::make_shared<AnimationClip>(BoxRewardPopup::BOX_CLICKED_ANIMATION, 0.3f);
    clicked
        ->AddFloatCurve("ImgBoxTop", AnimationCurve::Constant(LID_OPEN_Y, 0.0f, 0.3f),
                        AnimationClip::LocalPositionY())
        .AddFloatCurve("ImgBoxTop", AnimationCurve::Constant(LID_OPEN_ROTATION, 0.0f, 0.3f),
                       AnimationClip::LocalRotation())
        .AddFloatCurve("ImgBoxBottom", AnimationCurve::Flat({{0.0f, 1.0f}, {0.08f, 0.92f}, {0.3f, 1.0f}}),
                       AnimationClip::UniformScale())
        .AddActiveKeys("BoxGlowContainer", {{0.0f, true}})
        .AddActiveKeys("RemainingRewardCountContainer", {{0.0f, true}})
        .AddEvent(0.05f, "PlayCardArrivingSFX");
    animator.AddState(BoxRewardPopup::BOX_CLICKED_ANIMATION, clicked);
    animator.SetDefaultState(BOX_DROP_STATE);
}

// The single reward rises out of the box, overshoots a little and settles; its end tells
// the popup through the animation controller.
void AddRewardStates(Platform::AnimationPlayer& animator) {
    animator.AddState(REWARD_IDLE_STATE, std::make_shared<AnimationClip>(REWARD_IDLE_STATE, 0.0f));
    const float length = 0.45f;
    auto arrive = std::make_shared<AnimationClip>(BoxRewardPopup::BOX_REWARD_ANIMATION, length);
    arrive
        ->AddFloatCurve("RewardSingleContainer",
                        AnimationCurve::Flat({{0.0f, -SINGLE_REWARD_RISE}, {0.3f, 16.0f}, {length, 0.0f}}),
                        AnimationClip::LocalPositionY())
        .AddFloatCurve("RewardSingleContainer",
                       AnimationCurve::Flat({{0.0f, 0.25f}, {0.3f, 1.1f}, {length, 1.0f}}),
                       AnimationClip::UniformScale())
        .AddEvent(length, Tessaly::UI::Views::AnimViewController::END_EVENT);
    animator.AddState(BoxRewardPopup::BOX_REWARD_ANIMATION, arrive);
    animator.SetDefaultState(REWARD_IDLE_STATE);
}

void BuildBoxRewardPopup(SceneObject& root) {
    BoxRewardItemUI::RegisterTemplate();
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    BoxRewardPopup::SceneReferences r;
    r.GoRewardItem = BoxRewardItemUI::TEMPLATE_NAME;

    // A soft orange band under the box: the floor it lands on.
    Screen::Box(panel, {.name = "ImgFloor",
                        .position = {0.0f, BOX_POSITION.y - 136.0f},
                        .size = {760.0f, 16.0f},
                        .color = PANEL_RIM});
    // The panel's top edge in the game's orange.
    Screen::Box(
        panel,
        {.name = "ImgTopRim", .position = {0.0f, PANEL_SIZE.y / 2.0f - 6.0f}, .size = {PANEL_SIZE.x, 12.0f}});

    SceneObject& box =
        Screen::Rect(panel, {.name = "BoxContainer", .position = BOX_POSITION, .size = {400.0f, 300.0f}})
            ->Object();
    Platform::Image* glow = Screen::Disc(
        box, {.name = "BoxGlowContainer", .position = {0.0f, 20.0f}, .radius = 175.0f, .color = GLOW});
    r.BoxGlowContainer = &glow->Object();
    r.ImgBoxBottom = Screen::Box(box, {.name = "ImgBoxBottom",
                                       .position = {0.0f, -50.0f},
                                       .size = {340.0f, 160.0f},
                                       .color = Palette::ORANGE_DARK});
    r.ImgBoxTop =
        Screen::Box(box, {.name = "ImgBoxTop", .position = {0.0f, LID_CLOSED_Y}, .size = {370.0f, 72.0f}});
    Platform::Image* badge = Screen::Disc(box, {.name = "RemainingRewardCountContainer",
                                                .position = {205.0f, 70.0f},
                                                .radius = 46.0f,
                                                .color = BADGE});
    r.RemainingRewardCountContainer = &badge->Object();
    r.TxtRemainingRewardCount = Screen::Bordered(
        badge->Object(),
        {.name = "TxtRemainingRewardCount", .size = {92.0f, 80.0f}, .text = "0", .fontSize = 52.0f});
    auto* boxAnimator = box.AddBehaviour<Platform::AnimationPlayer>();
    AddBoxStates(*boxAnimator);
    box.AddBehaviour<BoxRewardPopupAnimationSFX>()->BindHooks(*boxAnimator);
    r.AnimatorBoxContainer = boxAnimator;

    SceneObject& rewards =
        Screen::Rect(
            panel, {.name = "RewardContainer", .position = SINGLE_REWARD_POSITION, .size = {300.0f, 380.0f}})
            ->Object();
    r.RewardSingleContainer =
        &Screen::Rect(rewards, {.name = "RewardSingleContainer", .size = {300.0f, 380.0f}})->Object();
    auto* rewardAnimator = rewards.AddBehaviour<Platform::AnimationPlayer>();
    AddRewardStates(*rewardAnimator);
    rewards.AddBehaviour<Tessaly::UI::Views::AnimViewController>()->SetAnimator(rewardAnimator);
    r.AnimatorRewardContainer = rewardAnimator;

    SceneObject& all = Screen::Fill(panel, "RewardAllContainer");
    SceneObject& grid =
        Screen::Rect(all,
                     {.name = "RewardAllGridContainer", .position = FINAL_GRID_POSITION, .size = FINAL_CELL})
            ->Object();
    auto* layout = grid.AddBehaviour<Platform::GridLayoutGroup>();
    layout->SetCellSize(FINAL_CELL);
    layout->SetSpacing(FINAL_SPACING);
    layout->SetChildAlignment(Platform::Alignment::UpperLeft);
    r.RewardAllContainer = &all;
    r.RewardAllGridContainer = &grid;

    Platform::RectTransform* prompt = Screen::Rect(
        panel, {.name = "CollectTxtContainer", .position = {0.0f, -422.0f}, .size = {900.0f, 80.0f}});
    Screen::Bordered(prompt->Object(), {.name = "TxtCollect",
                                        .size = {900.0f, 80.0f},
                                        .text = "TAP TO COLLECT",
                                        .fontSize = 56.0f,
                                        .color = Palette::ORANGE});
    r.RectCollectTxtContainer = prompt;

    // Last, so it is the topmost target: a tap anywhere on the popup is one step.
    Platform::Image* step =
        Screen::Cover(root, {.name = "BtnStep", .color = Platform::Color::FromBytes(0, 0, 0, 0)});
    r.BtnStep = step->Object().AddBehaviour<Platform::Button>();

    auto* popup = root.AddBehaviour<BoxRewardPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
    boxAnimator->AddHook(popup, "PlayWholeCardShowSFX", [popup] { popup->PlayWholeCardShowSFX(); });
}

}  // namespace

const Tessaly::Mvc::KViewTemplate BoxRewardPopup::TEMPLATE{
    Application::Helpers::PopupHelper::BOX_REWARD_POPUP, &BuildBoxRewardPopup};

}  // namespace Tessaly::Swishvale::Lobby
