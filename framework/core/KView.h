#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KModel.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Mvc {

template <typename TModel, typename TView>
class KController;

// The view of a triplet: a scene component on its own scene object that draws the model.
// Only its controller shows and hides it:
//   Show: Visible set; the object activated; OnShow; OnShowEvent when subscribed;
//         OnAddEvents (the view subscribes to its controls last).
//   Hide: OnHide; OnRemoveEvents (right after its own hide hook); Visible cleared; the
//         object deactivated; OnHideEvent when subscribed; the model dropped.
// Neither tests Visible: hiding a view never shown runs every step, so OnRemoveEvents must
// tolerate removing what was never added (removing an absent handler does nothing).
template <typename TModel>
class KView : public Platform::Behaviour {
    static_assert(std::is_base_of_v<KModel, TModel>, "a view's model derives from KModel");

public:
    // Raised directly with the view as sender and the empty arguments.
    Core::KEventHandler<> OnShowEvent;
    Core::KEventHandler<> OnHideEvent;

    // Stores the model; nothing else.
    void SetModel(std::shared_ptr<TModel> model) { _model = std::move(model); }
    void Refresh() { OnRefresh(); }
    bool Visible() const { return _visible; }
    // The model set for this show; empty after Hide until the next Show sets it again.
    const std::shared_ptr<TModel>& Model() const { return _model; }

protected:
    virtual void OnShow() = 0;
    virtual void OnRefresh() {}
    virtual void OnHide() = 0;
    virtual void OnAddEvents() = 0;
    virtual void OnRemoveEvents() = 0;

    std::shared_ptr<TModel> _model;

private:
    template <typename M, typename V>
    friend class KController;

    void Show() {
        _visible = true;
        Object().SetActive(true);
        OnShow();
        if (OnShowEvent.HasHandlers()) OnShowEvent.Raise(this, Core::KEventArgs::Empty());
        OnAddEvents();
    }
    void Hide() {
        OnHide();
        OnRemoveEvents();
        _visible = false;
        Object().SetActive(false);
        if (OnHideEvent.HasHandlers()) OnHideEvent.Raise(this, Core::KEventArgs::Empty());
        _model.reset();
    }

    bool _visible = false;
};

}  // namespace Tessaly::Mvc
