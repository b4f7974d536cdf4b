/*
 * Builds the object trees of a store screen and its cards, and ties each builder to a template
 * name. A builder creates the widgets first, then adds the behaviour and hands it the pointers it
 * needs in one call. The screen is linked to its cards by name: it receives the name of the card
 * template and creates cards from it later. Whatever depends on the product, such as pictures,
 * glow colour and price, is left for the card to fill in when it is shown.
 */
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "store/presentation/StoreMenuWidgets.h"
#include "store/presentation/cardpack/StoreMenuProductCharacterCardPackUI.h"
#include "store/presentation/cardpack/StoreMenuScreenCharacterCardPackUI.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/IconText.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The card-pack screen: a title over one row of pack cards. A card is the pack's picture
// (with its mask copy) over a glow of the pack's rarity colour, a round info button in the top
// corner, and the purchase button with the gem or coin price, or the real-money price text; it
// shakes by tilting the picture.
namespace Tessaly::Swishvale::Store {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

// The row gets the full screen width: four cards take 4 × 360 + 3 × 30 = 1530 of the 1800 units,
// while five would need 1920.
constexpr Vec2 SCREEN_SIZE{1800.0f, 640.0f};
constexpr Vec2 CARD_SIZE{360.0f, 520.0f};
constexpr float CARD_SPACING = 30.0f;
constexpr Color PICTURE = Color::FromBytes(255, 255, 255);

void BuildCardPackCard(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(CARD_SIZE);
    Screen::Box(root, {.name = "ImgBackground", .size = CARD_SIZE, .color = Palette::NIGHT_LIGHT});
    StoreMenuProductCharacterCardPackUI::SceneReferences r;
    // No colour is given here, because the card's Init sets it from the pack's rarity.
    r.ImgGlow = Screen::Box(root, {.name = "ImgGlow", .position = {0.0f, 50.0f}, .size = {300.0f, 330.0f}});
    // Pack groups the picture and its mask copy so that the shake moves both together. The
    // Attention call below is given the same name, so the two strings must change together.
    SceneObject& pack =
        Screen::Rect(root, {.name = "Pack", .position = {0.0f, 50.0f}, .size = {240.0f, 300.0f}})->Object();
    r.ImgPack = Screen::Box(pack, {.name = "ImgPack", .size = {240.0f, 300.0f}, .color = PICTURE});
    // Alpha 0 keeps the copy invisible at rest. It has the picture's size and later receives the
    // same sprite, so the two cover each other exactly.
    r.ImgMaskPack = Screen::Box(
        pack, {.name = "ImgMaskPack", .size = {240.0f, 300.0f}, .color = Color::FromBytes(255, 255, 255, 0)});
    // The position works out at (140, 220), so the 60-unit button ends 10 units inside the right
    // and top edges of the 360 by 520 card.
    r.BtnInfo = Screen::Button(root, {.name = "Btn_Info",
                                      .position = {CARD_SIZE.x / 2.0f - 40.0f, CARD_SIZE.y / 2.0f - 40.0f},
                                      .size = {60.0f, 60.0f},
                                      .color = Palette::MIST,
                                      .text = "i",
                                      .textColor = Palette::NIGHT});
    r.BtnPurchase = Screen::Button(root, {.name = "Btn_Purchase",
                                          .position = {0.0f, -190.0f},
                                          .size = {280.0f, 90.0f},
                                          .color = Palette::GREEN});
    r.IconTxtVCPrice = Tessaly::UI::Controls::IconText(
        r.BtnPurchase->Object(),
        {.name = "Price", .size = {240.0f, 80.0f}, .iconColor = PICTURE, .fontSize = 46.0f});
    // Both price labels sit on the purchase button in the same place, so they should not be active
    // together. This one starts inactive, and the card's Init switches it on for a real-money
    // product.
    r.TxtRealPrice = Screen::Bordered(r.BtnPurchase->Object(),
                                      {.name = "TxtRealPrice", .size = {260.0f, 80.0f}, .fontSize = 42.0f});
    r.TxtRealPrice->Object().SetActive(false);
    r.WaitingResponse = &StoreMenuWidgets::WaitingIndicator(root, "WaitingResponse", CARD_SIZE);
    // The last two values equal Pack's position, (0, 50); moving Pack means changing them as well.
    r.Animator = StoreMenuWidgets::Attention(
        root, "Pack", StoreMenuProductCharacterCardPackUI::SHAKE_ANIMATION, 0.0f, 50.0f);
    root.AddBehaviour<StoreMenuProductCharacterCardPackUI>()->SetSceneReferences(r);
}

void BuildCardPackScreen(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(SCREEN_SIZE);
    Screen::Bordered(root, {.name = "TxtTitle",
                            .position = {0.0f, SCREEN_SIZE.y / 2.0f - 30.0f},
                            .size = {SCREEN_SIZE.x, 60.0f},
                            .text = "CARD PACKS",
                            .fontSize = 52.0f,
                            .color = Palette::ORANGE});
    // The title spans 260 to 320 above the centre and the row -290 to 230, which leaves 30 units
    // between them and 30 below the row.
    Platform::RectTransform* row = Screen::Rect(
        root, {.name = "ProductContainer", .position = {0.0f, -30.0f}, .size = {SCREEN_SIZE.x, CARD_SIZE.y}});
    auto* layout = row->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    layout->SetSpacing(CARD_SPACING);
    // The layout neither resizes nor stretches its children, so cards keep the CARD_SIZE set by
    // their own builder, and a short row stays centred.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    root.AddBehaviour<StoreMenuScreenCharacterCardPackUI>()->SetSceneReferences(
        {.ProductCharacterCardPackPrefab = StoreMenuProductCharacterCardPackUI::TEMPLATE.Name,
         .ProductContainer = &row->Object()});
}

}  // namespace

// The screen builder reads this object's Name when it runs, not when the templates are
// initialised.
const Tessaly::Mvc::KViewTemplate StoreMenuProductCharacterCardPackUI::TEMPLATE{
    "StoreMenuProductCharacterCardPackUI", &BuildCardPackCard};
const Tessaly::Mvc::KViewTemplate StoreMenuScreenCharacterCardPackUI::TEMPLATE{
    "StoreMenuScreenCharacterCardPackUI", &BuildCardPackScreen};

}  // namespace Tessaly::Swishvale::Store
