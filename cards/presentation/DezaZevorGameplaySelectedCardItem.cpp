/*
 * Fills one slot of the strip from its record: the number, the guarantee mark and, once a card is
 * won, its picture and fade-in. Only OnShow makes the card group transparent, so the refresh that
 * first fills a slot fades from 0, while a later one starts from whatever alpha has been reached.
 */
#include "cards/presentation/DezaZevorGameplaySelectedCardItem.h"

#include <string>

#include "cards/presentation/DezaZevorCardLook.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"

namespace Tessaly::Swishvale::Cards {

void DezaZevorGameplaySelectedCardItem::OnShow() {
    if (Platform::CanvasGroup* group = _references.CardContainerGroup) group->SetAlpha(0.0f);
    Init();
}

void DezaZevorGameplaySelectedCardItem::Init() {
    if (!Data()) return;
    const DezaZevorGameplaySelectedCardItemData& data = *Data();
    if (Platform::Text* number = _references.TxtSlotNumber) {
        number->SetText(std::to_string(data.SlotNumber));
        if (data.IsGuarantee) number->SetColor(Platform::Color::Black());
    }
    if (Platform::SceneObject* mark = _references.GuaranteeContainer)
        mark->SetActive(data.IsGuarantee && data.IsEmpty);
    if (Platform::SceneObject* card = _references.CardContainer) card->SetActive(!data.IsEmpty);
    // An empty slot stops here: no fade starts, and the group stays transparent until a refresh
    // finds IsEmpty false.
    if (data.IsEmpty) return;
    if (Platform::CanvasGroup* group = _references.CardContainerGroup) {
        // The tween runs on after this call, so its callbacks hold the group weakly. A group that
        // is gone reads as 1, the fade's end value.
        const Platform::Weak<Platform::CanvasGroup> weak(group);
        Platform::Tweens::To(
            Platform::WeakAny(weak),
            [weak] {
                const Platform::CanvasGroup* g = weak.Get();
                return g != nullptr ? g->Alpha() : 1.0f;
            },
            [weak](float alpha) {
                if (Platform::CanvasGroup* g = weak.Get()) g->SetAlpha(alpha);
            },
            1.0f, FADE_SECONDS)
            ->SetDelay(FADE_DELAY);
    }
    DezaZevorCardLook::SetCard(_references.ImgCard, _references.ImgCardFrame, data.CardId, data.CardRarity);
    if (Platform::SceneObject* slot = _references.SlotContainer) slot->SetActive(false);
}

}  // namespace Tessaly::Swishvale::Cards
