/*
 * Builds the quit popup's widgets inside the shared popup frame and hands the two buttons to the
 * QuitTrainingPopup added to the root. What the buttons do is decided there, not in the layout.
 */
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "tutorial/presentation/training/QuitTrainingPopup.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The quit popup's layout: a panel with the question and the two buttons, Leave on the left
// in the alert colour, Stay on the right.
namespace Tessaly::Swishvale::Tutorial {
namespace {

using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

void BuildQuitTrainingPopup(Platform::SceneObject& root) {
    // The frame supplies both the panel that holds the widgets and the animation event handler
    // given to the popup below.
    const UI::PopupFrame::Frame frame = UI::PopupFrame::Build(root, {1000.0f, 520.0f});
    Platform::SceneObject& panel = *frame.Panel;
    Screen::Bordered(panel, {.name = "TxtHeader",
                             .position = {0.0f, 170.0f},
                             .size = {900.0f, 90.0f},
                             .text = "LEAVE TRAINING?",
                             .fontSize = 64.0f,
                             .color = Palette::ORANGE});
    Screen::Bordered(panel, {.name = "TxtInfo",
                             .position = {0.0f, 30.0f},
                             .size = {920.0f, 120.0f},
                             .text = "PRACTICE AS LONG AS YOU LIKE.",
                             .fontSize = 44.0f});
    // The buttons mirror each other around the centre: 340 wide at -210 and 210, they cover -380
    // to -40 and 40 to 380, with 80 between them.
    auto* leave = Screen::Button(panel, {.name = "Btn_QuitTrainingPopup_Leave",
                                         .position = {-210.0f, -160.0f},
                                         .size = {340.0f, 110.0f},
                                         .color = Palette::ALERT,
                                         .text = "LEAVE"});
    auto* stay = Screen::Button(panel, {.name = "Btn_QuitTrainingPopup_Stay",
                                        .position = {210.0f, -160.0f},
                                        .size = {340.0f, 110.0f},
                                        .text = "STAY",
                                        .textColor = Palette::NIGHT});

    auto* popup = root.AddBehaviour<QuitTrainingPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // Leave comes first. Both parameters have the same type, so swapped arguments would still
    // compile and exchange what the buttons do.
    popup->SetReferences(leave, stay);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate QuitTrainingPopup::TEMPLATE{"QuitTrainingPopup", &BuildQuitTrainingPopup};

}  // namespace Tessaly::Swishvale::Tutorial
