#include "store/presentation/purchase/PurchaseFailPopup.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Store {

TESSALY_POPUP(PurchaseFailPopup, Lobby | Game);

void PurchaseFailPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    if (_btnOk == nullptr) return;
    const Platform::Weak<PurchaseFailPopup> self(this);
    _btnOk->AddOnClickListener([self] {
        if (PurchaseFailPopup* popup = self.Get()) popup->OnBtnOkClicked();
    });
}

void PurchaseFailPopup::OnRemoveEvents() {
    if (_btnOk != nullptr) _btnOk->RemoveOnClickListener();
}

}  // namespace Tessaly::Swishvale::Store
