/*
 * Lays out the store box popup in code and publishes the builder under the popup's name through
 * TEMPLATE. The builder creates the widgets under the frame's panel and collects their pointers in
 * a local SceneReferences, which it passes to a BoxPurchaseInfoPopup attached to the root as the
 * last step. RarityHolder makes one badge per call, and the four badges lie on the same spot, all
 * hidden. The popup later picks the badge to show, fills the texts and switches the buttons holder
 * and the waiting cover through those references.
 */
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
    // The position is the same for each rarity, so at most one holder may be active; two would
    // print their texts over each other.
    SceneObject& holder =
        Screen::Box(
            panel,
            {.name = name, .position = {-300.0f, -110.0f}, .size = {420.0f, 80.0f}, .color = Palette::NIGHT})
            ->Object();
    // A strip along the foot of the badge: the holder is 80 high and ends at -40, and the strip
    // spans -39 to -29. The strip alone carries the rarity's colour, and it is set once here
    // because a holder does not change its rarity.
    Screen::Box(holder, {.name = "ImgBadge",
                         .position = {0.0f, -34.0f},
                         .size = {420.0f, 10.0f},
                         .color = Utilities::KRarityColor::GetBoxRarityColor(rarity, false)});
    // field refers to the caller's pointer, so this fills the matching text reference while the
    // holder itself is returned.
    field = Screen::Bordered(
        holder, {.name = text, .position = {0.0f, 4.0f}, .size = {400.0f, 70.0f}, .fontSize = 52.0f});
    // The popup writes the rarity with a colour hex worked into the string, which needs rich text
    // to appear as colour.
    field->SetRichText(true);
    // Starts hidden; InitContent shows the holder that fits the box. For a Special box none of the
    // four is shown.
    holder.SetActive(false);
    return holder;
}

