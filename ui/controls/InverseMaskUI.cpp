#include "ui/controls/InverseMaskUI.h"

namespace Tessaly::Swishvale::Components::UI {

Platform::MaterialOverride InverseMaskUI::GetMaterialForRendering() const {
    Platform::MaterialOverride copy = Material();
    copy.floats[STENCIL_COMP] = STENCIL_NOT_EQUAL;
    return copy;
}

}  // namespace Tessaly::Swishvale::Components::UI
