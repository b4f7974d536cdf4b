#pragma once

#include "platform/scene/SceneObject.h"

namespace Tessaly::UI::Controls {

// Shows or hides a part of a screen that its template may not have built: nothing for none.
inline void SetShown(Platform::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace Tessaly::UI::Controls
