#pragma once

#include <vector>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Components::EventDispatcher {
class KCollisionEnter2DEventDispatcher;
struct OnCollisionEnter2DEventArgs;
}  // namespace Tessaly::Swishvale::Components::EventDispatcher

namespace Tessaly::Swishvale::Tutorial {

// The floor and the hoops' stairs (one stand per hoop; a hidden hoop's stand touches nothing):
// every touch counts on the ball, and from the second touch on the ball fades out.
class TrainingGroundController : public Core::Behaviours::KBehaviour<> {
public:
    using Dispatcher = Components::EventDispatcher::KCollisionEnter2DEventDispatcher;

    void SetSceneReferences(Dispatcher* floor, std::vector<Dispatcher*> stairs);
    // The floor's top in its parent's frame (the balls' local frame).
    float GetFloorsTopPosition() const;
    void AddEvents();
    void RemoveEvents() { _subscriptions.Clear(); }
    void OnGroundCollisionEnter2D(Core::KEventSender sender,
                                  const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e);

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override { AddEvents(); }
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }

private:
    Platform::Weak<Dispatcher> _floorColliderEventDispatcher;
    std::vector<Platform::Weak<Dispatcher>> _stairsColliderEventDispatchers;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
