#pragma once

#include "platform/core/Lifetime.h"
#include "ui/popups/ErrorPopupData.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Common::Presentation {

// The shared error popup "ErrorPopup", shown when a cloud function answers with a failure:
// a message line, the line "Error Code: " + the code, and an OK button that closes it (0.1 s
// after the press, as every KButton). The model every popup follows.
class ErrorPopup : public Tessaly::UI::KPopup<ErrorPopupData> {
public:
    static constexpr const char* ERROR_CODE_PREFIX = "Error Code: ";

    // Fills the two texts from the data (empty texts without data).
    void Init();
    // Hides the popup.
    void OnBtnOkClick();

    // --- scene references, set by the popup's template ---
    void SetReferences(Components::UI::BorderedTextUIComponent* txtErrorMessage,
                       Components::UI::BorderedTextUIComponent* txtErrorCode,
                       Tessaly::UI::Controls::KButton* btnOk);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtErrorMessage;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtErrorCode;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnOk;
};

}  // namespace Tessaly::Swishvale::Common::Presentation
