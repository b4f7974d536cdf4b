#include "matchmaking/presentation/gameend/GameEndViewTemplate.h"

#include "matchmaking/presentation/gameend/lastchance/GameEndLastChanceUITemplate.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The match-end screen: over the match screen's buttons and under its popups, the result
// screen of the match type, the dark background of the store and season-pass menus, the bars
// along the top (over the menus too), the last-chance offer, and last, over everything of the screen, the
// click blocker. The bars' own canvas sits nested in this one without its own sorting, so it is drawn, and
// touched, in this order: under the blocker and under the scene's popups.
namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr const char* SORTING_LAYER = "Popup";
// Between the match screen's buttons (100) and its popups (900).
constexpr int SORTING_ORDER = 500;
constexpr Platform::Vec2 SCREEN_SIZE{1920.0f, 1080.0f};
// The bars' row ends 112 units below the top edge.
constexpr float RESULT_SCALE = 0.87f;
constexpr Platform::Vec2 RESULT_OFFSET{0.0f, -60.0f};
// Catches every touch and shows nothing.
constexpr Platform::Color CLEAR = Platform::Color::FromBytes(0, 0, 0, 0);

}  // namespace

GameEndView::SceneReferences BuildGameEndViewLayout(SceneObject& root) {
    GameEndView::SceneReferences r;
    Screen::Canvas(root, SORTING_LAYER, SORTING_ORDER);
    r.CanvasGroupGameEnd = root.AddBehaviour<Platform::CanvasGroup>();
    Screen::Cover(root, {.name = "ImgBackground", .color = Palette::NIGHT});
    // The result screen is laid out for the whole screen; drawn a little smaller and lower, its
    // banner clears the row of bars along the top.
    SceneObject& result =
        Screen::Rect(root, {.name = "ResultScreen", .position = RESULT_OFFSET, .size = SCREEN_SIZE})
            ->Object();
    result.GetTransform().SetLocalScale({RESULT_SCALE, RESULT_SCALE, 1.0f});
    r.ResultSlot = &result;
    Platform::Image* menuBackground = Screen::Cover(root, {.name = "MenuBackground"});
    menuBackground->Object().SetActive(false);
    r.MenuBackground = &menuBackground->Object();
    // The bars lay themselves out over the whole screen, along its top edge.
    r.HudSlot = &Screen::Fill(root, "HudBars");
    r.MenuSlot = &Screen::Fill(root, "MenuSlot");
    // The last-chance offer over the bars too, so nothing but the offer takes a tap.
    r.LastChanceUI = BuildGameEndLastChanceUI(root);
    Platform::Image* blocker = Screen::Cover(root, {.name = "ClickBlocker", .color = CLEAR});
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
