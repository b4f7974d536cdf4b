/*
 * Turns a view name or a view template into a scene object for the factory's typed methods.
 * Instantiate asks the resource service for a template name and copies that template; Place
 * registers a given template, builds it and hands ownership to a scene or a parent.
 */
#include "ui/mvc/KMvcFactory.h"

#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/Scene.h"

namespace Tessaly::Mvc {

Platform::SceneObject* KMvcFactory::Instantiate(const std::string& viewName, Platform::Transform* parent,
                                                const Platform::Vec3* position) const {
    if (!_resourceService) {
        Platform::Log::Warning("[KMvcFactory] - CreateView: no resource service (ViewName: {0})", viewName);
        return nullptr;
    }
    const std::string templateName = _resourceService->GetResource(viewName);
    if (templateName.empty()) return nullptr;  // the resource service logged what it missed
    Platform::SceneObject* instance =
        parent ? Platform::ObjectTemplates::Instantiate(templateName, &parent->Owner())
               : Platform::ObjectTemplates::Instantiate(templateName);
    // Set after the copy has its parent, so the position is applied with the parent already in
    // place. Without a position the template's own placement stays.
    if (instance && position) {
        instance->GetTransform().SetPosition(*position);
        instance->GetTransform().SetRotation(0.0f);
    }
    return instance;
}

Platform::SceneObject* KMvcFactory::Place(const KViewTemplate& view, Platform::Scene* scene,
                                          Platform::SceneObject* parent) {
    if (!view.Build) {
        Platform::Log::Error("[KMvcFactory] - PlaceView: the template has no builder (ViewName: {0})",
                             view.Name);
        return nullptr;
    }
    // Build finds the template by name, so it has to be registered first.
    view.Register();
    std::unique_ptr<Platform::SceneObject> instance = Platform::ObjectTemplates::Build(view.Name);
    if (!instance) return nullptr;
    // A screen the scene places keeps its own name: features find it by name and path.
    instance->SetName(view.Name);
    // Exactly one of `scene` and `parent` must be given: with no scene, `parent` is used
    // unchecked.
    return scene ? scene->AddRoot(std::move(instance)) : parent->AddChild(std::move(instance));
}

}  // namespace Tessaly::Mvc
