/*
 * Builds the court reward card and three result popups as scene trees, with fixed positions
 * measured from the parent's centre. The popup builders follow one path: PopupFrame makes the
 * frame, the content goes into its panel, and the popup behaviour is added last with the frame's
 * animation handler and the collected references. The card has no frame; it is a plain view of
 * fixed size. Alternative contents, such as reward or no reward, are built side by side, and the
 * view or popup picks between them at run time.
 */
#include <string>

#include "events/presentation/blacktop/BlacktopCourtRewardSubViews.h"
#include "events/presentation/blacktop/BlacktopCourtRewardView.h"
#include "events/presentation/blacktop/BlacktopLastTournamentRewardsPopup.h"
#include "events/presentation/blacktop/BlacktopLeaderboardLastDayPopup.h"
#include "events/presentation/blacktop/BlacktopPanelLayout.h"
#include "events/presentation/blacktop/BlacktopRewardsTablePopup.h"
#include "events/presentation/blacktop/BlacktopRewardsView.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextGradient.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupFrame.h"

// The Blacktop result popups and the court reward card. Rewards: a row of court cards and the
// Play and close buttons. Last day: the court's table or the no-data notice, each with its
// close button. Rewards table: the rewards block and a close button. Card: the court's small
// picture and name over what it paid (a crown and the amount) or the no-reward notice.
namespace Tessaly::Swishvale::Events {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// Used for the card itself and for the height of the popup's grid, so a taller card makes the row
// taller too.
constexpr Vec2 CARD{300.0f, 400.0f};
constexpr Platform::Color GLOW = Platform::Color::FromBytes(255, 214, 90, 150);
constexpr Platform::Color PICTURE = Platform::Color::FromBytes(255, 255, 255);
constexpr Platform::Color CROWN = Platform::Color::FromBytes(255, 196, 48);
constexpr Platform::Color GRADIENT_TOP = Platform::Color::FromBytes(150, 156, 150);
constexpr Platform::Color GRADIENT_FOOT = Platform::Color::FromBytes(70, 76, 70);

// The width and height are fixed, so callers only choose the name and the height at which the
// button sits.
UI::Controls::KButton* CloseButton(SceneObject& parent, const char* name, float y) {
    return Screen::Button(parent, {.name = name,
                                   .position = {0.0f, y},
                                   .size = {320.0f, 100.0f},
                                   .text = "CLOSE",
                                   .textColor = Palette::NIGHT});
}

void Title(SceneObject& panel, const char* text, float y) {
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, y},
                             .size = {1000.0f, 80.0f},
                             .text = text,
                             .fontSize = 60.0f,
                             .color = Palette::ORANGE});
}

