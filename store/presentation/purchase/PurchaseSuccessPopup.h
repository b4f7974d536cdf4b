#pragma once

#include "framework/core/KViewTemplate.h"
#include "store/application/purchase/PurchaseResultPopupData.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class Text;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Store {

class StoreMenuProductPackGemUI;
class StoreMenuProductPackGoldUI;

// "PurchaseSuccessPopup": the gold or gem pack just bought, shown on the store's own pack card
// with the product's name in capitals. Its OK button closes it.
class PurchaseSuccessPopup : public Tessaly::UI::KPopup<Data::PurchaseSuccessPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "PurchaseSuccessPopup"

    using KButton = Tessaly::UI::Controls::KButton;

    struct SceneReferences {
        // The store's pack cards; the one of the bought pack's currency is shown.
        StoreMenuProductPackGemUI* GemProductUI = nullptr;
        StoreMenuProductPackGoldUI* GoldProductUI = nullptr;
        Platform::Text* TxtProductName = nullptr;
        KButton* BtnOk = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void OnBtnOkClicked() { Hide(); }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    // Fills the card and the name from the bought pack.
    void Init();

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Store
