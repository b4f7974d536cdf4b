/*
 * Builds the three login popups in code and ties each builder to its popup name in a view
 * template. A builder makes the popup frame, places its widgets on the frame's panel and collects
 * pointers to those the popup works with. It then adds the popup behaviour to the root and hands
 * it the frame's animation handler and the pointers. Positions count from the middle of the panel,
 * with y growing upwards.
 */
#include "backend/login/popups/LoginFailPopup.h"
#include "backend/login/popups/LoginPopup.h"
#include "backend/login/popups/LoginSelectAccountPopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The login popups on their panels: the title and the message above, the buttons below.
// The keep-or-restore popup holds its three panels (the choice and the two confirmations)
// in the same place; one shows at a time.
namespace Tessaly::Swishvale::Backend {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
using Tessaly::UI::Controls::KButton;

// Brand colours for the two platform buttons, given as bytes from 0 to 255; the other widgets take
// theirs from the shared palette.
constexpr Platform::Color FACEBOOK_BLUE = Platform::Color::FromBytes(59, 89, 152);
constexpr Platform::Color APPLE_BLACK = Platform::Color::FromBytes(20, 20, 20);

// Adds the X button that closes a popup. The position is left to the caller because it depends on
// the panel's size.
KButton* CloseButton(SceneObject& panel, Vec2 position) {
    return Screen::Button(panel, {.name = "BtnHide",
                                  .position = position,
                                  .size = {90.0f, 90.0f},
                                  .color = Palette::ALERT,
                                  .text = "X"});
}

// A waiting sign: three dots on a dark pill, shown while a choice waits for its answer.
SceneObject& LoadingIcon(SceneObject& parent, const std::string& name, Vec2 position) {
    SceneObject& icon =
        Screen::Box(
            parent,
            {.name = name, .position = position, .size = {150.0f, 56.0f}, .color = Palette::NIGHT_LIGHT})
            ->Object();
    // The dots stand at x -40, 0 and 40, named Dot1 to Dot3. With a radius of 12 the outer ones
    // reach 52 from the middle, inside the pill's half width of 75.
    for (int i = 0; i < 3; ++i) {
        Screen::Disc(icon, {.name = "Dot" + std::to_string(i + 1),
                            .position = {-40.0f + 40.0f * static_cast<float>(i), 0.0f},
                            .radius = 12.0f,
                            .color = Palette::ORANGE});
    }
    // Starts hidden, since nothing is waiting when the popup is built. The dots are children of
    // the pill, so switching the pill is enough to show or hide the whole sign.
    icon.SetActive(false);
    return icon;
}

void BuildLoginPopup(SceneObject& root) {
    // The frame supplies two things used below: the panel that carries the widgets and the handler
    // for the popup's animation events.
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, {1000.0f, 720.0f});
    SceneObject& panel = *frame.Panel;
    LoginPopup::SceneReferences r;
    r.TxtInfo = Screen::Bordered(panel, {.name = "TxtInfo",
                                         .position = {0.0f, 160.0f},
                                         .size = {900.0f, 220.0f},
                                         .text = LoginPopup::INFO_TEXT,
                                         .fontSize = 66.0f,
                                         .color = Palette::ORANGE});
    // Sits in the top right corner. The panel's half size is 500 by 360 and the button's is 45, so
    // its edges end at 495 and 355, 5 units inside the panel.
    r.BtnHide = CloseButton(panel, {450.0f, 310.0f});
    r.BtnFacebook = Screen::Button(panel, {.name = "BtnFacebook",
                                           .position = {0.0f, -90.0f},
                                           .size = {560.0f, 120.0f},
                                           .color = FACEBOOK_BLUE,
                                           .text = "FACEBOOK"});
    // Placed 150 below the Facebook button; both are 120 high, which leaves a gap of 30. It is
    // built and referenced although the popup keeps it hidden, so the popup has an object to
    // switch.
    r.BtnApple = Screen::Button(panel, {.name = "BtnApple",
                                        .position = {0.0f, -240.0f},
                                        .size = {560.0f, 120.0f},
                                        .color = APPLE_BLACK,
                                        .text = "APPLE"});
    // The behaviour is added after the widgets exist, so its references can be handed over
    // complete. The setter copies the struct, so the local one may end with this function while
    // the widgets live on in the scene.
    auto* popup = root.AddBehaviour<LoginPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

void BuildLoginFailPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, {1000.0f, 640.0f});
    SceneObject& panel = *frame.Panel;
    LoginFailPopup::SceneReferences r;
    r.TxtInfo = Screen::Bordered(panel, {.name = "TxtInfo",
                                         .position = {0.0f, 120.0f},
                                         .size = {900.0f, 240.0f},
                                         .text = LoginFailPopup::INFO_TEXT,
                                         .fontSize = 76.0f,
                                         .color = Palette::ORANGE});
    // The two buttons mirror each other around the middle. At 220 to either side and 380 wide,
    // they cover -410 to -30 and 30 to 410, with 60 between them.
    r.BtnCancel = Screen::Button(panel, {.name = "BtnCancel",
                                         .position = {-220.0f, -190.0f},
                                         .size = {380.0f, 120.0f},
                                         .color = Palette::NIGHT_LIGHT,
                                         .text = "CANCEL"});
    r.BtnTryAgain = Screen::Button(panel, {.name = "BtnTryAgain",
                                           .position = {220.0f, -190.0f},
                                           .size = {380.0f, 120.0f},
                                           .color = Palette::GREEN,
                                           .text = "TRY AGAIN"});
    auto* popup = root.AddBehaviour<LoginFailPopup>();
    // Both setters must run before the popup is used: a default SceneReferences holds null
    // pointers.
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

