/*
 * Builds the scene trees of the two popups in code and hands each popup behaviour the pointers it
 * drives. A TEMPLATE at the end ties a popup's name to its builder. The builder calls BuildFrame
 * for the common part, adds the advert card on the coin popup, then the click blocker, and
 * attaches the behaviour last, once there are references to give it. The helpers fill one
 * NotEnoughCurrencyPopupParts between them, partly through a reference and partly through return
 * values. Sibling order matters: what is made later lies over what was made earlier.
 */
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "store/presentation/currency/StoreMenuProductPackGemUI.h"
#include "store/presentation/currency/StoreMenuProductPackGoldUI.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/currency/NotEnoughCoinPopup.h"
#include "ui/popups/currency/NotEnoughGemPopup.h"

// The two not-enough popups' layout: the header and close button; the pack card (the store's
// own pack card, price on its button); the offer card (name, value, the box with its name and
// rarity on its rarity-tinted frame, the gem and coin grants, price on its button); on the coin
// popup the advert card. Each card has its waiting strip, and a blocker covers the panel while
// the player is on the way to the store or the advert.
namespace Tessaly::Swishvale::Common::Presentation {
namespace {

using Components::UI::BorderedTextUIComponent;
using Components::UI::ScalableIconTextUIComponent;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

// A card spans y -290 to 210 in the panel (-40 plus or minus 250), clear of the header, whose
// lower edge is at 265 (310 - 45). The positions inside the cards are fixed numbers that assume
// this height.
constexpr float CARD_HEIGHT = 500.0f;
constexpr float CARD_Y = -40.0f;
// Buttons and waiting strips share these two values, which is what puts a strip exactly on its
// button. A button reaches from -230 to -130, leaving 20 above the card's lower edge at -250.
constexpr float BUTTON_Y = -180.0f;
constexpr Vec2 BUTTON_SIZE{330.0f, 100.0f};
constexpr Platform::Color COIN = Platform::Color::FromBytes(255, 201, 40);
constexpr Platform::Color GEM = Platform::Color::FromBytes(64, 214, 255);
constexpr float PACK_CARD_Y = 15.0f;
constexpr float PACK_CARD_SCALE = 0.8f;
constexpr Platform::Color GREY = Platform::Color::FromBytes(90, 96, 110);

// An icon beside an amount, as the offer and pack cards show their currencies.
ScalableIconTextUIComponent* IconText(SceneObject& parent, const char* name, Vec2 position, float fontSize,
                                      Platform::Color iconColor) {
    SceneObject& object =
        Screen::Rect(parent, {.name = name, .position = position, .size = {300.0f, fontSize * 1.4f}})
            ->Object();
    // The icon's place is fixed while its size follows the font. At 44 it is 52.8 wide and ends at
    // -73.6, just left of the text box, which begins at -70 (40 - 110). Above a font size of 50
    // the two would overlap.
    Platform::Image* icon = Screen::Box(object, {.name = "ImgIcon",
                                                 .position = {-100.0f, 0.0f},
                                                 .size = {fontSize * 1.2f, fontSize * 1.2f},
                                                 .color = iconColor});
    BorderedTextUIComponent* text = Screen::Bordered(object, {.name = "TxtValue",
                                                              .position = {40.0f, 0.0f},
                                                              .size = {220.0f, fontSize * 1.4f},
                                                              .fontSize = fontSize});
    auto* label = object.AddBehaviour<ScalableIconTextUIComponent>();
    label->SetParts(text, icon);
    return label;
}

// A hidden strip over a card's button while the store opens.
SceneObject* Waiting(SceneObject& card, const char* name) {
    // Call this after the card's button has been made, so that the strip is the later sibling and
    // covers it.
    Platform::Image* strip = Screen::Box(
        card, {.name = name, .position = {0.0f, BUTTON_Y}, .size = BUTTON_SIZE, .color = Palette::DIM});
    Screen::Bordered(strip->Object(),
                     {.name = "TxtWaiting", .size = BUTTON_SIZE, .text = "...", .fontSize = 60.0f});
    // The dots are a child of the strip, so switching the returned object shows or hides both
    // together.
    strip->Object().SetActive(false);
    return &strip->Object();
}

// A card: its background and its title.
SceneObject& Card(SceneObject& panel, const char* name, float x, float width, const char* title) {
    SceneObject& card = Screen::Box(panel, {.name = name,
                                            .position = {x, CARD_Y},
                                            .size = {width, CARD_HEIGHT},
                                            .color = Palette::NIGHT_LIGHT})
                            ->Object();
    // The title leaves 20 units free on each side: a 420 wide card gets a 380 wide title.
    Screen::Bordered(card, {.name = "TxtTitle",
                            .position = {0.0f, 200.0f},
                            .size = {width - 40.0f, 70.0f},
                            .text = title,
                            .fontSize = 46.0f,
                            .color = Palette::MIST});
    return card;
}

// The button with the price written on it (the price text is its own, so the label stays empty).
Tessaly::UI::Controls::KButton* PriceButton(SceneObject& card, const char* name,
                                            BorderedTextUIComponent*& price, const char* priceName) {
    // One call yields two references: the button is returned and its price text goes out through
    // `price`, which the caller binds to a field of its own parts.
    auto* button = Screen::Button(
        card, {.name = name, .position = {0.0f, BUTTON_Y}, .size = BUTTON_SIZE, .color = Palette::GREEN});
    price = Screen::Bordered(button->Object(), {.name = priceName, .size = BUTTON_SIZE, .fontSize = 48.0f});
    return button;
}

// Gives nullptr when the factory places no view. BuildPack then still makes the title, button and
// strip, and the pack's card pointer stays null.
template <typename TCard>
TCard* PlacePackCard(SceneObject& card) {
    TCard* pack = Swishvale::Mvc::MvcFactory::Instance().PlaceView<TCard>(card);
    if (pack == nullptr) return nullptr;
    Platform::RectTransform::Of(pack->Object()).SetAnchoredPosition({0.0f, PACK_CARD_Y});
    pack->Object().GetTransform().SetLocalScale({PACK_CARD_SCALE, PACK_CARD_SCALE, 1.0f});
    return pack;
}

// Splits its results: the pack block is returned, while the button and waiting strip are written
// straight into `parts`. One of ProductGemUI and ProductGoldUI is assigned according to `isGem`;
// the other keeps its nullptr, which tells the two currencies apart later.
NotEnoughCurrencyPackParts BuildPack(SceneObject& panel, float x, bool isGem,
                                     NotEnoughCurrencyPopupParts& parts) {
    NotEnoughCurrencyPackParts pack;
    SceneObject& card =
        Card(panel, isGem ? "ProductGem" : "ProductGold", x, 420.0f, isGem ? "GEM PACK" : "COIN PACK");
    pack.GoProductContainer = &card;
    // The store's card, shrunk to stand between the title and the popup's price button.
    if (isGem)
        pack.ProductGemUI = PlacePackCard<Store::StoreMenuProductPackGemUI>(card);
    else
        pack.ProductGoldUI = PlacePackCard<Store::StoreMenuProductPackGoldUI>(card);
    parts.BtnPurchaseProduct =
        PriceButton(card, isGem ? "BtnPurchaseGem" : "BtnPurchaseGold", pack.TxtProductPrice,
                    isGem ? "TxtProductPriceGem" : "TxtProductPriceGold");
    parts.GoProductWaitingResponse =
        Waiting(card, isGem ? "GemProductWaitingResponse" : "GoldProductWaitingResponse");
    return pack;
}

// Splits its results as BuildPack does. The background and name are made here and not with Card,
// because Card does not hand out its title, and the offer's name must be reachable through
// TxtOfferName.
NotEnoughCurrencyOfferParts BuildOffer(SceneObject& panel, float x, NotEnoughCurrencyPopupParts& parts) {
    NotEnoughCurrencyOfferParts offer;
    SceneObject& card = Screen::Box(panel, {.name = "OfferContainer",
                                            .position = {x, CARD_Y},
                                            .size = {560.0f, CARD_HEIGHT},
                                            .color = Palette::NIGHT_LIGHT})
                            ->Object();
    offer.GoOfferContainer = &card;
    offer.TxtOfferName = Screen::Bordered(card, {.name = "TxtOfferName",
                                                 .position = {0.0f, 205.0f},
                                                 .size = {520.0f, 60.0f},
                                                 .fontSize = 46.0f,
                                                 .color = Palette::ORANGE});
    offer.TxtOfferValue = Screen::Bordered(
        card,
        {.name = "TxtOfferValue", .position = {0.0f, 150.0f}, .size = {520.0f, 46.0f}, .fontSize = 36.0f});

    // The pieces below are placed relative to this rect, not to the card: the box name at -55
    // stands at -25 in the card (30 - 55).
    SceneObject& box =
        Screen::Rect(card, {.name = "OfferBox", .position = {-120.0f, 30.0f}, .size = {260.0f, 200.0f}})
            ->Object();
    offer.GoOfferBoxPart = &box;
    // The rarity-tinted frame rims the dark plate the box texts stand on.
    offer.ImgOfferBoxInfoFrame = Screen::Box(
        box,
        {.name = "ImgOfferBoxInfoFrame", .position = {0.0f, -70.0f}, .size = {236.0f, 84.0f}, .color = GREY});
    // Same centre as the frame but 10 smaller each way, so 5 units of the frame show all round. It
    // must come after the frame and before the texts, or it would be hidden or hide them.
    Screen::Box(box, {.name = "ImgOfferBoxInfoPlate",
                      .position = {0.0f, -70.0f},
                      .size = {226.0f, 74.0f},
                      .color = Palette::NIGHT});
    offer.ImgOfferBox = Screen::Box(
        box, {.name = "ImgOfferBox", .position = {0.0f, 45.0f}, .size = {130.0f, 110.0f}, .color = GREY});
    offer.TxtOfferBoxName = Screen::Bordered(
        box,
        {.name = "TxtOfferBoxName", .position = {0.0f, -55.0f}, .size = {220.0f, 34.0f}, .fontSize = 28.0f});
    offer.TxtOfferBoxRarity = Screen::Bordered(box, {.name = "TxtOfferBoxRarity",
                                                     .position = {0.0f, -88.0f},
                                                     .size = {220.0f, 28.0f},
                                                     .fontSize = 24.0f});

    // Gems and coins have a container each, so one can be hidden without the other. The rows cover
    // 35 to 105 and -45 to 25, with 10 units between them.
    SceneObject& gems =
        Screen::Rect(card, {.name = "OfferGemInfo", .position = {130.0f, 70.0f}, .size = {260.0f, 70.0f}})
            ->Object();
    offer.GoOfferGemInfoContainer = &gems;
    offer.IconTxtOfferGem = IconText(gems, "IconTxtOfferGem", {0.0f, 0.0f}, 44.0f, GEM);
    SceneObject& coins =
        Screen::Rect(card, {.name = "OfferGoldInfo", .position = {130.0f, -10.0f}, .size = {260.0f, 70.0f}})
            ->Object();
    offer.GoOfferGoldInfoContainer = &coins;
    offer.IconTxtOfferGold = IconText(coins, "IconTxtOfferGold", {0.0f, 0.0f}, 44.0f, COIN);

    parts.BtnPurchaseOffer = PriceButton(card, "BtnPurchaseOffer", offer.TxtOfferPrice, "TxtOfferPrice");
    parts.GoOfferWaitingResponse = Waiting(card, "OfferWaitingResponse");
    return offer;
}

// What both popups have: the frame, the header, the close button, the pack and the offer, and
// the blocker made last so that it covers the cards.
struct Frame {
    SceneObject* Panel = nullptr;
    Tessaly::UI::KPopupAnimEventHandler* AnimEventHandler = nullptr;
    // Not complete when BuildFrame returns: GoClickBlocker stays null until AddClickBlocker has
    // run.
    NotEnoughCurrencyPopupParts Parts;
};

Frame BuildFrame(SceneObject& root, bool isGem, float width, float packX, float offerX) {
    Frame frame;
    const Tessaly::UI::PopupFrame::Frame popup = Tessaly::UI::PopupFrame::Build(root, {width, 760.0f});
    frame.Panel = popup.Panel;
    frame.AnimEventHandler = popup.AnimEventHandler;
    SceneObject& panel = *popup.Panel;
    // The header ends where the close button begins. At a width of 1160 it reaches 450 (900 / 2),
    // and the button, centred on 500 and 100 wide, starts at 450.
    Screen::Bordered(panel, {.name = "TxtHeader",
                             .position = {0.0f, 310.0f},
                             .size = {width - 260.0f, 90.0f},
                             .text = isGem ? "NOT ENOUGH GEMS" : "NOT ENOUGH COINS",
                             .fontSize = 64.0f,
                             .color = Palette::ORANGE});
    frame.Parts.BtnHide = Screen::Button(panel, {.name = "BtnHide",
                                                 .position = {width / 2.0f - 80.0f, 310.0f},
                                                 .size = {100.0f, 100.0f},
                                                 .color = Palette::ALERT,
                                                 .text = "X"});
    // The call also writes the button and strip into the same `frame.Parts`. That works because
    // the assignment replaces just the Pack member, which BuildPack itself does not touch through
    // the reference; the next line relies on the same for Offer.
    frame.Parts.Pack = BuildPack(panel, packX, isGem, frame.Parts);
    frame.Parts.Offer = BuildOffer(panel, offerX, frame.Parts);
    return frame;
}

// Run this after the last card is built and before the parts are copied to the popup. The cover
// goes on the root, above the whole panel, and is fully transparent, so switching it on changes
// nothing the player sees.
void AddClickBlocker(SceneObject& root, NotEnoughCurrencyPopupParts& parts) {
    Platform::Image* blocker =
        Screen::Cover(root, {.name = "ClickBlocker", .color = Platform::Color::FromBytes(0, 0, 0, 0)});
    blocker->Object().SetActive(false);
    parts.GoClickBlocker = &blocker->Object();
}

void BuildNotEnoughCoinPopup(SceneObject& root) {
    // Three cards side by side: pack -730 to -310, offer -280 to 280, advert 310 to 730. That
    // leaves 30 between cards and 50 at each edge of the 1560 wide panel.
    Frame frame = BuildFrame(root, false, 1560.0f, -520.0f, 0.0f);
    NotEnoughCoinPopup::SceneReferences r;

    SceneObject& ad = Card(*frame.Panel, "WatchAdPlayNormalModeContainer", 520.0f, 420.0f, "PLAY FOR FREE");
    r.GoWatchAdPlayNormalModeContainer = &ad;
    Screen::Bordered(ad, {.name = "TxtWatchAdInfo",
                          .position = {0.0f, 40.0f},
                          .size = {380.0f, 120.0f},
                          .text = "WATCH AN AD",
                          .fontSize = 50.0f});
    r.BtnWatchAd = Screen::Button(ad, {.name = "BtnWatchAd",
                                       .position = {0.0f, BUTTON_Y},
                                       .size = BUTTON_SIZE,
                                       .text = "WATCH AD",
                                       .textColor = Palette::NIGHT});
    // The disabled look covers the button while no advert is ready.
    SceneObject& normal = Screen::Fill(r.BtnWatchAd->Object(), "Normal");
    // "Normal" holds nothing, and the button's own label stays underneath, so this plate has to be
    // the button's full size and made after them to hide the label.
    Platform::Image* disable =
        Screen::Box(r.BtnWatchAd->Object(), {.name = "Disable", .size = BUTTON_SIZE, .color = GREY});
    Screen::Bordered(disable->Object(), {.name = "TxtNoAd",
                                         .size = BUTTON_SIZE,
                                         .text = "NO AD YET",
                                         .fontSize = 44.0f,
                                         .color = Palette::MIST});
    disable->Object().SetActive(false);
    r.BtnWatchAd->SetContainers(&normal, &disable->Object());
    r.BtnWatchAd->SetHasDisable(true);
    // The shared strip fits here because the advert button uses the same BUTTON_Y and BUTTON_SIZE
    // as the price buttons.
    r.GoWatchAdWaitingResponse = Waiting(ad, "WatchAdWaitingResponse");

    AddClickBlocker(root, frame.Parts);
    // The parts are copied by value, so the blocker must already be in them; a pointer set in
    // `frame.Parts` after this line would not reach the popup.
    r.Parts = frame.Parts;
    auto* popup = root.AddBehaviour<NotEnoughCoinPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

void BuildNotEnoughGemPopup(SceneObject& root) {
    // Two cards: pack -510 to -90 and offer -60 to 500, again 30 apart, in a panel reaching 580
    // each way.
    Frame frame = BuildFrame(root, true, 1160.0f, -300.0f, 220.0f);
    AddClickBlocker(root, frame.Parts);
    auto* popup = root.AddBehaviour<NotEnoughGemPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(frame.Parts);
}

}  // namespace

// The builders are local to this .cpp, so other code reaches them through these templates'
// function pointers. Each name must stay paired with the builder that attaches the matching popup
// class.
const Tessaly::Mvc::KViewTemplate NotEnoughCoinPopup::TEMPLATE{
    Application::Helpers::PopupHelper::NOT_ENOUGH_COIN_POPUP, &BuildNotEnoughCoinPopup};
const Tessaly::Mvc::KViewTemplate NotEnoughGemPopup::TEMPLATE{
    Application::Helpers::PopupHelper::NOT_ENOUGH_GEM_POPUP, &BuildNotEnoughGemPopup};

}  // namespace Tessaly::Swishvale::Common::Presentation
