#include "cards/presentation/CardBurnDiscardMenuItem.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// One copy of the card-burn pile, a card of 150 x 200 inside its click area, which carries
// the copy's random offset and angle; the card button is the rarity frame with the card on it.
namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Platform::Vec2 CARD{150.0f, 200.0f};

void BuildCardBurnDiscardMenuItem(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(CARD);
    CardBurnDiscardMenuItem::SceneReferences r;
    r.ClickArea = &Screen::Rect(root, {.name = "ClickArea", .size = CARD})->Object();
    r.BtnCard = Screen::Button(*r.ClickArea, {.name = "BtnCard", .size = CARD, .color = Palette::CREAM});
    r.ImgCardFrame = r.BtnCard->Object().Get<Platform::Image>();
    r.ImgCard =
        Screen::Box(r.BtnCard->Object(),
                    {.name = "ImgCard", .size = {CARD.x - 16.0f, CARD.y - 16.0f}, .color = Palette::MIST});
    root.AddBehaviour<CardBurnDiscardMenuItem>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate CardBurnDiscardMenuItem::TEMPLATE{"CardBurnDiscardMenuItem",
                                                                    &BuildCardBurnDiscardMenuItem};

}  // namespace Tessaly::Swishvale::Cards
