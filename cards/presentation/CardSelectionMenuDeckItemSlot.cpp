/*
 * Draws one deck place from its data and reports clicks on its unselect button. OnShow and
 * OnRefresh both go through Draw, which sets the art, then the visibility of the parts, then the
 * button. The click listener lives from OnShow to OnHide, so a refresh redraws without binding
 * again. Missing scene references are skipped one by one.
 */
#include "cards/presentation/CardSelectionMenuDeckItemSlot.h"

#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using State = CardSelectionMenuDeckItemSlotState;
using Provider = Infrastructure::Services::SpriteResourceProvider;

void SetShown(Platform::Image* image, bool shown) {
    if (image != nullptr) image->Object().SetActive(shown);
}

}  // namespace

void CardSelectionMenuDeckItemSlot::OnShow() {
    Draw();
    if (UI::Controls::KButton* unselect = _references.BtnUnselect)
        unselect->AddOnClickListener([self = Platform::Weak<CardSelectionMenuDeckItemSlot>(this)] {
            if (CardSelectionMenuDeckItemSlot* slot = self.Get()) slot->OnBtnUnselectClicked();
        });
}

void CardSelectionMenuDeckItemSlot::OnRefresh() {
    Draw();
}

void CardSelectionMenuDeckItemSlot::OnHide() {
    if (UI::Controls::KButton* unselect = _references.BtnUnselect) unselect->RemoveOnClickListener();
}

void CardSelectionMenuDeckItemSlot::OnBtnUnselectClicked() {
    // Without data there is no card id to report, so the click is dropped.
    if (!Data()) return;
    Extensions::KExtensions::Raise(OnBtnUnselectClickedEvent, this,
                                   DeckItemSlotBtnUnselectClickedEventArgs(Data()->CardId));
}

void CardSelectionMenuDeckItemSlot::Draw() {
    if (!Data()) return;
    SetCardImage();
    SetState();
    if (UI::Controls::KButton* unselect = _references.BtnUnselect)
        unselect->SetInteractable(Data()->State == State::Full);
}

void CardSelectionMenuDeckItemSlot::SetCardImage() {
    // An empty place keeps its previous sprite and frame colour; SetState hides both, so the old
    // card is not seen.
    if (Data()->State == State::Empty) return;
    const std::string name(Platform::EnumName(Data()->CardId));
    if (Platform::Image* card = _references.ImgCard) {
        const Provider::Sprite sprite = Provider::GetCardSpriteSmall(name);
        // The placeholder carries the sprite's name while the art is not loaded.
        card->SetSprite(sprite ? sprite->name : Provider::CardSpriteSmallName(name));
    }
    if (Platform::Image* frame = _references.ImgRarityFrame)
        frame->SetColor(Utilities::KRarityColor::GetCardRarityColor(Data()->CardRarity));
}

void CardSelectionMenuDeckItemSlot::SetState() {
    // One flag drives both looks: the four card images and the empty-place object are never
    // switched on together by this method.
    const bool full = Data()->State == State::Full;
    SetShown(_references.ImgCard, full);
    SetShown(_references.ImgRarityFrame, full);
    SetShown(_references.ImgShadow, full);
    SetShown(_references.ImgWhiteFrame, full);
    if (Platform::SceneObject* empty = _references.EmptySlot) empty->SetActive(!full);
}

}  // namespace Tessaly::Swishvale::Cards
