/*
 * Builds the offer screen and its six kinds of offer card as widget trees. Five of the cards go
 * through BuildOfferCard, which makes the common parts and returns references to them. The builder
 * around it then adds the card's class to the root and passes those references on, and the daily
 * card adds more widgets in between. The no-ads card is put together on its own. The screen gets
 * the names of the card templates, not cards, so its row starts out empty.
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
#include "store/presentation/offer/StoreMenuProductPackOfferUI.h"
#include "store/presentation/offer/StoreMenuScreenOfferUI.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The offer screen: a title over one row of offer cards. An offer card is a plate in its
// design's colour with the offer's name at the top, its value tag ("x3", which swells once
// for attention), the small info button in the top corner, the yellow no-ads note and the
// price on the green purchase button; most designs also have a light sweep. The daily card
// adds the box picture, the currency bag and shoe, and the countdown; the no-ads card is the
// price alone under its title.
namespace Tessaly::Swishvale::Store {
namespace {

using Components::UI::BorderedTextUIComponent;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
using Clip = Platform::AnimationClip;

constexpr Vec2 CARD_SIZE{280.0f, 390.0f};
// Six cards with the gaps of CARD_SPACING need 6 x 280 + 5 x 20 = 1780 units and fit this width; a
// seventh would bring the row to 2080.
constexpr Vec2 SCREEN_SIZE{1800.0f, 470.0f};
constexpr float CARD_SPACING = 20.0f;
constexpr float VALUE_LENGTH = 0.5f;
constexpr float SWEEP_LENGTH = 0.6f;
// How far the sweep bar's centre travels to either side: 15 units past the card's edge at 140, so
// one sweep covers 310 units in 0.6 seconds.
constexpr float SWEEP_REACH = 155.0f;
constexpr Color SWEEP = Color::FromBytes(255, 255, 255, 70);
constexpr Color NO_ADS = Color::FromBytes(251, 228, 10);
constexpr Color VALUE = Color::FromBytes(214, 40, 60);
constexpr Color GEM = Color::FromBytes(64, 214, 255);
constexpr Color COIN = Color::FromBytes(255, 201, 40);

constexpr Color STARTER = Color::FromBytes(92, 52, 150);
constexpr Color SUPER_DEAL = Color::FromBytes(34, 84, 160);
constexpr Color MEGA_DEAL = Color::FromBytes(150, 30, 50);
constexpr Color CHEST_DEAL = Color::FromBytes(120, 74, 30);
constexpr Color DAILY = Color::FromBytes(26, 110, 90);

// The Idle clip has no length and no curves, so playing it changes nothing on the host. Callers
// add their own clip to the returned player.
Platform::AnimationPlayer* Animator(SceneObject& host) {
    auto* animator = host.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState("Idle", std::make_shared<Clip>("Idle", 0.0f));
    return animator;
}

// The value tag swells and settles once.
Platform::AnimationPlayer* ValueAnimator(SceneObject& tag) {
    Platform::AnimationPlayer* animator = Animator(tag);
    // The clip names come from the starter card's class for all the designs, so the other card
    // classes have to play them under these same names.
    auto clip = std::make_shared<Clip>(StoreMenuProductPackStarterOfferUI::VALUE_ANIMATION, VALUE_LENGTH);
    // The empty path means the tag itself. The scale runs from 1 to 1.25 at 0.25 seconds and back
    // to 1, so a 150 x 110 tag peaks at 187.5 x 137.5 and needs no reset afterwards.
    clip->AddFloatCurve("",
                        Platform::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f},
                                                  {VALUE_LENGTH / 2.0f, 1.25f, 0.0f, 0.0f},
                                                  {VALUE_LENGTH, 1.0f, 0.0f, 0.0f}}),
                        Clip::UniformScale());
    animator->AddState(StoreMenuProductPackStarterOfferUI::VALUE_ANIMATION, clip);
    return animator;
}

// Off at rest; the sweep shows the bar and carries it across the card once.
Platform::AnimationPlayer* LightsweepAnimator(SceneObject& card) {
    // The 40 extra units make up for the tilt: turned by 12 degrees, a bar of 430 still spans
    // about 420 from top to bottom, more than the card's 390. The object's name is also the path
    // the clip below uses, so the two must change together.
    Platform::Image* bar = Screen::Box(card, {.name = "Lightsweep",
                                              .position = {-SWEEP_REACH, 0.0f},
                                              .size = {46.0f, CARD_SIZE.y + 40.0f},
                                              .color = SWEEP,
                                              .rotation = 12.0f});
    bar->Object().SetActive(false);
    // The player sits on the card and not on the bar, because the clip switches the bar itself on
    // and off.
    Platform::AnimationPlayer* animator = Animator(card);
    auto sweep =
        std::make_shared<Clip>(StoreMenuProductPackStarterOfferUI::LIGHTSWEEP_ANIMATION, SWEEP_LENGTH);
    // The last key hides the bar where it ends, at 155; the position curve begins at -155 again,
    // so the sweep can be repeated without a reset.
    sweep->AddActiveKeys("Lightsweep", {{0.0f, true}, {SWEEP_LENGTH, false}})
        .AddFloatCurve("Lightsweep",
                       Platform::AnimationCurve(
                           {{0.0f, -SWEEP_REACH, 0.0f, 0.0f}, {SWEEP_LENGTH, SWEEP_REACH, 0.0f, 0.0f}}),
                       Clip::LocalPositionX());
    animator->AddState(StoreMenuProductPackStarterOfferUI::LIGHTSWEEP_ANIMATION, sweep);
    return animator;
}

// What differs between the cards that BuildOfferCard makes. The plain cards fill it by position,
// as in {STARTER, true}, so Plate and Lightsweep must stay the first two members, in this order.
struct OfferCardLook {
    Color Plate;
    bool Lightsweep;
    // The daily card's tag is smaller, beside its box.
    Vec2 ValuePosition{0.0f, 60.0f};
    Vec2 ValueSize{150.0f, 110.0f};
    float ValueFontSize = 76.0f;
};

// The parts every offer card has; answers the references for the card's class to take.
template <typename TCard>
typename TCard::SceneReferences BuildOfferCard(SceneObject& root, const OfferCardLook& look) {
    Platform::RectTransform::Of(root).SetSizeDelta(CARD_SIZE);
    // TCard's record must declare all the fields assigned below, LightsweepAnimator among them:
    // look.Lightsweep is tested at run time, so that line is compiled for designs without a sweep
    // too.
    typename TCard::SceneReferences r;
    Screen::Box(root, {.name = "ImgBackground", .size = CARD_SIZE, .color = look.Plate});
    // Shifted 20 to the left and 80 narrower than the card to leave room for the info button: the
    // name ends at x 80 and the button begins at 86.
    r.TxtOfferName = Screen::Bordered(root, {.name = "TxtOfferName",
                                             .position = {-20.0f, 160.0f},
                                             .size = {CARD_SIZE.x - 80.0f, 56.0f},
                                             .fontSize = 30.0f,
                                             .color = Palette::CREAM});
    Platform::Image* tag = Screen::Box(
        root, {.name = "ValueTag", .position = look.ValuePosition, .size = look.ValueSize, .color = VALUE});
    r.TxtValue = Screen::Bordered(
        tag->Object(), {.name = "TxtValue", .size = look.ValueSize, .fontSize = look.ValueFontSize});
    r.ValueAnimator = ValueAnimator(tag->Object());
    r.BtnInfo = Screen::Button(root, {.name = StoreMenuProductPackStarterOfferUI::BTN_INFO,
                                      .position = {CARD_SIZE.x / 2.0f - 32.0f, 160.0f},
                                      .size = {44.0f, 44.0f},
                                      .color = Palette::MIST,
                                      .text = "i",
                                      .textColor = Palette::NIGHT});
    // Spans -97 to -53, which keeps it 8 units clear of the purchase button, whose top is at -105.
    // It is built visible; a card whose offer lacks the benefit has to hide it through
    // GoNoAdsContainer.
    Platform::Image* noAds = Screen::Box(
        root,
        {.name = "NoAdsContainer", .position = {0.0f, -75.0f}, .size = {170.0f, 44.0f}, .color = NO_ADS});
    Screen::Bordered(noAds->Object(), {.name = "TxtNoAds",
                                       .size = {166.0f, 44.0f},
                                       .text = "+ NO ADS",
                                       .fontSize = 30.0f,
                                       .color = Palette::NIGHT});
    r.GoNoAdsContainer = &noAds->Object();
    r.BtnPurchase = Screen::Button(root, {.name = StoreMenuProductPackStarterOfferUI::BTN_PURCHASE,
                                          .position = {0.0f, -145.0f},
                                          .size = {240.0f, 80.0f},
                                          .color = Palette::GREEN});
    r.TxtOfferPrice = Screen::Bordered(r.BtnPurchase->Object(),
                                       {.name = "TxtOfferPrice", .size = {230.0f, 80.0f}, .fontSize = 38.0f});
    // Without a sweep neither the bar nor a player on the root is made, and the field keeps its
    // initial value; code that plays the sweep has to allow for that.
    if (look.Lightsweep) r.LightsweepAnimator = LightsweepAnimator(root);
    return r;
}

template <typename TCard>
void BuildPlainOfferCard(SceneObject& root, const OfferCardLook& look) {
    const auto r = BuildOfferCard<TCard>(root, look);
    root.AddBehaviour<TCard>()->SetSceneReferences(r);
}

// A small picture: a tinted plate with its name, for the art the game does not ship here.
SceneObject* Picture(SceneObject& parent, const char* name, Vec2 position, Color color, const char* label) {
    Platform::Image* image =
        Screen::Box(parent, {.name = name, .position = position, .size = {70.0f, 56.0f}, .color = color});
    Screen::Bordered(image->Object(), {.name = "TxtLabel",
                                       .size = {70.0f, 56.0f},
                                       .text = label,
                                       .fontSize = 22.0f,
                                       .color = Palette::NIGHT});
    return &image->Object();
}

void BuildDailyOfferCard(SceneObject& root) {
    // The tag shrinks to 84 x 60 and moves to the left column, x -130 to -46, which leaves the
    // right side from -20 on to the box picture.
    auto r = BuildOfferCard<StoreMenuProductPackDailyOfferUI>(root, {.Plate = DAILY,
                                                                     .Lightsweep = false,
                                                                     .ValuePosition = {-88.0f, 88.0f},
                                                                     .ValueSize = {84.0f, 60.0f},
                                                                     .ValueFontSize = 44.0f});
    StoreMenuProductPackDailyOfferUI::DailyReferences d;
    d.ImgBox = Screen::Box(
        root,
        {.name = "ImgBox", .position = {45.0f, 70.0f}, .size = {130.0f, 110.0f}, .color = Palette::MIST});
    // The gem and gold versions share one spot, and all four pictures are built active, so one of
    // each pair has to be switched off or they cover each other.
    d.GoGemBagImage = Picture(root, "ImgGemBag", {-88.0f, 22.0f}, GEM, "BAG");
    d.GoGoldBagImage = Picture(root, "ImgGoldBag", {-88.0f, 22.0f}, COIN, "BAG");
    d.GoGemShoeImage = Picture(root, "ImgGemShoe", {-88.0f, -34.0f}, GEM, "SHOE");
    d.GoGoldShoeImage = Picture(root, "ImgGoldShoe", {-88.0f, -34.0f}, COIN, "SHOE");
    d.TxtTimer = Screen::Bordered(root, {.name = "TxtTimer",
                                         .position = {45.0f, -8.0f},
                                         .size = {170.0f, 40.0f},
                                         .fontSize = 30.0f,
                                         .color = COIN});
    // Moved under the box and the countdown: at its usual place the note would start at x -85 and
    // run into the shoe, which reaches from -123 to -53. Centred on 45 it starts at -40.
    if (SceneObject* noAds = r.GoNoAdsContainer)
        Platform::RectTransform::Of(*noAds).SetAnchoredPosition({45.0f, -62.0f});
    auto* card = root.AddBehaviour<StoreMenuProductPackDailyOfferUI>();
    card->SetSceneReferences(r);
    // The daily parts travel in a second record beside the common one that BuildOfferCard fills,
    // so this card needs both calls.
    card->SetDailyReferences(d);
}

// Does not use BuildOfferCard: this card has no value tag, info button or animator, so its class
// takes just the purchase button and the price text.
void BuildNoAdsOfferCard(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(CARD_SIZE);
    Screen::Box(root, {.name = "ImgBackground", .size = CARD_SIZE, .color = Palette::NIGHT_LIGHT});
    Platform::Image* badge = Screen::Box(root, {.name = "ImgNoAds",
                                                .position = {0.0f, 50.0f},
                                                .size = {200.0f, 150.0f},
                                                .color = NO_ADS,
                                                .rotation = -6.0f});
    Screen::Bordered(badge->Object(), {.name = "TxtNoAds",
                                       .size = {200.0f, 150.0f},
                                       .text = "NO ADS",
                                       .fontSize = 44.0f,
                                       .color = Palette::NIGHT});
    Screen::Bordered(root, {.name = "TxtTitle",
                            .position = {0.0f, 160.0f},
                            .size = {CARD_SIZE.x - 20.0f, 56.0f},
                            .text = "REMOVE ADS",
                            .fontSize = 38.0f});
    Tessaly::UI::Controls::KButton* purchase =
        Screen::Button(root, {.name = StoreMenuProductPackNoAdsOfferUI::BTN_PURCHASE,
                              .position = {0.0f, -145.0f},
                              .size = {240.0f, 80.0f},
                              .color = Palette::GREEN});
    BorderedTextUIComponent* price = Screen::Bordered(
        purchase->Object(), {.name = "TxtPrice", .size = {230.0f, 80.0f}, .fontSize = 38.0f});
    root.AddBehaviour<StoreMenuProductPackNoAdsOfferUI>()->SetSceneReferences(purchase, price);
}

void BuildOfferScreen(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(SCREEN_SIZE);
    Screen::Bordered(root, {.name = "TxtTitle",
                            .position = {0.0f, SCREEN_SIZE.y / 2.0f - 30.0f},
                            .size = {SCREEN_SIZE.x, 60.0f},
                            .text = "SPECIAL OFFERS",
                            .fontSize = 52.0f,
                            .color = Palette::ORANGE});
    // The row spans -225 to 165 and the title 175 to 235, which is the screen's upper edge, half
    // of 470.
    Platform::RectTransform* row = Screen::Rect(
        root, {.name = "ProductContainer", .position = {0.0f, -30.0f}, .size = {SCREEN_SIZE.x, CARD_SIZE.y}});
    auto* layout = row->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    layout->SetSpacing(CARD_SPACING);
    // The cards keep the size their own builders set, and spare width is not shared out among
    // them: three cards take 3 x 280 + 2 x 20 = 880 units in the middle of the row.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    // The names are read when this builder runs, not while the constants below are being
    // initialised, so the order of those definitions does not matter here.
    root.AddBehaviour<StoreMenuScreenOfferUI>()->SetSceneReferences({
        .StarterOfferUIPrefab = StoreMenuProductPackStarterOfferUI::TEMPLATE.Name,
        .SuperDealOfferUIPrefab = StoreMenuProductPackSuperDealOfferUI::TEMPLATE.Name,
        .MegaDealOfferUIPrefab = StoreMenuProductPackMegaDealOfferUI::TEMPLATE.Name,
        .NoAdsOfferUIPrefab = StoreMenuProductPackNoAdsOfferUI::TEMPLATE.Name,
        .DailyOfferUIPrefab = StoreMenuProductPackDailyOfferUI::TEMPLATE.Name,
        .ChestDealOfferUIPrefab = StoreMenuProductPackChestDealOfferUI::TEMPLATE.Name,
        .ProductContainer = &row->Object(),
    });
}

}  // namespace

// The lambda adds the look that BuildPlainOfferCard needs beside the root; the daily, no-ads and
// screen builders take only the root and are given by address.
const Tessaly::Mvc::KViewTemplate StoreMenuProductPackStarterOfferUI::TEMPLATE{
    "StoreMenuProductPackStarterOfferUI", [](SceneObject& root) {
        BuildPlainOfferCard<StoreMenuProductPackStarterOfferUI>(root, {STARTER, true});
    }};
const Tessaly::Mvc::KViewTemplate StoreMenuProductPackSuperDealOfferUI::TEMPLATE{
    "StoreMenuProductPackSuperDealOfferUI", [](SceneObject& root) {
        BuildPlainOfferCard<StoreMenuProductPackSuperDealOfferUI>(root, {SUPER_DEAL, true});
    }};
const Tessaly::Mvc::KViewTemplate StoreMenuProductPackMegaDealOfferUI::TEMPLATE{
    "StoreMenuProductPackMegaDealOfferUI", [](SceneObject& root) {
        BuildPlainOfferCard<StoreMenuProductPackMegaDealOfferUI>(root, {MEGA_DEAL, true});
    }};
const Tessaly::Mvc::KViewTemplate StoreMenuProductPackChestDealOfferUI::TEMPLATE{
    "StoreMenuProductPackChestDealOfferUI", [](SceneObject& root) {
        BuildPlainOfferCard<StoreMenuProductPackChestDealOfferUI>(root, {CHEST_DEAL, false});
    }};
const Tessaly::Mvc::KViewTemplate StoreMenuProductPackDailyOfferUI::TEMPLATE{
    "StoreMenuProductPackDailyOfferUI", &BuildDailyOfferCard};
const Tessaly::Mvc::KViewTemplate StoreMenuProductPackNoAdsOfferUI::TEMPLATE{
    "StoreMenuProductPackNoAdsOfferUI", &BuildNoAdsOfferCard};
const Tessaly::Mvc::KViewTemplate StoreMenuScreenOfferUI::TEMPLATE{"StoreMenuScreenOfferUI",
                                                                   &BuildOfferScreen};

}  // namespace Tessaly::Swishvale::Store
