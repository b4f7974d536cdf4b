/*
 * Builds the popup's whole object tree in code and offers it as TEMPLATE, which pairs the popup's
 * name with the builder function. The builder works down the panel from background to close
 * button, noting each object the popup will drive in one SceneReferences. Only then does it add
 * the popup behaviour to the root and hand that struct over. Titles, glows, the large icon, the
 * small icons and the final table are left inactive, so the tree starts in its state before any
 * animation.
 */
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/presentation/leaderboard/GameEndLeaderboardResultsPopup.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "events/presentation/leaderboard/LeaderboardLerpAnimationEntityPanel.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupRegistry.h"
#include "ui/views/AnimViewController.h"

// The match end's leaderboard popup: the board's colour; the header strip with the board's
// title (the Blacktop court's name on a Blacktop match), the statistic's icon and the amount
// won, its label and the time left; the table's window of five rows, where the animated rows
// play before the final table shows; the large icon that gleams in the middle at first, six
// small icons around the header icon, the waiting dots and the close button.
namespace Tessaly::Swishvale::Events {

TESSALY_POPUP(GameEndLeaderboardResultsPopup, Game);

namespace {

using Platform::AnimationClip;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using Popup = GameEndLeaderboardResultsPopup;

// Positions are offsets from the parent's centre with y pointing up: the header strip at y 340,
// 280 high, spans 200 to 480, inside the panel's half height of 500.
constexpr Vec2 PANEL{1100.0f, 1000.0f};
// Shared anchor, in panel coordinates, for the glows, the statistic's icon, the amount, its label
// and the ring of small icons. Changing it moves them together; the header strip and the time box
// have their own positions.
constexpr Vec2 HEADER_ICON{-330.0f, 265.0f};
// Sets the clip's length, its last key and the time of its end event together, so these three
// cannot drift apart.
constexpr float GLEAM_SECONDS = 0.6f;
constexpr int SMALL_ICONS = 6;
constexpr int SPINNER_DOTS = 8;
// Five slots of the animated rows: a row, its separator and the padding around it.
constexpr float WINDOW_HEIGHT = 5.0f * (110.0f + 3.0f + 6.0f);

// Makes one board's decoration, a container filling the header with its title text inside, and
// returns the container rather than the text. Whatever else a board needs can then be added under
// it and is shown or hidden along with the title.
SceneObject& Title(SceneObject& header, const char* name, const char* text, Platform::Color color) {
    SceneObject& decoration = Screen::Fill(header, name);
    Screen::Bordered(decoration, {.name = "TxtTitle",
                                  .position = {0.0f, 50.0f},
                                  .size = {900.0f, 70.0f},
                                  .text = text,
                                  .fontSize = 58.0f,
                                  .color = color});
    // Each title starts hidden because all five occupy the same place in the header.
    decoration.SetActive(false);
    return decoration;
}

void BuildGameEndLeaderboardResultsPopup(SceneObject& root) {
    const UI::PopupFrame::Frame frame = UI::PopupFrame::Build(root, PANEL);
    SceneObject& panel = *frame.Panel;
    Popup::SceneReferences r;
    r.ImgBackground = Screen::Cover(
        panel, {.name = "ImgBackground", .color = Palette::GREEN, .blocking = false, .inset = 8.0f});

    // The header.
    r.ImgLeaderboardTopBg = Screen::Box(panel, {.name = "ImgLeaderboardTopBg",
                                                .position = {0.0f, 340.0f},
                                                .size = {1040.0f, 280.0f},
                                                .color = Palette::NIGHT.WithAlpha(0.35f)});
    // The titles are children of the strip, so their y of 50 lies at 390 in the panel. The icon,
    // amount and label are children of the panel itself and use its coordinates.
    SceneObject& header = r.ImgLeaderboardTopBg->Object();
    r.GoLb[Popup::Crown] = &Title(header, "GoLbCrown", "CROWN LEAGUE", Palette::COURT_GOLD);
    // Kept in a local because the court's name goes inside this decoration and so appears only
    // with the Blacktop title. Its text is not set here.
    SceneObject& blacktop = Title(header, "GoLbBlacktop", "BLACKTOP", Palette::MIST);
    r.TxtBlacktopCourtName = Screen::Bordered(blacktop, {.name = "TxtBlacktopCourtName",
                                                         .position = {0.0f, 100.0f},
                                                         .size = {900.0f, 50.0f},
                                                         .fontSize = 40.0f,
                                                         .color = Palette::CREAM});
    r.GoLb[Popup::Blacktop] = &blacktop;
    r.GoLb[Popup::Ring] = &Title(header, "GoLbRing", "RING LEAGUE", Palette::CREAM);
    r.GoLb[Popup::KingsCup] = &Title(header, "GoLbKingsCup", "KING'S CUP", Palette::COURT_GOLD);
    r.GoLb[Popup::GOAT] = &Title(header, "GoLbGOAT", "GOAT", Palette::CREAM);

    // Colours and names run in the order of ImgHeaderGlow: Crown, Ring, KingsCup, GOAT. Blacktop
    // has no glow, so a Decoration value is not an index here: Ring is 2 in the enum but 1 in
    // these arrays.
    const Platform::Color glows[] = {Palette::COURT_GOLD, Platform::Color::FromBytes(79, 214, 248),
                                     Platform::Color::FromBytes(232, 84, 40),
                                     Platform::Color::FromBytes(90, 150, 240)};
    const char* glowNames[] = {"ImgHeaderCrownGlow", "ImgHeaderRingGlow", "ImgHeaderKingsCupGlow",
                               "ImgHeaderGOATBallGlow"};
    for (int k = 0; k < 4; ++k) {
        // The glow shares the icon's centre but has radius 62 against 42, which leaves a rim of 20
        // showing around it. The icon is created afterwards.
        r.ImgHeaderGlow[k] = Screen::Disc(panel, {.name = glowNames[k],
                                                  .position = HEADER_ICON,
                                                  .radius = 62.0f,
                                                  .color = glows[k].WithAlpha(0.8f)});
        r.ImgHeaderGlow[k]->Object().SetActive(false);
    }
    r.ImgHeaderStat = Screen::Disc(
        panel,
        {.name = "ImgHeaderStat", .position = HEADER_ICON, .radius = 42.0f, .color = Palette::COURT_GOLD});
    // The box is centred at x -200 and 180 wide, so its left edge is at -290, right by the icon's
    // edge at -288. Left alignment keeps the number next to the icon however many digits it has.
    r.TxtStatAmount = Screen::Bordered(panel, {.name = "TxtStatAmount",
                                               .position = {HEADER_ICON.x + 130.0f, HEADER_ICON.y},
                                               .size = {180.0f, 90.0f},
                                               .fontSize = 76.0f,
                                               .align = Platform::TextAlign::Left});
    r.TxtStatLabel = Screen::TextIn(panel, {.name = "TxtStatLabel",
                                            .position = {HEADER_ICON.x + 40.0f, HEADER_ICON.y - 75.0f},
                                            .size = {300.0f, 44.0f},
                                            .fontSize = 36.0f,
                                            .color = Palette::CREAM});
    SceneObject& time = Screen::Box(panel, {.name = "GoTimeLeft",
                                            .position = {280.0f, 250.0f},
                                            .size = {380.0f, 70.0f},
                                            .color = Palette::NIGHT.WithAlpha(0.8f)})
                            ->Object();
    r.TxtTimeLeft = Screen::TextIn(time, {.name = "TxtTimeLeft", .size = {360.0f, 60.0f}, .fontSize = 40.0f});
    r.GoTimeLeft = &time;

    // The table's window: the animated rows, then the final table over the same place.
    r.ImgLeaderboardBg = Screen::Box(panel, {.name = "ImgLeaderboardBg",
                                             .position = {0.0f, -140.0f},
                                             .size = {1040.0f, WINDOW_HEIGHT + 30.0f},
                                             .color = Palette::NIGHT.WithAlpha(0.45f)});
    // At 1000 by 595 the window leaves a margin of 20 at each side of the board and 15 above and
    // below.
    SceneObject& window =
        Screen::Rect(r.ImgLeaderboardBg->Object(), {.name = "TableWindow", .size = {1000.0f, WINDOW_HEIGHT}})
            ->Object();
    SceneObject& lerpArea = Screen::Fill(window, "LerpArea");
    r.LerpAnimationEntityPanelView =
        Mvc::MvcFactory::Instance().PlaceView<LeaderboardLerpAnimationEntityPanelView>(lerpArea);
    SceneObject& tableArea = Screen::Fill(window, "TableArea");
    r.EntityPanelView = Mvc::MvcFactory::Instance().PlaceView<LeaderboardEntityPanelView>(tableArea);
    // Both areas fill the same window, so the final table stays hidden while the animated rows
    // play. The view's pointer is checked before use, but it is stored even when null.
    if (r.EntityPanelView != nullptr) r.EntityPanelView->Object().SetActive(false);

    // The large icon that gleams in the middle, then flies into the header.
    SceneObject& gleam =
        Screen::Rect(panel, {.name = "RtStatAnimationContainer", .size = {280.0f, 280.0f}})->Object();
    r.ImgLightsweepAnimationStat = Screen::Disc(
        gleam, {.name = "ImgLightsweepAnimationStat", .radius = 130.0f, .color = Palette::COURT_GOLD});
    r.ImgLightsweepAnimationStatMask = Screen::Disc(gleam, {.name = "ImgLightsweepAnimationStatMask",
                                                            .radius = 130.0f,
                                                            .color = Palette::CREAM.WithAlpha(0.35f)});
    auto* animator = gleam.AddBehaviour<Platform::AnimationPlayer>();
    // A zero-length clip without curves, so this state animates nothing.
    animator->AddState(Screen::BUTTON_IDLE_STATE,
                       std::make_shared<AnimationClip>(Screen::BUTTON_IDLE_STATE, 0.0f));
    // The curve finds its target by name, so that string must match the mask's name above. The
    // mask grows from 0 to 1.15 at 0.3 s, a radius of 149.5 that just passes the icon's 130, and
    // is back to 0 at 0.6 s, when the event named by the view controller fires.
    auto clip = std::make_shared<AnimationClip>(Popup::GLEAM_ANIMATION, GLEAM_SECONDS);
    clip->AddFloatCurve("ImgLightsweepAnimationStatMask",
                        Platform::AnimationCurve::Flat(
                            {{0.0f, 0.0f}, {GLEAM_SECONDS * 0.5f, 1.15f}, {GLEAM_SECONDS, 0.0f}}),
                        AnimationClip::UniformScale())
        .AddEvent(GLEAM_SECONDS, UI::Views::AnimViewController::END_EVENT);
    animator->AddState(Popup::GLEAM_ANIMATION, clip);
    auto* gleamView = gleam.AddBehaviour<UI::Views::AnimViewController>();
    gleamView->SetAnimator(animator);
    r.AnimatorStat = animator;
    r.AnimViewControllerStat = gleamView;
    r.RtStatAnimationContainer = &gleam;
    gleam.SetActive(false);

    for (int i = 0; i < SMALL_ICONS; ++i) {
        // Spreads the icons evenly on a circle of radius 60. Icon 1 is at 60 degrees, about (-300,
        // 317); neighbours are 60 apart, so discs of radius 22 leave a gap of 16. The cast keeps
        // the division in floating point.
        const float angle = 6.2831853f * static_cast<float>(i) / SMALL_ICONS;
        Platform::Image* icon = Screen::Disc(panel, {.name = "ImgWaterfallAnimationStat" + std::to_string(i),
                                                     .position = {HEADER_ICON.x + 60.0f * std::cos(angle),
                                                                  HEADER_ICON.y + 60.0f * std::sin(angle)},
                                                     .radius = 22.0f,
                                                     .color = Palette::COURT_GOLD});
        icon->Object().SetActive(false);
        // Pushed in creation order, so the list index equals the number in the object's name.
        r.ImgWaterfallAnimationStatList.push_back(icon);
    }

    // Centred on the same point as the board, so the dots stand in the middle of the table's
    // window.
    SceneObject& spinner =
        Screen::Rect(panel,
                     {.name = "GoWaitingResponse", .position = {0.0f, -140.0f}, .size = {120.0f, 120.0f}})
            ->Object();
    // Opacity climbs around the circle from 0.3 for dot 0 to about 0.91 for dot 7.
    for (int dot = 0; dot < SPINNER_DOTS; ++dot) {
        const float angle = 6.2831853f * static_cast<float>(dot) / SPINNER_DOTS;
        Screen::Disc(spinner, {.name = "ImgDot" + std::to_string(dot),
                               .position = {40.0f * std::cos(angle), 40.0f * std::sin(angle)},
                               .radius = 9.0f,
                               .color = Palette::CREAM.WithAlpha(0.3f + 0.7f * dot / SPINNER_DOTS)});
    }
    r.GoWaitingResponse = &spinner;
    // A transparent cover over the whole panel that, unlike the background, does not turn blocking
    // off. The close button is created after it.
    r.GoClickBlocker =
        &Screen::Cover(panel, {.name = "GoClickBlocker", .color = Platform::Color::Clear()})->Object();
    r.BtnHide = Screen::Button(panel, {.name = Popup::BTN_HIDE,
                                       .position = {0.0f, -445.0f},
                                       .size = {320.0f, 90.0f},
                                       .text = "CLOSE",
                                       .textColor = Palette::NIGHT});

    auto* popup = root.AddBehaviour<Popup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // The popup stores a copy of the struct, so every reference must be filled in before this
    // call; later changes to r would not reach it.
    popup->SetSceneReferences(r);
}

}  // namespace

// Holds the builder's address, not a built tree. The builder has internal linkage, so other source
// files reach it only through this template.
const Tessaly::Mvc::KViewTemplate GameEndLeaderboardResultsPopup::TEMPLATE{
    GameEndLeaderboardResultsPopup::POPUP_NAME, &BuildGameEndLeaderboardResultsPopup};

}  // namespace Tessaly::Swishvale::Events
