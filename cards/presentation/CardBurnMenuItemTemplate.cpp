/*
 * Builds the scene objects of one burn-grid cell and hands pointers to them to the
 * CardBurnMenuItem it adds to the root. The dimming, the count plate and the lock all start active
 * here; the item's Init decides which of them stay, and replaces the placeholder colours and the
 * "0" with the card's own look.
 */
#include "cards/presentation/CardBurnMenuItem.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// One cell of the card-burn grid, 150 x 200: the card button carries the rarity frame and the
// card (so they squeeze with the press), the count plate under it, the dimming and the lock
// over it. The lobby's pool copies this template, and so does the grid while there is no pool.
namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Platform::Vec2 CELL{150.0f, 200.0f};
constexpr Platform::Vec2 CARD{124.0f, 164.0f};

void BuildCardBurnMenuItem(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(CELL);
    CardBurnMenuItem::SceneReferences r;

    // The button is the card plus 12 units each way, 136 x 176, which leaves a rim of 6 units of
    // frame around the card. Raised by 10, it spans -78 to 98 of the cell's -100 to 100 and makes
    // room below for the count.
    r.BtnCard = Screen::Button(root, {.name = "BtnCard",
                                      .position = {0.0f, 10.0f},
                                      .size = {CARD.x + 12.0f, CARD.y + 12.0f},
                                      .color = Palette::NIGHT_LIGHT});
    SceneObject& button = r.BtnCard->Object();
    // The frame is the button's own image, so the rarity sprite is drawn on the button and needs
    // no object of its own.
    r.ImgCardFrame = button.Get<Platform::Image>();
    r.ImgCard = Screen::Box(button, {.name = "ImgCard", .size = CARD, .color = Palette::MIST});

    r.DeactiveContainer =
        &Screen::Box(
             root,
             {.name = "DeactiveContainer", .position = {0.0f, 10.0f}, .size = CARD, .color = Palette::DIM})
             ->Object();

    // Centred at -86 and 36 high, the plate spans -104 to -68: it overlaps the button's foot by 10
    // and reaches 4 below the cell, into the gap between rows.
    Platform::Image* info = Screen::Box(root, {.name = "InfoContainer",
                                               .position = {0.0f, -86.0f},
                                               .size = {90.0f, 36.0f},
                                               .color = Palette::NIGHT});
    r.InfoContainer = &info->Object();
    r.TxtCount = Screen::Bordered(
        *r.InfoContainer, {.name = "TxtCount", .size = {90.0f, 36.0f}, .text = "0", .fontSize = 30.0f});

    Platform::Image* lock = Screen::Box(root, {.name = "LockContainer",
                                               .position = {0.0f, 10.0f},
                                               .size = {110.0f, 50.0f},
                                               .color = Palette::SHADOW});
    r.LockContainer = &lock->Object();
    Screen::TextIn(*r.LockContainer, {.name = "LblLocked",
                                      .size = {110.0f, 40.0f},
                                      .text = "LOCKED",
                                      .fontSize = 24.0f,
                                      .color = Palette::MIST});

    // Comes last because SetSceneReferences copies the struct as it is at this point.
    root.AddBehaviour<CardBurnMenuItem>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate CardBurnMenuItem::TEMPLATE{"CardBurnMenuItem", &BuildCardBurnMenuItem};

}  // namespace Tessaly::Swishvale::Cards
