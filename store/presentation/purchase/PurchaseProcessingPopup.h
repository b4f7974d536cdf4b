#pragma once

#include "framework/core/KViewTemplate.h"
#include "store/application/purchase/PurchaseResultPopupData.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Swishvale::Store {

// "PurchaseProcessingPopup": the panel that blocks the screen while a purchase runs; the
// purchase manager hides it with every other popup when the purchase ends.
class PurchaseProcessingPopup : public Tessaly::UI::KPopup<Data::PurchaseProcessingPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "PurchaseProcessingPopup"

protected:
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Store
