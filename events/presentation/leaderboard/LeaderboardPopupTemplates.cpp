/*
 * Builds the scene objects of two popups in code and hands each popup the pointers it will work
 * with. Each TEMPLATE constant pairs a popup's name with its build function. A build function asks
 * PopupFrame for the frame, fills a local SceneReferences while it creates the widgets, then adds
 * the popup behaviour to the root and passes it the frame's animation handler and the references.
 * Texts that depend on data are created without words; in the rewards table the items fill them in
 * when they are shown.
 */
#include <cmath>
#include <string>

#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "events/presentation/leaderboard/LeaderboardLastResultsPopup.h"
#include "events/presentation/leaderboard/LeaderboardRewardsTablePopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupFrame.h"

// The leaderboard menu's two popups. Last results: the board's colour behind a panel that
// holds either the previous period's table under the statistic's name, or the no-data page
// (its message, or the waiting dots), each with a close button. Rewards table: the three
// places as medals in a row, the next three ranges as bars under them, the close button.
namespace Tessaly::Swishvale::Events {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Platform::Color GEM = Platform::Color::FromBytes(64, 210, 120);
// Both the spacing and the fade of the dots in Waiting are worked out from this count, so changing
// it keeps the ring even.
constexpr int SPINNER_DOTS = 8;

// The button is centred across the parent, so callers choose only its height. The name comes from
// the popup's own BTN_ constants, which keeps the scene object and the popup in agreement.
UI::Controls::KButton* CloseButton(SceneObject& parent, const char* name, float y) {
    return Screen::Button(parent, {.name = name,
                                   .position = {0.0f, y},
                                   .size = {320.0f, 100.0f},
                                   .text = "CLOSE",
                                   .textColor = Palette::NIGHT});
}

// Places the dots evenly on a circle of radius 32, each more opaque than the one before. Dot 0
// sits at (32, 0) with alpha 0.3, dot 2 a quarter turn on at about (0, 32) with alpha 0.475, and
// dot 7 ends at 0.9125. With a dot radius of 7 the ring reaches 39 units from the centre, inside
// the 90 by 90 box.
SceneObject& Waiting(SceneObject& parent, const char* name) {
    SceneObject& spinner = Screen::Rect(parent, {.name = name, .size = {90.0f, 90.0f}})->Object();
    for (int dot = 0; dot < SPINNER_DOTS; ++dot) {
        const float angle = 6.2831853f * static_cast<float>(dot) / SPINNER_DOTS;
        // The alpha sum multiplies 0.7f by dot before dividing, so it is done in floats. Written
        // as dot / SPINNER_DOTS first, it would be integer division and every dot would get 0.3.
        Screen::Disc(spinner, {.name = "ImgDot" + std::to_string(dot),
                               .position = {32.0f * std::cos(angle), 32.0f * std::sin(angle)},
                               .radius = 7.0f,
                               .color = Palette::CREAM.WithAlpha(0.3f + 0.7f * dot / SPINNER_DOTS)});
    }
    return spinner;
}

// A gem and its amount, laid out by the component.
Components::UI::ScalableIconTextUIComponent* GemAmount(SceneObject& parent, Vec2 position) {
    SceneObject& amount =
        Screen::Rect(parent, {.name = "IconTxtGemReward", .position = position, .size = {220.0f, 60.0f}})
            ->Object();
    // A square turned by 45 degrees stands in for a gem. Its 40 unit side becomes a diamond about
    // 57 units wide.
    Platform::Image* icon = Screen::Box(amount, {.name = "ImgIcon",
                                                 .position = {-55.0f, 0.0f},
                                                 .size = {40.0f, 40.0f},
                                                 .color = GEM,
                                                 .rotation = 45.0f});
    Components::UI::BorderedTextUIComponent* value = Screen::Bordered(
        amount, {.name = "TxtValue", .position = {25.0f, 0.0f}, .size = {140.0f, 56.0f}, .fontSize = 44.0f});
    auto* component = amount.AddBehaviour<Components::UI::ScalableIconTextUIComponent>();
    // Both children have to exist before this call, since the component is given them here. The
    // amount stays empty until the rank item's InitTexts sets the component's data.
    component->SetParts(value, icon);
    return component;
}

void BuildLastResultsPopup(SceneObject& root) {
    const UI::PopupFrame::Frame frame = UI::PopupFrame::Build(root, {1100.0f, 980.0f});
    SceneObject& panel = *frame.Panel;
    LeaderboardLastResultsPopup::SceneReferences r;
    r.ImgBackground = Screen::Cover(
        panel, {.name = "ImgBackground", .color = Palette::GREEN, .blocking = false, .inset = 8.0f});
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, 430.0f},
                             .size = {1000.0f, 80.0f},
                             .text = "LAST RESULTS",
                             .fontSize = 64.0f,
                             .color = Palette::CREAM});

    // The two containers fill the same panel, and each has its close button at the same height, so
    // they are meant to be shown one at a time. Neither is switched off here; the popup gets both
    // pointers for that choice.
    SceneObject& withData = Screen::Fill(panel, "GoWithDataContainer");
    r.TxtStatLabel = Screen::TextIn(withData, {.name = "TxtStatLabel",
                                               .position = {0.0f, 365.0f},
                                               .size = {600.0f, 50.0f},
                                               .fontSize = 40.0f,
                                               .color = Palette::COURT_GOLD});
    SceneObject& table =
        Screen::Rect(withData, {.name = "TableArea", .position = {0.0f, -10.0f}, .size = {1020.0f, 680.0f}})
            ->Object();
    // PlaceView can return null, so the result is checked before use and the popup may receive a
    // null table view. A view that was placed starts inactive, which keeps an unfilled table from
    // showing.
    r.EntityPanelView = Mvc::MvcFactory::Instance().PlaceView<LeaderboardEntityPanelView>(table);
    if (r.EntityPanelView != nullptr) r.EntityPanelView->Object().SetActive(false);
    r.BtnWithDataHide = CloseButton(withData, LeaderboardLastResultsPopup::BTN_WITH_DATA_HIDE, -415.0f);
    r.GoWithDataContainer = &withData;

    SceneObject& noData = Screen::Fill(panel, "GoNoDataContainer");
    SceneObject& message = Screen::Fill(noData, "GoNoDataContentContainer");
    Screen::Bordered(message, {.name = "TxtNoData",
                               .position = {0.0f, 80.0f},
                               .size = {1000.0f, 80.0f},
                               .text = "NO RESULTS YET",
                               .fontSize = 60.0f,
                               .color = Palette::COURT_GOLD});
    Screen::Bordered(message, {.name = "TxtNoDataInfo",
                               .position = {0.0f, -40.0f},
                               .size = {1000.0f, 120.0f},
                               .text = "YOU SCORED NOTHING LAST PERIOD.\nWIN MATCHES TO CLIMB THIS ONE!",
                               .fontSize = 40.0f});
    r.GoNoDataContentContainer = &message;
    // The dots hang under the no-data page itself and not under its message container. That lets
    // the message be hidden while the dots stay visible; inside the message they would vanish with
    // it. They start inactive, so the page opens on its message unless the popup changes that.
    r.GoWaitingResponse = &Waiting(noData, "GoWaitingResponse");
    r.GoWaitingResponse->SetActive(false);
    r.BtnNoDataHide = CloseButton(noData, LeaderboardLastResultsPopup::BTN_NO_DATA_HIDE, -415.0f);
    r.GoNoDataContainer = &noData;

    auto* popup = root.AddBehaviour<LeaderboardLastResultsPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

