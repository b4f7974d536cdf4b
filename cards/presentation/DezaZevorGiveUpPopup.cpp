/*
 * Shows one of two forms, chosen by IsUserFailed, and turns the two buttons into calls on the
 * DezaZevor manager. The buttons are hooked while the popup is shown and released when it hides.
 * Both handlers end in Hide(), so the popup closes even if no manager is found.
 */
#include "cards/presentation/DezaZevorGiveUpPopup.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "cards/application/DezaZevorManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Cards {

TESSALY_POPUP(DezaZevorGiveUpPopup, Lobby);

namespace {

constexpr const char* OWNER = "DezaZevorGiveUpPopup";

}  // namespace

void DezaZevorGiveUpPopup::OnShow() {
    // A popup shown without data gets a default object, so the read below is valid and the default
    // of IsUserFailed picks the form.
    if (!Data()) SetData(std::make_shared<Data::DezaZevorGiveUpPopupData>());
    const bool failed = Data()->IsUserFailed;
    if (Platform::SceneObject* leave = _references.LeaveContainer) leave->SetActive(!failed);
    if (Platform::SceneObject* giveUp = _references.GiveUpContainer) giveUp->SetActive(failed);
    AddEvents();
}

void DezaZevorGiveUpPopup::OnHide() {
    RemoveEvents();
}

void DezaZevorGiveUpPopup::OnAddEvents() {
    // Clearing first keeps a repeated call from hooking a button twice.
    OnRemoveEvents();
    // The listeners hold a weak handle, so a click that arrives after the popup is gone does
    // nothing.
    const Platform::Weak<DezaZevorGiveUpPopup> self(this);
    auto listen = [&self](KButton* button, void (DezaZevorGiveUpPopup::*handler)()) {
        if (button == nullptr) return;
        button->AddOnClickListener([self, handler] {
            if (DezaZevorGiveUpPopup* popup = self.Get()) (popup->*handler)();
        });
    };
    listen(_references.BtnGiveUp, &DezaZevorGiveUpPopup::OnBtnGiveUpClicked);
    listen(_references.BtnNo, &DezaZevorGiveUpPopup::OnBtnNoClicked);
}

void DezaZevorGiveUpPopup::OnRemoveEvents() {
    for (KButton* button : {_references.BtnGiveUp, _references.BtnNo})
        if (button != nullptr) button->RemoveOnClickListener();
}

void DezaZevorGiveUpPopup::OnBtnGiveUpClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnGiveUpClicked");
    // In the leave form the you-won popup is queued behind this one and shows as it hides.
    if (auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnBtnGiveUpClicked"))
        dezaZevor->FinishGame();
    Hide();
}

void DezaZevorGiveUpPopup::OnBtnNoClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnNoClicked");
    // Only the give-up form asks for the foul popup, and does so before hiding; the leave form
    // just closes.
    if (Data() && Data()->IsUserFailed)
        if (auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnBtnNoClicked"))
            dezaZevor->ShowFoulPopup();
    Hide();
}

}  // namespace Tessaly::Swishvale::Cards
