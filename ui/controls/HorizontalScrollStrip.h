#pragma once

#include <string>

#include "platform/core/Color.h"

namespace Tessaly::Platform {
class HorizontalLayoutGroup;
class RectTransform;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {

class KScrollRect;

// A row of items that scrolls sideways inside its view.
struct HorizontalScrollStrip {
    KScrollRect* Scroll = nullptr;
    Platform::RectTransform* Content = nullptr;
    Platform::HorizontalLayoutGroup* Layout = nullptr;
};

// Turns `view` into a masked strip on `background` that scrolls horizontally only, holding the
// content row `contentName`: its children line up from the left, `padding` from each end and
// `spacing` apart, each at its own size, and the row grows with them.
HorizontalScrollStrip MakeHorizontalScrollStrip(Platform::SceneObject& view, const std::string& contentName,
                                                Platform::Color background, float padding, float spacing);

}  // namespace Tessaly::Swishvale::Components::UI
