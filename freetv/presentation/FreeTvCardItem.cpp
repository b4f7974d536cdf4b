/*
 * Fills one card tile from its data when it is shown and keeps its count current afterwards.
 * Showing sets the picture, frame colour, count, info line and click listener, while a refresh
 * runs SetCardCount alone, so a changed card, rarity or info text waits for the next show. Hiding
 * drops the listener again.
 */
#include "freetv/presentation/FreeTvCardItem.h"

#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/json/EnumNames.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::FreeTV {

using Sprites = Infrastructure::Services::SpriteResourceProvider;

const char* FreeTvCardItem::CountColor(int count, FreeTvCardItemSlotState state) {
    return count == 0 && state == FreeTvCardItemSlotState::Unlocked ? COUNT_NONE_COLOR : COUNT_COLOR;
}

void FreeTvCardItem::OnShow() {
    const auto& data = Data();
    if (!data) return;
    // The picture is looked up by the enum value's name, so renaming a CardId changes which sprite
    // is asked for.
    Sprites::SetPicture(_references.ImgCard,
                        Sprites::GetCardSpriteSmall(std::string(Platform::EnumName(data->CardId))));
    if (_references.ImgCardFrame != nullptr)
        _references.ImgCardFrame->SetColor(Utilities::KRarityColor::GetCardRarityColor(data->CardRarity));
    SetCardCount();
    if (_references.TxtInfo != nullptr) _references.TxtInfo->SetText(data->CardInfoText);
    if (_references.BtnCard != nullptr) {
        // Clearing first avoids a second listener when OnShow runs twice without a hide between.
        // The weak handle makes a click that outlives the item do nothing.
        _references.BtnCard->RemoveOnClickListener();
        const Platform::Weak<FreeTvCardItem> self(this);
        _references.BtnCard->AddOnClickListener([self] {
            if (FreeTvCardItem* item = self.Get()) item->OnBtnCardClicked();
        });
    }
}

void FreeTvCardItem::SetCardCount() {
    const auto& data = Data();
    if (!data || _references.TxtCount == nullptr) return;
    _references.TxtCount->SetText(std::to_string(data->CardCount));
    _references.TxtCount->SetTextColor(CountColor(data->CardCount, data->State));
}

void FreeTvCardItem::OnHide() {
    if (_references.BtnCard != nullptr) _references.BtnCard->RemoveOnClickListener();
}

}  // namespace Tessaly::Swishvale::FreeTV
