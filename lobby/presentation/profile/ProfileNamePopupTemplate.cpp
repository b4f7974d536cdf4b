/*
 * Builds the popup's widgets inside the shared popup frame and hands them to ProfileNamePopup.
 * Each part that appears only at times is hidden as soon as it is made, so the popup starts with
 * just its title, field and buttons. Pointers gather in one SceneReferences struct, which reaches
 * the behaviour in the last step. Behaviour such as clicks and the state of Done is left to the
 * class.
 */
#include "lobby/presentation/profile/ProfileNamePopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The name popup (1000 x 640): the title with the info button at its right, the name field,
// the two warnings under it, Done with its spinner, and the close cross at the corner; the
// info bubble over the field.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::SceneObject;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

// The backend takes at most 25 characters.
constexpr int NAME_LIMIT = 25;

// Both warnings come from here and share one place, which works because the fail handler shows at
// most one. The text is a child of the returned object, so switching that object switches the
// whole warning. At y -40 it spans -65 to -15, between the field's lower edge at 20 and the top of
// Done at -145.
SceneObject& Warning(SceneObject& panel, const char* name, const char* text) {
    SceneObject& warning =
        Screen::Rect(panel, {.name = name, .position = {0.0f, -40.0f}, .size = {800.0f, 50.0f}})->Object();
    Screen::Label(warning, {.name = "Text", .text = text, .fontSize = 34.0f, .color = Palette::COURT_RIM});
    warning.SetActive(false);
    return warning;
}

void BuildProfileNamePopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, {1000.0f, 640.0f});
    SceneObject& panel = *frame.Panel;
    ProfileNamePopup::SceneReferences r;
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, 240.0f},
                             .size = {800.0f, 90.0f},
                             .text = "CHOOSE YOUR NAME",
                             .fontSize = 64.0f,
                             .color = Palette::ORANGE});
    r.BtnInfo = Screen::Button(panel, {.name = "Btn_Info",
                                       .position = {420.0f, 240.0f},
                                       .size = {70.0f, 70.0f},
                                       .color = Palette::MIST,
                                       .text = "i",
                                       .textColor = Palette::NIGHT});
    r.BtnHide = Screen::Button(panel, {.name = "Btn_Hide",
                                       .position = {455.0f, 275.0f},
                                       .size = {70.0f, 70.0f},
                                       .color = Palette::ALERT,
                                       .text = "X"});
    r.InputName = Screen::TextInput(panel, {.name = "InputName",
                                            .position = {0.0f, 70.0f},
                                            .size = {700.0f, 100.0f},
                                            .placeholder = "YOUR NAME",
                                            .fontSize = 52.0f,
                                            .characterLimit = NAME_LIMIT});
    r.AlreadyInUseWarning = &Warning(panel, "AlreadyInUseWarning", "THIS NAME IS TAKEN");
    r.ProfanityWarning = &Warning(panel, "ProfanityWarning", "PLEASE CHOOSE ANOTHER NAME");
    // One button serves both states, as RefreshDoneState disables it in place; the nickname
    // screen's template has a second button for that.
    r.BtnDone = Screen::Button(panel, {.name = "Btn_Done",
                                       .position = {0.0f, -200.0f},
                                       .size = {340.0f, 110.0f},
                                       .color = Palette::GREEN,
                                       .text = "DONE"});
    SceneObject& loading =
        Screen::Disc(
            panel,
            {.name = "LoadingIcon", .position = {240.0f, -200.0f}, .radius = 30.0f, .color = Palette::CREAM})
            ->Object();
    // OnShow hides this again each time, which also covers a popup reopened after use; here it
    // sets the state before the first show.
    loading.SetActive(false);
    r.LoadingIcon = &loading;
    // Spans y 90 to 210, so it overlaps the top 30 units of the field, which reaches 120. Its text
    // leaves a margin of 20 at the sides and 10 above and below.
    SceneObject& info = Screen::Box(panel, {.name = "InfoContainer",
                                            .position = {0.0f, 150.0f},
                                            .size = {760.0f, 120.0f},
                                            .color = Palette::NIGHT})
                            ->Object();
    // Repeats two limits as plain text: 5 is the first length above MIN_EXCLUSIVE_LENGTH, and 25
    // is NAME_LIMIT. Change the wording with either of them.
    Screen::TextIn(info, {.name = "TxtInfo",
                          .size = {720.0f, 100.0f},
                          .text = "5 TO 25 CHARACTERS, ONE FREE CHOICE",
                          .fontSize = 32.0f,
                          .color = Palette::MIST});
    info.SetActive(false);
    r.InfoContainer = &info;
    auto* popup = root.AddBehaviour<ProfileNamePopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // The struct is copied, so all its fields must be set by now.
    popup->SetSceneReferences(r);
}

}  // namespace

// Uses the class's own name constant, so the template and other users of POPUP_NAME cannot drift
// apart.
const Tessaly::Mvc::KViewTemplate ProfileNamePopup::TEMPLATE{ProfileNamePopup::POPUP_NAME,
                                                             &BuildProfileNamePopup};

}  // namespace Tessaly::Swishvale::Lobby
