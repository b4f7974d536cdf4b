/*
 * Builds the two buttons that the box popup layouts have in common: a gem button whose gem and
 * price scale with the requested size, and a close button of fixed size.
 */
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

namespace Tessaly::Swishvale::Lobby::BoxPopupWidgets {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
using Tessaly::UI::Controls::KButton;

}  // namespace

GemButton GemPriceButton(SceneObject& parent, const char* name, const char* priceName, Vec2 position,
                         Vec2 size) {
    GemButton made;
    made.Button =
        Screen::Button(parent, {.name = name, .position = position, .size = size, .color = Palette::GREEN});
    Tessaly::UI::Controls::AddDisabledLook(*made.Button, size, "");
    // The result is dereferenced at once, so a child of exactly this name must exist by now. Gem
    // and price go under it instead of directly under the button, so they are shown and hidden
    // along with the normal look.
    SceneObject& normal = *made.Button->Object().FindChild("Normal");
    // All measures are fractions of the button. For 400 x 130 the gem sits at x -88 with radius
    // 31.2, and the price is centred at x 40 in a 200 x 104 box with font size 65.
    Screen::Disc(
        normal,
        {.name = "ImgGem", .position = {-size.x * 0.22f, 0.0f}, .radius = size.y * 0.24f, .color = GEM});
    made.Price = Screen::Bordered(normal, {.name = priceName,
                                           .position = {size.x * 0.1f, 0.0f},
                                           .size = {size.x * 0.5f, size.y * 0.8f},
                                           .text = "0",
                                           .fontSize = size.y * 0.5f});
    return made;
}

// The object name is fixed, so two of these under one parent could not be told apart by name.
KButton* CloseButton(SceneObject& parent, Vec2 position) {
    return Screen::Button(parent, {.name = "BtnHide",
                                   .position = position,
                                   .size = {90.0f, 90.0f},
                                   .color = Palette::ALERT,
                                   .text = "X"});
}

}  // namespace Tessaly::Swishvale::Lobby::BoxPopupWidgets
