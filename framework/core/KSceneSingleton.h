#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/Lifetime.h"
#include "platform/core/ProcessReset.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Core {

// How a scene behaviour the app reaches through a static Instance claims it, from its create
// hook: the first one becomes the instance (kept across scene loads when asked); a later copy,
// such as the one a reloaded init scene makes, destroys its own object and must do nothing
// more. Returns whether `self` is the instance.
//
//     void TransitionView::OnCreate() {
//         if (!Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::KeptAcrossLoads)) return;
//         ...
//     }
//
// The first claim of a type registers the handle's process reset, so every singleton claimed
// here is forgotten between tests without a line of its own; before its first claim a handle
// is empty and has nothing to reset.
enum class SingletonScope { KeptAcrossLoads, ItsScene };

template <typename T>
bool ClaimSceneSingleton(Platform::Weak<T>& instance, T* self, SingletonScope scope) {
    static const Platform::ProcessReset::Registrar reset{std::string("SceneSingleton ") + typeid(T).name(),
                                                         [&instance] { instance = {}; }};
    T* existing = instance.Get();
    if (existing != nullptr && existing != self) {
        Platform::SceneObject::Destroy(&self->Object());
        return false;
    }
    instance = Platform::Weak<T>(self);
    if (scope == SingletonScope::KeptAcrossLoads)
        Platform::Engine::Current().Scenes().KeepAcrossLoads(&self->Object());
    return true;
}

}  // namespace Tessaly::Core
