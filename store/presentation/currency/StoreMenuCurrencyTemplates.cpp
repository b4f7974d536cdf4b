/*
 * Builds the objects behind four view templates, two cards and two screens, entirely in code. Each
 * builder takes a root object, adds the children, attaches the behaviour and hands it, through
 * SetSceneReferences, the widgets it will drive. One card builder serves gems and gold, with a
 * small look record for the differences, and one screen builder serves both screens. A screen is
 * given only the name of its card template, so no card is made here; the screen makes them when it
 * is shown. No product data is read either: amounts, prices and pack pictures are written by the
 * card behaviour.
 */
#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "store/presentation/currency/StoreMenuProductPackGemUI.h"
#include "store/presentation/currency/StoreMenuProductPackGoldUI.h"
#include "store/presentation/currency/StoreMenuScreenGemUI.h"
#include "store/presentation/currency/StoreMenuScreenGoldUI.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The gem and gold screens: a title over one row of pack cards. A card is its pack's picture
// on a dark plate, the amount beside the currency icon under it, the bonus tag in its top
// corner, the "BEST OFFER" ribbon across its top (off) and the price on its green purchase
// button; its light sweep is a pale bar that crosses it once.
namespace Tessaly::Swishvale::Store {
namespace {

using Components::UI::BorderedTextUIComponent;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Vec2 CARD_SIZE{270.0f, 390.0f};
constexpr Vec2 SCREEN_SIZE{1800.0f, 470.0f};
// The gap between cards in the row. Six cards take 6 * 270 + 5 * 20 = 1720 of the screen's 1800
// units; a seventh would bring the row to 2010 and past its edges.
constexpr float CARD_SPACING = 20.0f;
constexpr float SWEEP_LENGTH = 0.6f;
// How far the bar's centre travels to each side of the card's middle. Half a card is 135, so at
// 150 the centre starts and ends 15 units outside the edge.
constexpr float SWEEP_REACH = 150.0f;
constexpr Color GEM = Color::FromBytes(64, 214, 255);
constexpr Color COIN = Color::FromBytes(255, 201, 40);
constexpr Color BONUS = Color::FromBytes(214, 40, 60);
constexpr Color SWEEP = Color::FromBytes(255, 255, 255, 70);

// What differs between the two cards' layouts; everything else in BuildCard is common to both.
struct CardLook {
    const char* BonusName;
    Color Currency;
    // True for the gem card only. When false, the card's TxtAmount reference stays null.
    bool HasAmountText;
};

// The amount beside its icon; the component lays the two out once the text is written.
Components::UI::ScalableIconTextUIComponent* AmountLabel(SceneObject& card, Color iconColor) {
    SceneObject& amount =
        Screen::Rect(card, {.name = "Amount", .position = {0.0f, -45.0f}, .size = {250.0f, 60.0f}})->Object();
    // The square is turned by 45 degrees to read as a diamond; its 44-unit side then spans about
    // 62 units from corner to corner.
    Platform::Image* icon = Screen::Box(amount, {.name = "ImgIcon",
                                                 .position = {-80.0f, 0.0f},
                                                 .size = {44.0f, 44.0f},
                                                 .color = iconColor,
                                                 .rotation = 45.0f});
    BorderedTextUIComponent* text = Screen::Bordered(
        amount, {.name = "TxtValue", .position = {25.0f, 0.0f}, .size = {170.0f, 60.0f}, .fontSize = 50.0f});
    auto* label = amount.AddBehaviour<Components::UI::ScalableIconTextUIComponent>();
    label->SetParts(text, icon);
    return label;
}

// Off at rest; the sweep shows the bar and carries it across the card once.
Platform::AnimationPlayer* Lightsweep(SceneObject& card) {
    // The clip below addresses this object by its name, so the name here and in the clip's two
    // tracks must change together. The bar is 40 units taller than the card because it leans: 430
    // * cos(12°) is about 420, still more than the card's 390.
    Platform::Image* bar = Screen::Box(card, {.name = "Lightsweep",
                                              .position = {-SWEEP_REACH, 0.0f},
                                              .size = {46.0f, CARD_SIZE.y + 40.0f},
                                              .color = SWEEP,
                                              .rotation = 12.0f});
    bar->Object().SetActive(false);
    auto* animator = card.AddBehaviour<Platform::AnimationPlayer>();
    // A state without keys or length, so it moves nothing on the card.
    animator->AddState("Idle", std::make_shared<Platform::AnimationClip>("Idle", 0.0f));
    using Clip = Platform::AnimationClip;
    // The gold card gets its state under the gem card's constant too. Both inherit that constant
    // from the same class template, so the name matches the one PlayAnimationLightsweep asks for
    // on either card.
    auto sweep = std::make_shared<Clip>(StoreMenuProductPackGemUI::LIGHTSWEEP_ANIMATION, SWEEP_LENGTH);
    // The first key switches the bar on as the clip starts and the last switches it off at 0.6 s,
    // so it is hidden again once the pass is over. Meanwhile it moves from -150 to 150, crossing
    // the card's middle at 0.3 s.
    sweep->AddActiveKeys("Lightsweep", {{0.0f, true}, {SWEEP_LENGTH, false}})
        .AddFloatCurve("Lightsweep",
                       Platform::AnimationCurve(
                           {{0.0f, -SWEEP_REACH, 0.0f, 0.0f}, {SWEEP_LENGTH, SWEEP_REACH, 0.0f, 0.0f}}),
                       Clip::LocalPositionX());
    animator->AddState(StoreMenuProductPackGemUI::LIGHTSWEEP_ANIMATION, sweep);
    return animator;
}

// Collects the widgets in `r` while building them and hands them over in one go at the end. A
// widget that is made but not put in `r` cannot be reached by the card behaviour.
template <typename TCard>
void BuildCard(SceneObject& root, const CardLook& look) {
    // The row neither sizes nor stretches its children, so the card has to bring its own size.
    Platform::RectTransform::Of(root).SetSizeDelta(CARD_SIZE);
    typename TCard::SceneReferences r;
    Screen::Box(root, {.name = "ImgBackground", .size = CARD_SIZE, .color = Palette::NIGHT_LIGHT});
    r.ImgIcon = Screen::Box(
        root,
        {.name = "ImgIcon", .position = {0.0f, 70.0f}, .size = {150.0f, 150.0f}, .color = look.Currency});
    r.Amount = AmountLabel(root, look.Currency);
    // Has the same position and size as the amount label above, so text written to both would
    // overlap.
    if (look.HasAmountText)
        r.TxtAmount = Screen::Bordered(
            root,
            {.name = "TxtAmount", .position = {0.0f, -45.0f}, .size = {250.0f, 60.0f}, .fontSize = 50.0f});

    // The percentage is a child of the tag, so switching the tag off hides both. The tag spans x
    // 30 to 130 and y 140 to 190, just inside the card's top right corner at (135, 195).
    Platform::Image* bonus = Screen::Box(
        root,
        {.name = "BonusContainer", .position = {80.0f, 165.0f}, .size = {100.0f, 50.0f}, .color = BONUS});
    r.GoBonusContainer = &bonus->Object();
    r.TxtBonusPercent = Screen::Bordered(bonus->Object(),
                                         {.name = look.BonusName, .size = {96.0f, 50.0f}, .fontSize = 36.0f});

    // Centred on the card's top edge (390 / 2 = 195), so 22 of its 44 units stand out above the
    // plate.
    Platform::Image* ribbon = Screen::Box(root, {.name = "BestOfferContainer",
                                                 .position = {0.0f, CARD_SIZE.y / 2.0f},
                                                 .size = {CARD_SIZE.x, 44.0f},
                                                 .color = Palette::ORANGE});
    Screen::Bordered(
        ribbon->Object(),
        {.name = "TxtBestOffer", .size = {CARD_SIZE.x, 44.0f}, .text = "BEST OFFER", .fontSize = 32.0f});
    // The ribbon is still active as built; the card's Init switches it off once the card is shown
    // with data.
    r.BestOfferContainer = &ribbon->Object();

    // The price is a child of the button, so a popup that makes the button inactive hides the
    // price with it.
    r.BtnPurchase = Screen::Button(root, {.name = "BtnPurchase",
                                          .position = {0.0f, -140.0f},
                                          .size = {230.0f, 80.0f},
                                          .color = Palette::GREEN});
    r.TxtPrice = Screen::Bordered(r.BtnPurchase->Object(),
                                  {.name = "TxtPrice", .size = {220.0f, 80.0f}, .fontSize = 40.0f});
    r.Animator = Lightsweep(root);
    // Comes last because SetSceneReferences takes the pointers as they are at that moment; a field
    // of `r` filled later would not reach the card.
    root.AddBehaviour<TCard>()->SetSceneReferences(r);
}

// The screen's root with its title and the row the cards are made in.
template <typename TScreen>
TScreen* BuildScreen(SceneObject& root, const char* title, const Mvc::KViewTemplate& card,
                     BorderedTextUIComponent** titleText) {
    Platform::RectTransform::Of(root).SetSizeDelta(SCREEN_SIZE);
    // The title's centre is at 470 / 2 - 30 = 205, which puts the top of its 60-unit box exactly
    // on the screen's top edge at 235.
    BorderedTextUIComponent* text = Screen::Bordered(root, {.name = "TxtTitle",
                                                            .position = {0.0f, SCREEN_SIZE.y / 2.0f - 30.0f},
                                                            .size = {SCREEN_SIZE.x, 60.0f},
                                                            .text = title,
                                                            .fontSize = 52.0f,
                                                            .color = Palette::ORANGE});
    // Optional: only a caller that changes the title later needs the pointer.
    if (titleText != nullptr) *titleText = text;
    // Lowered by 30 to make room for the title: the row spans y -225 to 165, leaving 10 units
    // under it.
    Platform::RectTransform* row = Screen::Rect(
        root, {.name = "ProductContainer", .position = {0.0f, -30.0f}, .size = {SCREEN_SIZE.x, CARD_SIZE.y}});
    auto* layout = row->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    layout->SetSpacing(CARD_SPACING);
    // With control and expansion both off, cards keep their own size and gather in the middle
    // instead of spreading. Three cards take 3 * 270 + 2 * 20 = 850 units, centred in the 1800.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    auto* screen = root.AddBehaviour<TScreen>();
    // The card template travels by name; CreateProducts later instantiates it by that string.
    screen->SetSceneReferences({.ProductPrefab = card.Name, .ProductContainer = &row->Object()});
    return screen;
}

// The title and the badge are passed in a second call because the reference struct shared by both
// screens has no place for them.
void BuildGemScreen(SceneObject& root) {
    BorderedTextUIComponent* title = nullptr;
    auto* screen = BuildScreen<StoreMenuScreenGemUI>(root, StoreMenuScreenGemUI::TITLE,
                                                     StoreMenuProductPackGemUI::TEMPLATE, &title);
    // The badge sits at the title's end; it shows with the no-ads title.
    Platform::Image* badge = Screen::Box(root, {.name = "NoAdsBadge",
                                                .position = {520.0f, SCREEN_SIZE.y / 2.0f - 30.0f},
                                                .size = {120.0f, 56.0f},
                                                .color = Color::FromBytes(251, 228, 10)});
    Screen::Bordered(badge->Object(), {.name = "TxtNoAds",
                                       .size = {116.0f, 56.0f},
                                       .text = "NO ADS",
                                       .fontSize = 30.0f,
                                       .color = Palette::NIGHT});
    badge->Object().SetActive(false);
    screen->SetTitleReferences(title, &badge->Object());
}

// This title stays as written here, so no pointer to it is asked for.
void BuildGoldScreen(SceneObject& root) {
    BuildScreen<StoreMenuScreenGoldUI>(root, "COIN PACKS", StoreMenuProductPackGoldUI::TEMPLATE, nullptr);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate StoreMenuProductPackGemUI::TEMPLATE{
    "StoreMenuProductPackGemUI", [](SceneObject& root) {
        BuildCard<StoreMenuProductPackGemUI>(root, {"TxtBonusGemPercent", GEM, true});
    }};
const Tessaly::Mvc::KViewTemplate StoreMenuProductPackGoldUI::TEMPLATE{
    "StoreMenuProductPackGoldUI", [](SceneObject& root) {
        BuildCard<StoreMenuProductPackGoldUI>(root, {"TxtBonusGoldPercent", COIN, false});
    }};
// The screen builders read their card template's name when they run. Definitions within one source
// file are initialised from top to bottom, so keep the card templates above these two.
const Tessaly::Mvc::KViewTemplate StoreMenuScreenGemUI::TEMPLATE{"StoreMenuScreenGemUI", &BuildGemScreen};
const Tessaly::Mvc::KViewTemplate StoreMenuScreenGoldUI::TEMPLATE{"StoreMenuScreenGoldUI", &BuildGoldScreen};

}  // namespace Tessaly::Swishvale::Store
