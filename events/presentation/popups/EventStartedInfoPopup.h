#pragma once

#include "events/presentation/popups/EventStartedInfoPopupData.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/widgets/Button.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Swishvale::Events {

// A popup announcing that a timed event's window has started: what the event is and how to
// take part, and one close button. The button is a plain button: a click hides the popup at
// once, with no press animation, sound or haptic.
template <typename TData>
class EventStartedInfoPopup : public Tessaly::UI::KPopup<TData> {
public:
    // --- scene reference, set by the popup's template ---
    void SetReferences(Platform::Button* btnHide) { _btnHide = btnHide; }

    void OnBtnHideClicked() { this->Hide(); }

protected:
    void OnShow() override { this->AddEvents(); }
    void OnRefresh() override {}
    void OnHide() override { this->RemoveEvents(); }
    void OnAddEvents() override {
        _subscriptions.Clear();
        if (Platform::Button* button = _btnHide.Get())
            _subscriptions.Add(button->Clicked, this, &EventStartedInfoPopup::OnBtnHideClicked);
    }
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    Platform::Weak<Platform::Button> _btnHide;
    Platform::Subscriptions _subscriptions;
};

// "KingsCupStartedInfoPopup".
class KingsCupStartedInfoPopup : public EventStartedInfoPopup<KingsCupStartedInfoPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;
};

// "GOATStartedInfoPopup".
class GOATStartedInfoPopup : public EventStartedInfoPopup<GOATStartedInfoPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;
};

}  // namespace Tessaly::Swishvale::Events