void BuildCourtRewardView(SceneObject& root) {
    // The card sets its own size because the popup's layout group does not control child sizes;
    // without this it would not have the 300 by 400 its parts are placed for.
    Platform::RectTransform::Of(root).SetSizeDelta(CARD);
    BlacktopCourtRewardView::SceneReferences r;
    // Made before the card's face so it lies behind it. It is 24 larger both ways, so a rim of 12
    // shows on all sides. It is kept apart in r so the view can switch it alone.
    SceneObject& glow =
        Screen::Box(root, {.name = "GoImgGlow", .size = {CARD.x + 24.0f, CARD.y + 24.0f}, .color = GLOW})
            ->Object();
    r.GoImgGlow = &glow;
    Screen::Box(root, {.name = "ImgCard", .size = CARD, .color = Palette::NIGHT_LIGHT});
    // Groups the picture and the name, so they can be handled as one. It spans y from -70 to 190
    // on the card, above the reward strip.
    SceneObject& court =
        Screen::Rect(root, {.name = "CourtContainer", .position = {0.0f, 60.0f}, .size = {CARD.x, 260.0f}})
            ->Object();
    // The offset is relative to the container, which itself sits 60 up: the picture's centre is at
    // 90 on the card and the name's at -25.
    r.ImgCourt = Screen::Box(
        court, {.name = "ImgCourt", .position = {0.0f, 30.0f}, .size = {256.0f, 144.0f}, .color = PICTURE});
    r.TxtCourtName = Screen::Bordered(court, {.name = "TxtCourtName",
                                              .position = {0.0f, -85.0f},
                                              .size = {CARD.x - 20.0f, 56.0f},
                                              .fontSize = 36.0f});
    // The gradient is a separate behaviour on the name's own object, so the view can find it there
    // and turn it on or off without rebuilding the text.
    r.TxtCourtName->Object().AddBehaviour<Platform::TextGradient>()->SetColors(GRADIENT_TOP, GRADIENT_FOOT);
    r.CourtContainer = &court;

    // Has the same position and size as NoRewardUI below, from -185 to -95. Only one may show at a
    // time, or the texts would overlap.
    SceneObject& has =
        Screen::Rect(root, {.name = "HasRewardUI", .position = {0.0f, -140.0f}, .size = {CARD.x, 90.0f}})
            ->Object();
    Screen::Box(has,
                {.name = "ImgCrown", .position = {-70.0f, 0.0f}, .size = {54.0f, 40.0f}, .color = CROWN});
    Components::UI::BorderedTextUIComponent* amount = Screen::Bordered(has, {.name = "TxtRewardAmount",
                                                                             .position = {40.0f, 0.0f},
                                                                             .size = {150.0f, 70.0f},
                                                                             .fontSize = 56.0f,
                                                                             .color = Palette::COURT_GOLD});
    r.HasRewardUI = has.AddBehaviour<BlacktopCourtReward_HasRewardUI>();
    // Only the amount changes from card to card; the crown is fixed, so it is not passed on.
    r.HasRewardUI->SetSceneReferences(amount);
    // Both strips start hidden, so a card that has not been given its result claims neither
    // outcome.
    has.SetActive(false);

    SceneObject& none =
        Screen::Rect(root, {.name = "NoRewardUI", .position = {0.0f, -140.0f}, .size = {CARD.x, 90.0f}})
            ->Object();
    Screen::Bordered(none, {.name = "TxtNoReward",
                            .size = {CARD.x - 20.0f, 60.0f},
                            .text = "NO REWARD",
                            .fontSize = 40.0f,
                            .color = Palette::MIST});
    r.NoRewardUI = none.AddBehaviour<BlacktopCourtReward_NoRewardUI>();
    none.SetActive(false);

    root.AddBehaviour<BlacktopCourtRewardView>()->SetSceneReferences(r);
}