// Builds one medal item. The place counts from 1 and must lie between 1 and 3, because it indexes
// both arrays as place - 1: place 2 gives "2ND" and the second colour. TxtRank stays null, as a
// medal carries its place as fixed text.
LeaderBoardRewardsTablePopup_RankItem* PlaceItem(SceneObject& parent, int place, float x) {
    static constexpr const char* LABELS[] = {"1ST", "2ND", "3RD"};
    static constexpr Platform::Color MEDALS[] = {Platform::Color::FromBytes(255, 196, 48),
                                                 Platform::Color::FromBytes(200, 206, 218),
                                                 Platform::Color::FromBytes(205, 127, 50)};
    SceneObject& item = Screen::Rect(parent, {.name = "RankItem" + std::to_string(place),
                                              .position = {x, 170.0f},
                                              .size = {280.0f, 300.0f}})
                            ->Object();
    LeaderBoardRewardsTablePopup_RankItem::SceneReferences r;
    // The flat colour is what the medal has until the item's InitImages asks for the tier's
    // picture on this same image.
    r.ImgHeaderStat = Screen::Box(item, {.name = "ImgHeaderStat",
                                         .position = {0.0f, 50.0f},
                                         .size = {200.0f, 160.0f},
                                         .color = MEDALS[place - 1]});
    Screen::Bordered(
        r.ImgHeaderStat->Object(),
        {.name = "TxtPlace", .size = {200.0f, 90.0f}, .text = LABELS[place - 1], .fontSize = 70.0f});
    r.IconTxtGemReward = GemAmount(item, {0.0f, -95.0f});
    auto* view = item.AddBehaviour<LeaderBoardRewardsTablePopup_RankItem>();
    view->SetSceneReferences(r);
    // Items start inactive and appear when the popup's InitItems finds a row for them, so a short
    // table leaves no empty medals.
    item.SetActive(false);
    return view;
}

