/*
 * Builds the Blacktop button's scene tree and its clips in code, then hands the view pointers to
 * the parts it drives. The builder makes the plate with its art and waiting dots, then the locked
 * button with the padlock, then the two animation players, and adds the view last with the
 * collected references. Object names tie the tree to the clips: curves find their targets by path,
 * so renaming TxtTitle or ImgPadlock means changing the curve path as well.
 */
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lobby/presentation/playarea/PlayAreaMenuBlacktopButtonView.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextGradient.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/views/AnimViewController.h"

// The Blacktop button, 420 x 130, at the main page's upper right: an asphalt plate whose white
// trims and "BLACKTOP" caption make up the part the lock darkens, the waiting dots over it; the
// invisible locked button over all carries the padlock and the unlock level while it is locked.
// The caption breathes while the button is ready ("PlayAreaBlacktopButtonAnimation"); the
// unlock ("UnlockAnimation") wobbles the padlock and shrinks it away.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using View = PlayAreaMenuBlacktopButtonView;

constexpr Vec2 SIZE{420.0f, 130.0f};
// Top middle of the play area, between the events' buttons.
constexpr Vec2 PLACE{0.0f, 300.0f};
// Also paints the shackle hole and the level digits, so both look cut through the padlock to the
// plate.
constexpr Platform::Color PLATE = Platform::Color::FromBytes(52, 46, 92);
constexpr Platform::Color LOCKED_TOP = Platform::Color::FromBytes(150, 140, 200);
// The same colour as the view's LOCKED_COLOR "#281779": 0x28 is 40, 0x17 is 23, 0x79 is 121.
// Change the two together.
constexpr Platform::Color LOCKED_FOOT = Platform::Color::FromBytes(40, 23, 121);
// Must stay above 0.6: the wobble's last key is fixed at 0.6 s and the scale's peak at 0.55 s,
// while the closing scale key and the end event follow this value.
constexpr float UNLOCK_SECONDS = 0.8f;
constexpr float BREATH_SECONDS = 1.6f;
constexpr int SPINNER_DOTS = 8;

// One container holds all the art the lock darkens, so the view needs a single reference for it;
// the plate is the button itself and stays outside. The trims reach 58 + 3 = 61 of the plate's
// half height of 65, which leaves a 4 unit edge.
SceneObject& LockedState(SceneObject& button) {
    SceneObject& art = Screen::Fill(button, "LockedStateManipulationContainer");
    Screen::Box(
        art,
        {.name = "ImgTrimTop", .position = {0.0f, 58.0f}, .size = {400.0f, 6.0f}, .color = Palette::CREAM});
    Screen::Box(
        art,
        {.name = "ImgTrimFoot", .position = {0.0f, -58.0f}, .size = {400.0f, 6.0f}, .color = Palette::CREAM});
    Screen::Box(art, {.name = "ImgCourtLine",
                      .position = {-170.0f, 0.0f},
                      .size = {6.0f, 90.0f},
                      .color = Palette::CREAM});
    Platform::Text* caption = Screen::TextIn(art, {.name = "TxtTitle",
                                                   .position = {20.0f, 0.0f},
                                                   .size = {340.0f, 70.0f},
                                                   .text = "BLACKTOP",
                                                   .fontSize = 56.0f});
    caption->Object().AddBehaviour<Platform::TextGradient>()->SetColors(LOCKED_TOP, LOCKED_FOOT);
    return art;
}

SceneObject& Waiting(SceneObject& button) {
    SceneObject& spinner =
        Screen::Rect(button,
                     {.name = "GoWaitingResponse", .position = {160.0f, 0.0f}, .size = {70.0f, 70.0f}})
            ->Object();
    for (int dot = 0; dot < SPINNER_DOTS; ++dot) {
        // A full turn split evenly: with 8 dots each step is 45 degrees, so dot 2 sits at (0, 24).
        // The alpha climbs with the index, from 0.3 at dot 0 through 0.65 at dot 4 to about 0.91
        // at dot 7, which gives the ring a fading tail.
        const float angle = 6.2831853f * static_cast<float>(dot) / SPINNER_DOTS;
        Screen::Disc(spinner, {.name = "ImgDot" + std::to_string(dot),
                               .position = {24.0f * std::cos(angle), 24.0f * std::sin(angle)},
                               .radius = 6.0f,
                               .color = Palette::CREAM.WithAlpha(0.3f + 0.7f * dot / SPINNER_DOTS)});
    }
    // Built hidden; the view turns it on while it waits.
    spinner.SetActive(false);
    return spinner;
}

