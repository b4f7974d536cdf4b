/*
 * Makes a view's scene object: the resource service maps the view name to a template name, which
 * is then instantiated, under the parent's object if there is one. A failed step gives nullptr, so
 * callers must test the result.
 */
#include "framework/core/KMvcFactory.h"

#include "platform/scene/ObjectTemplates.h"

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
    // Giving a position also resets the rotation to zero; without one, both stay as instantiation
    // left them.
    if (instance && position) {
        instance->GetTransform().SetPosition(*position);
        instance->GetTransform().SetRotation(0.0f);
    }
    return instance;
}

}  // namespace Tessaly::Mvc
