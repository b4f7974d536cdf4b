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
constexpr Color RARITY_COMMON = Color::FromBytes(150, 160, 180);
constexpr Color RARITY_RARE = Color::FromBytes(60, 140, 255);
constexpr Color RARITY_EPIC = Color::FromBytes(176, 70, 240);

Platform::Text* AmountText(SceneObject& row, const char* name) {
    SceneObject& rect = Screen::Rect(row, name, {60.0f, 0.0f}, {260.0f, 60.0f})->Object();
    return Screen::Label(rect, "Text", "0", 48.0f, Palette::CREAM, Platform::TextAlign::Left);
}

}  // namespace

BoxContainsInfoUI* BuildBoxContainsInfoUI(SceneObject& parent, Vec2 position) {
    BoxContainsInfoUI::SceneReferences r;
    SceneObject& root =
        Screen::Box(parent, BoxContainsInfoUI::OBJECT_NAME, position, SIZE, Palette::NIGHT_LIGHT)->Object();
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
        SceneObject& line = Screen::Rect(root, row.row, {0.0f, row.y}, {380.0f, 64.0f})->Object();
        if (row.icon == CARD)
            Screen::Box(line, "ImgIcon", {-130.0f, 0.0f}, {40.0f, 54.0f}, row.icon);
        else
            Screen::Disc(line, "ImgIcon", {-130.0f, 0.0f}, 25.0f, row.icon);
        *row.field = AmountText(line, row.text);
    }

    SceneObject& rarity = Screen::Rect(root, "CntRarity", {0.0f, -110.0f}, {380.0f, 60.0f})->Object();
    r.CntRarity = &rarity;
    r.ImgBoxContentRarityCommon = Screen::Box(rarity, "ImgBoxContentRarityCommon", {-150.0f, 0.0f},
                                              {44.0f, 44.0f}, RARITY_COMMON, 45.0f);
    r.ImgBoxContentRarityRare =
        Screen::Box(rarity, "ImgBoxContentRarityRare", {-150.0f, 0.0f}, {44.0f, 44.0f}, RARITY_RARE, 45.0f);
    r.ImgBoxContentRarityEpic =
        Screen::Box(rarity, "ImgBoxContentRarityEpic", {-150.0f, 0.0f}, {44.0f, 44.0f}, RARITY_EPIC, 45.0f);
    SceneObject& chances =
        Screen::Rect(rarity, "TxtBoxContentRarityAmount", {40.0f, 0.0f}, {300.0f, 56.0f})->Object();
    r.TxtBoxContentRarityAmount =
        Screen::Label(chances, "Text", "", 36.0f, Palette::MIST, Platform::TextAlign::Left);

    auto* ui = root.AddBehaviour<BoxContainsInfoUI>();
    ui->SetSceneReferences(r);
    return ui;
}

}  // namespace Tessaly::Swishvale::Lobby