// One confirmation panel: what the choice means, the confirm and the back buttons, and the
// waiting sign between them.
struct ConfirmPanel {
    // Plain pointers into the scene tree, which owns the objects. The struct only carries them
    // from the helper to the popup's references.
    SceneObject* Container = nullptr;
    KButton* Confirm = nullptr;
    KButton* Cancel = nullptr;
    SceneObject* Loading = nullptr;
};

// Builds one confirmation inside its own container, so that the popup can switch it as a whole.
// The suffix keeps the names of the two panels apart: "UseOldAccount" gives
// BtnCancelUseOldAccount, BtnConfirmUseOldAccount and GoIconLoadingAnimUseOldAccount.
ConfirmPanel BuildConfirmPanel(SceneObject& panel, const std::string& name, const std::string& question,
                               const std::string& suffix) {
    ConfirmPanel p;
    p.Container = &Screen::Fill(panel, name.c_str());
    Screen::TextIn(*p.Container, {.name = "TxtQuestion",
                                  .position = {0.0f, -20.0f},
                                  .size = {900.0f, 110.0f},
                                  .text = question,
                                  .fontSize = 38.0f});
    p.Cancel = Screen::Button(*p.Container, {.name = "BtnCancel" + suffix,
                                             .position = {-230.0f, -200.0f},
                                             .size = {380.0f, 110.0f},
                                             .color = Palette::NIGHT_LIGHT,
                                             .text = "BACK"});
    p.Confirm = Screen::Button(*p.Container, {.name = "BtnConfirm" + suffix,
                                              .position = {230.0f, -200.0f},
                                              .size = {380.0f, 110.0f},
                                              .color = Palette::GREEN,
                                              .text = "CONFIRM"});
    // Shares x 230 with Confirm, so the sign appears over the button that was pressed. Its lower
    // edge is at -128 and the button's top at -145, which leaves 17 between them.
    p.Loading = &LoadingIcon(*p.Container, "GoIconLoadingAnim" + suffix, {230.0f, -100.0f});
    return p;
}

