/*
 * Builds the scene trees of the entry panel and the court info panel in code, along with two parts
 * that other screens reuse: the rewards block and the waiting marker. The builder functions are
 * reached through the two TEMPLATE constants at the end. A builder creates the widgets, gathers
 * pointers to the ones the view must drive in a local SceneReferences, and hands that to the view
 * behaviour it adds last. Texts left without a value here, such as court names, fees and times,
 * are for the view to fill. Positions are offsets from the parent's centre, so edges follow from
 * centre plus or minus half the size.
 */
#include <memory>
#include <string>

#include "events/presentation/blacktop/BlacktopCourtInfoAnimationController.h"
#include "events/presentation/blacktop/BlacktopCourtInfoView.h"
#include "events/presentation/blacktop/BlacktopEntryView.h"
#include "events/presentation/blacktop/BlacktopPanelLayout.h"
#include "events/presentation/blacktop/BlacktopRewardsView.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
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

// The Blacktop menu's two panels over a dimmed screen. Entry: the court's picture and name,
// the rewards block beside it, Enter with the coin fee and a close cross. Court info: at the
// left the court, the period's and the court's time left, Play (or the completed notice), the
// last-day results and the rewards table; at the right the court leaderboard.
namespace Tessaly::Swishvale::Events {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using Bordered = Components::UI::BorderedTextUIComponent;

constexpr Platform::Color COIN = Platform::Color::FromBytes(255, 200, 40);
constexpr Platform::Color GEM = Platform::Color::FromBytes(64, 210, 120);
constexpr Platform::Color BUTTON_OFF = Platform::Color::FromBytes(96, 100, 108);
constexpr Platform::Color PICTURE = Platform::Color::FromBytes(255, 255, 255);
// Sets the clip's length, the end of the scale curve and the time of the closing event together,
// so changing it keeps the three in step.
constexpr float ENTRY_ANIMATION_LENGTH = 0.6f;

// The caller picks the name, because the two panels have their own button constants, and places
// the 90 by 90 square so that it sits in the panel's corner.
UI::Controls::KButton* CloseCross(SceneObject& parent, const char* name, Vec2 position) {
    return Screen::Button(parent, {.name = name,
                                   .position = position,
                                   .size = {90.0f, 90.0f},
                                   .color = Palette::ALERT,
                                   .text = "X",
                                   .textColor = Palette::CREAM});
}

// The caption of a value, above it.
void Caption(SceneObject& parent, const char* name, Vec2 position, const char* text) {
    Screen::TextIn(parent, {.name = name,
                            .position = position,
                            .size = {520.0f, 44.0f},
                            .text = text,
                            .fontSize = 32.0f,
                            .color = Palette::MIST});
}

// Enter: the coin and the fee on the normal look and, greyed, on the disabled look.
UI::Controls::KButton* EnterButton(SceneObject& panel, BlacktopEntryView::SceneReferences& r) {
    // Shared by the button and its disabled box, so the grey look covers the whole button. The
    // waiting marker in BuildEntryView repeats 460 by 130 by hand and must change with it.
    constexpr Vec2 size{460.0f, 130.0f};
    UI::Controls::KButton* button = Screen::Button(panel, {.name = BlacktopEntryView::BTN_ENTER,
                                                           .position = {0.0f, -300.0f},
                                                           .size = size,
                                                           .color = Palette::GREEN});
    SceneObject& object = button->Object();
    // The two looks are sibling subtrees with the same layout, so the caption, coin and fee stay
    // in place when the button switches between them.
    SceneObject& normal = Screen::Fill(object, "Normal");
    Screen::Bordered(normal, {.name = "TxtEnter",
                              .position = {-90.0f, 0.0f},
                              .size = {240.0f, 80.0f},
                              .text = "ENTER",
                              .fontSize = 60.0f});
    Screen::Disc(normal, {.name = "ImgCoin", .position = {70.0f, 0.0f}, .radius = 26.0f, .color = COIN});
    // Both fee texts go into r, since the normal and disabled looks have separate labels. A new
    // fee must be written to both, or the amount would differ after a switch.
    r.TxtEntryFee = Screen::Bordered(
        normal,
        {.name = "TxtEntryFee", .position = {150.0f, 0.0f}, .size = {130.0f, 70.0f}, .fontSize = 48.0f});
    SceneObject& disable =
        Screen::Box(object, {.name = "Disable", .size = size, .color = BUTTON_OFF})->Object();
    Screen::Bordered(disable, {.name = "TxtEnter",
                               .position = {-90.0f, 0.0f},
                               .size = {240.0f, 80.0f},
                               .text = "ENTER",
                               .fontSize = 60.0f,
                               .color = Palette::MIST});
    Screen::Disc(disable,
                 {.name = "ImgCoin", .position = {70.0f, 0.0f}, .radius = 26.0f, .color = Palette::MIST});
    r.TxtDisableEntryFee = Screen::Bordered(disable, {.name = "TxtDisableEntryFee",
                                                      .position = {150.0f, 0.0f},
                                                      .size = {130.0f, 70.0f},
                                                      .fontSize = 48.0f,
                                                      .color = Palette::MIST});
    // The button starts on its normal look. The inactive box still exists, so its fee text can be
    // filled before it is first shown.
    disable.SetActive(false);
    // Tells the button which subtree stands for which state; the argument order is normal, then
    // disabled. Swapping them would show the grey look on an enabled button.
    button->SetContainers(&normal, &disable);
    button->SetHasDisable(true);
    return button;
}

void BuildEntryView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    // The dim cover goes in before the panel, so it lies behind the panel and over the rest of the
    // screen.
    Screen::Cover(root, {.name = "ImgDim", .color = Palette::DIM});
    SceneObject& panel =
        Screen::Box(root, {.name = "Panel", .size = {1240.0f, 860.0f}, .color = Palette::PANEL})->Object();
    // Filled step by step below; EnterButton also writes to it, which is why it is passed by
    // reference.
    BlacktopEntryView::SceneReferences r;
    r.TxtCourtName = Screen::Bordered(panel, {.name = "TxtCourtName",
                                              .position = {0.0f, 355.0f},
                                              .size = {1000.0f, 90.0f},
                                              .fontSize = 70.0f,
                                              .color = Palette::COURT_GOLD});
    // The picture spans x from -590 to 50 (centre -270, half width 320). The rewards block,
    // centred on 335 and 460 wide, spans 105 to 565. That leaves 55 between them, inside a panel
    // that ends at 620 on both sides.
    r.ImgCourt = Screen::Box(
        panel,
        {.name = "ImgCourt", .position = {-270.0f, 80.0f}, .size = {640.0f, 360.0f}, .color = PICTURE});
    r.RewardsView = BlacktopPanelLayout::RewardsBlock(panel, {335.0f, 80.0f}, 460.0f);
    r.BtnEnter = EnterButton(panel, r);
    // The marker is a child of the button, so BtnEnter must be built first. It has the button's
    // own size, moves with it and hides the fee while an answer is awaited.
    r.GoWaitingResponse = &BlacktopPanelLayout::Waiting(r.BtnEnter->Object(), "GoWaitingResponse",
                                                        {0.0f, 0.0f}, {460.0f, 130.0f});
    // Flush with the panel's upper right corner: 575 + 45 = 620 is half of 1240, and 385 + 45 =
    // 430 is half of 860. Resizing the panel means moving the cross.
    r.BtnHide = CloseCross(panel, BlacktopEntryView::BTN_HIDE, {575.0f, 385.0f});
    // The view gets its references only after the fields above are set, so it does not start from
    // a half-filled struct.
    root.AddBehaviour<BlacktopEntryView>()->SetSceneReferences(r);
}

