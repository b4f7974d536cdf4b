#include "boxes/presentation/BoxContainsInfoUI.h"
#include "boxes/presentation/BoxPopupWidgets.h"
#include "boxes/presentation/BoxPurchaseInfoPopup.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The store box popup on a 1300 x 880 panel: the title band with the box's name and the close
// button; the large box on the left with the rarity badge of its rarity under it; the
// contents panel and the item count on the right; the price over the purchase button along
// the foot (the buttons holder), and the waiting cover over the panel.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
namespace Widgets = BoxPopupWidgets;

constexpr Vec2 PANEL_SIZE{1300.0f, 880.0f};

// One rarity's holder: a badge in the rarity's colour with its text.
SceneObject& RarityHolder(SceneObject& panel, const char* name, const char* text, Common::BoxRarity rarity,
                          Components::UI::BorderedTextUIComponent*& field) {
    SceneObject& holder =
        Screen::Box(panel, name, {-300.0f, -110.0f}, {420.0f, 80.0f}, Palette::NIGHT)->Object();
    Screen::Box(holder, "ImgBadge", {0.0f, -34.0f}, {420.0f, 10.0f},
                Utilities::KRarityColor::GetBoxRarityColor(rarity, false));
    field = Screen::Bordered(holder, text, {0.0f, 4.0f}, {400.0f, 70.0f}, "", 52.0f, Palette::CREAM);
    field->SetRichText(true);
    holder.SetActive(false);
    return holder;
}

void BuildBoxPurchaseInfoPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    BoxPurchaseInfoPopup::SceneReferences r;

    r.ImgTitleBorder = Screen::Box(panel, "ImgTitleBorder", {0.0f, 370.0f}, {1180.0f, 112.0f}, Palette::MIST);
    Screen::Box(r.ImgTitleBorder->Object(), "ImgTitleInner", {0.0f, 0.0f}, {1164.0f, 96.0f}, Palette::NIGHT);
    r.TxtBoxName = Screen::TextIn(r.ImgTitleBorder->Object(), "TxtBoxName", {0.0f, 0.0f}, {1000.0f, 90.0f},
                                  "", 58.0f, Palette::CREAM);
    r.TxtBoxName->SetRichText(true);
    r.BtnHide = Widgets::CloseButton(panel, {610.0f, 400.0f});

    r.ImgBox = Screen::Box(panel, "ImgBox", {-300.0f, 110.0f}, {380.0f, 320.0f}, Palette::ORANGE);
    r.GoCommonContainer = &RarityHolder(panel, "GoCommonContainer", "TxtBoxRarityCommon",
                                        Common::BoxRarity::Common, r.TxtBoxRarityCommon);
    r.GoRareContainer = &RarityHolder(panel, "GoRareContainer", "TxtBoxRarityRare", Common::BoxRarity::Rare,
                                      r.TxtBoxRarityRare);
    r.GoEpicContainer = &RarityHolder(panel, "GoEpicContainer", "TxtBoxRarityEpic", Common::BoxRarity::Epic,
                                      r.TxtBoxRarityEpic);
    r.GoLegendaryContainer = &RarityHolder(panel, "GoLegendaryContainer", "TxtBoxRarityLegendary",
                                           Common::BoxRarity::Legendary, r.TxtBoxRarityLegendary);

    r.BoxContainsInfoUI = BuildBoxContainsInfoUI(panel, {300.0f, 150.0f});
    SceneObject& count =
        Screen::Box(panel, "GoItemCount", {300.0f, -60.0f}, {420.0f, 90.0f}, Palette::NIGHT)->Object();
    Screen::TextIn(count, "LblItems", {-90.0f, 0.0f}, {220.0f, 60.0f}, "ITEMS", 40.0f, Palette::HINT);
    r.TxtItemCount =
        Screen::TextIn(count, "TxtItemCount", {100.0f, 0.0f}, {180.0f, 80.0f}, "0", 60.0f, Palette::CREAM);

    SceneObject& buttons =
        Screen::Rect(panel, "GoButtonsContainer", {0.0f, -300.0f}, {1200.0f, 240.0f})->Object();
    r.GoButtonsContainer = &buttons;
    SceneObject& price = Screen::Rect(buttons, "GoPrice", {0.0f, 50.0f}, {500.0f, 70.0f})->Object();
    Screen::Disc(price, "ImgGem", {-150.0f, 0.0f}, 26.0f, Widgets::GEM);
    r.TxtPurchasePrice =
        Screen::TextIn(price, "TxtPurchasePrice", {30.0f, 0.0f}, {320.0f, 70.0f}, "", 52.0f, Palette::CREAM);
    r.BtnPurchase = Screen::Button(buttons, "BtnPurchase", {0.0f, -60.0f}, {420.0f, 130.0f}, Palette::GREEN,
                                   "BUY", Palette::CREAM);

    Platform::Image* waiting = Screen::Cover(panel, "WaitingResponse", Palette::DIM, true);
    Screen::TextIn(waiting->Object(), "TxtWaiting", {0.0f, 0.0f}, {800.0f, 90.0f}, "PLEASE WAIT...", 64.0f,
                   Palette::CREAM);
    waiting->Object().SetActive(false);
    r.WaitingResponse = &waiting->Object();

    auto* popup = root.AddBehaviour<BoxPurchaseInfoPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate BoxPurchaseInfoPopup::TEMPLATE{BoxPurchaseInfoPopup::POPUP_NAME,
                                                                 &BuildBoxPurchaseInfoPopup};

}  // namespace Tessaly::Swishvale::Lobby
