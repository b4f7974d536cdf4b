/*
 * Builds the scene trees of the popup and its two kinds of tile in code. Each TEMPLATE at the end
 * pairs a name with a builder that fills an empty root object. A builder creates the nodes,
 * collects pointers to them in a SceneReferences, then adds the behaviour to the root and passes
 * the references over. The popup's builder makes no tiles: it stores the tile templates' names,
 * and the popup instantiates them by name when it opens. Positions are offsets from the parent's
 * centre with y pointing up, and later siblings lie over earlier ones.
 */
#include <memory>

#include "freetv/presentation/dailyrewards/DailyRewardsItemUI.h"
#include "freetv/presentation/dailyrewards/DailyRewardsPopup.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The daily rewards calendar on a 1760 x 860 panel: the title with the period's countdown
// under it, one row of day tiles (small 210 x 300, a big-reward day's medium tile 300 x 340),
// and under the row either the green claim button or the next-reward note with its
// countdown; the hide button in the top corner and the waiting overlay over everything. A
// tile is a plate with its "DAY n" header, the reward's picture, its label or amount, and the
// claimed tick over it; the claimable tile pulses.
namespace Tessaly::Swishvale::FreeTV {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Vec2 PANEL_SIZE{1760.0f, 860.0f};
constexpr Vec2 SMALL_SIZE{210.0f, 300.0f};
constexpr Vec2 MEDIUM_SIZE{300.0f, 340.0f};
// Six small tiles and one medium take 6 x 210 + 300 + 6 x 18 = 1668 of the row's 1700 units. A
// seventh small tile would need 1896 and overrun the row, so check this sum when changing a tile
// size or the gap.
constexpr float ITEM_SPACING = 18.0f;
constexpr float PULSE_SECONDS = 0.9f;
constexpr Color PLATE = Color::FromBytes(46, 30, 92);
constexpr Color MEDIUM_PLATE = Color::FromBytes(92, 40, 140);
constexpr Color CLAIMED = Color::FromBytes(0, 0, 0, 150);
constexpr Color TICK = Color::FromBytes(115, 255, 0);

// The tile's states: at rest, the claimable pulse (looping) and the claimed look.
Platform::AnimationPlayer* TileAnimator(SceneObject& root) {
    using Clip = Platform::AnimationClip;
    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(Screen::BUTTON_IDLE_STATE, std::make_shared<Clip>(Screen::BUTTON_IDLE_STATE, 0.0f));
    auto pulse = std::make_shared<Clip>(DailyRewardsItemSmallUI::CLAIMABLE_ANIMATION, PULSE_SECONDS, true);
    // The curve finds its target by the name "Content", which must match the node made in
    // BuildTile. The scale goes from 1 to 1.06 at 0.45 s and back to 1 at 0.9 s; equal ends let
    // the loop repeat without a jump. A small tile's content grows from 210 to 222.6 wide, 6.3 a
    // side, which stays within the gap of 18.
    pulse->AddFloatCurve("Content",
                         Platform::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f},
                                                   {PULSE_SECONDS / 2.0f, 1.06f, 0.0f, 0.0f},
                                                   {PULSE_SECONDS, 1.0f, 0.0f, 0.0f}}),
                         Clip::UniformScale());
    animator->AddState(DailyRewardsItemSmallUI::CLAIMABLE_ANIMATION, pulse);
    animator->AddParameter(DailyRewardsItemSmallUI::IS_REWARD_CLAIMED, Platform::ParameterType::Bool);
    return animator;
}

