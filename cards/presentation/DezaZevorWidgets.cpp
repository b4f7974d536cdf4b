/*
 * Builds the gem-price button and the card face from plain boxes and texts, and returns pointers
 * to the parts a caller has to fill in later. The button carries its row of word, gem and price
 * twice, once for each look, so a new price has to be written to both texts.
 */
#include "cards/presentation/DezaZevorWidgets.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

namespace Tessaly::Swishvale::Cards::DezaZevorWidgets {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

// The word, the gem and the price across a look of the button `width` wide.
Components::UI::BorderedTextUIComponent* PriceRow(SceneObject& look, float width, const char* label,
                                                  const char* priceName, Platform::Color wordColor,
                                                  Platform::Color priceColor) {
    // For a width of 420 the word spans -189 to 21, the gem is centred at 54.6 and the price spans
    // about 71 to 197, inside the half width of 210.
    const float wordWidth = width * 0.5f;
    Screen::TextIn(look, {.name = "LblAction",
                          .position = {-width * 0.2f, 0.0f},
                          .size = {wordWidth, 60.0f},
                          .text = label,
                          .fontSize = 40.0f,
                          .color = wordColor});
    // A 30 x 30 square turned by 45 degrees stands on its corner and is about 42 across.
    Screen::Box(look, {.name = "ImgGem",
                       .position = {width * 0.13f, 0.0f},
                       .size = {30.0f, 30.0f},
                       .color = GEM,
                       .rotation = 45.0f});
    return Screen::Bordered(look, {.name = priceName,
                                   .position = {width * 0.32f, 0.0f},
                                   .size = {width * 0.3f, 60.0f},
                                   .text = "0",
                                   .fontSize = 42.0f,
                                   .color = priceColor});
}

}  // namespace

GemButton GemPriceButton(SceneObject& parent, const char* name, const char* label, const char* priceName,
                         const char* disabledPriceName, Vec2 position, Vec2 size) {
    GemButton made;
    made.Button =
        Screen::Button(parent, {.name = name, .position = position, .size = size, .color = Palette::GREEN});
    SceneObject& normal = Screen::Fill(made.Button->Object(), "Normal");
    made.Price = PriceRow(normal, size.x, label, priceName, Palette::CREAM, Palette::CREAM);
    // The disabled box has the button's full size and is made after the normal look, so it covers
    // it.
    Platform::Image* disable =
        Screen::Box(made.Button->Object(), {.name = "Disable", .size = size, .color = DISABLED});
    made.DisabledPrice =
        PriceRow(disable->Object(), size.x, label, disabledPriceName, Palette::MIST, Palette::ALERT);
    // The button starts with the normal look on and the disabled one off, and is given both only
    // once they are built.
    disable->Object().SetActive(false);
    made.Button->SetContainers(&normal, &disable->Object());
    made.Button->SetHasDisable(true);
    return made;
}

CardFace BuildCardFace(SceneObject& parent, Vec2 size) {
    CardFace face;
    face.ImgCardFrame = Screen::Box(parent, {.name = "ImgCardFrame", .size = size, .color = Palette::MIST});
    // The picture is 16 smaller than the frame each way, which leaves a rim of 8: a 170 x 230 card
    // has a 154 x 214 picture.
    face.ImgCard = Screen::Box(
        face.ImgCardFrame->Object(),
        {.name = "ImgCard", .size = {size.x - 16.0f, size.y - 16.0f}, .color = Palette::NIGHT_LIGHT});
    return face;
}

}  // namespace Tessaly::Swishvale::Cards::DezaZevorWidgets
