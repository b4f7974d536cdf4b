/*
 * Builds the last-chance panel's object tree in code and returns the behaviour that runs it.
 * Widgets the behaviour needs later go into one SceneReferences value as they are created, while
 * fixed parts such as the "UP TO" and "ITEMS" labels are not kept. Positions are relative to the
 * parent object's centre, with x to the right and y upwards. The root stays active during the
 * build. The references are handed over once the last of them is filled, and the root is hidden as
 * the final step.
 */
#include "matchmaking/presentation/gameend/lastchance/GameEndLastChanceUITemplate.h"

#include <string>

#include "boxes/presentation/BoxContainsInfoUI.h"
#include "matchmaking/presentation/gameend/lastchance/GameEndLastChanceUI.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The panel on the match-end screen's 1920 x 1080 canvas: a dark cover that takes every tap,
// the panel with the box's title across its top, the box and its rarity on the left, the
// total of what it may hold on the right, the price and the advert progress over their two
// buttons, the lose-the-box button, and the waiting overlay over all of it.
namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::TextAlign;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// Two colours that belong to this panel and do not come from the shared palette: GEM fills the
// disc beside the price, GREY is the face laid over the advert button when it is disabled.
constexpr Color GEM = Color::FromBytes(64, 200, 255);
constexpr Color GREY = Color::FromBytes(96, 104, 128);

}  // namespace

