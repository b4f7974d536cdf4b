#pragma once

#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class Scene;
}

namespace Tessaly::Swishvale::Common::Presentation {

// Keeps exactly one UI event system alive across scene loads. The first container keeps
// its object across loads and, after every scene load, destroys the objects of the surplus
// event systems a new scene brought; a later container destroys its own object.
//
// The one kept is the first found among the objects kept across loads, then the loaded
// scenes: the kept event system (usually on the container's own object) always wins over
// the newcomers, so the container never destroys itself.
class EventSystemContainer : public Platform::Behaviour {
public:
    // Destroys (at the end of the frame) the objects of all but the first event system.
    void Clear();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(Platform::Scene& scene);

    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Common::Presentation
