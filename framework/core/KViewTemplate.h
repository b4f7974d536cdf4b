#pragma once

#include <string>

#include "platform/scene/ObjectTemplates.h"

namespace Tessaly::Mvc {

// A screen's object template: the name it is registered under with the platform's object
// templates, which is also the name of the placed screen's root, and the builder that makes
// the screen's subtree, adds its view and sets the view's scene references. A screen
// declares its template beside its view and defines it in its own feature folder:
//
//     class TransitionView : public Platform::Behaviour {
//     public:
//         static const Mvc::KViewTemplate TEMPLATE;   // {"TransitionView", &BuildTransitionView}
//
// and the scene that shows it places it through the factory
// (`MvcFactory::Instance().PlaceView<TransitionView>(scene)`).
struct KViewTemplate {
    std::string Name;
    Platform::ObjectTemplates::Builder Build;

    // Registers the builder under Name, replacing any builder registered there before, so
    // the resource service and the object pools find the screen by its name too.
    void Register() const { Platform::ObjectTemplates::Register(Name, Build); }
};

}  // namespace Tessaly::Mvc
