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
    Screen::Bordered(panel, "TxtHeader", {0.0f, 180.0f}, {800.0f, 90.0f}, "ERROR", 64.0f, Palette::ORANGE);
    auto* message = Screen::Bordered(panel, "TxtErrorMessage", {0.0f, 60.0f}, {820.0f, 120.0f}, "", 44.0f,
                                     Palette::CREAM);
    auto* code =
        Screen::Bordered(panel, "TxtErrorCode", {0.0f, -40.0f}, {820.0f, 70.0f}, "", 40.0f, Palette::MIST);
    auto* ok = Screen::Button(panel, "BtnOk", {0.0f, -170.0f}, {300.0f, 110.0f}, Palette::ORANGE, "OK",
                              Palette::NIGHT);

    auto* popup = root.AddBehaviour<ErrorPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetReferences(message, code, ok);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate ErrorPopupTemplate::TEMPLATE{Application::Helpers::PopupHelper::ERROR_POPUP,
                                                               &BuildErrorPopup};

}  // namespace Tessaly::Swishvale::Common::Presentation
