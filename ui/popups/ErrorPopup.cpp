/*
 * Fills the error popup's two text lines when it shows and keeps its OK button wired while it is
 * open. OnShow writes the texts and then calls the base's AddEvents, which ends in OnAddEvents;
 * OnHide calls RemoveEvents, which undoes that wiring. A press of OK leads back to Hide.
 */
#include "ui/popups/ErrorPopup.h"

#include <string>

#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/popups/ErrorPopupTemplate.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Common::Presentation {

TESSALY_POPUP(ErrorPopup, Lobby | Game, ErrorPopupTemplate::TEMPLATE);

void ErrorPopup::SetReferences(Components::UI::BorderedTextUIComponent* txtErrorMessage,
                               Components::UI::BorderedTextUIComponent* txtErrorCode,
                               Tessaly::UI::Controls::KButton* btnOk) {
    _txtErrorMessage = txtErrorMessage;
    _txtErrorCode = txtErrorCode;
    _btnOk = btnOk;
}

void ErrorPopup::OnShow() {
    Init();
    AddEvents();
}

void ErrorPopup::OnHide() {
    RemoveEvents();
}

// The code line keeps its prefix even without data: code "503" gives "Error Code: 503", no record
// gives the prefix alone.
void ErrorPopup::Init() {
    const ErrorPopupData* data = Data().get();
    if (auto* message = _txtErrorMessage.Get())
        message->SetText(data != nullptr ? data->ErrorMessage : std::string());
    if (auto* code = _txtErrorCode.Get())
        code->SetText(std::string(ERROR_CODE_PREFIX) + (data != nullptr ? data->ErrorCode : std::string()));
}

void ErrorPopup::OnAddEvents() {
    if (auto* ok = _btnOk.Get()) {
        // The callback holds the popup weakly, so a press that arrives after the popup's
        // destruction does nothing.
        Platform::Weak<ErrorPopup> self(this);
        ok->AddOnClickListener([self] {
            if (ErrorPopup* popup = self.Get()) popup->OnBtnOkClick();
        });
    }
}

void ErrorPopup::OnRemoveEvents() {
    if (auto* ok = _btnOk.Get()) ok->RemoveOnClickListener();
}

void ErrorPopup::OnBtnOkClick() {
    Hide();
}

}  // namespace Tessaly::Swishvale::Common::Presentation
