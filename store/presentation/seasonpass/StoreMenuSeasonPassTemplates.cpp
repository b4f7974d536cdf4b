/*
 * Builds the object trees of the season pass screen and of a single product card in code, and ties
 * each builder to its template name. The two trees meet only through a name: the screen's builder
 * gives its behaviour the card template's name and an empty row, which the cards are later made
 * under. Each builder creates its visuals first and adds the behaviour last, so the references it
 * hands over point at finished objects. Positions are offsets from the parent's centre, so half a
 * size reaches its edge.
 */
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "store/presentation/seasonpass/StoreMenuProductPackSeasonPassUI.h"
#include "store/presentation/seasonpass/StoreMenuScreenSeasonPassUI.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The season pass screen: a title over the premium pass card. The card is a wide golden-edged
// plate: the season's name across the top, the premium bonus in a large tag on the left, the
// days left under the name, the no-ads note, the info button in the corner and the price on
// the green purchase button.
namespace Tessaly::Swishvale::Store {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Vec2 CARD_SIZE{620.0f, 390.0f};
// Two cards with the row's spacing take 620 + 20 + 620 = 1260 of the 1800 width.
constexpr Vec2 SCREEN_SIZE{1800.0f, 470.0f};
constexpr Color EDGE = Color::FromBytes(255, 201, 40);
constexpr Color PLATE = Color::FromBytes(58, 30, 110);
constexpr Color BONUS = Color::FromBytes(214, 40, 60);
constexpr Color NO_ADS = Color::FromBytes(251, 228, 10);

// The local r gathers the parts the card's behaviour must reach; fixed wording such as TxtPremium
// stays out of it. Texts made without .text get no wording here.
void BuildSeasonPassCard(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(CARD_SIZE);
    StoreMenuProductPackSeasonPassUI::SceneReferences r;
    Screen::Box(root, {.name = "ImgEdge", .size = CARD_SIZE, .color = EDGE});
    // Made after ImgEdge and 12 units smaller each way (608 x 378), so the edge colour shows as a
    // 6 unit frame. Made before it, the plate would be covered by the larger box.
    Screen::Box(
        root, {.name = "ImgBackground", .size = {CARD_SIZE.x - 12.0f, CARD_SIZE.y - 12.0f}, .color = PLATE});
    Screen::Bordered(root, {.name = "TxtPremium",
                            .position = {0.0f, 160.0f},
                            .size = {CARD_SIZE.x - 120.0f, 40.0f},
                            .text = "PREMIUM PASS",
                            .fontSize = 30.0f,
                            .color = EDGE});
    r.TxtSeasonName = Screen::Bordered(root, {.name = "TxtSeasonName",
                                              .position = {0.0f, 110.0f},
                                              .size = {CARD_SIZE.x - 120.0f, 60.0f},
                                              .fontSize = 48.0f});
    r.TxtDaysLeft = Screen::Bordered(root, {.name = "TxtDaysLeft",
                                            .position = {130.0f, 30.0f},
                                            .size = {300.0f, 50.0f},
                                            .fontSize = 40.0f,
                                            .color = Palette::MIST});
    // Spans x from -260 to -60, which leaves 40 units before TxtDaysLeft begins at -20. Widening
    // either one has to respect that gap.
    Platform::Image* bonus = Screen::Box(
        root, {.name = "BonusTag", .position = {-160.0f, 10.0f}, .size = {200.0f, 130.0f}, .color = BONUS});
    r.TxtSeasonPassBonusValue = Screen::Bordered(
        bonus->Object(), {.name = "TxtSeasonPassBonusValue", .size = {200.0f, 130.0f}, .fontSize = 84.0f});
    Platform::Image* noAds = Screen::Box(
        root,
        {.name = "NoAdsContainer", .position = {130.0f, -40.0f}, .size = {200.0f, 48.0f}, .color = NO_ADS});
    Screen::Bordered(noAds->Object(), {.name = "TxtNoAds",
                                       .size = {196.0f, 48.0f},
                                       .text = "+ NO ADS",
                                       .fontSize = 32.0f,
                                       .color = Palette::NIGHT});
    // The container is handed over rather than its label, so the tag and the text inside it can be
    // switched as one object.
    r.GoNoAdsContainer = &noAds->Object();
    r.BtnInfo = Screen::Button(root, {.name = StoreMenuProductPackSeasonPassUI::BTN_INFO,
                                      .position = {CARD_SIZE.x / 2.0f - 40.0f, 150.0f},
                                      .size = {54.0f, 54.0f},
                                      .color = Palette::MIST,
                                      .text = "i",
                                      .textColor = Palette::NIGHT});
    r.BtnPurchase = Screen::Button(root, {.name = StoreMenuProductPackSeasonPassUI::BTN_PURCHASE,
                                          .position = {0.0f, -135.0f},
                                          .size = {320.0f, 86.0f},
                                          .color = Palette::GREEN});
    // The price is a child of the purchase button, so the button has to exist in r before this
    // line.
    r.TxtSeasonPassPrice = Screen::Bordered(
        r.BtnPurchase->Object(), {.name = "TxtSeasonPassPrice", .size = {310.0f, 86.0f}, .fontSize = 42.0f});
    root.AddBehaviour<StoreMenuProductPackSeasonPassUI>()->SetSceneReferences(r);
}

void BuildSeasonPassScreen(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(SCREEN_SIZE);
    Screen::Bordered(root, {.name = "TxtTitle",
                            .position = {0.0f, SCREEN_SIZE.y / 2.0f - 30.0f},
                            .size = {SCREEN_SIZE.x, 60.0f},
                            .text = "SEASON PASS",
                            .fontSize = 52.0f,
                            .color = Palette::ORANGE});
    Platform::RectTransform* row = Screen::Rect(
        root, {.name = "ProductContainer", .position = {0.0f, -30.0f}, .size = {SCREEN_SIZE.x, CARD_SIZE.y}});
    auto* layout = row->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    layout->SetSpacing(20.0f);
    // The group only places the cards. With size control and forced expansion off, a card keeps
    // the CARD_SIZE its builder gave it, and a single card sits in the middle instead of being
    // stretched over the row.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    // The card is passed by template name, not by pointer, so this string must stay the name that
    // the card's TEMPLATE carries.
    root.AddBehaviour<StoreMenuScreenSeasonPassUI>()->SetSceneReferences(
        {.SeasonPassUIPrefab = StoreMenuProductPackSeasonPassUI::TEMPLATE.Name,
         .ProductContainer = &row->Object()});
}

}  // namespace

const Tessaly::Mvc::KViewTemplate StoreMenuProductPackSeasonPassUI::TEMPLATE{
    "StoreMenuProductPackSeasonPassUI", &BuildSeasonPassCard};
const Tessaly::Mvc::KViewTemplate StoreMenuScreenSeasonPassUI::TEMPLATE{"StoreMenuScreenSeasonPassUI",
                                                                        &BuildSeasonPassScreen};

}  // namespace Tessaly::Swishvale::Store
