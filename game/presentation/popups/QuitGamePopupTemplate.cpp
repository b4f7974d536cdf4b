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
    Screen::Bordered(panel, "TxtHeader", {0.0f, 220.0f}, {900.0f, 90.0f}, "LEAVE THE GAME?", 64.0f,
                     Palette::ORANGE);
    auto* info =
        Screen::Bordered(panel, "TxtInfo", {0.0f, 40.0f}, {920.0f, 240.0f}, "", 44.0f, Palette::CREAM);
    auto* quit = Screen::Button(panel, "BtnQuit", {-210.0f, -200.0f}, {340.0f, 110.0f}, Palette::ALERT,
                                "QUIT", Palette::CREAM);
    auto* cancel = Screen::Button(panel, "BtnCancel", {210.0f, -200.0f}, {340.0f, 110.0f}, Palette::ORANGE,
                                  "CANCEL", Palette::NIGHT);

    auto* popup = root.AddBehaviour<QuitGamePopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetReferences(info, quit, cancel);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate QuitGamePopup::TEMPLATE{"QuitGamePopup", &BuildQuitGamePopup};

}  // namespace Tessaly::Swishvale::Game