// Builds one bar for a range of placements. The index only makes the object's name unique; the
// range itself is written by InitTexts from the row. ImgHeaderStat stays null, which is fine
// because InitImages returns early for ranges.
LeaderBoardRewardsTablePopup_RankItem* RangeItem(SceneObject& parent, int index, float y) {
    SceneObject& item = Screen::Box(parent, {.name = "RankItemOthers" + std::to_string(index),
                                             .position = {0.0f, y},
                                             .size = {860.0f, 90.0f},
                                             .color = Palette::NIGHT_LIGHT})
                            ->Object();
    LeaderBoardRewardsTablePopup_RankItem::SceneReferences r;
    r.TxtRank = Screen::TextIn(item, {.name = "TxtRank",
                                      .position = {-230.0f, 0.0f},
                                      .size = {360.0f, 70.0f},
                                      .fontSize = 48.0f,
                                      .align = Platform::TextAlign::Left});
    r.IconTxtGemReward = GemAmount(item, {280.0f, 0.0f});
    auto* view = item.AddBehaviour<LeaderBoardRewardsTablePopup_RankItem>();
    view->SetSceneReferences(r);
    item.SetActive(false);
    return view;
}

void BuildRewardsTablePopup(SceneObject& root) {
    const UI::PopupFrame::Frame frame = UI::PopupFrame::Build(root, {1000.0f, 940.0f});
    SceneObject& panel = *frame.Panel;
    LeaderboardRewardsTablePopup::SceneReferences r;
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, 400.0f},
                             .size = {900.0f, 80.0f},
                             .text = "REWARDS",
                             .fontSize = 64.0f,
                             .color = Palette::ORANGE});
    // The centres fall at x -300, 0 and 300, and items 280 wide leave gaps of 20. Place 1 goes
    // into slot 0, since InitItems matches slots to reward rows by index.
    for (int place = 1; place <= 3; ++place)
        r.Items[static_cast<std::size_t>(place - 1)] =
            PlaceItem(panel, place, -300.0f + 300.0f * (place - 1));
    // The bars get a parent of their own so that the popup can switch all three off with one call
    // when the table has only places.
    SceneObject& others =
        Screen::Rect(panel,
                     {.name = "GoOtherRanksContainer", .position = {0.0f, -180.0f}, .size = {900.0f, 320.0f}})
            ->Object();
    // Bar i goes into slot 2 + i, so the bars take slots 3 to 5, right after the places. Their
    // centres fall at y 110, 0 and -110; with a height of 90 they span 155 to -155 and fit the 320
    // high container.
    for (int i = 1; i <= 3; ++i)
        r.Items[static_cast<std::size_t>(2 + i)] = RangeItem(others, i, 110.0f - 110.0f * (i - 1));
    r.GoOtherRanksContainer = &others;
    r.BtnHide = CloseButton(panel, LeaderboardRewardsTablePopup::BTN_HIDE, -395.0f);

    auto* popup = root.AddBehaviour<LeaderboardRewardsTablePopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // SetSceneReferences copies the struct, so the local r may end with this function.
    popup->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate LeaderboardLastResultsPopup::TEMPLATE{
    LeaderboardLastResultsPopup::POPUP_NAME, &BuildLastResultsPopup};
const Tessaly::Mvc::KViewTemplate LeaderboardRewardsTablePopup::TEMPLATE{
    LeaderboardRewardsTablePopup::POPUP_NAME, &BuildRewardsTablePopup};

}  // namespace Tessaly::Swishvale::Events