// Widgets come first, the behaviour last. The names given to the objects match the reference
// fields, but the popup works through the pointers in r, so a new widget it should control needs a
// field as well as a name.
void BuildBoxPurchaseInfoPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    BoxPurchaseInfoPopup::SceneReferences r;

    r.ImgTitleBorder = Screen::Box(panel, {.name = "ImgTitleBorder",
                                           .position = {0.0f, 370.0f},
                                           .size = {1180.0f, 112.0f},
                                           .color = Palette::MIST});
    // Leaves a rim of 8 around the dark middle. The popup recolours the outer box by rarity, and
    // just that rim changes with it.
    Screen::Box(r.ImgTitleBorder->Object(),
                {.name = "ImgTitleInner", .size = {1164.0f, 96.0f}, .color = Palette::NIGHT});
    r.TxtBoxName = Screen::TextIn(r.ImgTitleBorder->Object(),
                                  {.name = "TxtBoxName", .size = {1000.0f, 90.0f}, .fontSize = 58.0f});
    // The box's name is written with the rarity's hex in the string, so this text needs rich text
    // too.
    r.TxtBoxName->SetRichText(true);
    r.BtnHide = Widgets::CloseButton(panel, {610.0f, 400.0f});

    r.ImgBox =
        Screen::Box(panel, {.name = "ImgBox", .position = {-300.0f, 110.0f}, .size = {380.0f, 320.0f}});
    // Holder and text reference are set by one call: the holder through the return value, the text
    // through the last argument. The rarity passed must be the one that InitContent pairs with
    // these two fields.
    r.GoCommonContainer = &RarityHolder(panel, "GoCommonContainer", "TxtBoxRarityCommon",
                                        Common::BoxRarity::Common, r.TxtBoxRarityCommon);
    r.GoRareContainer = &RarityHolder(panel, "GoRareContainer", "TxtBoxRarityRare", Common::BoxRarity::Rare,
                                      r.TxtBoxRarityRare);
    r.GoEpicContainer = &RarityHolder(panel, "GoEpicContainer", "TxtBoxRarityEpic", Common::BoxRarity::Epic,
                                      r.TxtBoxRarityEpic);
    r.GoLegendaryContainer = &RarityHolder(panel, "GoLegendaryContainer", "TxtBoxRarityLegendary",
                                           Common::BoxRarity::Legendary, r.TxtBoxRarityLegendary);

    // The contents panel is a component of its own; the popup gives it a record and shows it each
    // time it paints a configured box.
    r.BoxContainsInfoUI = BuildBoxContainsInfoUI(panel, {300.0f, 150.0f});
    SceneObject& count = Screen::Box(panel, {.name = "GoItemCount",
                                             .position = {300.0f, -60.0f},
                                             .size = {420.0f, 90.0f},
                                             .color = Palette::NIGHT})
                             ->Object();
    Screen::TextIn(count, {.name = "LblItems",
                           .position = {-90.0f, 0.0f},
                           .size = {220.0f, 60.0f},
                           .text = "ITEMS",
                           .color = Palette::HINT});
    r.TxtItemCount = Screen::TextIn(count, {.name = "TxtItemCount",
                                            .position = {100.0f, 0.0f},
                                            .size = {180.0f, 80.0f},
                                            .text = "0",
                                            .fontSize = 60.0f});

    SceneObject& buttons =
        Screen::Rect(panel,
                     {.name = "GoButtonsContainer", .position = {0.0f, -300.0f}, .size = {1200.0f, 240.0f}})
            ->Object();
    // Price row and purchase button are children of this holder, so the popup hides the whole
    // offer with one switch when the record does not allow a purchase. Anything that should stay
    // visible in that case has to go under the panel instead.
    r.GoButtonsContainer = &buttons;
    SceneObject& price =
        Screen::Rect(buttons, {.name = "GoPrice", .position = {0.0f, 50.0f}, .size = {500.0f, 70.0f}})
            ->Object();
    // Position is relative to the price row, so moving the row takes gem and number along.
    Screen::Disc(price,
                 {.name = "ImgGem", .position = {-150.0f, 0.0f}, .radius = 26.0f, .color = Widgets::GEM});
    // Created without text: InitContent writes the localized price and its colour, or empties it
    // when the store has no such product.
    r.TxtPurchasePrice = Screen::TextIn(
        price,
        {.name = "TxtPurchasePrice", .position = {30.0f, 0.0f}, .size = {320.0f, 70.0f}, .fontSize = 52.0f});
    // At y -60 and 130 high the button ends at 5, and the price row above starts at 15, which
    // leaves a gap of 10.
    r.BtnPurchase = Screen::Button(buttons, {.name = "BtnPurchase",
                                             .position = {0.0f, -60.0f},
                                             .size = {420.0f, 130.0f},
                                             .color = Palette::GREEN,
                                             .text = "BUY"});

    Platform::Image* waiting = Screen::Cover(panel, {.name = "WaitingResponse"});
    Screen::TextIn(
        waiting->Object(),
        {.name = "TxtWaiting", .size = {800.0f, 90.0f}, .text = "PLEASE WAIT...", .fontSize = 64.0f});
    // Hidden until a purchase is requested. The words are the cover's child and follow its state.
    waiting->Object().SetActive(false);
    r.WaitingResponse = &waiting->Object();

    auto* popup = root.AddBehaviour<BoxPurchaseInfoPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // The popup copies the struct, so all fields have to be filled before this call; a later
    // change to r would not reach it.
    popup->SetSceneReferences(r);
}

}  // namespace

// Pairs the popup's name with the builder's address. The panel is not built here but when the
// builder is called with a root.
const Tessaly::Mvc::KViewTemplate BoxPurchaseInfoPopup::TEMPLATE{BoxPurchaseInfoPopup::POPUP_NAME,
                                                                 &BuildBoxPurchaseInfoPopup};

}  // namespace Tessaly::Swishvale::Lobby
