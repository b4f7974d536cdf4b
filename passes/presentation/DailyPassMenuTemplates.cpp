/*
 * Builds the scene objects of both menus, their tier cards and the reward widgets in code. Each
 * root builder sizes its root, adds the children, gathers pointers to them and hands those to the
 * view behaviour it adds at the end. The templates at the bottom tie a name to a builder:
 * BuildMenu makes the tier list, which refers to the card by template name, and BuildTierEntity
 * makes the reward widget, which refers to its gem, gold and box contents the same way. Parts that
 * depend on the player's data start inactive or without text, and the views fill them in later.
 */
#include <memory>
#include <string>

#include "passes/presentation/DailyPassMenuView.h"
#include "passes/presentation/DailyPassTierEntityView.h"
#include "passes/presentation/DailyPassTierItemRewardUIs.h"
#include "passes/presentation/DailyPassTierListView.h"
#include "passes/presentation/DailyPassTierRewardUI.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KButton.h"
#include "ui/controls/KScrollRect.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The World Tour and Casino Royale menus over the Home tab's backdrop: the pass's name and the
// time left at the top, the back button at the upper left, one scrolling row of tier cards
// across the middle and the play button under it. A tier card shows the total that reaches it
// over its own progress bar, the reward in the middle (under its lock while locked) and its
// state at the bottom: the claim button, "LOCKED" or "CLAIMED".
namespace Tessaly::Swishvale::Passes {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

// The visible window of the row. A card is 560 high against 600 here, so centring leaves 20 above
// and below it.
constexpr Vec2 ROW{1800.0f, 600.0f};
constexpr Vec2 CARD{300.0f, 560.0f};
// Shared by the reward group, its locked overlay and the three reward widgets, so the overlay
// covers the whole reward. Changing it for one of them alone would break that fit.
constexpr Vec2 REWARD{250.0f, 250.0f};
constexpr float PADDING = 40.0f;
// With 300-wide cards each step along the row is 330: the first card spans 40 to 340 and the
// second 370 to 670.
constexpr float SPACING = 30.0f;
// Serves as the clip's length, the time of its last scale key and the time of its end event, so
// the three stay together. It has to stay above 0.4, the time of the key before the last, to keep
// the keys in order.
constexpr float LOCK_SECONDS = 0.6f;
constexpr Color GEM = Color::FromBytes(64, 214, 255);
// Colours the gold reward and also the opening lock, which sets it apart from the closed lock in
// LOCK grey.
constexpr Color COIN = Color::FromBytes(255, 201, 40);
constexpr Color LOCK = Color::FromBytes(150, 156, 170);
// Read with the same index as RARITY_NAMES, so the two arrays must keep the same order and length;
// index 2 is the purple EPIC.
constexpr Color RARITY[4] = {Color::FromBytes(200, 200, 200), Color::FromBytes(70, 150, 255),
                             Color::FromBytes(180, 90, 255), Color::FromBytes(255, 180, 40)};
constexpr const char* RARITY_NAMES[4] = {"COMMON", "RARE", "EPIC", "LEGENDARY"};

// Shared by the gem and gold widgets. TWidget has to accept the icon and the amount text in its
// SetSceneReferences; the amount gets no text here.
template <typename TWidget>
void BuildAmountWidget(SceneObject& root, Color color) {
    Platform::RectTransform::Of(root).SetSizeDelta(REWARD);
    // Turned by 45 degrees, the 130 square becomes a diamond about 184 across. Centred at 25 it
    // reaches down to about -67, just clear of most of the amount line, which spans -125 to -65.
    Platform::Image* icon = Screen::Box(root, {.name = "ImgIcon",
                                               .position = {0.0f, 25.0f},
                                               .size = {130.0f, 130.0f},
                                               .color = color,
                                               .rotation = 45.0f});
    Platform::Text* amount = Screen::TextIn(root, {.name = "TxtAmount",
                                                   .position = {0.0f, -95.0f},
                                                   .size = {240.0f, 60.0f},
                                                   .fontSize = 52.0f,
                                                   .color = color});
    root.AddBehaviour<TWidget>()->SetSceneReferences(icon, amount);
}

// Builds the box reward: a background, an icon, a banner with the name on it, four rarity labels
// and an info button. The children are added from back to front, so the banner has to come before
// the name that lies on it.
void BuildBoxWidget(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(REWARD);
    DailyPassTierBoxRewardUI::SceneReferences r;
    r.ImgBackground =
        Screen::Box(root, {.name = "ImgBackground", .size = REWARD, .color = Palette::NIGHT_LIGHT});
    r.ImgIcon = Screen::Box(root, {.name = "ImgIcon",
                                   .position = {0.0f, 10.0f},
                                   .size = {140.0f, 120.0f},
                                   .color = Palette::ORANGE_DARK});
    r.ImgBanner = Screen::Box(root, {.name = "ImgBanner",
                                     .position = {0.0f, -95.0f},
                                     .size = {REWARD.x, 60.0f},
                                     .color = Palette::SHADOW});
    r.TxtName = Screen::TextIn(
        root, {.name = "TxtName", .position = {0.0f, -95.0f}, .size = {240.0f, 50.0f}, .fontSize = 30.0f});
    // The four labels share one spot, so they start hidden and no more than one should be on at a
    // time. They are stored by rarity index: 0 is the object named TxtRarityCOMMON, 3 is
    // TxtRarityLEGENDARY.
    for (int i = 0; i < 4; ++i) {
        Platform::Text* label = Screen::TextIn(root, {.name = std::string("TxtRarity") + RARITY_NAMES[i],
                                                      .position = {-20.0f, 100.0f},
                                                      .size = {200.0f, 40.0f},
                                                      .text = RARITY_NAMES[i],
                                                      .fontSize = 28.0f,
                                                      .color = RARITY[i]});
        label->Object().SetActive(false);
        r.RarityLabels[i] = &label->Object();
    }
    // The 50-wide button centred at 100, 100 ends at 125 on both axes, which is the upper right
    // corner of the 250-wide reward.
    r.BtnInfo = Screen::Button(root, {.name = DailyPassTierBoxRewardUI::BTN_INFO,
                                      .position = {100.0f, 100.0f},
                                      .size = {50.0f, 50.0f},
                                      .color = Palette::MIST,
                                      .text = "i",
                                      .textColor = Palette::NIGHT});
    root.AddBehaviour<DailyPassTierBoxRewardUI>()->SetSceneReferences(r);
}

// The reward widget: the reward group, the dark overlay of a locked reward, the lock and the
// lock's unlock clip (a shake that grows and fades), whose end tells the widget.
DailyPassTierRewardUI* BuildRewardUI(SceneObject& card) {
    SceneObject& root =
        Screen::Rect(card, {.name = "RewardUI", .position = {0.0f, -10.0f}, .size = REWARD})->Object();
    DailyPassTierRewardUI::SceneReferences r;
    SceneObject& group = Screen::Rect(root, {.name = "RewardGroup", .size = REWARD})->Object();
    // The canvas group sits on the reward alone. The overlay is a sibling and not a child, so a
    // change to the group's alpha leaves the lock as it is.
    r.RewardGroup = group.AddBehaviour<Platform::CanvasGroup>();
    SceneObject& overlay =
        Screen::Box(root, {.name = "LockedOverlay", .size = REWARD, .color = Palette::DIM})->Object();
    r.LockedOverlay = &overlay;
    // The lock and its clip lie on the overlay, so a reward shown unlocked shows neither.
    SceneObject& lock = Screen::Rect(overlay, {.name = "ImgLock", .size = {100.0f, 120.0f}})->Object();
    Screen::Box(lock,
                {.name = "ImgShackle", .position = {0.0f, 35.0f}, .size = {60.0f, 60.0f}, .color = LOCK});
    // The shackle has no real opening: a night-coloured box of 36 by 44 is laid over the 60 by 60
    // one, which leaves a rim of 12 at the sides and 8 at the top and bottom.
    Screen::Box(lock, {.name = "ImgShackleHole",
                       .position = {0.0f, 35.0f},
                       .size = {36.0f, 44.0f},
                       .color = Palette::NIGHT});
    // Added after the shackle to cover its foot: the body's top is at 18 and the shackle's bottom
    // at 5, so the lock looks closed.
    Screen::Box(lock,
                {.name = "ImgBody", .position = {0.0f, -20.0f}, .size = {100.0f, 76.0f}, .color = LOCK});
    r.ImgLock = &lock;
    SceneObject& animation =
        Screen::Rect(overlay, {.name = "LockAnimation", .size = {100.0f, 120.0f}})->Object();
    // The same lock with the shackle raised by 20. Its bottom is now at 25 while the body's top
    // stays at 18, and the gap of 7 makes it look open.
    Screen::Box(animation,
                {.name = "ImgShackle", .position = {0.0f, 55.0f}, .size = {60.0f, 60.0f}, .color = COIN});
    Screen::Box(animation, {.name = "ImgShackleHole",
                            .position = {0.0f, 55.0f},
                            .size = {36.0f, 44.0f},
                            .color = Palette::NIGHT});
    Screen::Box(animation,
                {.name = "ImgBody", .position = {0.0f, -20.0f}, .size = {100.0f, 76.0f}, .color = COIN});
    auto* animator = animation.AddBehaviour<Platform::AnimationPlayer>();
    auto clip = std::make_shared<Platform::AnimationClip>("LockOpen", LOCK_SECONDS);
    // The curve drives one scale for both axes: 1.0 at the start, 1.25 at 0.2 seconds, 0.9 at 0.4
    // and 1.4 at the end. The event sits on the last key, so it comes when the scale has run its
    // full course.
    clip->AddFloatCurve("",
                        Platform::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f},
                                                  {0.2f, 1.25f, 0.0f, 0.0f},
                                                  {0.4f, 0.9f, 0.0f, 0.0f},
                                                  {LOCK_SECONDS, 1.4f, 0.0f, 0.0f}}),
                        Platform::AnimationClip::UniformScale())
        .AddEvent(LOCK_SECONDS, DailyPassTierRewardUI::LOCK_ANIMATION_END);
    animator->AddState("LockOpen", clip);
    // Starts off, so a locked reward shows just the closed lock until the unlock is played.
    animation.SetActive(false);
    r.LockAnimation = &animation;
    // The widget gets template names and not objects, since which of the three contents it needs
    // depends on the tier's reward.
    r.GemTemplate = DailyPassTierGemRewardUI::TEMPLATE.Name;
    r.GoldTemplate = DailyPassTierGoldRewardUI::TEMPLATE.Name;
    r.BoxTemplate = DailyPassTierBoxRewardUI::TEMPLATE.Name;
    // Registered as part of building the card, so the three names are known before the reward
    // widget has to look one up.
    DailyPassTierGemRewardUI::TEMPLATE.Register();
    DailyPassTierGoldRewardUI::TEMPLATE.Register();
    DailyPassTierBoxRewardUI::TEMPLATE.Register();
    auto* ui = root.AddBehaviour<DailyPassTierRewardUI>();
    ui->SetSceneReferences(r);
    return ui;
}

