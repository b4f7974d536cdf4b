#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Math.h"
#include "ui/controls/ScreenPalette.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::Swishvale::Components::UI {
class ScalableIconTextUIComponent;
}

namespace Tessaly::UI::Controls {

// A price or a time: a square icon of 70 % of the height left of a bordered text, laid out
// by the component when it fills.
struct IconTextDef {
    std::string name = "";
    Platform::Vec2 position{0.0f, 0.0f};
    Platform::Vec2 size{0.0f, 0.0f};
    Platform::Color iconColor = ScreenPalette::CREAM;
    float fontSize = 44.0f;
};

// Builds the icon and its text under a holder named `def.name` and answers the holder's
// component (hidden data until SetData).
Swishvale::Components::UI::ScalableIconTextUIComponent* IconText(Platform::SceneObject& parent,
                                                                 const IconTextDef& def);

}  // namespace Tessaly::UI::Controls