// The locked button's padlock and level, shown with it.
Components::UI::BorderedTextUIComponent* LockInfo(SceneObject& locked) {
    SceneObject& padlock =
        Screen::Rect(locked, {.name = "ImgPadlock", .position = {150.0f, 0.0f}, .size = {60.0f, 80.0f}})
            ->Object();
    Screen::Box(
        padlock,
        {.name = "ImgShackle", .position = {0.0f, 18.0f}, .size = {38.0f, 34.0f}, .color = Palette::MIST});
    // The hole spans y 1 to 25 inside the shackle's 1 to 35, leaving a bar 10 thick on top and 9
    // at each side. The body comes after both and covers their lower ends up to y 10.
    Screen::Box(
        padlock,
        {.name = "ImgShackleHole", .position = {0.0f, 13.0f}, .size = {20.0f, 24.0f}, .color = PLATE});
    Screen::Box(
        padlock,
        {.name = "ImgBody", .position = {0.0f, -14.0f}, .size = {60.0f, 48.0f}, .color = Palette::MIST});
    Screen::TextIn(locked, {.name = "LblLevel",
                            .position = {150.0f, -52.0f},
                            .size = {120.0f, 26.0f},
                            .text = "LEVEL",
                            .fontSize = 22.0f,
                            .color = Palette::MIST});
    // A child of the padlock, so the digits wobble and shrink with it in the unlock clip. The
    // "LEVEL" label hangs on the locked button instead and is not moved by that clip.
    return Screen::Bordered(padlock, {.name = "TxtRequiredLevel",
                                      .position = {0.0f, -14.0f},
                                      .size = {56.0f, 44.0f},
                                      .text = "",
                                      .fontSize = 34.0f,
                                      .color = PLATE});
}

void BuildPlayAreaMenuBlacktopButtonView(SceneObject& root) {
    Platform::RectTransform& rect = Platform::RectTransform::Of(root);
    rect.SetSizeDelta(SIZE);
    rect.SetAnchoredPosition(PLACE);
    View::SceneReferences r;
    r.BtnBlacktop = Screen::Button(root, {.name = View::BTN_BLACKTOP, .size = SIZE, .color = PLATE});
    SceneObject& button = r.BtnBlacktop->Object();
    SceneObject& art = LockedState(button);
    r.LockedStateManipulationContainer = &art;
    r.GoWaitingResponse = &Waiting(button);

    r.BtnLocked =
        Screen::Button(root, {.name = View::BTN_LOCKED, .size = SIZE, .color = Platform::Color::Clear()});
    // Invisible, so without the shadow a pressable button has under it.
    if (SceneObject* shadow = root.FindChild(std::string(View::BTN_LOCKED) + "Shadow"))
        shadow->SetActive(false);
    r.TxtRequiredLevel = LockInfo(r.BtnLocked->Object());

    // The caption breathes while the button is ready.
    auto* content = art.AddBehaviour<Platform::AnimationPlayer>();
    // This clip gets no curves, so the player moves nothing while it is in this state.
    content->AddState(Screen::BUTTON_IDLE_STATE,
                      std::make_shared<AnimationClip>(Screen::BUTTON_IDLE_STATE, 0.0f));
    auto breath = std::make_shared<AnimationClip>(View::ANIMATION_STATE, BREATH_SECONDS, true);
    // The path is relative to the art container that carries the player. The scale goes from 1 to
    // 1.06 at 0.8 s and back to 1 at 1.6 s; equal first and last keys let the clip repeat without
    // a jump.
    breath->AddFloatCurve(
        "TxtTitle",
        AnimationCurve::Flat({{0.0f, 1.0f}, {BREATH_SECONDS / 2.0f, 1.06f}, {BREATH_SECONDS, 1.0f}}),
        AnimationClip::UniformScale());
    content->AddState(View::ANIMATION_STATE, breath);
    r.ContentAnimator = content;

    // On the root: the buttons have their own press players.
    auto* unlockAnimator = root.AddBehaviour<Platform::AnimationPlayer>();
    unlockAnimator->AddState(Screen::BUTTON_IDLE_STATE,
                             std::make_shared<AnimationClip>(Screen::BUTTON_IDLE_STATE, 0.0f));
    auto unlock = std::make_shared<AnimationClip>(View::UNLOCK_ANIMATION_STATE, UNLOCK_SECONDS);
    // Relative to the root, where this player sits, hence the locked button's name in front.
    const std::string padlock = std::string(View::BTN_LOCKED) + "/ImgPadlock";
    // Two curves on one padlock: it swings to -14, 14 and -8 and is level again at 0.6 s, while it
    // swells to 1.15 at 0.55 s and then shrinks to 0 at 0.8 s. The end event sits on that last
    // key, so it is not raised before the padlock has gone.
    unlock
        ->AddFloatCurve(padlock,
                        AnimationCurve::Flat(
                            {{0.0f, 0.0f}, {0.15f, -14.0f}, {0.3f, 14.0f}, {0.45f, -8.0f}, {0.6f, 0.0f}}),
                        AnimationClip::LocalRotation())
        .AddFloatCurve(padlock, AnimationCurve::Flat({{0.0f, 1.0f}, {0.55f, 1.15f}, {UNLOCK_SECONDS, 0.0f}}),
                       AnimationClip::UniformScale())
        .AddEvent(UNLOCK_SECONDS, UI::Views::AnimViewController::END_EVENT);
    unlockAnimator->AddState(View::UNLOCK_ANIMATION_STATE, unlock);
    auto* unlockView = root.AddBehaviour<UI::Views::AnimViewController>();
    unlockView->SetAnimator(unlockAnimator);
    r.UnlockAnimator = unlockAnimator;
    r.UnlockAnimController = unlockView;
    // SetSceneReferences copies the struct, so every pointer must be in r before this call; one
    // set later would not reach the view.
    root.AddBehaviour<View>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate PlayAreaMenuBlacktopButtonView::TEMPLATE{
    "PlayAreaMenuBlacktopButtonView", &BuildPlayAreaMenuBlacktopButtonView};

}  // namespace Tessaly::Swishvale::Lobby