// Builds one tier card. The parts are stacked by fixed offsets from the card's centre, and those
// that depend on the tier are left hidden for DailyPassTierEntityView to switch on.
void BuildTierEntity(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(CARD);
    // The rect needs a size of its own because the row's layout is told not to size its children;
    // the layout element gives the same size as the preferred one.
    root.AddBehaviour<Platform::LayoutElement>()->SetPreferredSize(CARD);
    DailyPassTierEntityView::SceneReferences r;
    Screen::Box(root, {.name = "ImgPlate", .size = CARD, .color = Palette::PANEL});
    // From top to bottom the card's 560 units hold this text at 265 to 205, the slider at 193 to
    // 167, the marker at 162 to 118, the reward at 115 to -135 and the state display at -160 to
    // -260. Moving or enlarging one part means checking its neighbours against these ranges.
    r.TxtRequiredValue = Screen::TextIn(root, {.name = "TxtRequiredValue",
                                               .position = {0.0f, 235.0f},
                                               .size = {260.0f, 60.0f},
                                               .fontSize = 52.0f,
                                               .color = Palette::ORANGE});
    r.Slider =
        Screen::ProgressSlider(root, {.name = "Slider", .position = {0.0f, 180.0f}, .size = {250.0f, 26.0f}});
    SceneObject& marker =
        Screen::Rect(root,
                     {.name = "CurrentValueMarker", .position = {0.0f, 140.0f}, .size = {120.0f, 44.0f}})
            ->Object();
    Screen::Box(marker, {.name = "ImgMarker", .size = {120.0f, 44.0f}, .color = Palette::ORANGE});
    r.TxtCurrentValue = Screen::TextIn(
        marker,
        {.name = "TxtCurrentValue", .size = {110.0f, 40.0f}, .fontSize = 34.0f, .color = Palette::NIGHT});
    // The text is a child of the marker, so switching this one object hides or shows both.
    marker.SetActive(false);
    r.CurrentValueMarker = &marker;
    r.RewardUI = BuildRewardUI(root);
    r.RewardUI->Object().SetActive(false);

    // The three state displays occupy the same place, so at most one should be active at a time.
    // They match the Available, Locked and Claimed results of DailyPassTierEntityModel::State.
    SceneObject& available =
        Screen::Rect(root,
                     {.name = "AvailableDisplay", .position = {0.0f, -210.0f}, .size = {260.0f, 100.0f}})
            ->Object();
    // Lies inside the available display, so the button disappears together with it once the tier
    // is in another state.
    r.BtnClaim = Screen::Button(available, {.name = DailyPassTierEntityView::BTN_CLAIM,
                                            .size = {240.0f, 90.0f},
                                            .color = Palette::GREEN,
                                            .text = "CLAIM"});
    SceneObject& locked =
        Screen::Rect(root, {.name = "LockedDisplay", .position = {0.0f, -210.0f}, .size = {260.0f, 100.0f}})
            ->Object();
    Screen::TextIn(
        locked,
        {.name = "TxtLocked", .size = {240.0f, 60.0f}, .text = "LOCKED", .fontSize = 40.0f, .color = LOCK});
    SceneObject& claimed =
        Screen::Rect(root, {.name = "ClaimedDisplay", .position = {0.0f, -210.0f}, .size = {260.0f, 100.0f}})
            ->Object();
    Screen::TextIn(claimed, {.name = "TxtClaimed",
                             .size = {240.0f, 60.0f},
                             .text = "CLAIMED",
                             .fontSize = 40.0f,
                             .color = Palette::GREEN});
    // A card that has no tier yet shows none of the three states.
    for (SceneObject* display : {&available, &locked, &claimed}) display->SetActive(false);
    r.AvailableDisplay = &available;
    r.LockedDisplay = &locked;
    r.ClaimedDisplay = &claimed;
    root.AddBehaviour<DailyPassTierEntityView>()->SetSceneReferences(r);
}

