#pragma once

#include "framework/core/KEventHandler.h"
#include "ui/views/CurrencyBarView.h"

namespace Tessaly::UI::Views {

// The small widget that shows the player's gems (the hard currency), with a button to the store.
// Its owners (the character menu and popups) listen to its click event and open the store
// snapped to gems.
class GemBarView final : public CurrencyBarView {
public:
    GemBarView();

    // Raised with the bar as sender when an accepted click has played its feedback.
    Core::KEventHandler<> OnBtnGemClickedEvent;

    // The balance text, counted when `withAnim`.
    void SetGemText(bool withAnim) { SetCurrencyText(withAnim); }
    // The button's click.
    void OnBtnGemClicked() { OnBtnClicked(); }
    // The currency manager's OnGemValueChangedEvent: the text counts to the balance.
    void OnGemValueChanged() { OnCurrencyValueChanged(); }

    // --- scene references, set by the bar's template ---
    void SetSceneReferences(Swishvale::Components::UI::BorderedTextUIComponent* txtHardCurrency,
                            Controls::KButton* btnGem) {
        SetReferences(txtHardCurrency, btnGem);
    }
    Swishvale::Components::UI::BorderedTextUIComponent* TxtHardCurrency() const { return Text(); }
    Controls::KButton* BtnGem() const { return Button(); }

protected:
    Core::KEventHandler<>& ClickedEvent() override { return OnBtnGemClickedEvent; }
};

}  // namespace Tessaly::UI::Views
