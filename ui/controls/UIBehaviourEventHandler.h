#pragma once

#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"
#include "ui/controls/RectTransformDimensionsChangedEventArgs.h"

namespace Tessaly::Swishvale::Components::UI {

// Placed on a text's object: reports every size change of the object's rect while it is
// active and enabled, with itself as sender, only when somebody subscribed.
class UIBehaviourEventHandler : public Platform::Behaviour {
public:
    Core::KEventHandler<RectTransformDimensionsChangedEventArgs> OnRectTransformDimensionsChangeEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRectTransformDimensionsChange();

    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Components::UI