// The entry animation: the panel grows in; the profile bar goes as it starts and comes back
// at its end.
Platform::ClipPtr EntryAnimation() {
    // The clip carries the same constant under which BuildCourtInfoView registers the state, so
    // the view can ask for it by that one name.
    auto clip = std::make_shared<Platform::AnimationClip>(BlacktopCourtInfoView::ENTRY_ANIMATION,
                                                          ENTRY_ANIMATION_LENGTH);
    // Scales the child called "Panel" from 0.85 to 1 over 0.6 seconds; the 1780 wide panel starts
    // at 1513. The string must match the name given in BuildCourtInfoView, or the curve has no
    // object to move. The dim cover is a sibling of the panel and so keeps its size. The two
    // events sit at the clip's very start and end and must stay a pair, as the second brings back
    // what the first hides.
    clip->AddFloatCurve("Panel",
                        Platform::AnimationCurve::EaseInOut(0.0f, 0.85f, ENTRY_ANIMATION_LENGTH, 1.0f),
                        Platform::AnimationClip::UniformScale())
        .AddEvent(0.0f, BlacktopCourtInfoAnimationController::HIDE_PROFILE_BAR_EVENT)
        .AddEvent(ENTRY_ANIMATION_LENGTH, BlacktopCourtInfoAnimationController::SHOW_PROFILE_BAR_EVENT);
    return clip;
}

