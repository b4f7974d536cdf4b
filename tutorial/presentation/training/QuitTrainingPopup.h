#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "tutorial/presentation/training/QuitTrainingPopupData.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Tutorial {

struct TrainingFinishedEventArgs;

// "QuitTrainingPopup": asks whether to leave training. Training goes on behind it. Stay closes
// it; Leave closes it and, once the transition covers the screen, finishes training, turns the
// shot input off and returns to the lobby. It closes by itself when training finishes.
class QuitTrainingPopup : public Tessaly::UI::KPopup<QuitTrainingPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "QuitTrainingPopup"

    // --- scene references, set by the popup's template ---
    void SetReferences(Tessaly::UI::Controls::KButton* btnLeave, Tessaly::UI::Controls::KButton* btnStay);

    // The pause-menu state Enabled.
    void Init();
    void OnBtnLeaveClicked();
    void OnBtnStayClicked();
    void OnTrainingFinished(Core::KEventSender sender, const TrainingFinishedEventArgs& e);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    // The covered screen's steps, in order; the popup may be gone by then.
    static void LeaveWhenCovered();

    Platform::Weak<Tessaly::UI::Controls::KButton> _btnLeave;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnStay;
    bool _isSubscribed = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