// Title, message and profile name are placed on the panel itself and stay visible while the three
// containers below them take turns.
void BuildLoginSelectAccountPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, {1100.0f, 760.0f});
    SceneObject& panel = *frame.Panel;
    LoginSelectAccountPopup::SceneReferences r;
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, 290.0f},
                             .size = {1000.0f, 90.0f},
                             .text = "ACCOUNT FOUND",
                             .fontSize = 64.0f,
                             .color = Palette::ORANGE});
    Screen::TextIn(panel, {.name = "TxtInfo",
                           .position = {0.0f, 190.0f},
                           .size = {1000.0f, 100.0f},
                           .text = "THIS ACCOUNT IS ALREADY LINKED TO ANOTHER PROFILE",
                           .fontSize = 34.0f,
                           .color = Palette::MIST});
    // Built without a text, since the name is not known here; the pointer is kept so that the
    // popup can fill it in.
    r.TxtProfileName = Screen::Bordered(
        panel,
        {.name = "TxtProfileName", .position = {0.0f, 100.0f}, .size = {900.0f, 80.0f}, .fontSize = 52.0f});

    // The first choice has a container of its own, like the confirmations, so that one switch
    // hides both of its buttons.
    r.ButtonContainerMain = &Screen::Fill(panel, "ButtonContainerMain");
    r.BtnUseCurrentAccount = Screen::Button(*r.ButtonContainerMain, {.name = "BtnUseCurrentAccount",
                                                                     .position = {0.0f, -60.0f},
                                                                     .size = {640.0f, 110.0f},
                                                                     .color = Palette::ORANGE,
                                                                     .text = "KEEP THIS DEVICE"});
    r.BtnUseOldAccount = Screen::Button(*r.ButtonContainerMain, {.name = "BtnUseOldAccount",
                                                                 .position = {0.0f, -210.0f},
                                                                 .size = {640.0f, 110.0f},
                                                                 .color = Palette::GREEN,
                                                                 .text = "RESTORE ACCOUNT"});

    // The two confirmations differ in container name, question and suffix. Their layout comes from
    // the same helper, so a change there moves both.
    const ConfirmPanel current = BuildConfirmPanel(
        panel, "ButtonContainerUseCurrentAccount",
        "KEEP THE PROGRESS OF THIS DEVICE? THE OTHER PROFILE IS NO LONGER LINKED", "UseCurrentAccount");
    r.ButtonContainerUseCurrentAccount = current.Container;
    r.BtnConfirmUseCurrentAccount = current.Confirm;
    r.BtnCancelUseCurrentAccount = current.Cancel;
    r.GoIconLoadingAnimCurrentAccount = current.Loading;

    const ConfirmPanel old =
        BuildConfirmPanel(panel, "ButtonContainerUseOldAccount",
                          "RESTORE THE LINKED PROFILE? THE GAME RESTARTS WITH ITS PROGRESS", "UseOldAccount");
    r.ButtonContainerUseOldAccount = old.Container;
    r.BtnConfirmUseOldAccount = old.Confirm;
    r.BtnCancelUseOldAccount = old.Cancel;
    r.GoIconLoadingAnimOldAccount = old.Loading;
    // Leaves the main choice as the panel seen first. The three containers fill the same panel, so
    // without these two calls their buttons and texts would lie on top of each other.
    r.ButtonContainerUseCurrentAccount->SetActive(false);
    r.ButtonContainerUseOldAccount->SetActive(false);

    auto* popup = root.AddBehaviour<LoginSelectAccountPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

// Each template pairs a popup's name with the address of its builder. The builders are local to
// this source file, so these definitions are the way other code reaches them.
const Tessaly::Mvc::KViewTemplate LoginPopup::TEMPLATE{LoginPopup::POPUP_NAME, &BuildLoginPopup};
const Tessaly::Mvc::KViewTemplate LoginFailPopup::TEMPLATE{LoginFailPopup::POPUP_NAME, &BuildLoginFailPopup};
const Tessaly::Mvc::KViewTemplate LoginSelectAccountPopup::TEMPLATE{LoginSelectAccountPopup::POPUP_NAME,
                                                                    &BuildLoginSelectAccountPopup};

}  // namespace Tessaly::Swishvale::Backend
