#include "ui/controls/UIBehaviourEventHandler.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Swishvale::Components::UI {

void UIBehaviourEventHandler::OnEnable() {
    _token = Platform::RectTransform::Of(Object()).DimensionsChanged.Add(
        this, &UIBehaviourEventHandler::OnRectTransformDimensionsChange);
}

void UIBehaviourEventHandler::OnDisable() {
    if (Platform::RectTransform* rect = Object().Get<Platform::RectTransform>())
        rect->DimensionsChanged.Remove(_token);
    _token = 0;
}

void UIBehaviourEventHandler::OnRectTransformDimensionsChange() {
    if (OnRectTransformDimensionsChangeEvent.HasHandlers())
        OnRectTransformDimensionsChangeEvent.Raise(this, RectTransformDimensionsChangedEventArgs{});
}

}  // namespace Tessaly::Swishvale::Components::UI