void BuildLastTournamentRewardsPopup(SceneObject& root) {
    // The frame comes first, since it supplies both the panel that holds the content and the
    // handler passed to the popup at the end.
    const UI::PopupFrame::Frame frame = UI::PopupFrame::Build(root, {1300.0f, 860.0f});
    SceneObject& panel = *frame.Panel;
    BlacktopLastTournamentRewardsPopup::SceneReferences r;
    Title(panel, "LAST BLACKTOP RESULTS", 360.0f);
    Screen::TextIn(panel, {.name = "TxtInfo",
                           .position = {0.0f, 290.0f},
                           .size = {1100.0f, 50.0f},
                           .text = "YOUR REWARDS WERE SENT TO YOUR ACCOUNT",
                           .fontSize = 32.0f,
                           .color = Palette::MIST});
    // The row is 1200 wide. Three cards take 3 * 300 + 2 * 40 = 980, which leaves 110 on either
    // side once centred.
    SceneObject& grid =
        Screen::Rect(panel, {.name = "TransformGrid", .position = {0.0f, 20.0f}, .size = {1200.0f, CARD.y}})
            ->Object();
    auto* layout = grid.AddBehaviour<Platform::HorizontalLayoutGroup>();
    // The layout only positions the cards. Letting it control or expand them would stretch the
    // root while the parts inside keep their fixed sizes.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    // Wider than the glow needs: neighbouring glows reach 12 out from each card, so 16 of the 40
    // stays clear.
    layout->SetSpacing(40.0f);
    r.TransformGrid = &grid;
    // Play spans x from 20 to 360 and Close from -360 to -20, a pair with 40 between them.
    r.BtnPlayBlacktop = Screen::Button(panel, {.name = BlacktopLastTournamentRewardsPopup::BTN_PLAY_BLACKTOP,
                                               .position = {190.0f, -330.0f},
                                               .size = {340.0f, 110.0f},
                                               .color = Palette::GREEN,
                                               .text = "PLAY"});
    r.BtnHide = Screen::Button(panel, {.name = BlacktopLastTournamentRewardsPopup::BTN_HIDE,
                                       .position = {-190.0f, -330.0f},
                                       .size = {340.0f, 110.0f},
                                       .color = Palette::CREAM,
                                       .text = "CLOSE",
                                       .textColor = Palette::NIGHT});
    auto* popup = root.AddBehaviour<BlacktopLastTournamentRewardsPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

void BuildLeaderboardLastDayPopup(SceneObject& root) {
    const UI::PopupFrame::Frame frame = UI::PopupFrame::Build(root, {1100.0f, 980.0f});
    SceneObject& panel = *frame.Panel;
    BlacktopLeaderboardLastDayPopup::SceneReferences r;
    Title(panel, "LAST DAY RESULTS", 430.0f);

    // The two containers fill the same panel and stand for the two outcomes. Both leave this
    // builder active, so the popup has to choose one.
    SceneObject& withData = Screen::Fill(panel, "GoWithDataContainer");
    SceneObject& table =
        Screen::Rect(withData, {.name = "TableArea", .position = {0.0f, 0.0f}, .size = {1020.0f, 700.0f}})
            ->Object();
    r.EntityPanelView = Mvc::MvcFactory::Instance().PlaceView<LeaderboardEntityPanelView>(table);
    // The placed view is checked for null before use, and starts hidden until there are rows to
    // show.
    if (r.EntityPanelView != nullptr) r.EntityPanelView->Object().SetActive(false);
    // The table ends at y -350 and the button spans -465 to -365, so 15 stays between them. The
    // no-data side uses the same height, which keeps Close in one spot for both outcomes.
    r.BtnWithDataHide = CloseButton(withData, BlacktopLeaderboardLastDayPopup::BTN_WITH_DATA_HIDE, -415.0f);
    r.GoWithDataContainer = &withData;

    SceneObject& noData = Screen::Fill(panel, "GoNoDataContainer");
    // One level below the container and beside the close button, so the message can be hidden
    // while the player can still close the popup.
    SceneObject& message = Screen::Fill(noData, "GoNoDataContentContainer");
    Screen::Bordered(message, {.name = "TxtNoData",
                               .position = {0.0f, 80.0f},
                               .size = {1000.0f, 80.0f},
                               .text = "NO RESULTS YET",
                               .fontSize = 60.0f,
                               .color = Palette::COURT_GOLD});
    Screen::Bordered(message,
                     {.name = "TxtNoDataInfo",
                      .position = {0.0f, -40.0f},
                      .size = {1000.0f, 120.0f},
                      .text = "YOU DID NOT PLAY THIS COURT LAST PERIOD.\nENTER IT TO CLIMB ITS BOARD!",
                      .fontSize = 40.0f});
    r.GoNoDataContentContainer = &message;
    r.BtnNoDataHide = CloseButton(noData, BlacktopLeaderboardLastDayPopup::BTN_NO_DATA_HIDE, -415.0f);
    r.GoNoDataContainer = &noData;

    auto* popup = root.AddBehaviour<BlacktopLeaderboardLastDayPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

void BuildRewardsTablePopup(SceneObject& root) {
    const UI::PopupFrame::Frame frame = UI::PopupFrame::Build(root, {800.0f, 800.0f});
    SceneObject& panel = *frame.Panel;
    BlacktopRewardsTablePopup::SceneReferences r;
    Title(panel, "COURT REWARDS", 320.0f);
    // At 416 high and centred on 30, the block spans y from -178 to 238. The title starts at 280
    // and the close button ends at -260, so both stay clear of it.
    r.RewardsView = BlacktopPanelLayout::RewardsBlock(panel, {0.0f, 30.0f}, 600.0f);
    // Hidden until the popup has a reward table to fill it with, so rows without amounts are not
    // shown.
    r.RewardsView->Object().SetActive(false);
    r.BtnHide = CloseButton(panel, BlacktopRewardsTablePopup::BTN_HIDE, -310.0f);
    auto* popup = root.AddBehaviour<BlacktopRewardsTablePopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate BlacktopCourtRewardView::TEMPLATE{"BlacktopCourtRewardView",
                                                                    &BuildCourtRewardView};
// The popup templates take their names from POPUP_NAME, so the name a popup is known by and its
// template's name cannot drift apart.
const Tessaly::Mvc::KViewTemplate BlacktopLastTournamentRewardsPopup::TEMPLATE{
    BlacktopLastTournamentRewardsPopup::POPUP_NAME, &BuildLastTournamentRewardsPopup};
const Tessaly::Mvc::KViewTemplate BlacktopLeaderboardLastDayPopup::TEMPLATE{
    BlacktopLeaderboardLastDayPopup::POPUP_NAME, &BuildLeaderboardLastDayPopup};
const Tessaly::Mvc::KViewTemplate BlacktopRewardsTablePopup::TEMPLATE{BlacktopRewardsTablePopup::POPUP_NAME,
                                                                      &BuildRewardsTablePopup};

}  // namespace Tessaly::Swishvale::Events