void BuildCourtInfoView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    Screen::Cover(root, {.name = "ImgDim", .color = Palette::DIM});
    // This name is also the animation's target path, so renaming the box means changing
    // EntryAnimation too.
    SceneObject& panel =
        Screen::Box(root, {.name = "Panel", .size = {1780.0f, 940.0f}, .color = Palette::PANEL})->Object();
    BlacktopCourtInfoView::SceneReferences r;
    // The centre line of the left column. The court, the times and the buttons are placed from it,
    // so the column moves as one when it changes.
    constexpr float LEFT = -560.0f;
    r.TxtCourtName = Screen::Bordered(panel, {.name = "TxtCourtName",
                                              .position = {LEFT, 405.0f},
                                              .size = {600.0f, 80.0f},
                                              .fontSize = 60.0f,
                                              .color = Palette::COURT_GOLD});
    r.ImgCourt = Screen::Box(
        panel, {.name = "ImgCourt", .position = {LEFT, 220.0f}, .size = {480.0f, 270.0f}, .color = PICTURE});
    // The caption sits 45 above its value: 55 against 10 here, and -55 against -100 for the
    // court's own time below.
    Caption(panel, "TxtBlacktopTimeLeftCaption", {LEFT, 55.0f}, "BLACKTOP ENDS IN");
    r.TxtBlacktopTimeLeft = Screen::Bordered(panel, {.name = "TxtBlacktopTimeLeft",
                                                     .position = {LEFT, 10.0f},
                                                     .size = {520.0f, 56.0f},
                                                     .fontSize = 44.0f});

    // Groups what belongs to a running court, so one SetActive switches the caption, time and Play
    // button together. It takes the same space as GoCompletedState, so the view must show only one
    // of the two.
    SceneObject& active = Screen::Fill(panel, "GoActiveState");
    Caption(active, "TxtEntryTimeLeftCaption", {LEFT, -55.0f}, "COURT ENDS IN");
    r.TxtEntryTimeLeft = Screen::Bordered(active, {.name = "TxtEntryTimeLeft",
                                                   .position = {LEFT, -100.0f},
                                                   .size = {520.0f, 56.0f},
                                                   .fontSize = 44.0f,
                                                   .color = Palette::COURT_GOLD});
    r.BtnPlay = Screen::Button(active, {.name = BlacktopCourtInfoView::BTN_PLAY,
                                        .position = {LEFT, -225.0f},
                                        .size = {400.0f, 120.0f},
                                        .color = Palette::GREEN,
                                        .text = "PLAY"});
    // Lies inside the Play button and therefore inside GoActiveState: with that state hidden, the
    // marker does not show even if it is active.
    r.GoPlayWaitingResponse = &BlacktopPanelLayout::Waiting(r.BtnPlay->Object(), "GoPlayWaitingResponse",
                                                            {0.0f, 0.0f}, {400.0f, 120.0f});
    r.GoActiveState = &active;

    SceneObject& completed = Screen::Fill(panel, "GoCompletedState");
    Screen::Bordered(completed, {.name = "TxtCompleted",
                                 .position = {LEFT, -150.0f},
                                 .size = {560.0f, 140.0f},
                                 .text = "COMPLETED\nSEE YOU NEXT PERIOD!",
                                 .fontSize = 44.0f,
                                 .color = Palette::MIST});
    // The running state is the starting look; the notice stays hidden until the view switches the
    // pair.
    completed.SetActive(false);
    r.GoCompletedState = &completed;

    // The two lower buttons stand 145 to either side of the column's centre. At 280 wide they span
    // -845 to -565 and -555 to -275, which leaves 10 between them and 5 before the table area at
    // -270.
    r.BtnLastDayResults = Screen::Button(panel, {.name = BlacktopCourtInfoView::BTN_LAST_DAY_RESULTS,
                                                 .position = {LEFT - 145.0f, -380.0f},
                                                 .size = {280.0f, 90.0f},
                                                 .color = Palette::CREAM,
                                                 .text = "LAST RESULTS",
                                                 .textColor = Palette::NIGHT});
    // This button has a marker of its own, so waiting for the last results does not cover Play or
    // the leaderboard.
    r.GoLastDayResultsWaitingResponse = &BlacktopPanelLayout::Waiting(
        r.BtnLastDayResults->Object(), "GoLastDayResultsWaitingResponse", {0.0f, 0.0f}, {280.0f, 90.0f});
    r.BtnRewardsTable = Screen::Button(panel, {.name = BlacktopCourtInfoView::BTN_REWARDS_TABLE,
                                               .position = {LEFT + 145.0f, -380.0f},
                                               .size = {280.0f, 90.0f},
                                               .color = Palette::CREAM,
                                               .text = "REWARDS",
                                               .textColor = Palette::NIGHT});
    // In the corner again: 845 + 45 = 890 is half of 1780, and 425 + 45 = 470 is half of 940.
    r.BtnHide = CloseCross(panel, BlacktopCourtInfoView::BTN_HIDE, {845.0f, 425.0f});

    // Spans x from -270 to 850, right of the button column and 40 short of the panel's right edge.
    SceneObject& table = Screen::Box(panel, {.name = "TableArea",
                                             .position = {290.0f, -20.0f},
                                             .size = {1120.0f, 840.0f},
                                             .color = Palette::NIGHT.WithAlpha(0.45f)})
                             ->Object();
    // A plain rect 30 smaller both ways, which keeps a margin of 15 between the leaderboard and
    // the edge of its backdrop.
    SceneObject& inner = Screen::Rect(table, {.name = "Table", .size = {1090.0f, 810.0f}})->Object();
    r.LeaderboardEntityPanelView = Mvc::MvcFactory::Instance().PlaceView<LeaderboardEntityPanelView>(inner);
    // PlaceView's result is checked before use, and the field may stay null. A placed leaderboard
    // starts hidden, leaving the area free for the waiting marker.
    if (r.LeaderboardEntityPanelView != nullptr) r.LeaderboardEntityPanelView->Object().SetActive(false);
    // Hangs from the table area and not from the leaderboard view, so it can show while that view
    // is inactive.
    r.GoLeaderboardWaitingResponse =
        &BlacktopPanelLayout::Waiting(table, "GoLeaderboardWaitingResponse", {0.0f, 0.0f}, {300.0f, 120.0f});

    // The player sits on the root, so the clip's "Panel" path starts from the panel's parent. It
    // must exist before the controller and the references that take its pointer.
    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    // An empty clip of zero length: with no curve or event, this state neither scales the panel
    // nor touches the profile bar.
    animator->AddState("Idle", std::make_shared<Platform::AnimationClip>("Idle", 0.0f));
    animator->AddState(BlacktopCourtInfoView::ENTRY_ANIMATION, EntryAnimation());
    r.Animator = animator;
    // The controller declares the names of the clip's two events, so it is bound to the same
    // player that runs the clip.
    root.AddBehaviour<BlacktopCourtInfoAnimationController>()->SetAnimator(animator);
    root.AddBehaviour<BlacktopCourtInfoView>()->SetSceneReferences(r);
}

}  // namespace