// Shared by both tiles, so TItem::SceneReferences must have the fields filled in below. `header`
// and `frame` are optional outputs: pass null when the caller doesn't need those images.
template <typename TItem>
TItem* BuildTile(SceneObject& root, Vec2 size, Color plate, float pictureSize, Platform::Image** header,
                 Platform::Image** frame) {
    Platform::RectTransform::Of(root).SetSizeDelta(size);
    typename TItem::SceneReferences r;
    // Lies on the root behind Content, so it keeps its size while the content pulses. The
    // background is 10 units smaller each way, which leaves a rim of 5 visible on each side.
    Platform::Image* border = Screen::Box(root, {.name = "ImgFrame", .size = size, .color = Palette::CREAM});
    if (frame != nullptr) *frame = border;
    SceneObject& content = Screen::Rect(root, {.name = "Content", .size = size})->Object();
    // Sits on Content, which leaves the frame and the claimed overlay outside the group.
    r.ContentGroup = content.AddBehaviour<Platform::CanvasGroup>();
    Screen::Box(content, {.name = "ImgBackground", .size = {size.x - 10.0f, size.y - 10.0f}, .color = plate});
    // The offset of 32 sets the band flush with the background's top: on a small tile the centre
    // is at 118 and half the height is 27, giving 145, half of the background's 290.
    Platform::Image* top = Screen::Box(content, {.name = "ImgHeaderBackground",
                                                 .position = {0.0f, size.y / 2.0f - 32.0f},
                                                 .size = {size.x - 10.0f, 54.0f},
                                                 .color = Palette::ORANGE});
    if (header != nullptr) *header = top;
    r.TxtDay = Screen::Bordered(content, {.name = "TxtDay",
                                          .position = {0.0f, size.y / 2.0f - 32.0f},
                                          .size = {size.x - 20.0f, 50.0f},
                                          .text = "DAY",
                                          .fontSize = 38.0f});
    // Has to fit between header and label. On a small tile the 130 picture spans -55 to 75, with
    // the header starting at 91 and the label ending at -80; the medium tile's 190 spans -85 to
    // 105, between -100 and 111.
    r.ImgReward = Screen::Box(content, {.name = "ImgReward",
                                        .position = {0.0f, 10.0f},
                                        .size = {pictureSize, pictureSize},
                                        .color = Palette::ORANGE});
    // Same place and size as the picture, so the two must be changed together.
    r.ImgRewardMask = Screen::Box(content, {.name = "ImgRewardMask",
                                            .position = {0.0f, 10.0f},
                                            .size = {pictureSize, pictureSize},
                                            .color = Color::FromBytes(255, 255, 255, 40)});
    r.TxtReward = Screen::Bordered(content, {.name = "TxtReward",
                                             .position = {0.0f, -size.y / 2.0f + 45.0f},
                                             .size = {size.x - 20.0f, 50.0f},
                                             .text = "REWARD",
                                             .fontSize = 30.0f});
    r.TxtReward->SetRichText(true);
    // "LEGENDARY PACK" fits a small tile too.
    r.TxtReward->SetAutoSize(18.0f);
    // Occupies the same spot as TxtReward, so the two are alternatives; the tile starts with the
    // text label on and this one off.
    SceneObject& amount = Screen::Rect(content, {.name = "IconTxtReward",
                                                 .position = {0.0f, -size.y / 2.0f + 45.0f},
                                                 .size = {size.x - 20.0f, 50.0f}})
                              ->Object();
    Platform::Image* icon = Screen::Box(
        amount,
        {.name = "ImgIcon", .position = {-60.0f, 0.0f}, .size = {40.0f, 40.0f}, .color = Palette::ORANGE});
    Components::UI::BorderedTextUIComponent* value = Screen::Bordered(
        amount, {.name = "TxtValue", .position = {20.0f, 0.0f}, .size = {130.0f, 50.0f}, .fontSize = 40.0f});
    r.IconTxtReward = amount.AddBehaviour<Components::UI::ScalableIconTextUIComponent>();
    r.IconTxtReward->SetParts(value, icon);
    amount.SetActive(false);

    // A child of the root made after Content, so it covers the whole tile and takes no part in the
    // pulse.
    Platform::Image* claimed = Screen::Box(root, {.name = "ClaimedOverlay", .size = size, .color = CLAIMED});
    Screen::Disc(claimed->Object(),
                 {.name = "ImgTick", .position = {0.0f, 25.0f}, .radius = 42.0f, .color = TICK});
    Screen::Bordered(claimed->Object(), {.name = "TxtClaimed",
                                         .position = {0.0f, -50.0f},
                                         .size = {size.x - 20.0f, 50.0f},
                                         .text = "CLAIMED",
                                         .fontSize = 34.0f});
    claimed->Object().SetActive(false);
    r.ClaimedOverlay = &claimed->Object();
    r.Animator = TileAnimator(root);
    // Added to the root itself, where CreateItem looks for it on the new object.
    auto* item = root.AddBehaviour<TItem>();
    item->SetSceneReferences(r);
    return item;
}

// The overlay that covers the popup while a claim is answered: a dimmed panel with dots.
SceneObject& Waiting(SceneObject& panel) {
    Platform::Image* cover = Screen::Cover(panel, {.name = "WaitingResponse"});
    Screen::Bordered(cover->Object(),
                     {.name = "TxtWaiting", .size = {600.0f, 100.0f}, .text = "...", .fontSize = 90.0f});
    // Starts switched off; the popup's SetWaiting turns it on and off.
    cover->Object().SetActive(false);
    return cover->Object();
}

void BuildDailyRewardsPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    DailyRewardsPopup::SceneReferences r;
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, PANEL_SIZE.y / 2.0f - 80.0f},
                             .size = {1200.0f, 100.0f},
                             .text = "DAILY REWARDS",
                             .fontSize = 84.0f,
                             .color = Palette::ORANGE});
    r.TxtResetDate = Screen::Bordered(panel, {.name = "TxtResetDate",
                                              .position = {0.0f, PANEL_SIZE.y / 2.0f - 160.0f},
                                              .size = {1000.0f, 60.0f},
                                              .text = "Resets in",
                                              .fontSize = 44.0f});
    // ResetText wraps the time in a color tag, which would show up as plain characters without
    // rich text.
    r.TxtResetDate->SetRichText(true);
    // Centred at (810, 360) with a size of 90, it leaves 25 units to the panel's top and right
    // edges.
    r.BtnHide = Screen::Button(panel, {.name = "BtnHide",
                                       .position = {PANEL_SIZE.x / 2.0f - 70.0f, PANEL_SIZE.y / 2.0f - 70.0f},
                                       .size = {90.0f, 90.0f},
                                       .color = Palette::ALERT,
                                       .text = "X"});

    // As high as the medium tile, the tallest thing the row holds.
    Platform::RectTransform* row = Screen::Rect(
        panel,
        {.name = "ItemContainer", .position = {0.0f, 20.0f}, .size = {PANEL_SIZE.x - 60.0f, MEDIUM_SIZE.y}});
    auto* layout = row->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    layout->SetSpacing(ITEM_SPACING);
    // The layout places the tiles but leaves their sizes alone, so each keeps the size that
    // BuildTile gave it.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    // Keeps a short row in the middle of the panel and centres small tiles against a taller medium
    // one.
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    r.ItemContainer = &row->Object();
    // Taken from the templates themselves, so the names the popup instantiates by match the ones
    // it registers.
    r.ItemSmallPrefab = DailyRewardsItemSmallUI::TEMPLATE.Name;
    r.ItemMediumPrefab = DailyRewardsItemMediumUI::TEMPLATE.Name;

    // The button and the next-reward note share the centre (0, -320). RefreshStates shows at most
    // one of them, so they don't overlap on screen.
    r.BtnClaim = Screen::Button(panel, {.name = "BtnClaim",
                                        .position = {0.0f, -PANEL_SIZE.y / 2.0f + 110.0f},
                                        .size = {420.0f, 130.0f},
                                        .color = Palette::GREEN,
                                        .text = "CLAIM"});
    SceneObject& next = Screen::Rect(panel, {.name = "NextRewardInfoContainer",
                                             .position = {0.0f, -PANEL_SIZE.y / 2.0f + 110.0f},
                                             .size = {900.0f, 130.0f}})
                            ->Object();
    Screen::Bordered(next, {.name = "TxtNextReward",
                            .position = {0.0f, 30.0f},
                            .size = {900.0f, 56.0f},
                            .text = "NEXT REWARD IN",
                            .fontSize = 40.0f,
                            .color = Palette::MIST});
    // Created without text; RefreshTimer fills it in. The colour equals the popup's RESET_COLOR,
    // F3 C5 1D in hex being 243, 197, 29, so change both to keep the countdowns alike.
    r.TxtTimeLeftForNextReward = Screen::Bordered(next, {.name = "TxtTimeLeftForNextReward",
                                                         .position = {0.0f, -30.0f},
                                                         .size = {900.0f, 60.0f},
                                                         .fontSize = 52.0f,
                                                         .color = Color::FromBytes(243, 197, 29)});
    next.SetActive(false);
    r.GoNextRewardInfoContainer = &next;
    // Made after the panel's other children so that it lies over the row and the buttons.
    r.GoWaitingResponse = &Waiting(panel);

    auto* popup = root.AddBehaviour<DailyRewardsPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // The popup copies the struct, so the local may go; the pointers in it stay valid as long as
    // the scene objects do.
    popup->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate DailyRewardsItemSmallUI::TEMPLATE{
    "DailyRewardsItemSmallUI", [](SceneObject& root) {
        Platform::Image* header = nullptr;
        Platform::Image* frame = nullptr;
        // The small tile asks for its header and frame images because it takes them as colour
        // references.
        auto* item = BuildTile<DailyRewardsItemSmallUI>(root, SMALL_SIZE, PLATE, 130.0f, &header, &frame);
        item->SetColorReferences(header, frame);
    }};
const Tessaly::Mvc::KViewTemplate DailyRewardsItemMediumUI::TEMPLATE{
    "DailyRewardsItemMediumUI", [](SceneObject& root) {
        // With null for both outputs the medium tile keeps the header and frame colours set in
        // BuildTile.
        BuildTile<DailyRewardsItemMediumUI>(root, MEDIUM_SIZE, MEDIUM_PLATE, 190.0f, nullptr, nullptr);
    }};
const Tessaly::Mvc::KViewTemplate DailyRewardsPopup::TEMPLATE{"DailyRewardsPopup", &BuildDailyRewardsPopup};

}  // namespace Tessaly::Swishvale::FreeTV
