/*
 * Builds and drives the card buttons of the tuning editor. BuildSelectionUI creates the objects,
 * attaches the behaviour and hands it references to its controls; RegisterTemplate makes that
 * builder available by name. When a button is shown, Init draws the card from the data and
 * AddEvents attaches the click listener, so the data has to be set before the show. A click
 * travels from the button through OnBtnSelectClicked to whoever subscribed to the event.
 */
#include "cards/presentation/config/CardConfigMenuSelectionUI.h"

#include <string>

#include "cards/presentation/DezaZevorCardLook.h"
#include "cards/presentation/DezaZevorWidgets.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Vec2 BUTTON_SIZE{140.0f, 190.0f};
// Narrower than the button by 20, which leaves a margin of 10 on each side of the centred face.
constexpr Vec2 CARD_SIZE{120.0f, 140.0f};

// The button: the card face in its rarity frame over the card's id.
void BuildSelectionUI(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(BUTTON_SIZE);
    CardConfigMenuSelectionUI::SceneReferences r;
    r.BtnSelect =
        Screen::Button(root, {.name = "BtnSelect", .size = BUTTON_SIZE, .color = Palette::NIGHT_LIGHT});
    SceneObject& button = r.BtnSelect->Object();
    // The face is moved up by 18 to make room for the id. Measured from the button's centre, it
    // covers -52 to 88 and the label at -74 covers -92 to -56, so the two do not overlap and both
    // stay within the button's -95 to 95.
    SceneObject& face =
        Screen::Rect(button, {.name = "CardFace", .position = {0.0f, 18.0f}, .size = CARD_SIZE})->Object();
    const DezaZevorWidgets::CardFace card = DezaZevorWidgets::BuildCardFace(face, CARD_SIZE);
    r.ImgCard = card.ImgCard;
    r.ImgCardFrame = card.ImgCardFrame;
    r.TxtCardId = Screen::Bordered(
        button,
        {.name = "TxtCardId", .position = {0.0f, -74.0f}, .size = {BUTTON_SIZE.x, 36.0f}, .fontSize = 22.0f});
    // The references are handed over while building, so they are in place when the first show
    // calls Init.
    root.AddBehaviour<CardConfigMenuSelectionUI>()->SetSceneReferences(r);
}

}  // namespace

// Has to run before anything instantiates a template by this name.
void CardConfigMenuSelectionUI::RegisterTemplate() {
    Platform::ObjectTemplates::Register(TEMPLATE_NAME, &BuildSelectionUI);
}

void CardConfigMenuSelectionUI::Init() {
    // Without data there is no card to draw, so the picture and label keep what they had.
    if (!Data()) return;
    DezaZevorCardLook::SetCard(_references.ImgCard, _references.ImgCardFrame, Data()->CardId,
                               Data()->CardRarity);
    if (_references.TxtCardId != nullptr)
        _references.TxtCardId->SetText(std::string(Platform::EnumName(Data()->CardId)));
}

void CardConfigMenuSelectionUI::AddEvents() {
    // Makes repeated shows harmless: the old listener goes before the new one is added, and a tap
    // raises the event once.
    RemoveEvents();
    // The weak reference lets the listener find out that the behaviour is gone and then do
    // nothing.
    if (UI::Controls::KButton* button = _references.BtnSelect)
        button->AddOnClickListener([self = Platform::Weak<CardConfigMenuSelectionUI>(this)] {
            if (CardConfigMenuSelectionUI* selection = self.Get()) selection->OnBtnSelectClicked();
        });
}

void CardConfigMenuSelectionUI::RemoveEvents() {
    if (UI::Controls::KButton* button = _references.BtnSelect) button->RemoveOnClickListener();
}

void CardConfigMenuSelectionUI::OnBtnSelectClicked() {
    // The event carries the card id from the data, so a button without data has nothing to
    // announce.
    if (!Data() || !OnBtnSelectClickedEvent.HasHandlers()) return;
    OnBtnSelectClickedEvent.Raise(this, CardConfigSelectionBtnSelectClickedEventArgs(Data()->CardId));
}

}  // namespace Tessaly::Swishvale::Cards