// Horizontal offsets are fractions of `width`, so one routine serves the 460 wide entry panel and
// the 600 wide popup. Heights are fixed: six slots of 66, one for the title and five for rows,
// plus 20 make 416 in either case.
BlacktopRewardsView* BlacktopPanelLayout::RewardsBlock(SceneObject& parent, Vec2 position, float width) {
    // The order here is the order of the rows and of the `amounts` array, so a new or moved label
    // must be matched in the SetSceneReferences call below.
    static constexpr const char* PLACES[] = {"1ST", "2ND", "3RD", "4-10", "11-100"};
    static constexpr float ROW = 66.0f;
    SceneObject& block = Screen::Box(parent, {.name = "BlacktopRewardsView",
                                              .position = position,
                                              .size = {width, 6.0f * ROW + 20.0f},
                                              .color = Palette::NIGHT.WithAlpha(0.6f)})
                             ->Object();
    Screen::Bordered(block, {.name = "TxtTitle",
                             .position = {0.0f, 2.5f * ROW},
                             .size = {width - 20.0f, 56.0f},
                             .text = "REWARDS",
                             .fontSize = 44.0f,
                             .color = Palette::ORANGE});
    // Starts as null pointers; the loop fills all five before they are handed to the view.
    Bordered* amounts[5] = {};
    for (int i = 0; i < 5; ++i) {
        // The rows go down by 66 from 99: 99, 33, -33, -99 and -165. The title takes the slot
        // above, at 165.
        const float y = 1.5f * ROW - static_cast<float>(i) * ROW;
        SceneObject& row = Screen::Rect(block, {.name = std::string("Place_") + PLACES[i],
                                                .position = {0.0f, y},
                                                .size = {width - 20.0f, ROW - 6.0f}})
                               ->Object();
        // For a width of 460 the label is centred on -115, the gem on 36.8 and the amount on
        // 128.8, which gives columns that line up from row to row. The first three places are
        // gold.
        Screen::Bordered(row, {.name = "TxtPlace",
                               .position = {-width * 0.25f, 0.0f},
                               .size = {width * 0.4f, 50.0f},
                               .text = PLACES[i],
                               .fontSize = 40.0f,
                               .color = i < 3 ? Palette::COURT_GOLD : Palette::CREAM});
        Screen::Box(row, {.name = "ImgGem",
                          .position = {width * 0.08f, 0.0f},
                          .size = {30.0f, 30.0f},
                          .color = GEM,
                          .rotation = 45.0f});
        amounts[i] = Screen::Bordered(row, {.name = "TxtGemAmount",
                                            .position = {width * 0.28f, 0.0f},
                                            .size = {width * 0.32f, 50.0f},
                                            .fontSize = 40.0f});
    }
    auto* view = block.AddBehaviour<BlacktopRewardsView>();
    // The amounts are passed by position, first place first. Another order would put a prize
    // beside the wrong placement.
    view->SetSceneReferences({amounts[0], amounts[1], amounts[2], amounts[3], amounts[4]});
    return view;
}

// Returns a reference to an object that belongs to the scene under `parent`; callers keep its
// address and switch it with SetActive. Its half-transparent box dims whatever lies under it.
SceneObject& BlacktopPanelLayout::Waiting(SceneObject& parent, const std::string& name, Vec2 position,
                                          Vec2 size) {
    SceneObject& marker =
        Screen::Box(
            parent,
            {.name = name, .position = position, .size = size, .color = Palette::NIGHT.WithAlpha(0.75f)})
            ->Object();
    // The dots scale with the marker: a height of 130 gives a font size of 65, a height of 90
    // gives 45.
    Screen::TextIn(marker, {.name = "TxtWaiting", .size = size, .text = "...", .fontSize = size.y * 0.5f});
    marker.SetActive(false);
    return marker;
}

// Defined after the builders because they take their addresses. The builders themselves are local
// to this file, so other code reaches them through these constants.
const Tessaly::Mvc::KViewTemplate BlacktopEntryView::TEMPLATE{"BlacktopEntryView", &BuildEntryView};
const Tessaly::Mvc::KViewTemplate BlacktopCourtInfoView::TEMPLATE{"BlacktopCourtInfoView",
                                                                  &BuildCourtInfoView};

}  // namespace Tessaly::Swishvale::Events
