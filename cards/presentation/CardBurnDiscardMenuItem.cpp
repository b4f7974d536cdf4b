/*
 * Draws one copy from its data when shown, and reports a tap through its clicked event. Showing
 * and hiding mirror each other, adding and removing the button listener and switching the button
 * on and off, so the same object can be shown again for another card. The data must be set before
 * showing, as the sprite and frame colour are read there.
 */
#include "cards/presentation/CardBurnDiscardMenuItem.h"

#include <string>

#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/EnumNames.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using Provider = Infrastructure::Services::SpriteResourceProvider;

}  // namespace

void CardBurnDiscardMenuItem::SetInteractable(bool interactable) {
    if (UI::Controls::KButton* button = _references.BtnCard) button->SetInteractable(interactable);
}

void CardBurnDiscardMenuItem::OnShow() {
    SetInteractable(true);
    if (Data()) {
        const std::string name(Platform::EnumName(Data()->CardId));
        if (Platform::Image* card = _references.ImgCard) {
            const Provider::Sprite sprite = Provider::GetCardSpriteSmall(name);
            // When no sprite is found, the name it would have is set instead.
            card->SetSprite(sprite ? sprite->name : Provider::CardSpriteSmallName(name));
        }
        if (Platform::Image* frame = _references.ImgCardFrame)
            frame->SetColor(Utilities::KRarityColor::GetCardRarityColor(Data()->CardRarity));
    }
    if (Platform::SceneObject* area = _references.ClickArea) {
        Platform::Random& random = Platform::Random::Shared();
        const float x = random.Range(-SCATTER, SCATTER);
        const float y = random.Range(-SCATTER, SCATTER);
        const float z = random.Range(-SCATTER, SCATTER);
        // Position and angle are set outright, not added to the old ones, so a reused copy does
        // not drift further with each showing.
        area->GetTransform().SetLocalPosition({x, y, 1.0f});
        area->GetTransform().SetRotation(z);
    }
    if (UI::Controls::KButton* button = _references.BtnCard)
        button->AddOnClickListener([self = Platform::Weak<CardBurnDiscardMenuItem>(this)] {
            if (CardBurnDiscardMenuItem* item = self.Get()) item->OnBtnCardClicked();
        });
}

void CardBurnDiscardMenuItem::OnHide() {
    // Showing adds a listener each time, so it is removed here to keep one tap from being reported
    // twice after reuse.
    if (UI::Controls::KButton* button = _references.BtnCard) button->RemoveOnClickListener();
    SetInteractable(false);
}

void CardBurnDiscardMenuItem::OnBtnCardClicked() {
    // The arguments hold a reference to this item, so a handler must not keep them beyond the
    // event.
    Extensions::KExtensions::Raise(OnCardBurnDiscardMenuItemClickedEvent, this,
                                   CardBurnDiscardMenuItemClickedEventArgs(*this));
    SetInteractable(false);
}

}  // namespace Tessaly::Swishvale::Cards
