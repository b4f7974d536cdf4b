/*
 * Builds the box ladder popup as scene objects in code and ties the builder to the popup's name in
 * TEMPLATE. The frame is made first, its panel is then filled from the title down, and the parts
 * that the behaviours need later are gathered as pointers in SceneReferences structs. Each tile
 * repeats this on a smaller scale: it gets its own item behaviour, and the popup receives the
 * items in step order. No popup data is read here, so reward pictures, ticks and tile locks start
 * hidden and the amounts and countdown start without text.
 */
#include <string>

#include "freetv/presentation/FreeTVWatchAndWinPopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The box ladder on a 1500 x 800 panel: "WATCH & WIN" with the renewal countdown under it, a
// row of five 250 x 330 step tiles (coins or gems with their amount, the clutch or king box,
// the step's number), each with the green watch button or the grey "COLLECTED" one, a tick
// over a paid step and a padlock over a locked one; under the row the progress bar with one
// mark and one padlock per step; the hide button in the top corner.
namespace Tessaly::Swishvale::FreeTV {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
using BorderedText = Components::UI::BorderedTextUIComponent;

// Positions in the panel are offsets from its centre, so it reaches 750 to either side and 400 up
// and down.
constexpr Vec2 PANEL_SIZE{1500.0f, 800.0f};
constexpr Vec2 TILE_SIZE{250.0f, 330.0f};
// Drives the tiles, the bar's length and the marks, but not the panel's width: five tiles span 4 *
// 275 + 250 = 1350 of the 1500, while six would need 1625.
constexpr int STEP_COUNT = 5;
// One tile of 250 plus a gap of 25.
constexpr float TILE_PITCH = 275.0f;
constexpr float ROW_Y = 40.0f;
// The tiles end at 40 - 165 = -125 and a mark of radius 26 here reaches up to -204, so the two
// rows stay apart.
constexpr float BAR_Y = -230.0f;
constexpr Color TILE = Color::FromBytes(38, 52, 96);
constexpr Color COIN = Color::FromBytes(255, 201, 40);
constexpr Color GEM = Color::FromBytes(64, 214, 255);
constexpr Color CLUTCH = Color::FromBytes(70, 160, 255);
constexpr Color KING = Color::FromBytes(255, 170, 40);
constexpr Color GREY = Color::FromBytes(90, 98, 120);
constexpr Color TICK = Color::FromBytes(112, 222, 84);
constexpr Color SHADE = Color::FromBytes(0, 0, 0, 150);

// Builds the amount line of a coin or gem tile: a small square turned into a diamond with the
// number to its right. Both parts are bound to one component, so the tile's item holds a single
// pointer for the pair.
Components::UI::ScalableIconTextUIComponent* IconText(SceneObject& parent, Color sign) {
    // The container sits 40 above the tile's centre, so this line lies at 40 - 78 = -38 with its
    // lower edge at -66, just above the buttons, whose top is at -75.
    SceneObject& amount =
        Screen::Rect(parent, {.name = "IconTxtReward", .position = {0.0f, -78.0f}, .size = {220.0f, 56.0f}})
            ->Object();
    Platform::Image* icon = Screen::Box(amount, {.name = "ImgIcon",
                                                 .position = {-55.0f, 0.0f},
                                                 .size = {40.0f, 40.0f},
                                                 .color = sign,
                                                 .rotation = 45.0f});
    BorderedText* value = Screen::Bordered(
        amount, {.name = "TxtValue", .position = {25.0f, 0.0f}, .size = {140.0f, 56.0f}, .fontSize = 48.0f});
    auto* component = amount.AddBehaviour<Components::UI::ScalableIconTextUIComponent>();
    component->SetParts(value, icon);
    return component;
}

// Makes an empty, hidden group for one kind of reward. The four groups of a tile share one place,
// so showing two at once would lay their pictures over each other.
SceneObject* Container(SceneObject& tile, const char* name) {
    SceneObject& group =
        Screen::Rect(tile, {.name = name, .position = {0.0f, 40.0f}, .size = {TILE_SIZE.x, 200.0f}})
            ->Object();
    group.SetActive(false);
    return &group;
}

FreeTVWatchAndWinItemUI* BuildItem(SceneObject& row, int index) {
    // Halving in floating point centres the row for odd and even counts alike: with five steps,
    // index 0 gives -2 * 275 = -550, index 2 gives 0 and index 4 gives 550.
    SceneObject& tile = Screen::Rect(row, {.name = "FreeTVWatchAndWinItemUI" + std::to_string(index + 1),
                                           .position = {(index - (STEP_COUNT - 1) / 2.0f) * TILE_PITCH, 0.0f},
                                           .size = TILE_SIZE})
                            ->Object();
    FreeTVWatchAndWinItemUI::SceneReferences r;
    Screen::Box(tile, {.name = "ImgBackground", .size = TILE_SIZE, .color = TILE});
    Screen::Bordered(tile, {.name = "TxtStep",
                            .position = {0.0f, 135.0f},
                            .size = {200.0f, 44.0f},
                            .text = "STEP " + std::to_string(index + 1),
                            .fontSize = 34.0f,
                            .color = Palette::MIST});
    r.GoldContainer = Container(tile, "GoldContainer");
    Screen::Box(*r.GoldContainer, {.name = "ImgCoins",
                                   .position = {0.0f, 5.0f},
                                   .size = {70.0f, 70.0f},
                                   .color = COIN,
                                   .rotation = 45.0f});
    r.IconTxtGoldReward = IconText(*r.GoldContainer, COIN);
    r.GemContainer = Container(tile, "GemContainer");
    Screen::Box(*r.GemContainer, {.name = "ImgGems",
                                  .position = {0.0f, 5.0f},
                                  .size = {64.0f, 64.0f},
                                  .color = GEM,
                                  .rotation = 45.0f});
    r.IconTxtGemReward = IconText(*r.GemContainer, GEM);
    r.ClutchBoxContainer = Container(tile, "ClutchBoxContainer");
    Screen::Box(*r.ClutchBoxContainer, {.name = "ImgBox", .size = {140.0f, 120.0f}, .color = CLUTCH});
    r.KingBoxContainer = Container(tile, "KingBoxContainer");
    Screen::Box(*r.KingBoxContainer, {.name = "ImgBox", .size = {150.0f, 130.0f}, .color = KING});
    // This button and the collected one below have the same place and size and stand in for each
    // other. The watch button starts visible and the other hidden, so a new tile shows one of
    // them.
    r.BtnWatchAd = Screen::Button(tile, {.name = "BtnWatchAd",
                                         .position = {0.0f, -115.0f},
                                         .size = {220.0f, 80.0f},
                                         .color = Palette::GREEN,
                                         .text = "WATCH"});
    r.BtnCollected = Screen::Button(tile, {.name = "BtnCollected",
                                           .position = {0.0f, -115.0f},
                                           .size = {220.0f, 80.0f},
                                           .color = GREY,
                                           .text = "COLLECTED"});
    r.BtnCollected->Object().SetActive(false);
    // The group is raised by 40, so the tick at (90, 100) inside it lands at (90, 140) of the
    // tile, near the upper right corner.
    SceneObject& collected =
        Screen::Rect(tile,
                     {.name = "CollectedContainer", .position = {0.0f, 40.0f}, .size = {TILE_SIZE.x, 200.0f}})
            ->Object();
    Screen::Disc(collected, {.name = "ImgTick", .position = {90.0f, 100.0f}, .radius = 24.0f, .color = TICK});
    collected.SetActive(false);
    r.CollectedContainer = &collected;
    // As large as the tile and added after its other parts, so that the shade covers picture and
    // buttons together once it is switched on.
    SceneObject& lock =
        Screen::Box(tile, {.name = "LockContainer", .size = TILE_SIZE, .color = SHADE})->Object();
    Screen::Box(
        lock, {.name = "ImgLock", .position = {0.0f, 40.0f}, .size = {70.0f, 80.0f}, .color = Palette::MIST});
    lock.SetActive(false);
    r.LockContainer = &lock;
    auto* item = tile.AddBehaviour<FreeTVWatchAndWinItemUI>();
    item->SetSceneReferences(r);
    return item;
}

// Fills the frame's panel, but puts the popup behaviour on the root, together with the animation
// handler that the frame supplies.
void BuildFreeTVWatchAndWinPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    FreeTVWatchAndWinPopup::SceneReferences r;
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, PANEL_SIZE.y / 2.0f - 75.0f},
                             .size = {900.0f, 90.0f},
                             .text = "WATCH & WIN",
                             .fontSize = 76.0f,
                             .color = Palette::ORANGE});
    r.TxtRemainingTime = Screen::Bordered(panel, {.name = "TxtRemainingTime",
                                                  .position = {0.0f, PANEL_SIZE.y / 2.0f - 150.0f},
                                                  .size = {900.0f, 56.0f},
                                                  .fontSize = 42.0f,
                                                  .color = Palette::MIST});
    // Lets markup tags in the countdown text take effect instead of showing as characters.
    r.TxtRemainingTime->SetRichText(true);
    SceneObject& row =
        Screen::Rect(
            panel, {.name = "ItemContainer", .position = {0.0f, ROW_Y}, .size = {PANEL_SIZE.x, TILE_SIZE.y}})
            ->Object();
    // Filled in step order: entry i of this list, and of the two progress lists below, belongs to
    // step i + 1.
    for (int i = 0; i < STEP_COUNT; ++i) r.ItemUIList.push_back(BuildItem(row, i));
    // Runs from the centre of the first tile to the centre of the last, 4 * 275 = 1100 wide, so
    // its ends at -550 and 550 meet the outer marks.
    r.SliderProgress = Screen::ProgressSlider(panel, {.name = "SliderProgress",
                                                      .position = {0.0f, BAR_Y},
                                                      .size = {(STEP_COUNT - 1) * TILE_PITCH, 24.0f}});
    SceneObject& marks =
        Screen::Rect(panel,
                     {.name = "ProgressMarks", .position = {0.0f, BAR_Y}, .size = {PANEL_SIZE.x, 80.0f}})
            ->Object();
    for (int i = 0; i < STEP_COUNT; ++i) {
        // The same formula as in BuildItem; if only one of them changes, the marks no longer stand
        // under their tiles.
        const Vec2 at{(i - (STEP_COUNT - 1) / 2.0f) * TILE_PITCH, 0.0f};
        Platform::Image* mark = Screen::Disc(marks, {.name = "ImgProgressMark" + std::to_string(i + 1),
                                                     .position = at,
                                                     .radius = 26.0f,
                                                     .color = TICK});
        r.GoProgressMarkList.push_back(&mark->Object());
        // Shares its spot with the mark. Both are left active here, so which one shows is decided
        // through the two lists.
        Platform::Image* lock = Screen::Box(marks, {.name = "ImgProgressLock" + std::to_string(i + 1),
                                                    .position = at,
                                                    .size = {40.0f, 46.0f},
                                                    .color = GREY});
        r.GoProgressLockList.push_back(&lock->Object());
    }
    // The centre is at (680, 330), which leaves 25 between the 90 wide square and the panel's
    // right and top edges.
    r.BtnHide = Screen::Button(panel, {.name = "BtnHide",
                                       .position = {PANEL_SIZE.x / 2.0f - 70.0f, PANEL_SIZE.y / 2.0f - 70.0f},
                                       .size = {90.0f, 90.0f},
                                       .color = Palette::ALERT,
                                       .text = "X"});
    auto* popup = root.AddBehaviour<FreeTVWatchAndWinPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate FreeTVWatchAndWinPopup::TEMPLATE{FreeTVWatchAndWinPopup::POPUP_NAME,
                                                                   &BuildFreeTVWatchAndWinPopup};

}  // namespace Tessaly::Swishvale::FreeTV
