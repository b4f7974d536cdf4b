#pragma once

#include "framework/core/KViewTemplate.h"
#include "ui/popups/NotEnoughGemPopupData.h"
#include "ui/popups/currency/NotEnoughCurrencyPopup.h"

namespace Tessaly::Swishvale::Common::Presentation {

// "NotEnoughGemPopup": the gem pack and the gem offer that would cover a shortfall; either
// sends the player to that section of the store.
class NotEnoughGemPopup : public NotEnoughCurrencyPopup<NotEnoughGemPopupData> {
public:
    // Placed hidden in the popup containers of the scenes its declaration names (the popup
    // manager finds it by name).
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "NotEnoughGemPopup"

    void SetSceneReferences(const NotEnoughCurrencyPopupParts& parts) { SetParts(parts); }

protected:
    const char* Owner() const override { return "NotEnoughGemPopup"; }
    const char* ProductSection() const override { return "Gem"; }
    void OnShow() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override { RemoveCommonEvents(); }
};

}  // namespace Tessaly::Swishvale::Common::Presentation
