#include "matchmaking/presentation/gameend/GameEndViewTemplate.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The match-end screen: over the match screen's buttons and under its popups, the result
// screen of the match type, the bars along the top, the dark background of the store and
// season-pass menus, and last, over everything of the screen, the click blocker.
namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr const char* SORTING_LAYER = "Popup";
// Between the match screen's buttons (100) and its popups (900).
constexpr int SORTING_ORDER = 500;
constexpr float HUD_WIDTH = 1920.0f;
constexpr float HUD_HEIGHT = 160.0f;
// Catches every touch and shows nothing.
constexpr Platform::Color CLEAR = Platform::Color::FromBytes(0, 0, 0, 0);

}  // namespace

GameEndView::SceneReferences BuildGameEndViewLayout(SceneObject& root) {
    GameEndView::SceneReferences r;
    Screen::Canvas(root, SORTING_LAYER, SORTING_ORDER);
    r.CanvasGroupGameEnd = root.AddBehaviour<Platform::CanvasGroup>();
    Screen::Cover(root, "ImgBackground", Palette::NIGHT, true);
    r.ResultSlot = &Screen::Fill(root, "ResultScreen");
    r.HudSlot = &Screen::Rect(root, "HudBars", {0.0f, 0.0f}, {HUD_WIDTH, HUD_HEIGHT}, {0.5f, 1.0f})->Object();
    Platform::Image* menuBackground = Screen::Cover(root, "MenuBackground", Palette::DIM, true);
    menuBackground->Object().SetActive(false);
    r.MenuBackground = &menuBackground->Object();
    Platform::Image* blocker = Screen::Cover(root, "ClickBlocker", CLEAR, true);
    blocker->Object().SetActive(false);
    r.ClickBlocker = &blocker->Object();
    return r;
}

const Tessaly::Mvc::KViewTemplate GameEndView::TEMPLATE{
    "GameEndView", [](SceneObject& root) {
        const GameEndView::SceneReferences r = BuildGameEndViewLayout(root);
        root.AddBehaviour<GameEndView>()->SetSceneReferences(r);
    }};

}  // namespace Tessaly::Swishvale::Matchmaking
