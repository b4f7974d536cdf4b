#pragma once

#include "framework/core/KViewTemplate.h"
#include "store/application/purchase/PurchaseResultPopupData.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Store {

// "PurchaseFailPopup": a purchase failed (the player's own cancel shows none). Its OK button
// closes it.
class PurchaseFailPopup : public Tessaly::UI::KPopup<Data::PurchaseFailPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "PurchaseFailPopup"

    using KButton = Tessaly::UI::Controls::KButton;

    void SetSceneReferences(KButton* btnOk) { _btnOk = btnOk; }
    KButton* BtnOk() const { return _btnOk; }

    void OnBtnOkClicked() { Hide(); }

protected:
    void OnShow() override { AddEvents(); }
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    KButton* _btnOk = nullptr;
};

}  // namespace Tessaly::Swishvale::Store
