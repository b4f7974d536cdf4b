/*
 * Builds the quit popup's scene objects under a given root and publishes the builder as the
 * popup's template. The controls are created first, then the behaviour is added to the root and
 * handed the three it works with; the header is fixed text and is not passed on.
 */
#include "game/presentation/popups/QuitGamePopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The quit popup's layout: a panel with the header, the three-line cost text and the two
// buttons, Quit on the left in the alert colour, Cancel on the right.
namespace Tessaly::Swishvale::Game {
namespace {

using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

void BuildQuitGamePopup(Platform::SceneObject& root) {
    const UI::PopupFrame::Frame frame = UI::PopupFrame::Build(root, {1000.0f, 600.0f});
    Platform::SceneObject& panel = *frame.Panel;
    Screen::Bordered(panel, {.name = "TxtHeader",
                             .position = {0.0f, 220.0f},
                             .size = {900.0f, 90.0f},
                             .text = "LEAVE THE GAME?",
                             .fontSize = 64.0f,
                             .color = Palette::ORANGE});
    // No text is given here, because QuitGamePopup::Init writes it at each showing. The box has to
    // hold three lines at size 44.
    auto* info = Screen::Bordered(
        panel, {.name = "TxtInfo", .position = {0.0f, 40.0f}, .size = {920.0f, 240.0f}, .fontSize = 44.0f});
    // The buttons sit at x -210 and 210, 420 apart, and are 340 wide, which leaves 80 between
    // them.
    auto* quit = Screen::Button(panel, {.name = "BtnQuit",
                                        .position = {-210.0f, -200.0f},
                                        .size = {340.0f, 110.0f},
                                        .color = Palette::ALERT,
                                        .text = "QUIT"});
    auto* cancel = Screen::Button(panel, {.name = "BtnCancel",
                                          .position = {210.0f, -200.0f},
                                          .size = {340.0f, 110.0f},
                                          .text = "CANCEL",
                                          .textColor = Palette::NIGHT});

    auto* popup = root.AddBehaviour<QuitGamePopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // The argument order matters: quit and cancel have the same type, so swapping them would
    // compile and exchange what the buttons do.
    popup->SetReferences(info, quit, cancel);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate QuitGamePopup::TEMPLATE{"QuitGamePopup", &BuildQuitGamePopup};

}  // namespace Tessaly::Swishvale::Game
