/*
 * Builds the block button's object tree in code and ties the builder to the view's TEMPLATE. The
 * builder makes the button, its meter fill, glow and four texts, then the click animation, and
 * collects the pointers the view needs in one SceneReferences. The view is added to the root last
 * and receives them at once, so its later show finds the widgets in place. The pointers are
 * borrowed: the objects belong to the tree.
 */
#include <memory>

#include "game/presentation/hoopblock/GameHoopBlockActivationView.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The block button's layout: a square in the bottom corner on the player's side (left; the
// view mirrors it for a player on the right), its meter filling it from the bottom.
namespace Tessaly::Swishvale::Game {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// Anchors of the button on the canvas, for the left side; its rect follows them.
constexpr Vec2 BUTTON_ANCHOR_MIN{0.02f, 0.04f};
constexpr Vec2 BUTTON_ANCHOR_MAX{0.14f, 0.25f};
constexpr Color GLOW_COLOR = Color::FromBytes(255, 226, 90, 90);
constexpr Color FILL_COLOR = Color::FromBytes(255, 138, 31, 220);

void BuildGameHoopBlockActivationView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();

    Platform::RectTransform* rect = Platform::RectTransform::Create(root, "BtnBlock");
    rect->SetAnchors(BUTTON_ANCHOR_MIN, BUTTON_ANCHOR_MAX);
    rect->SetPivot(Screen::CENTRE);
    // With no extra size the rect is exactly the span of its anchors. The view sets the same zero
    // again after mirroring.
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    SceneObject& buttonObject = rect->Object();
    buttonObject.AddBehaviour<Platform::Image>()->SetColor(Palette::NIGHT_LIGHT);
    auto* button = buttonObject.AddBehaviour<Platform::Button>();

    // The meter fills the button from the bottom.
    Platform::Image* fill = Screen::Fill(buttonObject, "ImgBg").AddBehaviour<Platform::Image>();
    fill->SetColor(FILL_COLOR);
    // The Filled type makes the image show only the share given by its fill amount, which is the
    // value the view animates.
    fill->SetImageType(Platform::Image::Type::Filled);
    fill->SetFillMethod(Platform::Image::FillMethod::Vertical);
    fill->SetFillOrigin(Platform::Image::FillOrigin::Start);
    fill->SetFillAmount(0.0f);
    // The fill lies over the button, so it must not catch presses meant for it.
    fill->SetRaycastTarget(false);

    SceneObject& glow = Screen::Fill(buttonObject, "GlowContainer");
    Platform::RectTransform::Of(glow).Stretch(-12.0f, -12.0f, -12.0f, -12.0f);
    Platform::Image* glowImage = glow.AddBehaviour<Platform::Image>();
    glowImage->SetColor(GLOW_COLOR);
    glowImage->SetRaycastTarget(false);

    GameHoopBlockActivationView::SceneReferences references;
    // TxtBlockTop and TxtProgress are visible together while the meter fills, so they stand apart,
    // at heights 62 and -30.
    references.TxtBlockTop = Screen::Bordered(buttonObject, {.name = "TxtBlockTop",
                                                             .position = {0.0f, 62.0f},
                                                             .size = {220.0f, 60.0f},
                                                             .text = "BLOCK",
                                                             .fontSize = 44.0f});
    references.TxtProgress = Screen::Bordered(buttonObject, {.name = "TxtProgress",
                                                             .position = {0.0f, -30.0f},
                                                             .size = {220.0f, 80.0f},
                                                             .text = "0/0",
                                                             .fontSize = 60.0f});
    // This text and TxtRemainingTime give no position and share the default one. They do not
    // collide, because the view shows one only while the block is down and the other only while it
    // is up.
    references.TxtBlock = Screen::Bordered(buttonObject, {.name = "TxtBlock",
                                                          .size = {220.0f, 80.0f},
                                                          .text = "BLOCK!",
                                                          .fontSize = 56.0f,
                                                          .color = Palette::NIGHT});
    references.TxtRemainingTime = Screen::Bordered(
        buttonObject, {.name = "TxtRemainingTime", .size = {220.0f, 80.0f}, .text = "0s", .fontSize = 64.0f});

    auto* animator = buttonObject.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(Screen::BUTTON_IDLE_STATE,
                       std::make_shared<Platform::AnimationClip>(Screen::BUTTON_IDLE_STATE, 0.0f));
    // The press shrinks the button from 1 to 0.92 at 0.07 seconds and brings it back to 1 at 0.15.
    // The last key falls on the clip's end, so the button finishes at full size.
    auto click = std::make_shared<Platform::AnimationClip>(UI::Controls::KButton::ANIMATION_CLICK, 0.15f);
    click->AddFloatCurve(
        "",
        Platform::AnimationCurve(
            {{0.0f, 1.0f, 0.0f, 0.0f}, {0.07f, 0.92f, 0.0f, 0.0f}, {0.15f, 1.0f, 0.0f, 0.0f}}),
        Platform::AnimationClip::UniformScale());
    // The state is stored under KButton's own constant, so the name stays the same on both sides.
    animator->AddState(UI::Controls::KButton::ANIMATION_CLICK, click);
    auto* kbutton = buttonObject.AddBehaviour<UI::Controls::KButton>();
    kbutton->SetButton(button);
    kbutton->SetAnimator(animator);

    references.BtnBlock = kbutton;
    references.ImgBg = fill;
    references.GlowContainer = &glow;
    root.AddBehaviour<GameHoopBlockActivationView>()->SetSceneReferences(references);
}

}  // namespace

// Only the builder's address is stored here; the tree comes into being when the builder is called
// with a root.
const Tessaly::Mvc::KViewTemplate GameHoopBlockActivationView::TEMPLATE{"GameHoopBlockActivationView",
                                                                        &BuildGameHoopBlockActivationView};

}  // namespace Tessaly::Swishvale::Game
