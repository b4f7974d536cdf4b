/*
 * Builds the button's object tree and registers the builder as the view's template. Helpers make
 * the larger parts and return their containers, and Info and LockInfo also write the labels inside
 * them into a shared SceneReferences. The builder then adds the ball, sweep, badge, locked button
 * and two animation players, and last of all the view, which receives the filled references. The
 * clips find their targets by object name, so the names given here are part of how the animations
 * work.
 */
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "passes/presentation/HomeMenuSeasonPassButtonView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextGradient.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/views/AnimViewController.h"

// The season pass button, 460 x 200, at the main screen's lower left: a purple plate whose
// white trim, ticket and "SEASON PASS" caption make up the part the lock darkens; over it the
// season's info (season, tier medal, "{Xp}/{Req}" over the bar, the time left), or the
// padlock with the unlock level, or the waiting dots; the claim badge at its upper right, a
// ball and a light sweep that play while the season runs. An invisible locked button over all
// takes the presses while it is locked or idle.
namespace Tessaly::Swishvale::Passes {
namespace {

using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using View = HomeMenuSeasonPassButtonView;

// Shared by the root, the plate, the sweep container and the locked button, so all four cover the
// same rectangle.
constexpr Vec2 SIZE{460.0f, 200.0f};
constexpr Vec2 PLACE{-660.0f, -330.0f};
// Also paints the hole in the padlock's shackle, which passes for a hole only while it matches the
// plate.
constexpr Platform::Color PLATE = Platform::Color::FromBytes(122, 72, 214);
constexpr Platform::Color GOLD = Platform::Color::FromBytes(255, 210, 64);
// The caption's shading while locked: pale lilac at the top to the lock's violet at the foot.
constexpr Platform::Color LOCKED_TOP = Platform::Color::FromBytes(150, 140, 200);
constexpr Platform::Color LOCKED_FOOT = Platform::Color::FromBytes(40, 23, 121);
// Times the clip's length, its last scale key and its end event together. The wobble keys are
// fixed times up to 0.6, so a length below that would leave some of them past the end.
constexpr float UNLOCK_SECONDS = 0.8f;
constexpr float SWEEP_SECONDS = 0.7f;
// How far either side of the middle the sweep runs, inside the plate.
constexpr float SWEEP_REACH = 200.0f;
constexpr int SPINNER_DOTS = 8;

// Colour comes before text, so a caption with fixed wording has to name its colour too. The labels
// handed out through the references are made without text and start empty.
Platform::Text* Text(SceneObject& parent, const char* name, Vec2 position, Vec2 size, float fontSize,
                     Platform::Color color = Palette::CREAM, const char* text = "") {
    return Screen::TextIn(parent, {.name = name,
                                   .position = position,
                                   .size = size,
                                   .text = text,
                                   .fontSize = fontSize,
                                   .color = color});
}

// The white art the lock darkens.
SceneObject& LockedState(SceneObject& button) {
    SceneObject& locked = Screen::Fill(button, "LockedStateContainer");
    // The trims lie just inside the plate: at 92 with a height of 6 they span 89 to 95 of the half
    // height of 100, and 440 of width leaves 10 free at each side.
    Screen::Box(
        locked,
        {.name = "ImgTrimTop", .position = {0.0f, 92.0f}, .size = {440.0f, 6.0f}, .color = Palette::CREAM});
    Screen::Box(
        locked,
        {.name = "ImgTrimFoot", .position = {0.0f, -92.0f}, .size = {440.0f, 6.0f}, .color = Palette::CREAM});
    Screen::Box(locked, {.name = "ImgTicket",
                         .position = {-180.0f, 52.0f},
                         .size = {60.0f, 40.0f},
                         .color = Palette::CREAM,
                         .rotation = -12.0f});
    Platform::Text* caption =
        Text(locked, "TxtTitle", {30.0f, 56.0f}, {320.0f, 50.0f}, 42.0f, Palette::CREAM, "SEASON PASS");
    caption->Object().AddBehaviour<Platform::TextGradient>()->SetColors(LOCKED_TOP, LOCKED_FOOT);
    return locked;
}

SceneObject& Info(SceneObject& button, View::SceneReferences& r) {
    SceneObject& info = Screen::Fill(button, "InfoContainer");
    r.TxtSeasonName = Text(info, "TxtSeasonName", {30.0f, 12.0f}, {320.0f, 40.0f}, 32.0f, GOLD);
    // The medal is the parent of the tier label, so the label's position of zero is the medal's
    // middle, and the two move and hide together.
    Platform::Image* medal = Screen::Disc(
        info, {.name = "ImgTier", .position = {-170.0f, -30.0f}, .radius = 42.0f, .color = GOLD});
    r.TxtTier = Text(medal->Object(), "TxtTier", {0.0f, 0.0f}, {80.0f, 60.0f}, 44.0f, Palette::NIGHT);
    r.ProgressSlider = Screen::ProgressSlider(info, {.name = "ProgressSlider",
                                                     .position = {50.0f, -40.0f},
                                                     .size = {290.0f, 30.0f},
                                                     .fillColor = Palette::GREEN});
    // Same position and size as the slider, so the figures lie centred on the bar.
    r.TxtProgress = Text(info, "TxtProgress", {50.0f, -40.0f}, {290.0f, 30.0f}, 26.0f);
    // The dark box is the parent of the time label, so switching TimerContainer takes both the box
    // and its text.
    SceneObject& timer = Screen::Box(info, {.name = "TimerContainer",
                                            .position = {50.0f, -76.0f},
                                            .size = {290.0f, 34.0f},
                                            .color = Palette::NIGHT})
                             ->Object();
    r.TxtTimeLeft = Text(timer, "TxtTimeLeft", {0.0f, 0.0f}, {280.0f, 32.0f}, 26.0f, Palette::MIST);
    r.TimerContainer = &timer;
    return info;
}

SceneObject& LockInfo(SceneObject& button, View::SceneReferences& r) {
    SceneObject& lock =
        Screen::Rect(button,
                     {.name = "LockInfoContainer", .position = {0.0f, -30.0f}, .size = {400.0f, 100.0f}})
            ->Object();
    // Groups the three padlock pieces under one object, which lets the unlock clip turn and scale
    // them as one.
    SceneObject& padlock =
        Screen::Rect(lock, {.name = "ImgPadlock", .position = {-150.0f, 0.0f}, .size = {70.0f, 90.0f}})
            ->Object();
    Screen::Box(
        padlock,
        {.name = "ImgShackle", .position = {0.0f, 22.0f}, .size = {44.0f, 40.0f}, .color = Palette::MIST});
    // The hole is a box in the plate's colour over the shackle: 24 of 44 in width leaves a bar of
    // 10 at each side, and its top at 30 against the shackle's 42 leaves 12 above.
    Screen::Box(
        padlock,
        {.name = "ImgShackleHole", .position = {0.0f, 16.0f}, .size = {24.0f, 28.0f}, .color = PLATE});
    // Made after the shackle and reaching up to 12, so it covers the lower 10 of the shackle,
    // which starts at 2.
    Screen::Box(
        padlock,
        {.name = "ImgBody", .position = {0.0f, -16.0f}, .size = {70.0f, 56.0f}, .color = Palette::MIST});
    Text(lock, "LblLevel", {50.0f, 18.0f}, {220.0f, 36.0f}, 28.0f, Palette::MIST, "UNLOCKS AT LEVEL");
    r.TxtRequiredLevel = Text(lock, "TxtRequiredLevel", {50.0f, -24.0f}, {220.0f, 50.0f}, 44.0f, GOLD);
    return lock;
}

SceneObject& Waiting(SceneObject& button) {
    SceneObject& spinner =
        Screen::Rect(button, {.name = "WaitingIndicator", .position = {0.0f, -30.0f}, .size = {90.0f, 90.0f}})
            ->Object();
    for (int dot = 0; dot < SPINNER_DOTS; ++dot) {
        // Spreads the dots evenly over a full turn in radians: with 8 dots, dot 0 sits at (32, 0)
        // and dot 2, a quarter turn on, at (0, 32). The alpha climbs with the index from 0.3 to
        // about 0.91 for dot 7, so the ring looks like a fading trail.
        const float angle = 6.2831853f * static_cast<float>(dot) / SPINNER_DOTS;
        Screen::Disc(spinner, {.name = "ImgDot" + std::to_string(dot),
                               .position = {32.0f * std::cos(angle), 32.0f * std::sin(angle)},
                               .radius = 7.0f,
                               .color = Palette::CREAM.WithAlpha(0.3f + 0.7f * dot / SPINNER_DOTS)});
    }
    return spinner;
}

void BuildHomeMenuSeasonPassButtonView(SceneObject& root) {
    Platform::RectTransform& rect = Platform::RectTransform::Of(root);
    rect.SetSizeDelta(SIZE);
    rect.SetAnchoredPosition(PLACE);
    View::SceneReferences r;
    // The unlock clip below spells out the path to the padlock starting with BtnSeasonPass, so a
    // change to this name has to be made there as well.
    r.BtnSeasonPass = Screen::Button(root, {.name = View::BTN_SEASON_PASS, .size = SIZE, .color = PLATE});
    SceneObject& button = r.BtnSeasonPass->Object();
    r.LockedStateContainer = &LockedState(button);
    r.InfoContainer = &Info(button, r);
    r.LockInfoContainer = &LockInfo(button, r);
    r.WaitingIndicator = &Waiting(button);
    // The dots start switched off, while the info, the lock info and the locked art are left as
    // built; choosing between them is not done here.
    r.WaitingIndicator->SetActive(false);

    SceneObject& ball =
        Screen::Rect(button,
                     {.name = "BallAnimationContainer", .position = {190.0f, 10.0f}, .size = {70.0f, 70.0f}})
            ->Object();
    Screen::Ball(ball, {.name = "ImgBall", .radius = 30.0f});
    r.BallAnimationContainer = &ball;
    // The container carries the animation player and stays active; the clip switches the light
    // inside it, so the player never turns off its own object.
    SceneObject& sweep = Screen::Rect(button, {.name = "ButtonAnimationContainer", .size = SIZE})->Object();
    // Shown only while the sweep plays, so it never stands beside the plate.
    Screen::Box(sweep, {.name = "ImgSweep",
                        .position = {-SWEEP_REACH, 0.0f},
                        .size = {40.0f, 180.0f},
                        .color = Palette::CREAM.WithAlpha(0.25f),
                        .rotation = -15.0f})
        ->Object()
        .SetActive(false);
    r.ButtonAnimationContainer = &sweep;

    // Overhangs the plate's corner on purpose of its numbers: 215 plus the radius of 26 reaches
    // 241 against a half width of 230, and 85 plus 26 reaches 111 against 100. The alpha is forced
    // to 1 whatever the palette colour carries.
    SceneObject& badge = Screen::Disc(button, {.name = "ClaimBadge",
                                               .position = {215.0f, 85.0f},
                                               .radius = 26.0f,
                                               .color = Palette::ALERT.WithAlpha(1.0f)})
                             ->Object();
    Text(badge, "TxtBadge", {0.0f, 0.0f}, {40.0f, 44.0f}, 36.0f, Palette::CREAM, "!");
    badge.SetActive(false);
    r.ClaimBadge = &badge;

    // A child of the root rather than of the plate, and made after it, so it lies on top and can
    // be switched without touching the plate's own button.
    r.BtnLocked =
        Screen::Button(root, {.name = View::BTN_LOCKED, .size = SIZE, .color = Platform::Color::Clear()});
    // Invisible, so without the shadow a pressable button has under it.
    if (SceneObject* shadow = root.FindChild(std::string(View::BTN_LOCKED) + "Shadow"))
        shadow->SetActive(false);

    // The light sweep crosses the plate once.
    auto* sweepAnimator = sweep.AddBehaviour<Platform::AnimationPlayer>();
    // An empty clip of zero length, which gives the player a resting state that moves nothing.
    sweepAnimator->AddState(Screen::BUTTON_IDLE_STATE,
                            std::make_shared<AnimationClip>(Screen::BUTTON_IDLE_STATE, 0.0f));
    auto light = std::make_shared<AnimationClip>(View::ANIMATION_STATE, SWEEP_SECONDS);
    // The light is switched on at the first key and off at the last, so a full run leaves it
    // hidden again. Meanwhile it travels from -200 to 200 in 0.7 seconds. Paths are relative to
    // the sweep container, hence the bare child name.
    light->AddActiveKeys("ImgSweep", {{0.0f, true}, {SWEEP_SECONDS, false}})
        .AddFloatCurve("ImgSweep", AnimationCurve::Flat({{0.0f, -SWEEP_REACH}, {SWEEP_SECONDS, SWEEP_REACH}}),
                       AnimationClip::LocalPositionX());
    sweepAnimator->AddState(View::ANIMATION_STATE, light);
    r.ButtonAnimator = sweepAnimator;

    // The unlock (on the root: the button has its own press player): the padlock wobbles and shrinks away, then the states are set up again.
    auto* unlockAnimator = root.AddBehaviour<Platform::AnimationPlayer>();
    // The idle name can be the same as on the sweep's player, as each player is given its own
    // states.
    unlockAnimator->AddState(Screen::BUTTON_IDLE_STATE,
                             std::make_shared<AnimationClip>(Screen::BUTTON_IDLE_STATE, 0.0f));
    auto unlock = std::make_shared<AnimationClip>(View::UNLOCK_ANIMATION_STATE, UNLOCK_SECONDS);
    // Two curves drive the same padlock: it swings to -14, 14 and -8 and is straight again at 0.6,
    // while it grows to 1.15 at 0.55 and then shrinks to 0 at 0.8. The end event shares the time
    // of that last key, so it marks the point where the padlock has vanished. Paths start below
    // the root, where this player sits.
    unlock
        ->AddFloatCurve("BtnSeasonPass/LockInfoContainer/ImgPadlock",
                        AnimationCurve::Flat(
                            {{0.0f, 0.0f}, {0.15f, -14.0f}, {0.3f, 14.0f}, {0.45f, -8.0f}, {0.6f, 0.0f}}),
                        AnimationClip::LocalRotation())
        .AddFloatCurve("BtnSeasonPass/LockInfoContainer/ImgPadlock",
                       AnimationCurve::Flat({{0.0f, 1.0f}, {0.55f, 1.15f}, {UNLOCK_SECONDS, 0.0f}}),
                       AnimationClip::UniformScale())
        .AddEvent(UNLOCK_SECONDS, UI::Views::AnimViewController::END_EVENT);
    unlockAnimator->AddState(View::UNLOCK_ANIMATION_STATE, unlock);
    auto* unlockView = root.AddBehaviour<UI::Views::AnimViewController>();
    // The end event is the controller's own constant, so the controller is tied to the player
    // whose clip carries it.
    unlockView->SetAnimator(unlockAnimator);
    r.UnlockAnimator = unlockAnimator;
    r.UnlockAnimView = unlockView;
    // Comes last because the view needs complete references; a field of r set after this point
    // might not reach it.
    root.AddBehaviour<View>()->SetSceneReferences(r);
}

}  // namespace

// The builder is local to this file, so the template is the way for other code to reach it.
const Tessaly::Mvc::KViewTemplate HomeMenuSeasonPassButtonView::TEMPLATE{"HomeMenuSeasonPassButtonView",
                                                                         &BuildHomeMenuSeasonPassButtonView};

}  // namespace Tessaly::Swishvale::Passes
