/*
 * Searches the kept objects and the loaded scenes in a fixed order and lets that order decide
 * which UI event system survives. OnCreate settles whether this container stays and does a first
 * clean-up. While the container is enabled, its SceneLoaded subscription repeats the clean-up
 * after each load.
 */
#include "ui/popups/EventSystemContainer.h"

#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/EventSystem.h"

namespace Tessaly::Swishvale::Common::Presentation {
namespace {

// Kept objects first, then the loaded scenes, oldest first; pending destructions left out.
template <typename T>
std::vector<T*> FindAll() {
    Platform::SceneManager& scenes = Platform::Engine::Current().Scenes();
    std::vector<Platform::SceneObject*> roots = scenes.PersistentObjects();
    for (Platform::Scene* scene : scenes.LoadedScenes())
        for (const auto& root : scene->Roots()) roots.push_back(root.get());
    std::vector<T*> found;
    for (Platform::SceneObject* root : roots) {
        if (root->IsPendingDestroy()) continue;
        for (T* item : root->GetAllInChildren<T>(true)) found.push_back(item);
    }
    return found;
}

}  // namespace

void EventSystemContainer::OnCreate() {
    // More than one means another container exists besides this one, so this one gives way before
    // it is kept or clears anything.
    if (FindAll<EventSystemContainer>().size() > 1) {
        Platform::SceneObject::Destroy(&Object());
        return;
    }
    Platform::Engine::Current().Scenes().KeepAcrossLoads(&Object());
    Clear();
}

void EventSystemContainer::OnEnable() {
    // A repeated enable adds no second subscription, and a container already marked for
    // destruction does not start listening.
    if (!_subscriptions.Empty() || IsPendingDestroy()) return;
    _subscriptions.Add(Platform::Engine::Current().Scenes().SceneLoaded, this,
                       &EventSystemContainer::OnSceneLoaded);
}

void EventSystemContainer::OnDisable() {
    _subscriptions.Clear();
}

void EventSystemContainer::OnSceneLoaded(Platform::Scene&) {
    Clear();
}

void EventSystemContainer::Clear() {
    std::vector<Platform::EventSystem*> eventSystems = FindAll<Platform::EventSystem>();
    // Starting at 1 spares the first one found: of three, those at 1 and 2 go, each with its whole
    // object.
    for (std::size_t i = 1; i < eventSystems.size(); ++i)
        Platform::SceneObject::Destroy(&eventSystems[i]->Object());
}

}  // namespace Tessaly::Swishvale::Common::Presentation
