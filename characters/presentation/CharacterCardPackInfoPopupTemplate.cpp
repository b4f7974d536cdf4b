/*
 * Builds the popup's scene tree and gathers pointers to the parts that change into one
 * SceneReferences, which is handed to the popup behaviour at the end. Two helpers build the
 * repeated pieces, the count lines and the rarity cards. What is written here is a starting state:
 * the numbers read "0" and "0%", and the rarity cards, the real-money price and the waiting cover
 * start switched off, until the popup's OnShow and its events change them. Order matters, since
 * parts created later lie over earlier ones.
 */
#include <fmt/format.h>

#include <string>

#include "characters/presentation/CharacterCardPackInfoPopup.h"
#include "common/CharacterRarity.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/IconText.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The card pack info popup on a 1300 x 880 panel: the title band in the pack's colour with
// its name and the close button; the pack's picture on the left; on the right the card count
// and the count of different characters over a row of the four rarities (a card of the
// rarity's colour, its name and its percent; the row closes up around the rarities shown);
// the purchase button with its price along the foot, and the waiting cover over the panel.
namespace Tessaly::Swishvale::Characters {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
using Common::CharacterRarity;

constexpr Vec2 PANEL_SIZE{1300.0f, 880.0f};
// Centre of the right-hand column, counted from the panel's middle. With parts 700 wide the column
// runs from -100 to 600, which leaves 40 to the picture's background (ending at -140) and 50 to
// the panel's edge at 650.
constexpr float RIGHT_X = 250.0f;
constexpr Vec2 RARITY_SIZE{170.0f, 250.0f};
// A white start colour. The pack's picture and the rarity cards get another one together with
// their sprite.
constexpr Color PICTURE = Color::FromBytes(255, 255, 255);

// A count: its label on the left, its number (in the pack's colour once shown) on the right.
Platform::Text* CountLine(SceneObject& panel, const char* name, const char* label, const char* text,
                          float y) {
    // The parameter `text` is the name of the number's object and not its wording; the visible
    // words come in through `label`.
    SceneObject& line =
        Screen::Box(
            panel, {.name = name, .position = {RIGHT_X, y}, .size = {700.0f, 90.0f}, .color = Palette::NIGHT})
            ->Object();
    Screen::TextIn(line, {.name = "LblCount",
                          .position = {-90.0f, 0.0f},
                          .size = {480.0f, 60.0f},
                          .text = label,
                          .fontSize = 40.0f,
                          .color = Palette::HINT,
                          .align = Platform::TextAlign::Left});
    // The label reaches from -330 to 150 and the number from 170 to 330, so a longer label needs
    // its size or the number's position changed with it.
    return Screen::TextIn(
        line,
        {.name = text, .position = {250.0f, 0.0f}, .size = {160.0f, 80.0f}, .text = "0", .fontSize = 60.0f});
}

// One rarity of the row: the card of the rarity, its name in its colour and the percent under
// it; hidden until a pack lists the rarity.
SceneObject& RarityContainer(SceneObject& row, CharacterRarity rarity, const char* name, const char* label,
                             const char* text, Platform::Text*& percent) {
    const Color colour = Utilities::KRarityColor::GetCharacterAvatarFrameColor(rarity);
    // No position is given because the row's layout group places the card.
    SceneObject& container =
        Screen::Box(row, {.name = name, .size = RARITY_SIZE, .color = Palette::NIGHT})->Object();
    // Lies behind the card picture at the same centre. It is 106 x 142 against 96 x 128, so a rim
    // of 5 shows at the sides and 7 above and below.
    Screen::Box(container,
                {.name = "ImgFrame", .position = {0.0f, 42.0f}, .size = {106.0f, 142.0f}, .color = colour});
    // The sprite name is put together from the enum's name, so Rare gives
    // "Image_CharacterCardPackInfoPopup_RareCard". Renaming an enumerator would change the sprite
    // asked for.
    const std::string card =
        fmt::format("Image_CharacterCardPackInfoPopup_{0}Card", Platform::EnumName(rarity));
    Platform::Image* picture = Screen::Box(
        container, {.name = "ImgCard", .position = {0.0f, 42.0f}, .size = {96.0f, 128.0f}, .color = PICTURE});
    picture->SetSprite(card);
    picture->SetColor(Platform::Sprite::ColorFor(card));
    Screen::TextIn(container, {.name = "LblRarity",
                               .position = {0.0f, -52.0f},
                               .size = {160.0f, 40.0f},
                               .text = label,
                               .fontSize = 30.0f,
                               .color = colour});
    // `percent` refers to the caller's field, so this assignment is what gives the popup its text
    // to write to.
    percent = Screen::TextIn(
        container,
        {.name = text, .position = {0.0f, -96.0f}, .size = {160.0f, 50.0f}, .text = "0%", .fontSize = 44.0f});
    container.SetActive(false);
    return container;
}

void BuildCharacterCardPackInfoPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    CharacterCardPackInfoPopup::SceneReferences r;

