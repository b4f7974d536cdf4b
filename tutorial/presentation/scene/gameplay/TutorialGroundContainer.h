#pragma once

#include "framework/core/KBehaviour.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Components::EventDispatcher {
class KCollisionEnter2DEventDispatcher;
struct OnCollisionEnter2DEventArgs;
}  // namespace Tessaly::Swishvale::Components::EventDispatcher

namespace Tessaly::Swishvale::Tutorial {

// The tutorial's ground: the floor and the stairs (the hoop's stand). Each touch counts; the
// second starts the ball's fade-out, once.
class TutorialGroundContainer : public Core::Behaviours::KBehaviour<> {
public:
    using Dispatcher = Components::EventDispatcher::KCollisionEnter2DEventDispatcher;

    // --- set by the play field's layout ---
    void SetSceneReferences(Dispatcher* floor, Dispatcher* stairs);

    // The floor collider's local y plus half its local y scale (a unit collider scaled to
    // the floor's thickness); 0 without a floor.
    float GetFloorsTopPosition() const;

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void OnGroundCollisionEnter2D(Core::KEventSender sender,
                                  const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e);

    Platform::Weak<Dispatcher> _floorColliderEventDispatcher;
    Platform::Weak<Dispatcher> _stairsColliderEventDispatcher;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
