/*
 * Builds the scene objects of the card feature buttons from one shared recipe, with the
 * differences passed in a small struct. The template function sizes the root, adds the usable
 * button with its tintable parts, lays the locked button over it, then attaches the animation
 * players and, last, the view behaviour. Along the way it gathers widget pointers in a references
 * struct, which the view receives once it is filled. The view templates at the foot pair a view
 * class with its name, caption, place, plate colour and bounce flag.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/presentation/CardFeatureButtonView.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/views/AnimViewController.h"

// The card feature buttons, 300 x 140: a plate whose white trim and icon make up the part the
// lock tints, its caption, and over it an invisible locked button with the padlock and the
// unlock level. The unlock animation wobbles the padlock away; the DezaZevor buttons bounce
// their icon while unlocked. Home's pair stands at the right of the main screen, the Cards
// tab's pair under the collection.
namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using Base = CardFeatureButtonViewBase;

// Shared by the root and both buttons, so the locked button covers the feature button exactly. The
// children's offsets below are plain numbers worked out for this size and do not follow a change
// to it.
constexpr Vec2 SIZE{280.0f, 130.0f};
constexpr Platform::Color BURN_PLATE = Platform::Color::FromBytes(214, 72, 52);
constexpr Platform::Color DEZA_PLATE = Platform::Color::FromBytes(122, 72, 214);
// Serves as the unlock clip's length, its last scale key and the time of its end event. The other
// keys are fixed numbers up to 0.6, so this has to stay above that.
constexpr float UNLOCK_SECONDS = 0.8f;
constexpr float BOUNCE_SECONDS = 0.9f;
constexpr const char* BOUNCE_STATE = "Bounce";

struct ButtonLook {
    // Also the stem of the locked button's name: Btn_HomeMenu_CardBurn gives
    // Btn_HomeMenu_CardBurn_Locked.
    const char* buttonName;
    const char* caption;
    Vec2 place;
    // Used a second time for the hole in the padlock's shackle, which has to match the plate
    // behind it.
    Platform::Color plate;
    bool bounce;
};

template <typename TView>
void Build(SceneObject& root, const ButtonLook& look) {
    Platform::RectTransform& rect = Platform::RectTransform::Of(root);
    rect.SetSizeDelta(SIZE);
    rect.SetAnchoredPosition(look.place);
    Base::SceneReferences r;
    r.BtnFeature = Screen::Button(root, {.name = look.buttonName, .size = SIZE, .color = look.plate});
    SceneObject& button = r.BtnFeature->Object();
    // Trim and icon go under this container, while the plate and the caption stay outside it, so
    // work on the container's children leaves those two alone.
    SceneObject& tinted = Screen::Fill(button, "LockedStateManipulationContainer");
    r.LockedStateManipulationContainer = &tinted;
    // The plate is 130 high, so its edge lies 65 from the middle. The trim spans 54 to 60 and
    // leaves 5 units of plate outside it; the foot trim mirrors this.
    Screen::Box(
        tinted,
        {.name = "ImgTrimTop", .position = {0.0f, 57.0f}, .size = {260.0f, 6.0f}, .color = Palette::CREAM});
    Screen::Box(
        tinted,
        {.name = "ImgTrimFoot", .position = {0.0f, -57.0f}, .size = {260.0f, 6.0f}, .color = Palette::CREAM});
    SceneObject& icon =
        Screen::Rect(tinted, {.name = "IconContainer", .position = {-95.0f, 0.0f}, .size = {80.0f, 100.0f}})
            ->Object();
    Screen::Box(icon, {.name = "ImgCardBack",
                       .position = {-8.0f, 4.0f},
                       .size = {56.0f, 80.0f},
                       .color = Palette::CREAM,
                       .rotation = -10.0f});
    Screen::Box(icon, {.name = "ImgCardFront",
                       .position = {8.0f, -4.0f},
                       .size = {56.0f, 80.0f},
                       .color = Palette::CREAM,
                       .rotation = 8.0f});
    Screen::TextIn(button, {.name = "TxtTitle",
                            .position = {22.0f, 0.0f},
                            .size = {150.0f, 90.0f},
                            .text = look.caption,
                            .fontSize = 24.0f});

    // A sibling of the feature button, added after it and clear so that the plate shows through.
    // The padlock and the level are its children, so hiding this one object hides them too.
    r.BtnLocked = Screen::Button(
        root,
        {.name = std::string(look.buttonName) + "_Locked", .size = SIZE, .color = Platform::Color::Clear()});
    SceneObject& locked = r.BtnLocked->Object();
    // A shadow under a clear button would still darken the plate, so it is switched off where the
    // root has one.
    if (SceneObject* shadow = root.FindChild(std::string(look.buttonName) + "_LockedShadow"))
        shadow->SetActive(false);
    SceneObject& padlock =
        Screen::Rect(locked, {.name = "ImgPadlock", .position = {112.0f, 22.0f}, .size = {40.0f, 52.0f}})
            ->Object();
    Screen::Box(
        padlock,
        {.name = "ImgShackle", .position = {0.0f, 13.0f}, .size = {26.0f, 22.0f}, .color = Palette::MIST});
    // The hole is a plate-coloured box over the shackle, not a real gap, so it must come after the
    // shackle. The body follows and covers the lower ends of both: it reaches up to 6, while they
    // start at 2.
    Screen::Box(
        padlock,
        {.name = "ImgShackleHole", .position = {0.0f, 10.0f}, .size = {12.0f, 16.0f}, .color = look.plate});
    Screen::Box(
        padlock,
        {.name = "ImgBody", .position = {0.0f, -10.0f}, .size = {40.0f, 32.0f}, .color = Palette::MIST});
    r.TxtRequiredLevel = Screen::Bordered(locked, {.name = "TxtRequiredLevel",
                                                   .position = {112.0f, -34.0f},
                                                   .size = {60.0f, 44.0f},
                                                   .fontSize = 34.0f,
                                                   .color = Palette::COURT_GOLD});

    auto* unlockAnimator = root.AddBehaviour<Platform::AnimationPlayer>();
    unlockAnimator->AddState(Screen::BUTTON_IDLE_STATE,
                             std::make_shared<AnimationClip>(Screen::BUTTON_IDLE_STATE, 0.0f));
    auto unlock = std::make_shared<AnimationClip>(Base::UNLOCK_ANIMATION_STATE, UNLOCK_SECONDS);
    // The player sits on the root, so the path runs from there through the locked button to the
    // padlock. Renaming either object without the path would leave the curves with no target.
    const std::string padlockPath = locked.Name() + "/ImgPadlock";
    // The swing dies out at 0.6 while the scale peaks at 1.15 and then falls to zero at 0.8, the
    // moment the end event fires. The level text is not under the padlock, so these curves do not
    // move it.
    unlock
        ->AddFloatCurve(padlockPath,
                        AnimationCurve::Flat(
                            {{0.0f, 0.0f}, {0.15f, -14.0f}, {0.3f, 14.0f}, {0.45f, -8.0f}, {0.6f, 0.0f}}),
                        AnimationClip::LocalRotation())
        .AddFloatCurve(padlockPath,
                       AnimationCurve::Flat({{0.0f, 1.0f}, {0.55f, 1.15f}, {UNLOCK_SECONDS, 0.0f}}),
                       AnimationClip::UniformScale())
        .AddEvent(UNLOCK_SECONDS, UI::Views::AnimViewController::END_EVENT);
    unlockAnimator->AddState(Base::UNLOCK_ANIMATION_STATE, unlock);
    // The controller shares the root with the player it drives; its own END_EVENT constant names
    // the clip's last event, so the two must stay in step.
    auto* unlockView = root.AddBehaviour<UI::Views::AnimViewController>();
    unlockView->SetAnimator(unlockAnimator);
    r.UnlockAnimator = unlockAnimator;
    r.UnlockAnimController = unlockView;

    if (look.bounce) {
        auto* bounce = tinted.AddBehaviour<Platform::AnimationPlayer>();
        bounce->AddState(Screen::BUTTON_IDLE_STATE,
                         std::make_shared<AnimationClip>(Screen::BUTTON_IDLE_STATE, 0.0f));
        auto clip = std::make_shared<AnimationClip>(BOUNCE_STATE, BOUNCE_SECONDS, true);
        // This player sits on the tinted container, so the icon's bare name is the whole path. The
        // curve starts and ends at 1.0, so a repeat joins without a jump.
        clip->AddFloatCurve(icon.Name(),
                            AnimationCurve::Flat({{0.0f, 1.0f}, {0.45f, 1.08f}, {BOUNCE_SECONDS, 1.0f}}),
                            AnimationClip::UniformScale());
        bounce->AddState(BOUNCE_STATE, clip);
        bounce->AddParameter(Base::BOUNCE_PARAMETER, Platform::ParameterType::Bool);
        // The two transitions test the same bool in opposite ways, so setting it is enough to
        // start or stop the bounce.
        bounce->AddTransition(
            {.from = Screen::BUTTON_IDLE_STATE,
             .to = BOUNCE_STATE,
             .conditions = {{.parameter = Base::BOUNCE_PARAMETER, .compare = Platform::Compare::IsTrue}}});
        bounce->AddTransition(
            {.from = BOUNCE_STATE,
             .to = Screen::BUTTON_IDLE_STATE,
             .conditions = {{.parameter = Base::BOUNCE_PARAMETER, .compare = Platform::Compare::IsFalse}}});
        r.BounceAnimator = bounce;
    }
    // Added last because the references are complete only here; without the bounce flag,
    // BounceAnimator has not been assigned.
    root.AddBehaviour<TView>()->SetSceneReferences(r);
}

}  // namespace

// Home's two buttons share x and sit at y 72 and -76. That is 148 apart, which leaves an 18 unit
// gap between plates 130 high.
const Tessaly::Mvc::KViewTemplate HomeMenuCardBurnButtonView::TEMPLATE{
    "HomeMenuCardBurnButtonView", [](SceneObject& root) {
        Build<HomeMenuCardBurnButtonView>(
            root, {"Btn_HomeMenu_CardBurn", "CARD BURN", {812.0f, 72.0f}, BURN_PLATE, false});
    }};
const Tessaly::Mvc::KViewTemplate HomeMenuDezaZevorButtonView::TEMPLATE{
    "HomeMenuDezaZevorButtonView", [](SceneObject& root) {
        Build<HomeMenuDezaZevorButtonView>(
            root, {"Btn_HomeMenu_DezaZevor", "DEZAZEVOR", {812.0f, -76.0f}, DEZA_PLATE, true});
    }};
// Here the pair sits at 110 and -60, so the gap is 170 - 130 = 40 units.
const Tessaly::Mvc::KViewTemplate CardsMenuCardBurnButtonView::TEMPLATE{
    "CardsMenuCardBurnButtonView", [](SceneObject& root) {
        Build<CardsMenuCardBurnButtonView>(
            root, {"Btn_CardsMenu_CardBurn", "CARD BURN", {720.0f, 110.0f}, BURN_PLATE, false});
    }};
const Tessaly::Mvc::KViewTemplate CardsMenuDezaZevorButtonView::TEMPLATE{
    "CardsMenuDezaZevorButtonView", [](SceneObject& root) {
        Build<CardsMenuDezaZevorButtonView>(
            root, {"Btn_CardsMenu_DezaZevor", "DEZAZEVOR", {720.0f, -60.0f}, DEZA_PLATE, true});
    }};

}  // namespace Tessaly::Swishvale::Cards
