/*
 * Builds the scene objects of the card reward popup and of the slot it repeats for each card, then
 * registers both builders as view templates. BuildFreeTVCardRewardPopup lays out the frame, asks
 * BuildGroup for one panel-sized group per rarity and adds the plate and bounce animation that
 * belong to the epic group alone. Pointers to the parts are gathered in SceneReferences and handed
 * to the behaviour at the end, so the layout here holds no reward logic. Groups and plate start
 * inactive, and the behaviour decides which of them to show.
 */
#include <memory>
#include <string>

#include "freetv/presentation/FreeTVCardRewardPopup.h"
#include "freetv/presentation/FreeTvCardItem.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The Free TV card popup on a 1200 x 760 panel: for the rarity shown, the glow behind a row of
// card slots and the earned count over them; the epic group also holds the "one more video"
// plate with its watch button under the row. A card slot is the small card picture in its
// rarity's frame, "YOU GOT" over it and the count under it.
namespace Tessaly::Swishvale::FreeTV {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Vec2 PANEL_SIZE{1200.0f, 760.0f};
// Shared by the slot root, its button and the height of the row that holds the slots, so the three
// change together.
constexpr Vec2 ITEM_SIZE{170.0f, 250.0f};
// Both the length of the bounce clip and the time of its last key; the middle key sits at half of
// it.
constexpr float BOUNCE_SECONDS = 0.6f;

void BuildCardItem(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(ITEM_SIZE);
    FreeTvCardItem::SceneReferences r;
    // The frame is 16 units larger than the picture in each direction, which leaves a border of 8
    // on every side: (150 - 134) / 2 = 8 and (190 - 174) / 2 = 8.
    r.ImgCardFrame =
        Screen::Box(root, {.name = "ImgCardFrame", .size = {150.0f, 190.0f}, .color = Palette::CREAM});
    r.ImgCard = Screen::Box(r.ImgCardFrame->Object(),
                            {.name = "ImgCard", .size = {134.0f, 174.0f}, .color = Palette::NIGHT_LIGHT});
    r.TxtInfo = Screen::Bordered(
        root, {.name = "TxtInfo", .position = {0.0f, 30.0f}, .size = {140.0f, 80.0f}, .fontSize = 30.0f});
    r.TxtCount = Screen::Bordered(
        root, {.name = "TxtCount", .position = {0.0f, -110.0f}, .size = {150.0f, 44.0f}, .fontSize = 40.0f});
    // Fully transparent and as large as the whole slot, so the press area also takes in the texts
    // around the frame without hiding the picture.
    r.BtnCard =
        Screen::Button(root, {.name = "BtnCard", .size = ITEM_SIZE, .color = Palette::CREAM.WithAlpha(0.0f)});
    root.AddBehaviour<FreeTvCardItem>()->SetSceneReferences(r);
}

// The rarity word becomes part of the object names: "Epic" gives "EpicContainer" and
// "TxtEarnedEpicCardAmount". The returned pointers refer to objects in the scene and do not own
// them.
FreeTVCardRewardPopup::Group BuildGroup(SceneObject& panel, const char* rarity) {
    FreeTVCardRewardPopup::Group g;
    // As large as the panel, so positions inside a group read like positions on the panel itself.
    g.Container =
        &Screen::Rect(panel, {.name = std::string(rarity) + "Container", .size = PANEL_SIZE})->Object();
    g.ImgGlow = Screen::Disc(*g.Container, {.name = "ImgGlow",
                                            .position = {0.0f, 40.0f},
                                            .radius = 330.0f,
                                            .color = Palette::CREAM.WithAlpha(0.25f)});
    g.TxtEarned = Screen::Bordered(*g.Container, {.name = std::string("TxtEarned") + rarity + "CardAmount",
                                                  .position = {0.0f, 220.0f},
                                                  .size = {900.0f, 80.0f},
                                                  .fontSize = 64.0f});
    // The earned line carries a color tag around its count, which would otherwise appear as plain
    // characters.
    g.TxtEarned->SetRichText(true);
    // The row is 1200 - 80 = 1120 wide. With slots of 170 and gaps of 16, six cards take 6 * 170 +
    // 5 * 16 = 1100 and fit; a seventh would need 1286.
    Platform::RectTransform* row = Screen::Rect(
        *g.Container,
        {.name = "CardContainer", .position = {0.0f, 20.0f}, .size = {PANEL_SIZE.x - 80.0f, ITEM_SIZE.y}});
    auto* layout = row->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    layout->SetSpacing(16.0f);
    // The layout only positions the slots. With size control and expansion both off, each keeps
    // the ITEM_SIZE that BuildCardItem gave it, and a short row stays centred instead of being
    // stretched.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    g.CardContainer = &row->Object();
    // Every group occupies the same area, so they all start hidden to keep the rarities from
    // overlapping.
    g.Container->SetActive(false);
    return g;
}

void BuildFreeTVCardRewardPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    FreeTVCardRewardPopup::SceneReferences r;
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, PANEL_SIZE.y / 2.0f - 70.0f},
                             .size = {800.0f, 80.0f},
                             .text = "FREE TV",
                             .fontSize = 70.0f,
                             .color = Palette::ORANGE});
    r.Common = BuildGroup(panel, "Common");
    r.Rare = BuildGroup(panel, "Rare");
    r.Epic = BuildGroup(panel, "Epic");
    SceneObject& epic = *r.Epic.Container;
    // The same object as the epic group's card row under a second name, not another container;
    // switching one off hides the other.
    r.GoEpicRewardContainer = r.Epic.CardContainer;
    // Spans y from -335 to -165, below the card row that ends at -105, so the two can be visible
    // together.
    SceneObject& more = Screen::Box(epic, {.name = "GetMoreContainer",
                                           .position = {0.0f, -250.0f},
                                           .size = {900.0f, 170.0f},
                                           .color = Palette::NIGHT_LIGHT})
                            ->Object();
    r.TxtEpicCardInfo = Screen::Bordered(more, {.name = "TxtEpicCardInfo",
                                                .position = {-190.0f, 0.0f},
                                                .size = {480.0f, 120.0f},
                                                .fontSize = 36.0f});
    r.BtnEpicCardWatchAd = Screen::Button(more, {.name = "BtnEpicCardWatchAd",
                                                 .position = {250.0f, 0.0f},
                                                 .size = {320.0f, 120.0f},
                                                 .color = Palette::GREEN,
                                                 .text = "WATCH"});
    more.SetActive(false);
    r.GoEpicGetMoreContainer = &more;
    using Clip = Platform::AnimationClip;
    // Sits on the epic container because the clip below addresses its target by a name under that
    // object.
    auto* animator = epic.AddBehaviour<Platform::AnimationPlayer>();
    // A zero-length state without curves: playing it animates nothing.
    animator->AddState(FreeTVCardRewardPopup::IDLE_ANIMATION,
                       std::make_shared<Clip>(FreeTVCardRewardPopup::IDLE_ANIMATION, 0.0f));
    auto bounce = std::make_shared<Clip>(FreeTVCardRewardPopup::BOUNCE_ANIMATION, BOUNCE_SECONDS, true);
    // "CardContainer" must match the name BuildGroup gives the row. The scale goes from 1 to 1.08
    // at 0.3 seconds and back to 1 at 0.6, ending where it began so that a replay starts without a
    // jump.
    bounce->AddFloatCurve("CardContainer",
                          Platform::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f},
                                                    {BOUNCE_SECONDS / 2.0f, 1.08f, 0.0f, 0.0f},
                                                    {BOUNCE_SECONDS, 1.0f, 0.0f, 0.0f}}),
                          Clip::UniformScale());
    animator->AddState(FreeTVCardRewardPopup::BOUNCE_ANIMATION, bounce);
    r.EpicAnimator = animator;
    // Slots are created later from this template name, so it is read from the template itself
    // rather than typed again.
    r.CardItemPrefab = FreeTvCardItem::TEMPLATE.Name;
    // A child of the panel rather than of a group, so one button serves all three rarities. Its
    // centre at (530, 310) leaves 25 units to the panel's right and top edges.
    r.BtnHide = Screen::Button(panel, {.name = "BtnHide",
                                       .position = {PANEL_SIZE.x / 2.0f - 70.0f, PANEL_SIZE.y / 2.0f - 70.0f},
                                       .size = {90.0f, 90.0f},
                                       .color = Palette::ALERT,
                                       .text = "X"});
    auto* popup = root.AddBehaviour<FreeTVCardRewardPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

// The names given here are the keys the views go by: the slot's is what CardItemPrefab carries,
// and the popup's is POPUP_NAME.
const Tessaly::Mvc::KViewTemplate FreeTvCardItem::TEMPLATE{"FreeTvCardItem", &BuildCardItem};
const Tessaly::Mvc::KViewTemplate FreeTVCardRewardPopup::TEMPLATE{FreeTVCardRewardPopup::POPUP_NAME,
                                                                  &BuildFreeTVCardRewardPopup};

}  // namespace Tessaly::Swishvale::FreeTV
