/*
 * Updates the visible flag before switching the scene object, when showing and when hiding.
 */
#include "ui/controls/KControl.h"

#include "platform/scene/SceneObject.h"

namespace Tessaly::UI::Controls {

void KControl::Show() {
    _visible = true;
    Object().SetActive(true);
}

void KControl::Hide() {
    _visible = false;
    Object().SetActive(false);
}

}  // namespace Tessaly::UI::Controls
