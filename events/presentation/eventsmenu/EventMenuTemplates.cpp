/*
 * Builds the widget trees of the two event menus in code. Each template's callback passes its own
 * title, subtitle and colour to one shared builder, which creates the widgets, collects those the
 * view needs in a references struct and attaches the view last. The standings panel and the
 * waiting marker both start inactive, leaving it to the controllers to switch them on.
 */
#include "events/presentation/eventsmenu/EventMenuView.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"

// The King's Cup and GOAT menus over Home's space between the top bars and the menu bar: the
// event's colour behind everything; at the left the back button, the event's name, what it
// ranks, the time left and Play; at the right the standings table under its waiting marker.
namespace Tessaly::Swishvale::Events {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// Shared x of the title, subtitle, time box and Play, so the column moves as one. The back button
// is placed from it too, at -660 - 150 = -810.
constexpr float COLUMN_X = -660.0f;
constexpr Color KINGS_CUP = Color::FromBytes(120, 38, 150);
constexpr Color GOAT = Color::FromBytes(24, 110, 120);

// What differs between the two menus. The texts are held as bare pointers, so they must outlive
// the build; string literals do.
struct MenuLook {
    const char* title;
    const char* ranks;
    Color color;
};

// TView is the concrete view to attach. It must accept EventMenuView's references, since the same
// struct is filled for both menus.
template <typename TView>
void BuildEventMenu(SceneObject& root, const MenuLook& look) {
    Platform::RectTransform::Of(root).Stretch();
    EventMenuView::SceneReferences r;
    Screen::Cover(root, {.name = "ImgBackground", .color = look.color, .blocking = true});
    // Darkens the event's colour with a 35% night tint, so one palette of texts and boxes serves
    // both backgrounds. The cover beneath already blocks, so this one need not.
    Screen::Cover(root, {.name = "ImgShade", .color = Palette::NIGHT.WithAlpha(0.35f), .blocking = false});

    // The buttons take their names from the view's constants, which keeps the built scene and code
    // that uses those constants in step.
    r.BtnHide = Screen::Button(root, {.name = EventMenuView::BTN_HIDE,
                                      .position = {COLUMN_X - 150.0f, 330.0f},
                                      .size = {160.0f, 90.0f},
                                      .color = Palette::NIGHT_LIGHT,
                                      .text = "BACK"});
    Screen::Bordered(root, {.name = "TxtTitle",
                            .position = {COLUMN_X, 200.0f},
                            .size = {520.0f, 110.0f},
                            .text = look.title,
                            .fontSize = 86.0f,
                            .color = Palette::COURT_GOLD});
    Screen::TextIn(root, {.name = "TxtRanks",
                          .position = {COLUMN_X, 115.0f},
                          .size = {520.0f, 50.0f},
                          .text = look.ranks,
                          .fontSize = 30.0f});
    SceneObject& time = Screen::Box(root, {.name = "TimeLeftContainer",
                                           .position = {COLUMN_X, 30.0f},
                                           .size = {360.0f, 70.0f},
                                           .color = Palette::NIGHT.WithAlpha(0.8f)})
                            ->Object();
    // Built without text, as the remaining time is known only while the menu runs. The reference
    // is kept so that the view can write it.
    r.TxtTimeLeft = Screen::TextIn(time, {.name = "TxtTimeLeft", .size = {340.0f, 60.0f}, .fontSize = 44.0f});
    r.BtnPlay = Screen::Button(root, {.name = EventMenuView::BTN_PLAY,
                                      .position = {COLUMN_X, -160.0f},
                                      .size = {360.0f, 120.0f},
                                      .text = "PLAY",
                                      .textColor = Palette::NIGHT});

    SceneObject& table = Screen::Box(root, {.name = "TableArea",
                                            .position = {250.0f, 0.0f},
                                            .size = {1240.0f, 790.0f},
                                            .color = Palette::NIGHT.WithAlpha(0.45f)})
                             ->Object();
    // An inner area 40 units narrower and 30 shorter than the box, which keeps the standings off
    // its edges.
    SceneObject& inner = Screen::Rect(table, {.name = "Table", .size = {1200.0f, 760.0f}})->Object();
    r.EntityPanelView = Mvc::MvcFactory::Instance().PlaceView<LeaderboardEntityPanelView>(inner);
    // Hidden until the menu's controller shows a panel for a current window; without a window the
    // dark box stays empty. PlaceView's result is checked because it may be null, and the
    // reference then stays null as well.
    if (r.EntityPanelView != nullptr) r.EntityPanelView->Object().SetActive(false);
    SceneObject& waiting =
        Screen::Rect(table, {.name = "GoEntityPanelWaitingResponse", .size = {300.0f, 80.0f}})->Object();
    Screen::TextIn(waiting,
                   {.name = "TxtWaiting", .size = {300.0f, 60.0f}, .text = "...", .fontSize = 60.0f});
    // Switched off only after its text has been added. The view gets the container and not the
    // text, so one SetActive covers both.
    waiting.SetActive(false);
    r.GoEntityPanelWaitingResponse = &waiting;

    // Comes last because r is a local that is complete only now; widgets added to it later would
    // not reach the view.
    root.AddBehaviour<TView>()->SetSceneReferences(r);
}

}  // namespace

// The callback captures nothing and builds under whatever root it is given, so the template can be
// used for more than one instance.
const Tessaly::Mvc::KViewTemplate KingsCupMenuView::TEMPLATE{
    "KingsCupMenuView", [](SceneObject& root) {
        BuildEventMenu<KingsCupMenuView>(root, {"KING'S CUP", "MOST WINS TAKES THE CUP", KINGS_CUP});
    }};
// Same layout as the cup's menu; only the texts, the colour and the attached view type change. A
// layout change in the shared builder therefore affects both menus.
const Tessaly::Mvc::KViewTemplate GOATMenuView::TEMPLATE{
    "GOATMenuView", [](SceneObject& root) {
        BuildEventMenu<GOATMenuView>(root, {"GOAT", "MOST POINTS IS THE GOAT", GOAT});
    }};

}  // namespace Tessaly::Swishvale::Events
