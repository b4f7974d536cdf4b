/*
 * Builds the leaderboard screen's scene objects in code and hands the view pointers to the ones it
 * will drive. Two helpers make the repeated parts, the ring of waiting dots and the two-look tab,
 * and the builder places them by fixed coordinates. Along the way it collects the pointers in a
 * SceneReferences value, which goes to the view behaviour as the last step. Texts that depend on
 * the board are created empty and the dots and table hidden, because the view and the controllers
 * fill and show them later.
 */
#include <cmath>
#include <string>

#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "events/presentation/leaderboard/LeaderboardMenuView.h"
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

// The leaderboard screen over Home's space between the top bars and the menu bar: the
// board's colour behind everything; at the left the two tabs, the statistic's label, what
// resets and the time left, and the last-results and rewards buttons; at the right the table
// with its waiting dots.
namespace Tessaly::Swishvale::Events {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using View = LeaderboardMenuView;

// The shared x of the left column. The tabs sit 115 to either side, at -775 and -545, so they are
// 230 apart and, being 220 wide, leave a gap of 10. Changing the tab width means changing that
// offset too.
constexpr float COLUMN_X = -660.0f;
constexpr Vec2 TAB{220.0f, 100.0f};
constexpr Vec2 SIDE_BUTTON{440.0f, 100.0f};
constexpr Platform::Color TAB_OFF = Platform::Color::FromBytes(40, 52, 70, 235);
constexpr int SPINNER_DOTS = 8;

// Makes a ring of dots whose centres lie at distance reach from the middle. The box is 2 * reach +
// 20 wide and a dot's radius is 0.22 * reach: for 40 the box is 100 and the dots span 97.6, for 14
// they are 48 and about 34. Above a reach of about 45 the dots would stick out of the box.
SceneObject& Waiting(SceneObject& parent, const char* name, Vec2 position, float reach) {
    SceneObject& spinner = Screen::Rect(parent, {.name = name,
                                                 .position = position,
                                                 .size = {2.0f * reach + 20.0f, 2.0f * reach + 20.0f}})
                               ->Object();
    for (int dot = 0; dot < SPINNER_DOTS; ++dot) {
        // Spreads the dots evenly over a full turn of 2 pi radians: dot 0 lies at (reach, 0) and
        // dot 2 of 8, a quarter turn on, at (0, reach).
        const float angle = 6.2831853f * static_cast<float>(dot) / SPINNER_DOTS;
        // Opacity climbs around the ring, from 0.3 for dot 0 through 0.65 for dot 4 to about 0.91
        // for dot 7. The float factor comes first in that expression, so the division by the dot
        // count is not an integer one.
        Screen::Disc(spinner, {.name = "ImgDot" + std::to_string(dot),
                               .position = {reach * std::cos(angle), reach * std::sin(angle)},
                               .radius = reach * 0.22f,
                               .color = Palette::CREAM.WithAlpha(0.3f + 0.7f * dot / SPINNER_DOTS)});
    }
    // Starts hidden; the view switches it on through its waiting methods.
    spinner.SetActive(false);
    return spinner;
}

// A tab: its label under "Normal", and the dark "Disable" look of the tab not shown.
UI::Controls::KButton* Tab(SceneObject& parent, const char* name, Vec2 position, const char* label) {
    UI::Controls::KButton* button = Screen::Button(parent, {.name = name,
                                                            .position = position,
                                                            .size = TAB,
                                                            .color = Palette::CREAM,
                                                            .text = label,
                                                            .textColor = Palette::NIGHT});
    SceneObject& object = button->Object();
    SceneObject& normal = Screen::Fill(object, "Normal");
    // The button's own label moves under "Normal" so that it belongs to that look and goes away
    // with it. The dark look carries its own copy of the text.
    if (SceneObject* text = object.FindChild("Label")) text->SetParent(&normal, false);
    Platform::Image* disable = Screen::Box(object, {.name = "Disable", .size = TAB, .color = TAB_OFF});
    Screen::TextIn(disable->Object(), {.name = "TxtDisabled",
                                       .size = {TAB.x - 20.0f, TAB.y - 20.0f},
                                       .text = label,
                                       .fontSize = TAB.y * 0.4f,
                                       .color = Palette::MIST});
    // A new tab begins in its normal look, until RefreshLeaderboardButtons decides which tab is
    // shown.
    disable->Object().SetActive(false);
    // Both containers must exist by now, since these are the two looks the button is given for its
    // disabled and enabled states.
    button->SetContainers(&normal, &disable->Object());
    button->SetHasDisable(true);
    return button;
}

void BuildLeaderboardMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    View::SceneReferences r;
    // The green is only a starting colour: RefreshLeaderboardBackground replaces it with the
    // board's own when the screen is shown.
    r.ImgBackground =
        Screen::Cover(root, {.name = "ImgBackground", .color = Palette::GREEN, .blocking = true});
    Screen::Cover(root, {.name = "ImgShade", .color = Palette::NIGHT.WithAlpha(0.35f), .blocking = false});

