/*
 * Builds the contents panel in code and hands back its behaviour. One SceneReferences record is
 * filled as the widgets are made: the amount texts in the row loop, then the rarity holder, its
 * three pictures and the chance label. The behaviour is added to the root last and receives the
 * finished record. The amounts and the choice of picture come later, when the panel is shown.
 */
#include "boxes/presentation/BoxContainsInfoUI.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The contents panel: a dark rounded block with three rows (a card, a coin and a gem, each
// with the most the box gives of it) and, below, the rarity holder with the box rarity's
// picture and the chance line.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Vec2 SIZE{420.0f, 300.0f};
constexpr Color CARD = Color::FromBytes(124, 92, 220);
constexpr Color GOLD = Color::FromBytes(255, 200, 40);
constexpr Color GEM = Color::FromBytes(64, 200, 255);
// One colour for each rarity picture. BoxContainsInfoUI also uses the epic picture for legendary
// boxes, so this colour serves both.
constexpr Color RARITY_COMMON = Color::FromBytes(150, 160, 180);
constexpr Color RARITY_RARE = Color::FromBytes(60, 140, 255);
constexpr Color RARITY_EPIC = Color::FromBytes(176, 70, 240);

// The "0" stands until the panel's first show writes the real amount. Left alignment makes the
// numbers of all three rows begin at the same x, however many digits they have.
Platform::Text* AmountText(SceneObject& row, const char* name) {
    return Screen::TextIn(row, {.name = name,
                                .position = {60.0f, 0.0f},
                                .size = {260.0f, 60.0f},
                                .text = "0",
                                .fontSize = 48.0f,
                                .align = Platform::TextAlign::Left});
}

}  // namespace

BoxContainsInfoUI* BuildBoxContainsInfoUI(SceneObject& parent, Vec2 position) {
    // All references start as null, so a widget left out of the steps below would simply not be
    // updated by the panel.
    BoxContainsInfoUI::SceneReferences r;
    SceneObject& root = Screen::Box(parent, {.name = BoxContainsInfoUI::OBJECT_NAME,
                                             .position = position,
                                             .size = SIZE,
                                             .color = Palette::NIGHT_LIGHT})
                            ->Object();
    // Each entry describes one row and points at the member of r that takes its text, so the loop
    // can fill three different members with the same code. The rows are 70 units apart and 64
    // high, which leaves 6 units between them.
    const struct {
        const char* row;
        float y;
        Color icon;
        const char* text;
        Platform::Text** field;
    } rows[] = {{"GoCards", 100.0f, CARD, "TxtBoxContentCardAmount", &r.TxtBoxContentCardAmount},
                {"GoGold", 30.0f, GOLD, "TxtBoxContentGoldAmount", &r.TxtBoxContentGoldAmount},
                {"GoGem", -40.0f, GEM, "TxtBoxContentGemAmount", &r.TxtBoxContentGemAmount}};
    for (const auto& row : rows) {
        SceneObject& line =
            Screen::Rect(root, {.name = row.row, .position = {0.0f, row.y}, .size = {380.0f, 64.0f}})
                ->Object();
        // The icon's shape is chosen by its colour: CARD gives a 40 by 54 rectangle, any other
        // colour a disc 50 units across. CARD must therefore stay different from GOLD and GEM;
        // giving GOLD the same value would draw the coin as a card.
        if (row.icon == CARD)
            Screen::Box(
                line,
                {.name = "ImgIcon", .position = {-130.0f, 0.0f}, .size = {40.0f, 54.0f}, .color = row.icon});
        else
            Screen::Disc(
                line, {.name = "ImgIcon", .position = {-130.0f, 0.0f}, .radius = 25.0f, .color = row.icon});
        *row.field = AmountText(line, row.text);
    }

    // The pictures and the chance line are children of this holder, so the panel can hide them all
    // by switching off one object.
    SceneObject& rarity =
        Screen::Rect(root, {.name = "CntRarity", .position = {0.0f, -110.0f}, .size = {380.0f, 60.0f}})
            ->Object();
    r.CntRarity = &rarity;
    // The three pictures share one position and size and are told apart by colour. They rely on
    // the panel showing no more than one at a time. The 45 degree turn makes each 44 unit square a
    // diamond, about 62 units from corner to corner.
    r.ImgBoxContentRarityCommon = Screen::Box(rarity, {.name = "ImgBoxContentRarityCommon",
                                                       .position = {-150.0f, 0.0f},
                                                       .size = {44.0f, 44.0f},
                                                       .color = RARITY_COMMON,
                                                       .rotation = 45.0f});
    r.ImgBoxContentRarityRare = Screen::Box(rarity, {.name = "ImgBoxContentRarityRare",
                                                     .position = {-150.0f, 0.0f},
                                                     .size = {44.0f, 44.0f},
                                                     .color = RARITY_RARE,
                                                     .rotation = 45.0f});
    r.ImgBoxContentRarityEpic = Screen::Box(rarity, {.name = "ImgBoxContentRarityEpic",
                                                     .position = {-150.0f, 0.0f},
                                                     .size = {44.0f, 44.0f},
                                                     .color = RARITY_EPIC,
                                                     .rotation = 45.0f});
    // Shifted to the right to leave the holder's left side to the picture. The text itself is a
    // child named "Text" inside this area, and the reference kept in r is that child's.
    SceneObject& chances =
        Screen::Rect(
            rarity, {.name = "TxtBoxContentRarityAmount", .position = {40.0f, 0.0f}, .size = {300.0f, 56.0f}})
            ->Object();
    r.TxtBoxContentRarityAmount = Screen::Label(
        chances,
        {.name = "Text", .fontSize = 36.0f, .color = Palette::MIST, .align = Platform::TextAlign::Left});

    auto* ui = root.AddBehaviour<BoxContainsInfoUI>();
    // The behaviour keeps its own weak references, so r may go out of scope on return. A show
    // before this call would change no widget.
    ui->SetSceneReferences(r);
    return ui;
}

}  // namespace Tessaly::Swishvale::Lobby