    r.ImgTitleBorder = Screen::Box(panel, {.name = "ImgTitleBorder",
                                           .position = {0.0f, 370.0f},
                                           .size = {1180.0f, 112.0f},
                                           .color = Palette::MIST});
    // Leaves a rim of 8 all round the band, 1180 x 112 against 1164 x 96. Just the outer image is
    // recoloured for the pack, so the rarity's colour shows as a border around a dark title.
    Screen::Box(r.ImgTitleBorder->Object(),
                {.name = "ImgTitleInner", .size = {1164.0f, 96.0f}, .color = Palette::NIGHT});
    r.TxtPackName = Screen::TextIn(r.ImgTitleBorder->Object(),
                                   {.name = "TxtPackName", .size = {1000.0f, 90.0f}, .fontSize = 58.0f});
    // The pack name carries a colour tag around its first word; without rich text the tag itself
    // would be shown as letters.
    r.TxtPackName->SetRichText(true);
    // Sits on the panel's top right corner: it reaches to 655 and 445 where the panel ends at 650
    // and 440. It also overlaps the title band, which ends at 590, and so has to be created after
    // it.
    r.BtnHide = Screen::Button(panel, {.name = "BtnHide",
                                       .position = {610.0f, 400.0f},
                                       .size = {90.0f, 90.0f},
                                       .color = Palette::ALERT,
                                       .text = "X"});

    Screen::Box(panel, {.name = "ImgPackBackground",
                        .position = {-350.0f, 40.0f},
                        .size = {420.0f, 500.0f},
                        .color = Palette::NIGHT_LIGHT});
    r.ImgPack = Screen::Box(
        panel, {.name = "ImgPack", .position = {-350.0f, 40.0f}, .size = {320.0f, 400.0f}, .color = PICTURE});

    r.TxtTotalCharacterCardsCount =
        CountLine(panel, "GoTotalCharacterCards", "CHARACTER CARDS", "TxtTotalCharacterCardsCount", 230.0f);
    r.TxtUniqueCardsCount =
        CountLine(panel, "GoUniqueCards", "DIFFERENT CHARACTERS", "TxtUniqueCardsCount", 125.0f);

    Platform::RectTransform* row = Screen::Rect(
        panel, {.name = "GoRarityPercents", .position = {RIGHT_X, -75.0f}, .size = {700.0f, RARITY_SIZE.y}});
    auto* layout = row->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    layout->SetSpacing(10.0f);
    // The cards keep their own size and are not stretched to fill the row. With two rarities shown
    // they take 170 + 10 + 170 = 350 of the 700 and stand in the middle.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    SceneObject& rarities = row->Object();
    // In each of these calls the rarity, the container field and the text field must belong
    // together. InitInfo picks them by rarity, so a mix-up would put a percent on the wrong card.
    r.GoCommonRarityPercentContainer =
        &RarityContainer(rarities, CharacterRarity::Common, "GoCommonRarityPercentContainer", "COMMON",
                         "TxtCommonRarityPercent", r.TxtCommonRarityPercent);
    r.GoRareRarityPercentContainer =
        &RarityContainer(rarities, CharacterRarity::Rare, "GoRareRarityPercentContainer", "RARE",
                         "TxtRareRarityPercent", r.TxtRareRarityPercent);
    r.GoEpicRarityPercentContainer =
        &RarityContainer(rarities, CharacterRarity::Epic, "GoEpicRarityPercentContainer", "EPIC",
                         "TxtEpicRarityPercent", r.TxtEpicRarityPercent);
    r.GoLegendaryRarityPercentContainer =
        &RarityContainer(rarities, CharacterRarity::Legendary, "GoLegendaryRarityPercentContainer",
                         "LEGENDARY", "TxtLegendaryRarityPercent", r.TxtLegendaryRarityPercent);

    r.BtnPurchase = Screen::Button(panel, {.name = "BtnPurchase",
                                           .position = {0.0f, -330.0f},
                                           .size = {420.0f, 130.0f},
                                           .color = Palette::GREEN});
    // Both kinds of price are children of the purchase button and share its middle, so just one of
    // them may be active at a time. InitPrice chooses between them on each show.
    r.IconTxtVCPrice = Tessaly::UI::Controls::IconText(
        r.BtnPurchase->Object(),
        {.name = "Price", .size = {300.0f, 90.0f}, .iconColor = PICTURE, .fontSize = 56.0f});
    r.TxtRealPrice = Screen::Bordered(r.BtnPurchase->Object(),
                                      {.name = "TxtRealPrice", .size = {380.0f, 90.0f}, .fontSize = 52.0f});
    r.TxtRealPrice->Object().SetActive(false);

    // Created last on the panel so that it covers everything below it, the close and purchase
    // buttons included.
    Platform::Image* waiting = Screen::Cover(panel, {.name = "WaitingResponse"});
    Screen::TextIn(
        waiting->Object(),
        {.name = "TxtWaiting", .size = {800.0f, 90.0f}, .text = "PLEASE WAIT...", .fontSize = 64.0f});
    waiting->Object().SetActive(false);
    r.WaitingResponse = &waiting->Object();

    auto* popup = root.AddBehaviour<CharacterCardPackInfoPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // The references are copied into the popup, so every field has to be filled before this call;
    // a later change to `r` would not reach it.
    popup->SetSceneReferences(r);
}

}  // namespace

// Holds the name and the address of the build function, so the tree is built when the template is
// used and not when this constant is set up. POPUP_NAME is a compile-time constant and is
// therefore ready whatever the order in which static objects are initialised.
const Tessaly::Mvc::KViewTemplate CharacterCardPackInfoPopup::TEMPLATE{CharacterCardPackInfoPopup::POPUP_NAME,
                                                                       &BuildCharacterCardPackInfoPopup};

}  // namespace Tessaly::Swishvale::Characters