// Builds the scrolling row and returns it as the base view type, which is what DailyPassMenuView
// stores. TTierView decides which twin's list behaviour is added.
template <typename TTierView>
DailyPassTierListView* BuildTierList(SceneObject& root) {
    // Pivoted on its left edge: a snapped card's left side lands the padding from it.
    Platform::RectTransform* view =
        Screen::Rect(root, {.name = "TierList", .position = {-ROW.x / 2.0f, -10.0f}, .size = ROW});
    // With the pivot on the left edge, the position of -900 is where the row begins, so its 1800
    // units run from -900 to 900 and stay centred on the screen.
    view->SetPivot({0.0f, 0.5f});
    view->Object().AddBehaviour<Platform::Image>()->SetColor(Palette::NIGHT.WithAlpha(0.6f));
    // Cuts off the cards that lie outside the window while the row is scrolled.
    view->Object().AddBehaviour<Platform::RectMask>();
    auto* scroll = view->Object().AddBehaviour<Components::UI::KScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    Platform::RectTransform* content = Platform::RectTransform::Create(view->Object(), "TierContainer");
    // Anchored to the view's full height and to its left edge. With a size delta of zero the
    // height follows the view, and the width is left to the size fitter below.
    content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    content->SetPivot({0.0f, 0.5f});
    content->SetSizeDelta({0.0f, 0.0f});
    auto* layout = content->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    layout->SetPadding({PADDING, PADDING, 0.0f, 0.0f});
    layout->SetSpacing(SPACING);
    // Control and forced expansion are both off, so a row with few cards keeps them at 300 wide
    // and doesn't spread them over the window.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleLeft);
    // The content grows with its cards. Five need 5 x 300 + 4 x 30 + 2 x 40 = 1700 and fit the
    // 1800 window; six need 2030, which leaves 230 to scroll.
    content->Object().AddBehaviour<Platform::ContentSizeFitter>()->SetHorizontalFit(
        Platform::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    auto* list = view->Object().AddBehaviour<TTierView>();
    // The row template goes in by name, so no card is built here; the list gets the container to
    // put them in and the layout and scroll that place them.
    list->SetSceneReferences({.Container = &content->Object(),
                              .RowTemplate = DailyPassTierEntityView::TEMPLATE.Name,
                              .Layout = layout,
                              .Scroll = scroll});
    return list;
}

// Builds a whole menu for either twin. The template arguments choose the menu and list behaviours,
// and the title is the one visible difference made here.
template <typename TMenuView, typename TTierView>
void BuildMenu(SceneObject& root, const char* title) {
    Platform::RectTransform::Of(root).Stretch();
    DailyPassMenuView::SceneReferences r;
    Screen::Bordered(root, {.name = "TxtTitle",
                            .position = {0.0f, 450.0f},
                            .size = {1200.0f, 100.0f},
                            .text = title,
                            .fontSize = 84.0f,
                            .color = Palette::ORANGE});
    // Right-aligned in a box that ends at -10, while the time beside it is left-aligned from 0.
    // The two therefore meet near the centre however long the time text gets.
    Screen::TextIn(root, {.name = "TxtEndsIn",
                          .position = {-110.0f, 370.0f},
                          .size = {200.0f, 50.0f},
                          .text = "ENDS IN",
                          .fontSize = 36.0f,
                          .color = Palette::MIST,
                          .align = Platform::TextAlign::Right});
    // Has no text until DailyPassMenuView::WriteTimeLeft fills it on show.
    r.TxtTimeLeft = Screen::TextIn(root, {.name = "TxtTimeLeft",
                                          .position = {120.0f, 370.0f},
                                          .size = {240.0f, 50.0f},
                                          .fontSize = 40.0f,
                                          .align = Platform::TextAlign::Left});
    r.BtnHide = Screen::Button(root, {.name = DailyPassMenuView::BTN_HIDE,
                                      .position = {-820.0f, 450.0f},
                                      .size = {200.0f, 100.0f},
                                      .color = Palette::NIGHT_LIGHT,
                                      .text = "BACK"});
    r.TierListView = BuildTierList<TTierView>(root);
    r.BtnPlay = Screen::Button(root, {.name = DailyPassMenuView::BTN_PLAY,
                                      .position = {0.0f, -410.0f},
                                      .size = {380.0f, 120.0f},
                                      .color = Palette::ORANGE,
                                      .text = "PLAY",
                                      .textColor = Palette::NIGHT});
    // Added after the other children so that it lies over the title, the row and both buttons.
    SceneObject& waiting = Screen::Fill(root, "WaitingIndicator");
    Screen::Cover(waiting, {.name = "ImgDim"});
    Screen::TextIn(waiting,
                   {.name = "TxtWait", .size = {600.0f, 80.0f}, .text = "PLEASE WAIT", .fontSize = 50.0f});
    // Hidden from the start; DailyPassMenuView::SetWaiting switches it from here on.
    waiting.SetActive(false);
    r.WaitingIndicator = &waiting;
    root.AddBehaviour<TMenuView>()->SetSceneReferences(r);
}

}  // namespace

