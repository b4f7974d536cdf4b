#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/currency/NotEnoughCoinPopup.h"
#include "ui/popups/currency/NotEnoughGemPopup.h"

// The two not-enough popups' layout: the header and close button; the pack card (amount, price
// on its button); the offer card (name, value, the box with its name and rarity on its
// rarity-tinted frame, the gem and coin grants, price on its button); on the coin popup the
// advert card. Each card has its waiting strip, and a blocker covers the panel while the
// player is on the way to the store or the advert.
namespace Tessaly::Swishvale::Common::Presentation {
namespace {

using Components::UI::BorderedTextUIComponent;
using Components::UI::ScalableIconTextUIComponent;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr float CARD_HEIGHT = 500.0f;
constexpr float CARD_Y = -40.0f;
constexpr float BUTTON_Y = -180.0f;
constexpr Vec2 BUTTON_SIZE{330.0f, 100.0f};
constexpr Platform::Color COIN = Platform::Color::FromBytes(255, 201, 40);
constexpr Platform::Color GEM = Platform::Color::FromBytes(64, 214, 255);
constexpr Platform::Color GREY = Platform::Color::FromBytes(90, 96, 110);

// An icon beside an amount, as the offer and pack cards show their currencies.
ScalableIconTextUIComponent* IconText(SceneObject& parent, const char* name, Vec2 position, float fontSize,
                                      Platform::Color iconColor) {
    SceneObject& object = Screen::Rect(parent, name, position, {300.0f, fontSize * 1.4f})->Object();
    Platform::Image* icon =
        Screen::Box(object, "ImgIcon", {-100.0f, 0.0f}, {fontSize * 1.2f, fontSize * 1.2f}, iconColor);
    BorderedTextUIComponent* text = Screen::Bordered(object, "TxtValue", {40.0f, 0.0f},
                                                     {220.0f, fontSize * 1.4f}, "", fontSize, Palette::CREAM);
    auto* label = object.AddBehaviour<ScalableIconTextUIComponent>();
    label->SetParts(text, icon);
    return label;
}

// A hidden strip over a card's button while the store opens.
SceneObject* Waiting(SceneObject& card, const char* name) {
    Platform::Image* strip = Screen::Box(card, name, {0.0f, BUTTON_Y}, BUTTON_SIZE, Palette::DIM);
    Screen::Bordered(strip->Object(), "TxtWaiting", {0.0f, 0.0f}, BUTTON_SIZE, "...", 60.0f, Palette::CREAM);
    strip->Object().SetActive(false);
    return &strip->Object();
}

// A card: its background and its title.
SceneObject& Card(SceneObject& panel, const char* name, float x, float width, const char* title) {
    SceneObject& card =
        Screen::Box(panel, name, {x, CARD_Y}, {width, CARD_HEIGHT}, Palette::NIGHT_LIGHT)->Object();
    Screen::Bordered(card, "TxtTitle", {0.0f, 200.0f}, {width - 40.0f, 70.0f}, title, 46.0f, Palette::MIST);
    return card;
}

// The button with the price written on it (the price text is its own, so the label stays empty).
Tessaly::UI::Controls::KButton* PriceButton(SceneObject& card, const char* name,
                                            BorderedTextUIComponent*& price, const char* priceName) {
    auto* button =
        Screen::Button(card, name, {0.0f, BUTTON_Y}, BUTTON_SIZE, Palette::GREEN, "", Palette::CREAM);
    price =
        Screen::Bordered(button->Object(), priceName, {0.0f, 0.0f}, BUTTON_SIZE, "", 48.0f, Palette::CREAM);
    return button;
}

NotEnoughCurrencyPackParts BuildPack(SceneObject& panel, float x, bool isGem,
                                     NotEnoughCurrencyPopupParts& parts) {
    NotEnoughCurrencyPackParts pack;
    SceneObject& card =
        Card(panel, isGem ? "ProductGem" : "ProductGold", x, 420.0f, isGem ? "GEM PACK" : "COIN PACK");
    pack.GoProductContainer = &card;
    pack.IconTxtProductAmount =
        IconText(card, "IconTxtProductAmount", {0.0f, 40.0f}, 70.0f, isGem ? GEM : COIN);
    parts.BtnPurchaseProduct =
        PriceButton(card, isGem ? "BtnPurchaseGem" : "BtnPurchaseGold", pack.TxtProductPrice,
                    isGem ? "TxtProductPriceGem" : "TxtProductPriceGold");
    parts.GoProductWaitingResponse =
        Waiting(card, isGem ? "GemProductWaitingResponse" : "GoldProductWaitingResponse");
    return pack;
}

NotEnoughCurrencyOfferParts BuildOffer(SceneObject& panel, float x, NotEnoughCurrencyPopupParts& parts) {
    NotEnoughCurrencyOfferParts offer;
    SceneObject& card =
        Screen::Box(panel, "OfferContainer", {x, CARD_Y}, {560.0f, CARD_HEIGHT}, Palette::NIGHT_LIGHT)
            ->Object();
    offer.GoOfferContainer = &card;
    offer.TxtOfferName =
        Screen::Bordered(card, "TxtOfferName", {0.0f, 205.0f}, {520.0f, 60.0f}, "", 46.0f, Palette::ORANGE);
    offer.TxtOfferValue =
        Screen::Bordered(card, "TxtOfferValue", {0.0f, 150.0f}, {520.0f, 46.0f}, "", 36.0f, Palette::CREAM);

    SceneObject& box = Screen::Rect(card, "OfferBox", {-120.0f, 30.0f}, {260.0f, 200.0f})->Object();
    offer.GoOfferBoxPart = &box;
    // The rarity-tinted frame rims the dark plate the box texts stand on.
    offer.ImgOfferBoxInfoFrame =
        Screen::Box(box, "ImgOfferBoxInfoFrame", {0.0f, -70.0f}, {236.0f, 84.0f}, GREY);
    Screen::Box(box, "ImgOfferBoxInfoPlate", {0.0f, -70.0f}, {226.0f, 74.0f}, Palette::NIGHT);
    offer.ImgOfferBox = Screen::Box(box, "ImgOfferBox", {0.0f, 45.0f}, {130.0f, 110.0f}, GREY);
    offer.TxtOfferBoxName =
        Screen::Bordered(box, "TxtOfferBoxName", {0.0f, -55.0f}, {220.0f, 34.0f}, "", 28.0f, Palette::CREAM);
    offer.TxtOfferBoxRarity = Screen::Bordered(box, "TxtOfferBoxRarity", {0.0f, -88.0f}, {220.0f, 28.0f}, "",
                                               24.0f, Palette::CREAM);

    SceneObject& gems = Screen::Rect(card, "OfferGemInfo", {130.0f, 70.0f}, {260.0f, 70.0f})->Object();
    offer.GoOfferGemInfoContainer = &gems;
    offer.IconTxtOfferGem = IconText(gems, "IconTxtOfferGem", {0.0f, 0.0f}, 44.0f, GEM);
    SceneObject& coins = Screen::Rect(card, "OfferGoldInfo", {130.0f, -10.0f}, {260.0f, 70.0f})->Object();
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
    NotEnoughCurrencyPopupParts Parts;
};

Frame BuildFrame(SceneObject& root, bool isGem, float width, float packX, float offerX) {
    Frame frame;
    const Tessaly::UI::PopupFrame::Frame popup = Tessaly::UI::PopupFrame::Build(root, {width, 760.0f});
    frame.Panel = popup.Panel;
    frame.AnimEventHandler = popup.AnimEventHandler;
    SceneObject& panel = *popup.Panel;
    Screen::Bordered(panel, "TxtHeader", {0.0f, 310.0f}, {width - 260.0f, 90.0f},
                     isGem ? "NOT ENOUGH GEMS" : "NOT ENOUGH COINS", 64.0f, Palette::ORANGE);
    frame.Parts.BtnHide = Screen::Button(panel, "BtnHide", {width / 2.0f - 80.0f, 310.0f}, {100.0f, 100.0f},
                                         Palette::ALERT, "X", Palette::CREAM);
    frame.Parts.Pack = BuildPack(panel, packX, isGem, frame.Parts);
    frame.Parts.Offer = BuildOffer(panel, offerX, frame.Parts);
    return frame;
}

void AddClickBlocker(SceneObject& root, NotEnoughCurrencyPopupParts& parts) {
    Platform::Image* blocker =
        Screen::Cover(root, "ClickBlocker", Platform::Color::FromBytes(0, 0, 0, 0), true);
    blocker->Object().SetActive(false);
    parts.GoClickBlocker = &blocker->Object();
}

void BuildNotEnoughCoinPopup(SceneObject& root) {
    Frame frame = BuildFrame(root, false, 1560.0f, -520.0f, 0.0f);
    NotEnoughCoinPopup::SceneReferences r;

    SceneObject& ad = Card(*frame.Panel, "WatchAdPlayNormalModeContainer", 520.0f, 420.0f, "PLAY FOR FREE");
    r.GoWatchAdPlayNormalModeContainer = &ad;
    Screen::Bordered(ad, "TxtWatchAdInfo", {0.0f, 40.0f}, {380.0f, 120.0f}, "WATCH AN AD", 50.0f,
                     Palette::CREAM);
    r.BtnWatchAd = Screen::Button(ad, "BtnWatchAd", {0.0f, BUTTON_Y}, BUTTON_SIZE, Palette::ORANGE,
                                  "WATCH AD", Palette::NIGHT);
    // The disabled look covers the button while no advert is ready.
    SceneObject& normal = Screen::Fill(r.BtnWatchAd->Object(), "Normal");
    Platform::Image* disable =
        Screen::Box(r.BtnWatchAd->Object(), "Disable", {0.0f, 0.0f}, BUTTON_SIZE, GREY);
    Screen::Bordered(disable->Object(), "TxtNoAd", {0.0f, 0.0f}, BUTTON_SIZE, "NO AD YET", 44.0f,
                     Palette::MIST);
    disable->Object().SetActive(false);
    r.BtnWatchAd->SetContainers(&normal, &disable->Object());
    r.BtnWatchAd->SetHasDisable(true);
    r.GoWatchAdWaitingResponse = Waiting(ad, "WatchAdWaitingResponse");

    AddClickBlocker(root, frame.Parts);
    r.Parts = frame.Parts;
    auto* popup = root.AddBehaviour<NotEnoughCoinPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

void BuildNotEnoughGemPopup(SceneObject& root) {
    Frame frame = BuildFrame(root, true, 1160.0f, -300.0f, 220.0f);
    AddClickBlocker(root, frame.Parts);
    auto* popup = root.AddBehaviour<NotEnoughGemPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(frame.Parts);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate NotEnoughCoinPopup::TEMPLATE{
    Application::Helpers::PopupHelper::NOT_ENOUGH_COIN_POPUP, &BuildNotEnoughCoinPopup};
const Tessaly::Mvc::KViewTemplate NotEnoughGemPopup::TEMPLATE{
    Application::Helpers::PopupHelper::NOT_ENOUGH_GEM_POPUP, &BuildNotEnoughGemPopup};

}  // namespace Tessaly::Swishvale::Common::Presentation
