/*
 * Lays out the widgets of the box info popup in code and publishes the builder under the popup's
 * name through TEMPLATE. BuildBoxInfoPopup makes the tree from the top of the panel down, gathers
 * pointers to the widgets in a local SceneReferences, and at the end attaches the BoxInfoPopup
 * behaviour to the root and hands it the filled struct. The three modes along the foot share one
 * position and start inactive, as does the waiting cover, so a freshly built panel shows no mode
 * until one is activated. AdPart builds the piece that two of those modes have in common.
 */
#include <vector>

#include "boxes/presentation/BoxContainsInfoUI.h"
#include "boxes/presentation/BoxInfoPopup.h"
#include "boxes/presentation/BoxPopupWidgets.h"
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

// The box info popup on a 1300 x 880 panel: the title band in the rarity's colour across the
// top with the box's name and the close button at its end; the large box and its rarity on
// the left, the contents panel and the item count on the right; along the foot the mode of
// the box's state (the unlock time over the unlock button; the time left over the gem button
// and the advert button with its progress; the gem button and the advert button of a box
// waiting behind another). The waiting cover goes over the whole panel.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
namespace Widgets = BoxPopupWidgets;

// Positions in this layout work out as offsets from the parent's centre with y upwards. Half the
// height is 440, so the title band at y 370 with height 112 ends at 426, 14 short of the top edge.
constexpr Vec2 PANEL_SIZE{1300.0f, 880.0f};
constexpr Vec2 BUTTON_SIZE{400.0f, 130.0f};
// The mode holders are 260 high, so at this height they span -420 to -160: inside the bottom edge
// at -440 and clear of the item count box, which ends at -105.
constexpr float MODE_Y = -290.0f;
// Relative to the mode holder, not the panel. With a width of 400 the gem button spans -430 to -30
// and the advert part 30 to 430, a gap of 60. The y values differ because the advert part holds
// its button at -60 itself, which puts both buttons on one row.
constexpr Vec2 GEM_BUTTON_POSITION{-230.0f, -60.0f};
constexpr Vec2 AD_PART_POSITION{230.0f, 0.0f};

// The advert part of a mode: the progress over the advert button.
SceneObject& AdPart(SceneObject& mode, const char* name, const char* button, const char* info,
                    Tessaly::UI::Controls::KButton*& btn, Platform::Text*& txt) {
    // Progress and button hang under a holder of their own, and that holder is returned, so the
    // caller can hide the advert offer as a whole and leave the gem button beside it alone.
    SceneObject& part =
        Screen::Rect(mode, {.name = name, .position = AD_PART_POSITION, .size = {BUTTON_SIZE.x, 240.0f}})
            ->Object();
    // The text spans y 10 to 70 and the button below it ends at 5, so a taller text or button
    // needs new offsets. The "0/0" stands in until a real progress is set.
    txt = Screen::TextIn(part, {.name = info,
                                .position = {0.0f, 40.0f},
                                .size = {BUTTON_SIZE.x, 60.0f},
                                .text = "0/0",
                                .fontSize = 44.0f});
    // btn and txt are references to the caller's pointers, so these assignments write straight
    // into its SceneReferences.
    btn = Tessaly::UI::Controls::ButtonWithDisable(part,
                                                   {.name = button,
                                                    .position = {0.0f, -60.0f},
                                                    .size = BUTTON_SIZE,
                                                    .color = Palette::ORANGE,
                                                    .text = "WATCH AD",
                                                    .textColor = Palette::NIGHT},
                                                   "NO AD YET");
    return part;
}

