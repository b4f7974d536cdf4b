#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/core/IKResourceProvider.h"
#include "framework/core/KController.h"
#include "framework/core/KModel.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Log.h"
#include "platform/scene/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Tessaly::Platform {
class Scene;
}

namespace Tessaly::Mvc {

// A view type that carries its own screen template (`static const KViewTemplate TEMPLATE`).
template <typename TView>
concept KTemplatedView = requires {
    { TView::TEMPLATE } -> std::convertible_to<const KViewTemplate&>;
};

// Makes the three parts of a triplet. The owner of a triplet makes the model with
// CreateModel, takes the view from its own scene or instantiates it with CreateView, makes
// the controller with CreateController, and then shows, hides and finally de-initialises
// the controller as its own screen is shown, hidden and torn down. A scene's builder puts
// its own screens in place with PlaceView.
class KMvcFactory {
public:
    // `resourceService` is where CreateView finds its templates; it is not owned and must
    // outlive the factory (the service container keeps it for the whole run). nullptr
    // makes a factory whose CreateView gives nothing.
    explicit KMvcFactory(IKResourceProvider* resourceService) : _resourceService(resourceService) {}
    virtual ~KMvcFactory() = default;

    template <typename TModel>
    requires std::is_base_of_v<KModel, TModel> && std::is_default_constructible_v<TModel>
        std::shared_ptr<TModel> CreateModel()
    const { return std::make_shared<TModel>(); }

    // A new controller, initialised with the model and the view (which is not shown).
    template <typename TController, typename TModel, typename TView>
    requires std::is_base_of_v<KController<TModel, TView>, TController> &&
        std::is_default_constructible_v<TController>
            std::unique_ptr<TController> CreateController(std::shared_ptr<TModel> model, TView* view)
    const {
        auto controller = std::make_unique<TController>();
        controller->Init(std::move(model), view);
        return controller;
    }

    // Instantiates the template the resource service gives for `viewName` and returns the
    // instance's TView. With `parent` the copy is made as its last child; with `position`
    // too, it is placed at that world position with no rotation. Gives nullptr (with a log
    // line) when there is no resource service, no template, or no TView on the copy (the
    // copy is then destroyed again, since nobody could reach it).
    template <typename TView>
    TView* CreateView(const std::string& viewName) const {
        return ViewOf<TView>(Instantiate(viewName, nullptr, nullptr), "CreateView", viewName);
    }
    template <typename TView>
    TView* CreateView(const std::string& viewName, Platform::Transform* parent) const {
        return ViewOf<TView>(Instantiate(viewName, parent, nullptr), "CreateView", viewName);
    }
    template <typename TView>
    TView* CreateView(const std::string& viewName, Platform::Transform* parent,
                      Platform::Vec3 position) const {
        return ViewOf<TView>(Instantiate(viewName, parent, &position), "CreateView", viewName);
    }

    // Places a screen the way its scene's editor placed it: registers the template (the
    // view's own TEMPLATE unless one is given), builds it whole and adds it to `scene` as its
    // last root, or under `parent` as its last child, named as the template (no "(Clone)").
    // The copy's hooks run as any object's added there: at once in a running scene, after
    // the builder in a scene being built. Returns the root's TView; nullptr (with a log line)
    // when the template has no builder or puts no TView on its root (the copy is then
    // destroyed again, since nobody could reach it).
    template <KTemplatedView TView>
    TView* PlaceView(Platform::Scene& scene) const {
        return PlaceView<TView>(scene, TView::TEMPLATE);
    }
    template <KTemplatedView TView>
    TView* PlaceView(Platform::SceneObject& parent) const {
        return PlaceView<TView>(parent, TView::TEMPLATE);
    }
    template <typename TView>
    TView* PlaceView(Platform::Scene& scene, const KViewTemplate& view) const {
        return ViewOf<TView>(Place(view, &scene, nullptr), "PlaceView", view.Name);
    }
    template <typename TView>
    TView* PlaceView(Platform::SceneObject& parent, const KViewTemplate& view) const {
        return ViewOf<TView>(Place(view, nullptr, &parent), "PlaceView", view.Name);
    }

protected:
    IKResourceProvider* _resourceService;

private:
    Platform::SceneObject* Instantiate(const std::string& viewName, Platform::Transform* parent,
                                       const Platform::Vec3* position) const;
    static Platform::SceneObject* Place(const KViewTemplate& view, Platform::Scene* scene,
                                        Platform::SceneObject* parent);

    template <typename TView>
    static TView* ViewOf(Platform::SceneObject* instance, const char* operation,
                         const std::string& viewName) {
        if (!instance) return nullptr;
        if (TView* view = instance->Get<TView>()) return view;
        Platform::Log::Error(
            "[KMvcFactory] - {0}: the view's template has no view of that type (ViewName: {1})", operation,
            viewName);
        Platform::SceneObject::Destroy(instance);
        return nullptr;
    }
};

}  // namespace Tessaly::Mvc
