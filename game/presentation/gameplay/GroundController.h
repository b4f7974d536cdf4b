#pragma once

#include <vector>

#include "framework/core/KBehaviour.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Components::EventDispatcher {
class KCollisionEnter2DEventDispatcher;
struct OnCollisionEnter2DEventArgs;
}  // namespace Tessaly::Swishvale::Components::EventDispatcher

namespace Tessaly::Swishvale::Game {

// The court's ground: the floor and the other surfaces a ball can hit (the hoops' stands),
// each with a collision dispatcher. Every one of them counts as ground for the clean-shot
// and two-touch rules: a ball's first touch takes its clean-shot chance, the second ends its
// chance to score and fades it out.
class GroundController : public Core::Behaviours::KBehaviour<> {
public:
    using Dispatcher = Components::EventDispatcher::KCollisionEnter2DEventDispatcher;

    // The top of the floor in the play field's space: the floor's local y plus half its
    // local y scale (the floor is a collider of unit height, scaled to its thickness).
    // The floor top of an unset ground is 0.
    float GetFloorTopPosition() const;

    Dispatcher* FloorColliderEventDispatcher() const { return _floorColliderEventDispatcher.Get(); }
    std::vector<Dispatcher*> EnvironmentColliderEventDispatchers() const;

    // --- set by the play field's template ---
    void SetSceneReferences(Dispatcher* floor, std::vector<Dispatcher*> environment);

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void AddEvents();
    void RemoveEvents();
    void OnGroundCollisionEnter2D(Core::KEventSender sender,
                                  const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e);

    Platform::Weak<Dispatcher> _floorColliderEventDispatcher;
    std::vector<Platform::Weak<Dispatcher>> _environmentColliderEventDispatcherList;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
