/*
 * Fills one won card's picture, frame and count from its data when it is shown, and drops the
 * button's listener when it is hidden.
 */
#include "cards/presentation/DezaZevorYouWonItem.h"

#include <string>

#include "cards/presentation/DezaZevorCardLook.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Cards {

void DezaZevorYouWonItem::OnShow() {
    // The data has to be set before the item is shown: without it nothing is filled in and no
    // listener is added.
    if (!Data()) return;
    DezaZevorCardLook::SetCard(_references.ImgCard, _references.ImgCardFrame, Data()->CardId,
                               Data()->CardRarity);
    if (auto* count = _references.TxtCount) {
        std::string text = "x";
        text += std::to_string(Data()->CardCount);
        count->SetText(std::move(text));
    }
    if (auto* button = _references.BtnCard) button->AddOnClickListener([] {});
}

void DezaZevorYouWonItem::OnHide() {
    if (auto* button = _references.BtnCard) button->RemoveOnClickListener();
}

}  // namespace Tessaly::Swishvale::Cards