// Gem and gold use one builder with a different widget type and colour, so a lambda supplies the
// colour. The box builder takes just the root and is passed by its address.
const Tessaly::Mvc::KViewTemplate DailyPassTierGemRewardUI::TEMPLATE{
    "DailyPassTierGemRewardUI",
    [](SceneObject& root) { BuildAmountWidget<DailyPassTierGemRewardUI>(root, GEM); }};
const Tessaly::Mvc::KViewTemplate DailyPassTierGoldRewardUI::TEMPLATE{
    "DailyPassTierGoldRewardUI",
    [](SceneObject& root) { BuildAmountWidget<DailyPassTierGoldRewardUI>(root, COIN); }};
const Tessaly::Mvc::KViewTemplate DailyPassTierBoxRewardUI::TEMPLATE{"DailyPassTierBoxRewardUI",
                                                                     &BuildBoxWidget};
const Tessaly::Mvc::KViewTemplate DailyPassTierEntityView::TEMPLATE{"DailyPassTierEntityView",
                                                                    &BuildTierEntity};
// The behaviour types and the title have to be changed together: a menu view paired with the other
// twin's tier view would still compile.
const Tessaly::Mvc::KViewTemplate WorldTourMenuView::TEMPLATE{
    "WorldTourMenuView",
    [](SceneObject& root) { BuildMenu<WorldTourMenuView, WorldTourTierView>(root, "WORLD TOUR"); }};
const Tessaly::Mvc::KViewTemplate CasinoRoyaleMenuView::TEMPLATE{
    "CasinoRoyaleMenuView",
    [](SceneObject& root) { BuildMenu<CasinoRoyaleMenuView, CasinoRoyaleTierView>(root, "CASINO ROYALE"); }};

}  // namespace Tessaly::Swishvale::Passes