GameEndLastChanceUI* BuildGameEndLastChanceUI(SceneObject& parent) {
    GameEndLastChanceUI::SceneReferences r;
    SceneObject& root = Screen::Fill(parent, "GameEndLastChanceUI");
    // The cover is the root's first child and the panel its second, so the panel lies over the
    // cover. Keep this order, or the cover would take the taps meant for the buttons.
    Screen::Cover(root, {.name = "ImgBackground"});
    SceneObject& panel =
        Screen::Box(root, {.name = "Panel", .size = {1260.0f, 820.0f}, .color = Palette::PANEL})->Object();

    // The title's top edge is at 330 + 55 = 385, which leaves 25 units below the panel's top edge
    // at 410. The inner face is 16 units smaller both ways, so 8 units of the frame show on each
    // side as a border.
    r.ImgTitleFrame = Screen::Box(panel, {.name = "ImgTitleFrame",
                                          .position = {0.0f, 330.0f},
                                          .size = {1100.0f, 110.0f},
                                          .color = Palette::MIST});
    Screen::Box(r.ImgTitleFrame->Object(),
                {.name = "ImgTitleInner", .size = {1084.0f, 94.0f}, .color = Palette::NIGHT});
    r.TxtBoxName = Screen::TextIn(r.ImgTitleFrame->Object(),
                                  {.name = "TxtBoxName", .size = {1060.0f, 90.0f}, .fontSize = 54.0f});
    // With rich text on, markup inside the name is applied as formatting instead of being shown as
    // characters. The rarity text below is set up the same way.
    r.TxtBoxName->SetRichText(true);

    // No picture is given here, only the place for it. The image spans y from -50 to 230 and the
    // rarity text from -130 to -60, so 10 units separate the two.
    r.ImgBox = Screen::Box(panel, {.name = "ImgBox", .position = {-280.0f, 90.0f}, .size = {320.0f, 280.0f}});
    r.TxtRarity = Screen::Bordered(
        panel,
        {.name = "TxtRarity", .position = {-280.0f, -95.0f}, .size = {440.0f, 70.0f}, .fontSize = 56.0f});
    r.TxtRarity->SetRichText(true);

    // What the box may hold: the contents list, and the total under it.
    r.BoxContainsInfoUI = Lobby::BuildBoxContainsInfoUI(panel, {280.0f, 120.0f});
    SceneObject& contents = Screen::Box(panel, {.name = "GoContents",
                                                .position = {280.0f, -80.0f},
                                                .size = {420.0f, 80.0f},
                                                .color = Palette::NIGHT_LIGHT})
                                ->Object();
    // The three texts share one row inside the 420-wide box. "UP TO" covers x from -205 to -75 and
    // the number starts right there, so a wider label would run into the number.
    Screen::TextIn(contents, {.name = "LblTotal",
                              .position = {-140.0f, 0.0f},
                              .size = {130.0f, 50.0f},
                              .text = "UP TO",
                              .fontSize = 34.0f,
                              .color = Palette::HINT});
    r.TxtTotalItemAmount = Screen::TextIn(contents, {.name = "TxtTotalItemAmount",
                                                     .position = {10.0f, 0.0f},
                                                     .size = {170.0f, 76.0f},
                                                     .text = "0",
                                                     .fontSize = 64.0f});
    Screen::TextIn(contents, {.name = "LblItems",
                              .position = {145.0f, 0.0f},
                              .size = {120.0f, 50.0f},
                              .text = "ITEMS",
                              .fontSize = 34.0f,
                              .color = Palette::HINT});

    // Price and advert progress over their buttons.
    SceneObject& price =
        Screen::Rect(panel, {.name = "GoPrice", .position = {-400.0f, -200.0f}, .size = {300.0f, 60.0f}})
            ->Object();
    // The gem and its amount are placed relative to GoPrice, so moving that one object moves both.
    // In panel coordinates the disc's centre is at x = -400 - 70 = -470.
    Screen::Disc(price, {.name = "ImgGem", .position = {-70.0f, 0.0f}, .radius = 26.0f, .color = GEM});
    r.TxtGemAmount = Screen::TextIn(price, {.name = "TxtGemAmount",
                                            .position = {40.0f, 0.0f},
                                            .size = {180.0f, 60.0f},
                                            .text = "0",
                                            .fontSize = 50.0f});
    r.TxtRequiredAdInfo = Screen::TextIn(panel, {.name = "TxtRequiredAdInfo",
                                                 .position = {0.0f, -200.0f},
                                                 .size = {300.0f, 60.0f},
                                                 .text = "0/0",
                                                 .fontSize = 50.0f});

    // The three buttons stand at x = -400, 0 and 400 and are 370 wide, so the gaps between them
    // are 30 units. Their top edge is at -310 + 60 = -250, and the price and progress row above
    // ends at -230. Moving the buttons means moving that row with them.
    r.BtnOpenNow = Screen::Button(panel, {.name = "BtnOpenNow",
                                          .position = {-400.0f, -310.0f},
                                          .size = {370.0f, 120.0f},
                                          .color = Palette::GREEN,
                                          .text = "OPEN NOW"});
    r.BtnOpenWithAd = Screen::Button(panel, {.name = "BtnOpenWithAd",
                                             .position = {0.0f, -310.0f},
                                             .size = {370.0f, 120.0f},
                                             .text = "WATCH AD",
                                             .textColor = Palette::NIGHT});
    // The disabled look covers the button while no advert is ready.
    SceneObject& normal = Screen::Fill(r.BtnOpenWithAd->Object(), "Normal");
    // The grey face has the button's full size of 370 x 120 and is added after the button has been
    // built, so it hides the "WATCH AD" text. "Normal" is an empty object: the enabled look is the
    // button's own face and text.
    Platform::Image* disable =
        Screen::Box(r.BtnOpenWithAd->Object(), {.name = "Disable", .size = {370.0f, 120.0f}, .color = GREY});
    Screen::TextIn(disable->Object(), {.name = "TxtNoAd",
                                       .size = {310.0f, 100.0f},
                                       .text = "NO AD YET",
                                       .fontSize = 44.0f,
                                       .color = Palette::MIST});
    // Hidden at first, so the button starts with its enabled look.
    disable->Object().SetActive(false);
    r.BtnOpenWithAd->SetContainers(&normal, &disable->Object());
    r.BtnOpenWithAd->SetHasDisable(true);
    r.BtnLoseTheBox = Screen::Button(panel, {.name = "BtnLoseTheBox",
                                             .position = {400.0f, -310.0f},
                                             .size = {370.0f, 120.0f},
                                             .color = Palette::NIGHT_LIGHT,
                                             .text = "LOSE THE BOX"});

    // The overlay is a child of the root, not of the panel, and is created after the panel, so it
    // covers the whole canvas, buttons included.
    Platform::Image* waiting = Screen::Cover(root, {.name = "WaitingResponse"});
    Screen::TextIn(
        waiting->Object(),
        {.name = "TxtWaiting", .size = {800.0f, 90.0f}, .text = "PLEASE WAIT...", .fontSize = 64.0f});
    waiting->Object().SetActive(false);
    // The reference is to the overlay's object and not to its image, because the object is what
    // gets switched on and off.
    r.WaitingResponse = &waiting->Object();

    auto* ui = root.AddBehaviour<GameEndLastChanceUI>();
    ui->SetSceneReferences(r);
    root.SetActive(false);
    return ui;
}

}  // namespace Tessaly::Swishvale::Matchmaking
