/*
 * Builds the offer's widgets inside the shared popup frame and connects them to the popup's logic.
 * The builder collects the two buttons in a local SceneReferences while it lays out the panel,
 * then adds the popup behaviour to the root and hands it the frame's animation handler and those
 * references. TEMPLATE pairs the builder with the popup's name. Positions are offsets from the
 * parent's centre with y pointing up, so moving the box takes its lid and badge along.
 */
#include "boxes/presentation/BoxPopupWidgets.h"
#include "boxes/presentation/FreeBoxOpenOneMorePopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/DisabledLook.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The one-more offer on a 1000 x 680 panel: its title, the free box in the middle with a
// "+1" badge, the advert button under it and the close button in the corner.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
namespace Widgets = BoxPopupWidgets;

constexpr Vec2 PANEL_SIZE{1000.0f, 680.0f};
constexpr Platform::Color BADGE = Platform::Color::FromBytes(226, 50, 64);

void BuildFreeBoxOpenOneMorePopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    FreeBoxOpenOneMorePopup::SceneReferences r;

    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, 250.0f},
                             .size = {860.0f, 90.0f},
                             .text = "ONE MORE FREE BOX?",
                             .fontSize = 64.0f,
                             .color = Palette::ORANGE});
    // The panel reaches 500 to the right and 340 up from its centre, so the button's centre lies
    // 40 inside both edges.
    r.BtnHide = Widgets::CloseButton(panel, {460.0f, 300.0f});
    SceneObject& box =
        Screen::Box(panel, {.name = "ImgBox", .position = {0.0f, 40.0f}, .size = {300.0f, 240.0f}})->Object();
    // Local to the box, whose top edge is at 120: the lid spans 60 to 120, flush with that edge,
    // and its 330 width sticks out 15 on either side of the 300 wide box.
    Screen::Box(box, {.name = "ImgBoxLid",
                      .position = {0.0f, 90.0f},
                      .size = {330.0f, 60.0f},
                      .color = Palette::ORANGE_DARK});
    // The badge's top is at 110 + 50 = 160 in the box, or 200 on the panel, just under the title's
    // lower edge at 250 - 45 = 205. A larger radius or a higher box would run into the title.
    Platform::Image* badge = Screen::Disc(
        box, {.name = "ImgBadge", .position = {160.0f, 110.0f}, .radius = 50.0f, .color = BADGE});
    Screen::Bordered(badge->Object(),
                     {.name = "TxtBadge", .size = {96.0f, 80.0f}, .text = "+1", .fontSize = 52.0f});
    // Takes two captions, "WATCH AD" and "NO AD YET"; the popup calls SetDisable on this button as
    // advert availability changes.
    r.BtnOpenNow = Tessaly::UI::Controls::ButtonWithDisable(panel,
                                                            {.name = "BtnOpenNow",
                                                             .position = {0.0f, -220.0f},
                                                             .size = {460.0f, 130.0f},
                                                             .color = Palette::GREEN,
                                                             .text = "WATCH AD",
                                                             .textColor = Palette::CREAM},
                                                            "NO AD YET");

    auto* popup = root.AddBehaviour<FreeBoxOpenOneMorePopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // The references are copied, so both buttons must be stored in `r` before this call; a later
    // change to `r` would not reach the popup.
    popup->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate FreeBoxOpenOneMorePopup::TEMPLATE{FreeBoxOpenOneMorePopup::POPUP_NAME,
                                                                    &BuildFreeBoxOpenOneMorePopup};

}  // namespace Tessaly::Swishvale::Lobby
