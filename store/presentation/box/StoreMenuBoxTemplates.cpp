/*
 * Builds the object trees of the box screen and its two kinds of card, and ties each builder to a
 * template name in the TEMPLATE definitions at the end. A builder lays out the parts, gathers
 * pointers to those its behaviour needs in a SceneReferences, and adds the behaviour last, once
 * the pointers are filled. The screen builder makes no cards: it leaves the row empty and hands
 * over the names of the card templates. A box card's name, picture and price get no content here;
 * StoreMenuProductPackBoxUI fills them from its product.
 */
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "store/presentation/StoreMenuWidgets.h"
#include "store/presentation/box/StoreMenuProductPackBoxUI.h"
#include "store/presentation/box/StoreMenuProductPackFreeBoxUI.h"
#include "store/presentation/box/StoreMenuScreenBoxUI.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/IconText.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The box screen: a title over one row of cards. A box card is the box's picture over its
// shadow on a dark plate, its name, a round info button in the top corner and its price on
// the green purchase button; it jumps by lifting the picture. The free-box card, first in the
// row, shows the countdown under its picture or, once ready, the open-now button.
namespace Tessaly::Swishvale::Store {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Vec2 SCREEN_SIZE{1800.0f, 640.0f};
// Shared by both cards. The heights of the parts on a card are plain numbers and do not follow
// this size: with the lower edge at -260, the purchase button at -190, 90 high, ends at -235, 25
// above it.
constexpr Vec2 CARD_SIZE{360.0f, 520.0f};
// Four cards need 4 * 360 + 3 * 30 = 1530 of the screen's 1800; a fifth makes it 1920, wider than
// the screen.
constexpr float CARD_SPACING = 30.0f;
// The picture's centre, also given to the jump animation. A 220 picture spans -50 to 170, which
// leaves the name, whose top is at -60, clear below it.
constexpr float PICTURE_Y = 60.0f;
constexpr float JUMP = 40.0f;
constexpr Color FREE = Color::FromBytes(40, 96, 70);
constexpr Color PICTURE = Color::FromBytes(255, 255, 255);

// Sizes the root as well as the plate, because the row's layout does not control its children's
// size: without it the cards would not be spaced by CARD_SIZE. Call it first, so that the plate
// lies behind the parts added later.
SceneObject& Plate(SceneObject& root, Color color) {
    Platform::RectTransform::Of(root).SetSizeDelta(CARD_SIZE);
    Screen::Box(root, {.name = "ImgBackground", .size = CARD_SIZE, .color = color});
    return root;
}

void BuildBoxCard(SceneObject& root) {
    Plate(root, Palette::NIGHT_LIGHT);
    StoreMenuProductPackBoxUI::SceneReferences r;
    // Added before the picture so that it lies behind it. The same size but 10 to the right and 14
    // lower, at (10, 46) against (0, 60), it shows only along the right and lower edges.
    r.ImgBoxShadow = Screen::Box(root, {.name = "ImgBoxShadow",
                                        .position = {10.0f, PICTURE_Y - 14.0f},
                                        .size = {220.0f, 220.0f},
                                        .color = Palette::SHADOW});
    r.ImgIcon = Screen::Box(
        root, {.name = "ImgIcon", .position = {0.0f, PICTURE_Y}, .size = {220.0f, 220.0f}, .color = PICTURE});
    r.TxtName = Screen::Bordered(root, {.name = "TxtName",
                                        .position = {0.0f, -90.0f},
                                        .size = {CARD_SIZE.x - 20.0f, 60.0f},
                                        .fontSize = 48.0f,
                                        .color = Palette::ORANGE});
    // The centre is 40 in from the corner, at (140, 220); with a half size of 30 the button ends
    // 10 short of the plate's top and right edges.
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
    // Built inside the button, not on the card, so the price belongs to the button and its 240 by
    // 80 fits within the 280 by 90.
    r.PriceScalableIconTextUI = Tessaly::UI::Controls::IconText(
        r.BtnPurchase->Object(),
        {.name = "Price", .size = {240.0f, 80.0f}, .iconColor = PICTURE, .fontSize = 46.0f});
    // "ImgIcon" and PICTURE_Y repeat the name and height given to the picture above; change them
    // in both places or the animation no longer matches the picture.
    r.Animator = StoreMenuWidgets::Attention(root, "ImgIcon", StoreMenuProductPackBoxUI::JUMPING_ANIMATION,
                                             JUMP, PICTURE_Y);
    root.AddBehaviour<StoreMenuProductPackBoxUI>()->SetSceneReferences(r);
}

void BuildFreeBoxCard(SceneObject& root) {
    Plate(root, FREE);
    StoreMenuProductPackFreeBoxUI::SceneReferences r;
    Screen::Box(
        root, {.name = "ImgIcon", .position = {0.0f, PICTURE_Y}, .size = {220.0f, 220.0f}, .color = PICTURE});
    Screen::Bordered(root, {.name = "TxtName",
                            .position = {0.0f, -90.0f},
                            .size = {CARD_SIZE.x - 20.0f, 60.0f},
                            .text = "FREE",
                            .fontSize = 48.0f,
                            .color = Palette::ORANGE});
    // The countdown and the open button have containers of the same position and size, so only one
    // of them should be active at a time.
    SceneObject& time =
        Screen::Rect(root, {.name = "TimeContainer", .position = {0.0f, -190.0f}, .size = {280.0f, 90.0f}})
            ->Object();
    r.GoTimeContainer = &time;
    r.TxtRemainingTime = Tessaly::UI::Controls::IconText(time, {.name = "TxtRemainingTime",
                                                                .size = {260.0f, 80.0f},
                                                                .iconColor = Palette::CREAM,
                                                                .fontSize = 44.0f});
    SceneObject& buttons =
        Screen::Rect(root, {.name = "ButtonContainer", .position = {0.0f, -190.0f}, .size = {280.0f, 90.0f}})
            ->Object();
    r.GoButtonContainer = &buttons;
    r.BtnOpenNow = Screen::Button(buttons, {.name = "Btn_OpenNow",
                                            .size = {280.0f, 90.0f},
                                            .color = Palette::ORANGE,
                                            .text = "OPEN",
                                            .textColor = Palette::NIGHT});
    // The card starts on the countdown side; the open button stays out of sight until its
    // container is activated.
    buttons.SetActive(false);
    // As large as the card, so it spans the plate with everything on it.
    r.GoWaitingResponse = &StoreMenuWidgets::WaitingIndicator(root, "WaitingResponse", CARD_SIZE);
    r.Animator = StoreMenuWidgets::Attention(
        root, "ImgIcon", StoreMenuProductPackFreeBoxUI::JUMPING_ANIMATION, JUMP, PICTURE_Y);
    root.AddBehaviour<StoreMenuProductPackFreeBoxUI>()->SetSceneReferences(r);
}

void BuildBoxScreen(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(SCREEN_SIZE);
    Screen::Bordered(root, {.name = "TxtTitle",
                            .position = {0.0f, SCREEN_SIZE.y / 2.0f - 30.0f},
                            .size = {SCREEN_SIZE.x, 60.0f},
                            .text = "BOXES",
                            .fontSize = 52.0f,
                            .color = Palette::ORANGE});
    // The row covers -290 to 230 and the title 260 to 320, which leaves 30 between them and 30
    // under the row. A taller card eats into both gaps.
    Platform::RectTransform* row = Screen::Rect(
        root, {.name = "ProductContainer", .position = {0.0f, -30.0f}, .size = {SCREEN_SIZE.x, CARD_SIZE.y}});
    auto* layout = row->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    layout->SetSpacing(CARD_SPACING);
    // Cards keep the size Plate gave them; the layout only positions them.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    // Template names are passed instead of built cards, with the row as the parent for them.
    root.AddBehaviour<StoreMenuScreenBoxUI>()->SetSceneReferences(
        {.BoxProductPrefab = StoreMenuProductPackBoxUI::TEMPLATE.Name,
         .FreeBoxProductPrefab = StoreMenuProductPackFreeBoxUI::TEMPLATE.Name,
         .ProductContainer = &row->Object()});
}

}  // namespace

// Defining a template builds nothing; it pairs the name with the function that builds the tree.
const Tessaly::Mvc::KViewTemplate StoreMenuProductPackBoxUI::TEMPLATE{"StoreMenuProductPackBoxUI",
                                                                      &BuildBoxCard};
const Tessaly::Mvc::KViewTemplate StoreMenuProductPackFreeBoxUI::TEMPLATE{"StoreMenuProductPackFreeBoxUI",
                                                                          &BuildFreeBoxCard};
const Tessaly::Mvc::KViewTemplate StoreMenuScreenBoxUI::TEMPLATE{"StoreMenuScreenBoxUI", &BuildBoxScreen};

}  // namespace Tessaly::Swishvale::Store
