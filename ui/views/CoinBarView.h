#pragma once

#include "framework/core/KEventHandler.h"
#include "ui/views/CurrencyBarView.h"

namespace Tessaly::UI::Views {

// The small widget that shows the player's coins (gold, the soft currency), with a button to the store.
// Its owners (the character menu and popups) listen to its click event and open the store
// snapped to gold.
class CoinBarView final : public CurrencyBarView {
public:
    CoinBarView();

    // Raised with the bar as sender when an accepted click has played its feedback.
    Core::KEventHandler<> OnBtnCoinClickedEvent;

    // The balance text, counted when `withAnim`.
    void SetCoinText(bool withAnim) { SetCurrencyText(withAnim); }
    // The button's click.
    void OnBtnCoinClicked() { OnBtnClicked(); }
    // The currency manager's OnCoinValueChangedEvent: the text counts to the balance.
    void OnCoinValueChanged() { OnCurrencyValueChanged(); }

    // --- scene references, set by the bar's template ---
    void SetSceneReferences(Swishvale::Components::UI::BorderedTextUIComponent* txtSoftCurrency,
                            Controls::KButton* btnCoin) {
        SetReferences(txtSoftCurrency, btnCoin);
    }
    Swishvale::Components::UI::BorderedTextUIComponent* TxtSoftCurrency() const { return Text(); }
    Controls::KButton* BtnCoin() const { return Button(); }

protected:
    Core::KEventHandler<>& ClickedEvent() override { return OnBtnCoinClickedEvent; }
};

}  // namespace Tessaly::UI::Views
