#pragma once

#include <memory>
#include <utility>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/SceneObject.h"
#include "ui/popups/IKPopup.h"
#include "ui/popups/KPopupAnimEventHandler.h"
#include "ui/popups/KPopupConfigData.h"

namespace Tessaly::UI {

// The base of every popup: a view of a typed record (KBehaviour<TData>) that the popup
// manager finds by its scene object's name and shows with a request.
//
// The pattern every popup follows (ErrorPopup is the model):
//   OnShow         fills the controls from Data(), then calls AddEvents
//   OnAddEvents    attaches the buttons (KButton::AddOnClickListener)
//   OnHide         calls RemoveEvents
//   OnRemoveEvents detaches the buttons
// and a close button's callback calls the popup's own Hide.
//
// The popup's template sets the animation handler (SetAnimEventHandler); AddEvents listens
// to it and OnPopupShowAnimationFinished runs when the show animation has ended.
template <typename TData>
class KPopup : public Core::Behaviours::KBehaviour<TData>, public virtual IKPopup {
public:
    // SetData(KObject), as the manager hands a request's record on, keeps a TData (or a record
    // derived from it) and leaves the popup without data for anything else.
    using Core::Behaviours::KBehaviour<TData>::SetData;

    const std::shared_ptr<KPopupConfigData>& PopupConfigData() const override { return _popupConfigData; }
    void SetPopupConfigData(std::shared_ptr<KPopupConfigData> configData) override {
        _popupConfigData = std::move(configData);
    }
    Platform::Transform& Transform() override { return this->Object().GetTransform(); }

    // --- scene reference, set by the popup's template ---
    void SetAnimEventHandler(KPopupAnimEventHandler* handler) { _animEventHandler = handler; }
    KPopupAnimEventHandler* AnimEventHandler() const { return _animEventHandler.Get(); }

protected:
    virtual void OnPopupShowAnimationFinished() {}
    virtual void OnAddEvents() = 0;
    virtual void OnRemoveEvents() = 0;

    // Listens to the show animation's end, then runs OnAddEvents. A popup whose template set
    // no animation handler is built wrongly: it says so and still attaches its controls.
    void AddEvents() {
        if (KPopupAnimEventHandler* handler = _animEventHandler.Get())
            _showAnimationSubscriptions.Add(handler->OnPopupShowAnimationFinishedEvent, this,
                                            &KPopup::OnPopupShowAnimationFinishedHandler);
        else
            Platform::Log::Warning("KPopup: AddEvents: AnimEventHandler is NULL! (Name: {0})",
                                   this->Object().Name());
        OnAddEvents();
    }
    void RemoveEvents() {
        _showAnimationSubscriptions.Clear();
        OnRemoveEvents();
    }

private:
    void OnPopupShowAnimationFinishedHandler(Core::KEventSender, const Core::KEventArgs&) {
        OnPopupShowAnimationFinished();
    }

    Platform::Weak<KPopupAnimEventHandler> _animEventHandler;
    // The show animation's end, from AddEvents to RemoveEvents.
    Platform::Subscriptions _showAnimationSubscriptions;
    std::shared_ptr<KPopupConfigData> _popupConfigData;
};

}  // namespace Tessaly::UI
