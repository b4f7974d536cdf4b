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

constexpr Color GEM = Color::FromBytes(64, 200, 255);
constexpr Color GREY = Color::FromBytes(96, 104, 128);

}  // namespace

GameEndLastChanceUI* BuildGameEndLastChanceUI(SceneObject& parent) {
    GameEndLastChanceUI::SceneReferences r;
    SceneObject& root = Screen::Fill(parent, "GameEndLastChanceUI");
    Screen::Cover(root, "ImgBackground", Palette::DIM, true);
    SceneObject& panel =
        Screen::Box(root, "Panel", {0.0f, 0.0f}, {1260.0f, 820.0f}, Palette::PANEL)->Object();

    r.ImgTitleFrame = Screen::Box(panel, "ImgTitleFrame", {0.0f, 330.0f}, {1100.0f, 110.0f}, Palette::MIST);
    Screen::Box(r.ImgTitleFrame->Object(), "ImgTitleInner", {0.0f, 0.0f}, {1084.0f, 94.0f}, Palette::NIGHT);
    r.TxtBoxName = Screen::TextIn(r.ImgTitleFrame->Object(), "TxtBoxName", {0.0f, 0.0f}, {1060.0f, 90.0f}, "",
                                  54.0f, Palette::CREAM);
    r.TxtBoxName->SetRichText(true);

    r.ImgBox = Screen::Box(panel, "ImgBox", {-280.0f, 90.0f}, {320.0f, 280.0f}, Palette::ORANGE);
    r.TxtRarity =
        Screen::Bordered(panel, "TxtRarity", {-280.0f, -95.0f}, {440.0f, 70.0f}, "", 56.0f, Palette::CREAM);
    r.TxtRarity->SetRichText(true);

    // What the box may hold: the contents list, and the total under it.
    r.BoxContainsInfoUI = Lobby::BuildBoxContainsInfoUI(panel, {280.0f, 120.0f});
    SceneObject& contents =
        Screen::Box(panel, "GoContents", {280.0f, -80.0f}, {420.0f, 80.0f}, Palette::NIGHT_LIGHT)->Object();
    Screen::TextIn(contents, "LblTotal", {-140.0f, 0.0f}, {130.0f, 50.0f}, "UP TO", 34.0f, Palette::HINT);
    r.TxtTotalItemAmount = Screen::TextIn(contents, "TxtTotalItemAmount", {10.0f, 0.0f}, {170.0f, 76.0f}, "0",
                                          64.0f, Palette::CREAM);
    Screen::TextIn(contents, "LblItems", {145.0f, 0.0f}, {120.0f, 50.0f}, "ITEMS", 34.0f, Palette::HINT);

    // Price and advert progress over their buttons.
    SceneObject& price = Screen::Rect(panel, "GoPrice", {-400.0f, -200.0f}, {300.0f, 60.0f})->Object();
    Screen::Disc(price, "ImgGem", {-70.0f, 0.0f}, 26.0f, GEM);
    r.TxtGemAmount =
        Screen::TextIn(price, "TxtGemAmount", {40.0f, 0.0f}, {180.0f, 60.0f}, "0", 50.0f, Palette::CREAM);
    r.TxtRequiredAdInfo = Screen::TextIn(panel, "TxtRequiredAdInfo", {0.0f, -200.0f}, {300.0f, 60.0f}, "0/0",
                                         50.0f, Palette::CREAM);

    r.BtnOpenNow = Screen::Button(panel, "BtnOpenNow", {-400.0f, -310.0f}, {370.0f, 120.0f}, Palette::GREEN,
                                  "OPEN NOW", Palette::CREAM);
    r.BtnOpenWithAd = Screen::Button(panel, "BtnOpenWithAd", {0.0f, -310.0f}, {370.0f, 120.0f},
                                     Palette::ORANGE, "WATCH AD", Palette::NIGHT);
    // The disabled look covers the button while no advert is ready.
    SceneObject& normal = Screen::Fill(r.BtnOpenWithAd->Object(), "Normal");
    Platform::Image* disable =
        Screen::Box(r.BtnOpenWithAd->Object(), "Disable", {0.0f, 0.0f}, {370.0f, 120.0f}, GREY);
    Screen::TextIn(disable->Object(), "TxtNoAd", {0.0f, 0.0f}, {310.0f, 100.0f}, "NO AD YET", 44.0f,
                   Palette::MIST);
    disable->Object().SetActive(false);
    r.BtnOpenWithAd->SetContainers(&normal, &disable->Object());
    r.BtnOpenWithAd->SetHasDisable(true);
    r.BtnLoseTheBox = Screen::Button(panel, "BtnLoseTheBox", {400.0f, -310.0f}, {370.0f, 120.0f},
                                     Palette::NIGHT_LIGHT, "LOSE THE BOX", Palette::CREAM);

    Platform::Image* waiting = Screen::Cover(root, "WaitingResponse", Palette::DIM, true);
    Screen::TextIn(waiting->Object(), "TxtWaiting", {0.0f, 0.0f}, {800.0f, 90.0f}, "PLEASE WAIT...", 64.0f,
                   Palette::CREAM);
    waiting->Object().SetActive(false);
    r.WaitingResponse = &waiting->Object();

    auto* ui = root.AddBehaviour<GameEndLastChanceUI>();
    ui->SetSceneReferences(r);
    root.SetActive(false);
    return ui;
}

}  // namespace Tessaly::Swishvale::Matchmaking
