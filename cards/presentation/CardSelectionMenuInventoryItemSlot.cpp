/*
 * Draws one inventory cell from the data record attached to it. Showing the slot sets the pictures
 * and colours, then the count, then the look of the state, and binds the card button; a refresh
 * repeats only the count and the state. The count's colour and the dimming both depend on State in
 * the record, so whoever changes the record has to finish it before calling Show or Refresh. A
 * click is passed on as an event and leaves the record as it is.
 */
#include "cards/presentation/CardSelectionMenuInventoryItemSlot.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/application/CardManager.h"
#include "common/CharacterData.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/KRarityColor.h"
#include "lobby/application/ICharacters.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using State = CardSelectionMenuInventoryItemSlotState;
using Provider = Infrastructure::Services::SpriteResourceProvider;

// None without the character manager (logged) or before one is equipped.
const Data::CharacterData* EquippedCharacter() {
    const auto* characters = App::NeedAs<App::AppManagerSlot::Character, Application::Managers::ICharacters>(
        "CardSelectionMenuInventoryItemSlot", "EquippedCharacter");
    if (characters == nullptr) return nullptr;
    return characters->EquippedCharacterData();
}

void SetAlpha(Platform::Image* image, float alpha) {
    if (image != nullptr) image->SetAlpha(alpha);
}

}  // namespace

// For CleanShot this gives "CardSelectionMenuInventoryItemSlot_CleanShot".
std::string CardSelectionMenuInventoryItemSlot::ObjectName(Common::CardId cardId) {
    return std::string(TEMPLATE.Name) + "_" + std::string(Platform::EnumName(cardId));
}

// Without data the cell is left untouched. The test here also covers the three helpers, which
// dereference Data() without a test of their own.
void CardSelectionMenuInventoryItemSlot::Init() {
    if (!Data()) return;
    InitImages();
    SetCardCount();
    SetState();
}

void CardSelectionMenuInventoryItemSlot::OnShow() {
    Init();
    // The listener holds the slot weakly, so a click that arrives after the slot is destroyed does
    // nothing.
    if (UI::Controls::KButton* button = _references.BtnCard)
        button->AddOnClickListener([self = Platform::Weak<CardSelectionMenuInventoryItemSlot>(this)] {
            if (CardSelectionMenuInventoryItemSlot* slot = self.Get()) slot->OnBtnCardClicked();
        });
}

// Pictures and rarity colours are left alone here; a record that now carries another card or
// rarity needs Init to show it.
void CardSelectionMenuInventoryItemSlot::OnRefresh() {
    if (!Data()) return;
    SetCardCount();
    SetState();
}

void CardSelectionMenuInventoryItemSlot::OnHide() {
    if (UI::Controls::KButton* button = _references.BtnCard) button->RemoveOnClickListener();
}

void CardSelectionMenuInventoryItemSlot::OnBtnCardClicked() {
    Extensions::KExtensions::Raise(OnInventoryItemSlotBtnClickedEvent, this,
                                   InventoryItemSlotBtnClickedEventArgs(*this));
}

void CardSelectionMenuInventoryItemSlot::InitImages() {
    const Data::CardConfigData& config = Data()->CardConfigData;
    const std::string name(Platform::EnumName(config.Id));
    if (Platform::Image* card = _references.ImgCard) {
        const Provider::Sprite sprite = Provider::GetCardSpriteSmall(name);
        // The placeholder carries the sprite's name while the art is not loaded.
        card->SetSprite(sprite ? sprite->name : Provider::CardSpriteSmallName(name));
    }
    const Platform::Color rarity = Utilities::KRarityColor::GetCardRarityColor(config.Rarity);
    if (Platform::Image* frame = _references.ImgRarityFrame) frame->SetColor(rarity);
    if (Platform::Image* glow = _references.ImgSynergyGlow) glow->SetColor(rarity);
    // The equipped character's picture; without one the template's stays.
    if (const Data::CharacterData* equipped = EquippedCharacter())
        if (const Data::CharacterConfigData* character = equipped->ConfigData())
            Provider::SetPicture(
                _references.ImgCharacter,
                Provider::GetCharacterMedium(character->Name, Data::CharacterEmotionType::Idle));
}

// The colour follows State, not the number. A card whose single copy is selected shows 0 and still
// takes COUNT_HEX, because its state is Selected; an unlocked card without a copy shows 0 in
// COUNT_DISABLED_HEX.
void CardSelectionMenuInventoryItemSlot::SetCardCount() {
    const CardSelectionMenuInventoryItemSlotData& data = *Data();
    if (BorderedText* count = _references.TxtCount) {
        count->SetText(std::to_string(data.CardCount));
        count->SetTextColor(data.State == State::Disabled ? COUNT_DISABLED_HEX : COUNT_HEX);
    }
    if (BorderedText* unlock = _references.TxtUnlockLevel)
        unlock->SetText(std::to_string(data.CardConfigData.UnlockLevel));
}

// Works in two steps: the marker, the alphas and both plates are put back to a plain look, then
// the switch adds what the state needs. Without the reset a slot going from Selected to Normal
// would keep its marker, and one leaving Disabled would stay at half alpha.
void CardSelectionMenuInventoryItemSlot::SetState() {
    const State state = Data()->State;
    UI::Controls::SetShown(_references.SelectedMarker, false);
    for (Platform::Image* image : {_references.ImgCard, _references.ImgRarityFrame, _references.ImgShadow})
        SetAlpha(image, 1.0f);
    UI::Controls::SetShown(_references.InfoContainer, false);
    UI::Controls::SetShown(_references.LockContainer, false);

    // The equipped character's current period boosts this card.
    const Data::CharacterData* equipped = EquippedCharacter();
    const auto* cards = App::AppManagerContainer::Find<App::AppManagerSlot::Card>();
    // With no equipped character or no card manager the answer is "no synergy", and both
    // containers below are hidden.
    const bool synergy = equipped != nullptr && cards != nullptr &&
                         cards->DoesCardHaveCharacterSynergy(equipped->Id, Data()->CardConfigData.Id);
    UI::Controls::SetShown(_references.CharacterContainer, synergy);
    // Has to run before the switch: Selected and Locked turn the glow off again, while the
    // character picture stays visible on a synergy card in those states too.
    UI::Controls::SetShown(_references.SynergyGlowContainer, synergy);

    UI::Controls::KButton* button = _references.BtnCard;
    const auto dim = [&] {
        for (Platform::Image* image :
             {_references.ImgCard, _references.ImgRarityFrame, _references.ImgShadow})
            SetAlpha(image, DIMMED_ALPHA);
    };
    // Each case sets the button's interactable flag itself, since the reset above does not touch
    // it. Selected stays clickable so that the card can be taken out again.
    switch (state) {
        case State::Disabled:
            dim();
            if (button != nullptr) button->SetInteractable(false);
            UI::Controls::SetShown(_references.InfoContainer, true);
            break;
        case State::Normal:
            if (button != nullptr) button->SetInteractable(true);
            UI::Controls::SetShown(_references.InfoContainer, true);
            break;
        case State::Selected:
            if (button != nullptr) button->SetInteractable(true);
            UI::Controls::SetShown(_references.InfoContainer, true);
            UI::Controls::SetShown(_references.SelectedMarker, true);
            UI::Controls::SetShown(_references.SynergyGlowContainer, false);
            break;
        case State::Locked:
            dim();
            if (button != nullptr) button->SetInteractable(false);
            UI::Controls::SetShown(_references.LockContainer, true);
            UI::Controls::SetShown(_references.SynergyGlowContainer, false);
            break;
    }
}

}  // namespace Tessaly::Swishvale::Cards
