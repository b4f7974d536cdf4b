/*
 * Builds the contents of the three purchase popups in code and ties each builder to its popup's
 * name through the TEMPLATE definitions at the end. Each builder lets PopupFrame lay out a panel
 * of a given size, fills it with widgets, then adds the popup behaviour to the root and hands it
 * the frame's animation event handler. The success and fail popups also receive the widgets they
 * use later through SetSceneReferences.
 */
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "store/application/purchase/PurchaseManager.h"
#include "store/presentation/currency/StoreMenuProductPackGemUI.h"
#include "store/presentation/currency/StoreMenuProductPackGoldUI.h"
#include "store/presentation/purchase/PurchaseFailPopup.h"
#include "store/presentation/purchase/PurchaseProcessingPopup.h"
#include "store/presentation/purchase/PurchaseSuccessPopup.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupFrame.h"

// The three purchase popups: a small waiting panel, and two panels with a title, a line and
// the OK button "Btn_Ok" at the bottom; the success panel keeps the middle for the pack card.
namespace Tessaly::Swishvale::Store {
namespace {

using Platform::SceneObject;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
using Managers = Application::Managers::PurchaseManager;

constexpr const char* BTN_OK = "Btn_Ok";
// Shared by the gem and the gold card, which stand on the same spot: a show of the success popup
// brings up at most one of them.
constexpr float PACK_CARD_Y = 20.0f;

void Title(SceneObject& panel, float y, const char* text) {
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, y},
                             .size = {860.0f, 90.0f},
                             .text = text,
                             .fontSize = 64.0f,
                             .color = Palette::ORANGE});
}

// The button is returned rather than wired here: the popup attaches its click listener at each
// show and takes it off at the hide.
Tessaly::UI::Controls::KButton* OkButton(SceneObject& panel, float y) {
    return Screen::Button(panel, {.name = BTN_OK,
                                  .position = {0.0f, y},
                                  .size = {360.0f, 120.0f},
                                  .color = Palette::GREEN,
                                  .text = "OK"});
}

void BuildProcessingPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, {720.0f, 300.0f});
    Title(*frame.Panel, 40.0f, "PROCESSING");
    Screen::TextIn(*frame.Panel, {.name = "TxtInfo",
                                  .position = {0.0f, -60.0f},
                                  .size = {640.0f, 60.0f},
                                  .text = "PLEASE WAIT",
                                  .fontSize = 36.0f});
    // No widget is handed over, because the waiting popup changes nothing on its panel and listens
    // to no button of its own.
    root.AddBehaviour<PurchaseProcessingPopup>()->SetAnimEventHandler(frame.AnimEventHandler);
}

// The store's card of a pack in the middle of the panel, hidden until the popup shows it.
template <typename TCard>
TCard* PackCard(SceneObject& panel) {
    // A card that could not be placed stays null in the scene references; PurchaseSuccessPopup
    // checks for that before it shows or hides one.
    TCard* card = Mvc::MvcFactory::Instance().PlaceView<TCard>(panel);
    if (card == nullptr) return nullptr;
    Platform::RectTransform::Of(card->Object()).SetAnchoredPosition({0.0f, PACK_CARD_Y});
    // Both cards are built up front and overlap, so they must start inactive or the two would be
    // drawn over each other.
    card->Object().SetActive(false);
    return card;
}

void BuildSuccessPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, {1000.0f, 900.0f});
    SceneObject& panel = *frame.Panel;
    Title(panel, 370.0f, "PURCHASE SUCCESSFUL");
    PurchaseSuccessPopup::SceneReferences r;
    // Made without a text: PurchaseSuccessPopup::Init writes the bought pack's name into it.
    r.TxtProductName = Screen::TextIn(
        panel,
        {.name = "TxtProductName", .position = {0.0f, 280.0f}, .size = {860.0f, 60.0f}, .fontSize = 44.0f});
    r.GemProductUI = PackCard<StoreMenuProductPackGemUI>(panel);
    r.GoldProductUI = PackCard<StoreMenuProductPackGoldUI>(panel);
    // Counted from the panel's middle, the 900 high panel ends at -450 and the 120 high button
    // reaches from -290 down to -410, which leaves a margin of 40.
    r.BtnOk = OkButton(panel, -350.0f);
    auto* popup = root.AddBehaviour<PurchaseSuccessPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

void BuildFailPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, {1000.0f, 600.0f});
    SceneObject& panel = *frame.Panel;
    Title(panel, 210.0f, "PURCHASE FAILED");
    Screen::TextIn(panel, {.name = "TxtInfo",
                           .position = {0.0f, 40.0f},
                           .size = {900.0f, 70.0f},
                           .text = "PLEASE TRY AGAIN LATER",
                           .fontSize = 36.0f});
    auto* popup = root.AddBehaviour<PurchaseFailPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(OkButton(panel, -190.0f));
}

}  // namespace

// The season pass card opens this popup by the same constant, and its screen finds the open popup
// by comparing names with it, so the template must keep using it.
const Tessaly::Mvc::KViewTemplate PurchaseProcessingPopup::TEMPLATE{Managers::PURCHASE_PROCESSING_POPUP,
                                                                    &BuildProcessingPopup};
const Tessaly::Mvc::KViewTemplate PurchaseSuccessPopup::TEMPLATE{Managers::PURCHASE_SUCCESS_POPUP,
                                                                 &BuildSuccessPopup};
const Tessaly::Mvc::KViewTemplate PurchaseFailPopup::TEMPLATE{Managers::PURCHASE_FAIL_POPUP, &BuildFailPopup};

}  // namespace Tessaly::Swishvale::Store