// The root receives the behaviour, while the widgets go under the frame's panel. The panel pointer
// is dereferenced at once, so PopupFrame::Build has to deliver one.
void BuildBoxInfoPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    BoxInfoPopup::SceneReferences r;

    // Header.
    r.ImgTitleBorder = Screen::Box(panel, {.name = "ImgTitleBorder",
                                           .position = {0.0f, 370.0f},
                                           .size = {1180.0f, 112.0f},
                                           .color = Palette::MIST});
    // The inner box is 16 smaller than its parent both ways, which leaves a rim of 8 on all sides.
    // That rim is what shows the parent's colour, so recolouring ImgTitleBorder leaves the dark
    // middle as it is.
    Screen::Box(r.ImgTitleBorder->Object(),
                {.name = "ImgTitleInner", .size = {1164.0f, 96.0f}, .color = Palette::NIGHT});
    r.TxtBoxName = Screen::TextIn(r.ImgTitleBorder->Object(),
                                  {.name = "TxtBoxName", .size = {1000.0f, 90.0f}, .fontSize = 58.0f});
    // Rich text makes colour tags inside the string take effect instead of being shown as
    // characters.
    r.TxtBoxName->SetRichText(true);
    // At 90 x 90 the button reaches x 655 and y 445, so it sticks out 5 beyond the panel's corner
    // at 650, 440.
    r.BtnHide = Widgets::CloseButton(panel, {610.0f, 400.0f});

    r.ImgBox =
        Screen::Box(panel, {.name = "ImgBox", .position = {-300.0f, 120.0f}, .size = {380.0f, 320.0f}});
    r.TxtBoxRarity = Screen::Bordered(
        panel,
        {.name = "TxtBoxRarity", .position = {-300.0f, -80.0f}, .size = {460.0f, 70.0f}, .fontSize = 56.0f});
    r.TxtBoxRarity->SetRichText(true);

    r.BoxContainsInfoUI = BuildBoxContainsInfoUI(panel, {300.0f, 150.0f});
    SceneObject& count = Screen::Box(panel, {.name = "GoItemCount",
                                             .position = {300.0f, -60.0f},
                                             .size = {420.0f, 90.0f},
                                             .color = Palette::NIGHT})
                             ->Object();
    // This label has fixed words and is not kept in the references; the number beside it is,
    // because it changes with the box.
    Screen::TextIn(count, {.name = "LblItems",
                           .position = {-90.0f, 0.0f},
                           .size = {220.0f, 60.0f},
                           .text = "ITEMS",
                           .color = Palette::HINT});
    r.TxtItemCount = Screen::TextIn(count, {.name = "TxtItemCount",
                                            .position = {100.0f, 0.0f},
                                            .size = {180.0f, 80.0f},
                                            .text = "0",
                                            .fontSize = 60.0f});

    // Unlock mode (box idle): the whole unlock time over the button.
    SceneObject& unlock =
        Screen::Rect(panel, {.name = "GoModeUnlock", .position = {0.0f, MODE_Y}, .size = {1200.0f, 260.0f}})
            ->Object();
    // The holder is stored besides its children, so one SetActive call switches the whole mode.
    r.GoModeUnlock = &unlock;
    r.TxtModeUnlockDuration = Screen::TextIn(unlock, {.name = "TxtModeUnlockDuration",
                                                      .position = {0.0f, 45.0f},
                                                      .size = {600.0f, 70.0f},
                                                      .fontSize = 54.0f});
    r.BtnModeUnlock = Screen::Button(unlock, {.name = "BtnModeUnlock",
                                              .position = {0.0f, -60.0f},
                                              .size = BUTTON_SIZE,
                                              .color = Palette::GREEN,
                                              .text = "UNLOCK"});

    // Open-now mode (box unlocking): time left, gem button, advert part.
    SceneObject& openNow =
        Screen::Rect(panel, {.name = "GoModeOpenNow", .position = {0.0f, MODE_Y}, .size = {1200.0f, 260.0f}})
            ->Object();
    r.GoModeOpenNow = &openNow;
    r.TxtModeOpenNowDuration = Screen::TextIn(openNow, {.name = "TxtModeOpenNowDuration",
                                                        .position = {-230.0f, 45.0f},
                                                        .size = {400.0f, 70.0f},
                                                        .fontSize = 54.0f});
    // The helper returns button and price together, since the price text sits inside the button
    // and would otherwise have to be searched for by name.
    const Widgets::GemButton openNowGem = Widgets::GemPriceButton(
        openNow, "BtnModeOpenNow", "TxtModeOpenNowPrice", GEM_BUTTON_POSITION, BUTTON_SIZE);
    r.BtnModeOpenNow = openNowGem.Button;
    r.TxtModeOpenNowPrice = openNowGem.Price;
    // AdPart fills the button and text fields of r during the call, and its returned holder is
    // stored by the assignment, so this one statement sets three references.
    r.GoOpenNowWithAdContainer =
        &AdPart(openNow, "GoOpenNowWithAdContainer", "BtnModeOpenNowWithAd", "TxtModeOpenNowAdInfo",
                r.BtnModeOpenNowWithAd, r.TxtModeOpenNowAdInfo);

    // Force-open mode (another box unlocking): gem button, advert part.
    SceneObject& force =
        Screen::Rect(panel,
                     {.name = "GoModeForceOpen", .position = {0.0f, MODE_Y}, .size = {1200.0f, 260.0f}})
            ->Object();
    r.GoModeForceOpen = &force;
    // Takes the place that the time left has in the open-now mode, since this mode has no
    // countdown of its own to show over the gem button.
    Screen::TextIn(force, {.name = "LblForceOpen",
                           .position = {-230.0f, 45.0f},
                           .size = {400.0f, 70.0f},
                           .text = "OPEN NOW",
                           .fontSize = 46.0f,
                           .color = Palette::HINT});
    const Widgets::GemButton forceGem = Widgets::GemPriceButton(
        force, "BtnModeForceOpen", "TxtModeForceOpenPrice", GEM_BUTTON_POSITION, BUTTON_SIZE);
    r.BtnModeForceOpen = forceGem.Button;
    r.TxtModeForceOpenPrice = forceGem.Price;
    r.GoForceOpenNowWithAdContainer =
        &AdPart(force, "GoForceOpenNowWithAdContainer", "BtnModeForceOpenWithAd", "TxtModeForceOpenNowAdInfo",
                r.BtnModeForceOpenWithAd, r.TxtModeForceOpenNowAdInfo);
    // The modes lie on top of each other, so at most one may be active at a time. Leaving them on
    // here would stack their buttons. A new mode has to be added to this list as well.
    for (SceneObject* mode : {&unlock, &openNow, &force}) mode->SetActive(false);

    // The words are a child of the cover, so switching the cover object is enough to show or hide
    // both.
    Platform::Image* waiting = Screen::Cover(panel, {.name = "WaitingResponse"});
    Screen::TextIn(
        waiting->Object(),
        {.name = "TxtWaiting", .size = {800.0f, 90.0f}, .text = "PLEASE WAIT...", .fontSize = 64.0f});
    waiting->Object().SetActive(false);
    // The popup takes a list of waiting objects; this layout has a single one.
    r.WaitingResponseArray = {&waiting->Object()};

    // The behaviour is attached after the tree is complete, and r is handed over last. A field
    // assigned to r below this point would come too late for the popup.
    auto* popup = root.AddBehaviour<BoxInfoPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

// Stores the name and the builder's address only; nothing is built until the builder is called.
// The builder is local to this source, so this object is the way to reach it from elsewhere.
const Tessaly::Mvc::KViewTemplate BoxInfoPopup::TEMPLATE{BoxInfoPopup::POPUP_NAME, &BuildBoxInfoPopup};

}  // namespace Tessaly::Swishvale::Lobby
