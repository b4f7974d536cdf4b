/*
 * Builds the object tree of the in-match settings menu and publishes it as the class's TEMPLATE.
 * The builder creates the open button and the panel with its switches and buttons, adds an
 * animation player whose two clips scale the panel and turn it on and off, and hands pointers to
 * these objects to a new GameplaySettingsMenuUI through SceneReferences. The clips find the panel
 * by the name "Menu", so that name has to stay the same in the builder and in both clips.
 */
#include <memory>

#include "game/presentation/settings/GameplaySettingsMenuUI.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The menu's layout on the match canvas: the open button in the top-right corner with the
// folded-out panel under it, for a player on the left (the menu mirrors itself for a player
// on the right). The panel unfolds from the corner and folds back into it.
namespace Tessaly::Swishvale::Game {
namespace {

using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::SceneObject;
using Platform::Vec2;
using UI::Controls::KButton;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Vec2 TOP_RIGHT{1.0f, 1.0f};
constexpr Vec2 OPEN_BUTTON_SIZE{120.0f, 120.0f};
// From the screen's corner to the open button's corner.
constexpr Vec2 OPEN_BUTTON_INSET{-40.0f, -40.0f};
// With MENU_INSET the panel's top edge lies 180 below the canvas's top; the open button ends at 40
// + 120 = 160, which leaves a gap of 20.
constexpr Vec2 MENU_SIZE{340.0f, 560.0f};
// The panel hangs just under the open button.
constexpr Vec2 MENU_INSET{-40.0f, -180.0f};
constexpr Vec2 SWITCH_SIZE{300.0f, 90.0f};
constexpr float OPEN_LENGTH = 0.2f;
constexpr float CLOSE_LENGTH = 0.15f;

// Pins a rect built at the centre to the canvas's top-right corner.
void PinTopRight(SceneObject& object, Vec2 inset) {
    // With the anchors and the pivot all at the top-right corner, the inset runs from the canvas's
    // corner to the object's own corner, so negative values move it left and down.
    Platform::RectTransform& rect = Platform::RectTransform::Of(object);
    rect.SetAnchors(TOP_RIGHT, TOP_RIGHT);
    rect.SetPivot(TOP_RIGHT);
    rect.SetAnchoredPosition(inset);
}

// A switch: the button with its name and an "ON" tag, or the "OFF" tag while disabled.
KButton* Switch(SceneObject& menu, const char* name, float y, const char* label) {
    KButton* button = Screen::Button(menu, {.name = name,
                                            .position = {0.0f, y},
                                            .size = SWITCH_SIZE,
                                            .color = Palette::NIGHT_LIGHT,
                                            .text = label});
    SceneObject& object = button->Object();
    if (SceneObject* text = object.FindChild("Label"))
        Platform::RectTransform::Of(*text).Stretch(0.0f, 90.0f);
    // Both tags sit on the same spot, x 67 to 143 on a button that reaches to 150, so one of them
    // has to be hidden at a time.
    SceneObject& normal =
        Screen::Box(
            object,
            {.name = "Normal", .position = {105.0f, 0.0f}, .size = {76.0f, 56.0f}, .color = Palette::GREEN})
            ->Object();
    Screen::Label(normal, {.name = "Label", .text = "ON", .fontSize = 30.0f});
    SceneObject& disable =
        Screen::Box(
            object,
            {.name = "Disable", .position = {105.0f, 0.0f}, .size = {76.0f, 56.0f}, .color = Palette::HINT})
            ->Object();
    Screen::Label(disable, {.name = "Label", .text = "OFF", .fontSize = 30.0f, .color = Palette::NIGHT});
    // A new switch reads ON, which matches a setting that was never saved.
    disable.SetActive(false);
    button->SetContainers(&normal, &disable);
    button->SetHasDisable(true);
    return button;
}

// The activation key sits at time 0 because the panel is inactive while closed; without it the
// scale would grow from 0 to 1 unseen.
Platform::ClipPtr OpenClip() {
    auto clip = std::make_shared<AnimationClip>(GameplaySettingsMenuUI::OPEN_STATE, OPEN_LENGTH);
    clip->AddActiveKeys("Menu", {{0.0f, true}});
    clip->AddFloatCurve("Menu", AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {OPEN_LENGTH, 1.0f, 0.0f, 0.0f}}),
                        AnimationClip::UniformScale());
    return clip;
}

Platform::ClipPtr CloseClip() {
    auto clip = std::make_shared<AnimationClip>(GameplaySettingsMenuUI::CLOSE_STATE, CLOSE_LENGTH);
    clip->AddFloatCurve("Menu", AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {CLOSE_LENGTH, 0.0f, 0.0f, 0.0f}}),
                        AnimationClip::UniformScale());
    // Turned off only at 0.15 s, when the scale has reached 0; an earlier key would cut the
    // folding short.
    clip->AddActiveKeys("Menu", {{CLOSE_LENGTH, false}});
    return clip;
}

void BuildGameplaySettingsMenuUI(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    GameplaySettingsMenuUI::SceneReferences references;

    KButton* open = Screen::Button(
        root, {.name = "BtnMenuOpen", .size = OPEN_BUTTON_SIZE, .text = "II", .textColor = Palette::NIGHT});
    // The shadow is a separate child of the root, so pinning the button does not bring it along.
    // It lands at (-34, -48), 6 to the right of the button and 8 below it; a missing shadow is
    // skipped.
    if (SceneObject* shadow = root.FindChild("BtnMenuOpenShadow"))
        PinTopRight(*shadow, OPEN_BUTTON_INSET + Vec2{6.0f, -8.0f});
    PinTopRight(open->Object(), OPEN_BUTTON_INSET);
    references.BtnMenuOpen = open;

    // Positions inside the panel count from its centre, with y running from 280 down to -280: the
    // sound switch covers 140 to 50, the music switch 10 to -80 and the quit button -140 to -230.
    SceneObject& menu =
        Screen::Rect(root, {.name = "Menu", .position = MENU_INSET, .size = MENU_SIZE, .anchor = TOP_RIGHT})
            ->Object();
    Screen::Fill(menu, "ImgBg").AddBehaviour<Platform::Image>()->SetColor(Palette::PANEL);
    references.BtnMenuClose = Screen::Button(menu, {.name = "BtnMenuClose",
                                                    .position = {110.0f, 215.0f},
                                                    .size = {80.0f, 80.0f},
                                                    .text = "X",
                                                    .textColor = Palette::NIGHT});
    references.BtnMenuSound = Switch(menu, "BtnMenuSound", 95.0f, "SOUND");
    references.BtnMenuMusic = Switch(menu, "BtnMenuMusic", -35.0f, "MUSIC");
    references.BtnMenuQuitGame = Screen::Button(menu, {.name = "BtnMenuQuitGame",
                                                       .position = {0.0f, -185.0f},
                                                       .size = SWITCH_SIZE,
                                                       .color = Palette::ALERT,
                                                       .text = "QUIT"});
    menu.SetActive(false);

    // The closed state comes first, so the menu also starts folded when the player rebinds.
    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(GameplaySettingsMenuUI::CLOSE_STATE, CloseClip());
    animator->AddState(GameplaySettingsMenuUI::OPEN_STATE, OpenClip());
    references.SettingsMenuAnimator = animator;

    // Comes last, once all six references have been filled.
    root.AddBehaviour<GameplaySettingsMenuUI>()->SetSceneReferences(references);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate GameplaySettingsMenuUI::TEMPLATE{"GameplaySettingsMenuUI",
                                                                   &BuildGameplaySettingsMenuUI};

}  // namespace Tessaly::Swishvale::Game
