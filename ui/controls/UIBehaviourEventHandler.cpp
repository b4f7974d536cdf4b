/*
 * Passes an object's rect size changes on to outside subscribers, listening only between OnEnable
 * and OnDisable.
 */
#include "ui/controls/UIBehaviourEventHandler.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Swishvale::Components::UI {

void UIBehaviourEventHandler::OnEnable() {
    _subscriptions.Add(Platform::RectTransform::Of(Object()).DimensionsChanged, this,
                       &UIBehaviourEventHandler::OnRectTransformDimensionsChange);
}

void UIBehaviourEventHandler::OnDisable() {
    // Without this, the next OnEnable would add a second subscription and one size change would be
    // raised twice.
    _subscriptions.Clear();
}

void UIBehaviourEventHandler::OnRectTransformDimensionsChange() {
    if (OnRectTransformDimensionsChangeEvent.HasHandlers())
        OnRectTransformDimensionsChangeEvent.Raise(this, RectTransformDimensionsChangedEventArgs{});
}

}  // namespace Tessaly::Swishvale::Components::UI
