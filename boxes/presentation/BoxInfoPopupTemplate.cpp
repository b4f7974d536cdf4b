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

constexpr Vec2 PANEL_SIZE{1300.0f, 880.0f};
constexpr Vec2 BUTTON_SIZE{400.0f, 130.0f};
constexpr float MODE_Y = -290.0f;
constexpr Vec2 GEM_BUTTON_POSITION{-230.0f, -60.0f};
constexpr Vec2 AD_PART_POSITION{230.0f, 0.0f};

// The advert part of a mode: the progress over the advert button.
SceneObject& AdPart(SceneObject& mode, const char* name, const char* button, const char* info,
                    Tessaly::UI::Controls::KButton*& btn, Platform::Text*& txt) {
    SceneObject& part = Screen::Rect(mode, name, AD_PART_POSITION, {BUTTON_SIZE.x, 240.0f})->Object();
    txt = Screen::TextIn(part, info, {0.0f, 40.0f}, {BUTTON_SIZE.x, 60.0f}, "0/0", 44.0f, Palette::CREAM);
    btn = Widgets::ButtonWithDisable(part, button, {0.0f, -60.0f}, BUTTON_SIZE, Palette::ORANGE, "WATCH AD",
                                     Palette::NIGHT, "NO AD YET");
    return part;
}

void BuildBoxInfoPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    BoxInfoPopup::SceneReferences r;

    // Header.
    r.ImgTitleBorder = Screen::Box(panel, "ImgTitleBorder", {0.0f, 370.0f}, {1180.0f, 112.0f}, Palette::MIST);
    Screen::Box(r.ImgTitleBorder->Object(), "ImgTitleInner", {0.0f, 0.0f}, {1164.0f, 96.0f}, Palette::NIGHT);
    r.TxtBoxName = Screen::TextIn(r.ImgTitleBorder->Object(), "TxtBoxName", {0.0f, 0.0f}, {1000.0f, 90.0f},
                                  "", 58.0f, Palette::CREAM);
    r.TxtBoxName->SetRichText(true);
    r.BtnHide = Widgets::CloseButton(panel, {610.0f, 400.0f});

    r.ImgBox = Screen::Box(panel, "ImgBox", {-300.0f, 120.0f}, {380.0f, 320.0f}, Palette::ORANGE);
    r.TxtBoxRarity = Screen::Bordered(panel, "TxtBoxRarity", {-300.0f, -80.0f}, {460.0f, 70.0f}, "", 56.0f,
                                      Palette::CREAM);
    r.TxtBoxRarity->SetRichText(true);

    r.BoxContainsInfoUI = BuildBoxContainsInfoUI(panel, {300.0f, 150.0f});
    SceneObject& count =
        Screen::Box(panel, "GoItemCount", {300.0f, -60.0f}, {420.0f, 90.0f}, Palette::NIGHT)->Object();
    Screen::TextIn(count, "LblItems", {-90.0f, 0.0f}, {220.0f, 60.0f}, "ITEMS", 40.0f, Palette::HINT);
    r.TxtItemCount =
        Screen::TextIn(count, "TxtItemCount", {100.0f, 0.0f}, {180.0f, 80.0f}, "0", 60.0f, Palette::CREAM);

    // Unlock mode (box idle): the whole unlock time over the button.
    SceneObject& unlock = Screen::Rect(panel, "GoModeUnlock", {0.0f, MODE_Y}, {1200.0f, 260.0f})->Object();
    r.GoModeUnlock = &unlock;
    r.TxtModeUnlockDuration = Screen::TextIn(unlock, "TxtModeUnlockDuration", {0.0f, 45.0f}, {600.0f, 70.0f},
                                             "", 54.0f, Palette::CREAM);
    r.BtnModeUnlock = Screen::Button(unlock, "BtnModeUnlock", {0.0f, -60.0f}, BUTTON_SIZE, Palette::GREEN,
                                     "UNLOCK", Palette::CREAM);

    // Open-now mode (box unlocking): time left, gem button, advert part.
    SceneObject& openNow = Screen::Rect(panel, "GoModeOpenNow", {0.0f, MODE_Y}, {1200.0f, 260.0f})->Object();
    r.GoModeOpenNow = &openNow;
    r.TxtModeOpenNowDuration = Screen::TextIn(openNow, "TxtModeOpenNowDuration", {-230.0f, 45.0f},
                                              {400.0f, 70.0f}, "", 54.0f, Palette::CREAM);
    const Widgets::GemButton openNowGem = Widgets::GemPriceButton(
        openNow, "BtnModeOpenNow", "TxtModeOpenNowPrice", GEM_BUTTON_POSITION, BUTTON_SIZE);
    r.BtnModeOpenNow = openNowGem.Button;
    r.TxtModeOpenNowPrice = openNowGem.Price;
    r.GoOpenNowWithAdContainer =
        &AdPart(openNow, "GoOpenNowWithAdContainer", "BtnModeOpenNowWithAd", "TxtModeOpenNowAdInfo",
                r.BtnModeOpenNowWithAd, r.TxtModeOpenNowAdInfo);

    // Force-open mode (another box unlocking): gem button, advert part.
    SceneObject& force = Screen::Rect(panel, "GoModeForceOpen", {0.0f, MODE_Y}, {1200.0f, 260.0f})->Object();
    r.GoModeForceOpen = &force;
    Screen::TextIn(force, "LblForceOpen", {-230.0f, 45.0f}, {400.0f, 70.0f}, "OPEN NOW", 46.0f,
                   Palette::HINT);
    const Widgets::GemButton forceGem = Widgets::GemPriceButton(
        force, "BtnModeForceOpen", "TxtModeForceOpenPrice", GEM_BUTTON_POSITION, BUTTON_SIZE);
    r.BtnModeForceOpen = forceGem.Button;
    r.TxtModeForceOpenPrice = forceGem.Price;
    r.GoForceOpenNowWithAdContainer =
        &AdPart(force, "GoForceOpenNowWithAdContainer", "BtnModeForceOpenWithAd", "TxtModeForceOpenNowAdInfo",
                r.BtnModeForceOpenWithAd, r.TxtModeForceOpenNowAdInfo);
    for (SceneObject* mode : {&unlock, &openNow, &force}) mode->SetActive(false);

    Platform::Image* waiting = Screen::Cover(panel, "WaitingResponse", Palette::DIM, true);
    Screen::TextIn(waiting->Object(), "TxtWaiting", {0.0f, 0.0f}, {800.0f, 90.0f}, "PLEASE WAIT...", 64.0f,
                   Palette::CREAM);
    waiting->Object().SetActive(false);
    r.WaitingResponseArray = {&waiting->Object()};

    auto* popup = root.AddBehaviour<BoxInfoPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate BoxInfoPopup::TEMPLATE{BoxInfoPopup::POPUP_NAME, &BuildBoxInfoPopup};

}  // namespace Tessaly::Swishvale::Lobby