    r.BtnCrown = Tab(root, View::BTN_CROWN, {COLUMN_X - 115.0f, 310.0f}, "CROWN");
    // The dots hang on the button itself, not on "Normal" or "Disable", so they can appear in
    // either look. Their offset of 80 plus half their box, 24, gives 104, inside the tab's half
    // width of 110.
    r.GoBtnCrownWaitingResponse =
        &Waiting(r.BtnCrown->Object(), "GoBtnCrownWaitingResponse", {80.0f, 0.0f}, 14.0f);
    r.BtnRing = Tab(root, View::BTN_RING, {COLUMN_X + 115.0f, 310.0f}, "RING");
    r.GoBtnRingWaitingResponse =
        &Waiting(r.BtnRing->Object(), "GoBtnRingWaitingResponse", {80.0f, 0.0f}, 14.0f);

    // This label and the reset text below have no text yet; the view's RefreshLeaderboard writes
    // them for the chosen board.
    r.TxtStatLabel = Screen::TextIn(root, {.name = "TxtStatLabel",
                                           .position = {COLUMN_X, 185.0f},
                                           .size = {460.0f, 90.0f},
                                           .fontSize = 80.0f,
                                           .color = Palette::COURT_GOLD});
    r.TxtResetInfo = Screen::TextIn(root, {.name = "TxtResetInfo",
                                           .position = {COLUMN_X, 95.0f},
                                           .size = {520.0f, 50.0f},
                                           .fontSize = 28.0f,
                                           .color = Palette::CREAM});
    SceneObject& time = Screen::Box(root, {.name = "TimeLeftContainer",
                                           .position = {COLUMN_X, 20.0f},
                                           .size = {360.0f, 70.0f},
                                           .color = Palette::NIGHT.WithAlpha(0.8f)})
                            ->Object();
    // Takes its text from RefreshTimer, on a board refresh and on the manager's timer ticks.
    r.TxtTimeLeft = Screen::TextIn(time, {.name = "TxtTimeLeft", .size = {340.0f, 60.0f}, .fontSize = 44.0f});

    r.BtnLastResults = Screen::Button(root, {.name = View::BTN_LAST_RESULTS,
                                             .position = {COLUMN_X, -130.0f},
                                             .size = SIDE_BUTTON,
                                             .text = "LAST RESULTS",
                                             .textColor = Palette::NIGHT});
    r.GoBtnLastResultsWaitingResponse =
        &Waiting(r.BtnLastResults->Object(), "GoBtnLastResultsWaitingResponse", {185.0f, 0.0f}, 14.0f);
    r.BtnRewardTable = Screen::Button(root, {.name = View::BTN_REWARD_TABLE,
                                             .position = {COLUMN_X, -260.0f},
                                             .size = SIDE_BUTTON,
                                             .color = Palette::CREAM,
                                             .text = "REWARDS",
                                             .textColor = Palette::NIGHT});

    SceneObject& table = Screen::Box(root, {.name = "TableArea",
                                            .position = {250.0f, 0.0f},
                                            .size = {1240.0f, 790.0f},
                                            .color = Palette::NIGHT.WithAlpha(0.45f)})
                             ->Object();
    // The table area keeps a margin inside its box: 1200 by 760 within 1240 by 790 leaves 20 at
    // the sides and 15 above and below.
    SceneObject& inner = Screen::Rect(table, {.name = "Table", .size = {1200.0f, 760.0f}})->Object();
    r.EntityPanelView = Mvc::MvcFactory::Instance().PlaceView<LeaderboardEntityPanelView>(inner);
    // The panel stays inactive until LeaderboardEntityPanelController shows it with a model. The
    // controller reaches it through the view's EntityPanelView().
    if (r.EntityPanelView != nullptr) r.EntityPanelView->Object().SetActive(false);
    // A child of the table box and not of the panel, so the dots can show while the panel is
    // inactive.
    r.GoEntityPanelWaitingResponse = &Waiting(table, "GoEntityPanelWaitingResponse", {0.0f, 0.0f}, 40.0f);

    // Comes last, once the references above are filled in, because r is a local that ends with
    // this function.
    root.AddBehaviour<View>()->SetSceneReferences(r);
}

}  // namespace

// The builder has internal linkage, so this template is how code outside reaches it.
const Tessaly::Mvc::KViewTemplate LeaderboardMenuView::TEMPLATE{"LeaderboardMenuView",
                                                                &BuildLeaderboardMenuView};

}  // namespace Tessaly::Swishvale::Events
