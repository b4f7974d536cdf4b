/*
 * Builds the training screen's object tree and exposes the builder as TrainingView's TEMPLATE. The
 * play field is built first, then the canvas with menu and assist button, then the popup canvas.
 * Each part is noted in one SceneReferences, which the view receives at the end, when the whole
 * tree exists.
 */
#include "game/presentation/settings/GameplaySettingsMenuUI.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "tutorial/presentation/training/TrainingView.h"
#include "tutorial/presentation/training/gameplay/TrainingGameplayLayout.h"
#include "tutorial/presentation/training/gameplay/TrainingGameplayView.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupArea.h"
#include "ui/popups/PopupRegistry.h"
#include "ui/popups/PopupScene.h"

// The training screen: the play field in the world, and over it the screen's canvas (the
// in-play menu, top right, and the assist button in the bottom corner away from the hoop) and the popup canvas with its
// dimming area and the scene's popups.
//
//   TrainingView (TrainingView)
//     TrainingGameplayView                      the play field (TrainingGameplayLayout)
//     TrainingCanvas (Canvas)
//       GameplaySettingsMenuUI                  BtnMenuOpen, Menu/BtnMenuQuitGame, ...
//       Btn_Training_Assist (KButton)           Normal "ASSIST ON" / Disable "ASSIST OFF"
//     PopupCanvas (Canvas)
//       PopupArea (PopupArea)                   ImgOverlaySafeArea (on "InputBlocker")
//       PopupContainer                          QuitTrainingPopup
namespace Tessaly::Swishvale::Tutorial {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// Serves as anchor and pivot alike: x 1 is the right edge, y 0 the bottom.
constexpr Vec2 BOTTOM_RIGHT{1.0f, 0.0f};
constexpr Vec2 ASSIST_SIZE{300.0f, 110.0f};
// Measured from the corner, so negative x moves left and positive y moves up. With the 300 by 110
// size, the button covers 340 to 40 left of the corner and 40 to 150 above it.
constexpr Vec2 ASSIST_INSET{-40.0f, 40.0f};

// The assist switch: its label, and an "ON" tag or, with the disabled look, "OFF".
UI::Controls::KButton* BuildAssistButton(SceneObject& canvas) {
    UI::Controls::KButton* button = Screen::Button(canvas, {.name = "Btn_Training_Assist",
                                                            .size = ASSIST_SIZE,
                                                            .color = Palette::NIGHT_LIGHT,
                                                            .text = "ASSIST"});
    SceneObject& object = button->Object();
    // The shadow is a separate child of the canvas, so it needs the same pinning, or it would stay
    // where it was built while the button moves to the corner. The name has to stay the button's
    // name plus "Shadow", which TrainingView also uses to find it when mirroring.
    for (SceneObject* pinned : {&object, canvas.FindChild("Btn_Training_AssistShadow")}) {
        if (pinned == nullptr) continue;
        Platform::RectTransform& rect = Platform::RectTransform::Of(*pinned);
        rect.SetAnchors(BOTTOM_RIGHT, BOTTOM_RIGHT);
        rect.SetPivot(BOTTOM_RIGHT);
        // The shadow lies 6 to the right of the button and 8 below it: (-40, 40) becomes (-34,
        // 32).
        rect.SetAnchoredPosition(pinned == &object ? ASSIST_INSET : ASSIST_INSET + Vec2{6.0f, -8.0f});
    }
    if (SceneObject* text = object.FindChild("Label"))
        Platform::RectTransform::Of(*text).Stretch(0.0f, 100.0f);
    // Both tags share position and size, so switching the look swaps "ON" for "OFF" in place.
    SceneObject& normal =
        Screen::Box(
            object,
            {.name = "Normal", .position = {95.0f, 0.0f}, .size = {86.0f, 64.0f}, .color = Palette::GREEN})
            ->Object();
    Screen::Label(normal, {.name = "Label", .text = "ON", .fontSize = 34.0f});
    SceneObject& disable =
        Screen::Box(
            object,
            {.name = "Disable", .position = {95.0f, 0.0f}, .size = {86.0f, 64.0f}, .color = Palette::HINT})
            ->Object();
    Screen::Label(disable, {.name = "Label", .text = "OFF", .fontSize = 34.0f, .color = Palette::NIGHT});
    // The button starts with its "ON" tag visible; TrainingView's InitButtons sets the look that
    // matches the ball module on show.
    disable.SetActive(false);
    // The order matters: the normal container comes first, the disabled one second. Swapped, the
    // button would read "OFF" while the assistance is on.
    button->SetContainers(&normal, &disable);
    button->SetHasDisable(true);
    return button;
}

void BuildTrainingView(SceneObject& root) {
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    TrainingView::SceneReferences r;
    r.GameplayView = &TrainingGameplayLayout::BuildGameplayView(root);

    // Layer and order come from TrainingView's constants, which InitCanvasSettings applies again
    // on show, so a change made there reaches both places.
    r.ScaleCanvas = Screen::Layer(root, {.name = "TrainingCanvas",
                                         .sortingLayer = TrainingView::CANVAS_SORTING_LAYER,
                                         .sortingOrder = TrainingView::SCALE_CANVAS_ORDER});
    SceneObject& canvas = r.ScaleCanvas->Object();
    r.GameplaySettingsMenuUI = factory.PlaceView<Game::GameplaySettingsMenuUI>(canvas);
    // The button goes straight under this canvas because BuildAssistButton and the view's
    // mirroring both look for the shadow among the canvas's children.
    r.BtnHelper = BuildAssistButton(canvas);

    r.PopupScaleCanvas = Screen::Layer(root, {.name = "PopupCanvas",
                                              .sortingLayer = TrainingView::CANVAS_SORTING_LAYER,
                                              .sortingOrder = TrainingView::POPUP_CANVAS_ORDER});
    SceneObject& popups = r.PopupScaleCanvas->Object();
    SceneObject& area = Screen::Fill(popups, "PopupArea");
    r.PopupArea = area.AddBehaviour<Application::Managers::PopupArea>();
    Platform::Image* dim = Screen::Cover(area, {.name = "ImgOverlaySafeArea"});
    // The overlay starts inactive, so the screen is not dimmed when it first appears; the popup
    // area still receives it and can switch it on.
    dim->Object().SetActive(false);
    r.PopupArea->SetImgOverlaySafeArea(dim);
    SceneObject& container = Screen::Fill(popups, "PopupContainer");
    // The popups are picked by scene from the registry, not named here. One that training is to
    // show, such as TrainingView's QUIT_POPUP, has to be declared for the Training scene to be
    // placed in this container.
    Tessaly::UI::PopupRegistry::Declared().PlaceAll(container, Tessaly::UI::PopupScene::Training);
    r.PopupContainers = {&container.GetTransform()};

    // The view is added last and gets its references at once, so its show finds them filled.
    root.AddBehaviour<TrainingView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate TrainingView::TEMPLATE{"TrainingView", &BuildTrainingView};

}  // namespace Tessaly::Swishvale::Tutorial
