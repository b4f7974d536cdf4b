#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Mvc {

// The controller of a triplet: a plain object that holds the model and the view, connects
// the view's controls and the managers' events, and is shown and hidden by its owner. Its
// operations cannot be overridden; derived controllers implement the hooks.
//
//   Init:   store model and view; OnInit. The view is not shown.
//   Show:   the view's SetModel with this model; the view's Show (all its steps);
//           OnShow; OnAddEvents.
//   Hide:   OnRemoveEvents; the view's Hide (all its steps); OnHide.
//   DeInit: every Hide step (shown or not); OnDeInit; model and view dropped. The view's
//           scene object is not destroyed, and the controller is not used again.
// So the controller subscribes only after its view is fully shown and unsubscribes before
// the view begins to hide. Nothing tests whether the triplet is shown: Show twice runs
// (and subscribes) twice.
//
// The view is held weakly: when its scene object was destroyed first (its scene unloaded),
// the view's steps are skipped and the controller's own hooks still run.
template <typename TModel, typename TView>
class KController : public Platform::Trackable {
    static_assert(std::is_base_of_v<KModel, TModel>, "a controller's model derives from KModel");
    static_assert(std::is_base_of_v<KView<TModel>, TView>, "a controller's view is a KView of its model");

public:
    ~KController() override = default;

    void Init(std::shared_ptr<TModel> model, TView* view) {
        _model = std::move(model);
        _view = Platform::Weak<TView>(view);
        OnInit();
    }
    void SetModel(std::shared_ptr<TModel> model) {
        _model = std::move(model);
        if (TView* view = _view.Get()) view->SetModel(_model);
    }
    void Show() {
        if (KView<TModel>* view = _view.Get()) {
            view->SetModel(_model);
            view->Show();
        }
        OnShow();
        OnAddEvents();
    }
    void Hide() {
        OnRemoveEvents();
        if (KView<TModel>* view = _view.Get()) view->Hide();
        OnHide();
    }
    void DeInit() {
        Hide();
        OnDeInit();
        _view = {};
        _model.reset();
    }

    const std::shared_ptr<TModel>& Model() const { return _model; }
    // nullptr after DeInit, or once the view's scene object is gone.
    TView* View() const { return _view.Get(); }

protected:
    virtual void OnInit() {}
    virtual void OnDeInit() {}
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void OnAddEvents() = 0;
    virtual void OnRemoveEvents() = 0;

    std::shared_ptr<TModel> _model;
    Platform::Weak<TView> _view;
};

}  // namespace Tessaly::Mvc
