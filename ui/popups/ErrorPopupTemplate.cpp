/*
 * Builds the error popup's object tree in code and publishes the builder as a template under the
 * popup's name. The shared frame comes first and supplies the panel that holds the header, texts
 * and button. The popup behaviour then goes on the root and receives the frame's animation handler
 * and the three controls it drives.
 */
#include "ui/popups/ErrorPopupTemplate.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupHelper.h"

// The error popup's layout: the message, the code line under it and the OK button.
namespace Tessaly::Swishvale::Common::Presentation {
namespace {

using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

void BuildErrorPopup(Platform::SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, {900.0f, 520.0f});
    Platform::SceneObject& panel = *frame.Panel;
    Screen::Bordered(panel, {.name = "TxtHeader",
                             .position = {0.0f, 180.0f},
                             .size = {800.0f, 90.0f},
                             .text = "ERROR",
                             .fontSize = 64.0f,
                             .color = Palette::ORANGE});
    // Message and code get no text here, because ErrorPopup::Init writes both when the popup
    // shows.
    auto* message = Screen::Bordered(
        panel,
        {.name = "TxtErrorMessage", .position = {0.0f, 60.0f}, .size = {820.0f, 120.0f}, .fontSize = 44.0f});
    auto* code = Screen::Bordered(panel, {.name = "TxtErrorCode",
                                          .position = {0.0f, -40.0f},
                                          .size = {820.0f, 70.0f},
                                          .color = Palette::MIST});
    auto* ok = Screen::Button(panel, {.name = "BtnOk",
                                      .position = {0.0f, -170.0f},
                                      .size = {300.0f, 110.0f},
                                      .text = "OK",
                                      .textColor = Palette::NIGHT});

    // Added after the controls, whose pointers SetReferences needs; the popup keeps them only
    // weakly.
    auto* popup = root.AddBehaviour<ErrorPopup>();
    // Without this handler, AddEvents logs a warning and the popup never learns that its show
    // animation has ended.
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetReferences(message, code, ok);
}

}  // namespace

// The popup manager finds a popup by its scene object's name, so requests have to use this same
// constant.
const Tessaly::Mvc::KViewTemplate ErrorPopupTemplate::TEMPLATE{Application::Helpers::PopupHelper::ERROR_POPUP,
                                                               &BuildErrorPopup};

}  // namespace Tessaly::Swishvale::Common::Presentation
