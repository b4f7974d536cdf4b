#pragma once

#include "platform/input/PointerInput.h"
#include "platform/time/EngineSystem.h"

namespace Tessaly::Platform {

// The widgets' part of the frame, in the input stage right after PointerInput: it
// refreshes every canvas that draws itself (screen size, camera, layout, Transforms), then
// lets the current EventSystem handle the pointer. Canvases refresh again when they draw,
// so changes made during the frame's hooks are drawn the same frame.
class WidgetSystem : public EngineSystem {
public:
    static constexpr int ORDER = PointerInput::ORDER + 10;
    int Order() const override { return ORDER; }

    WidgetSystem();
    static WidgetSystem& Current();

    void Input() override;
    static void RefreshCanvases();
};

}  // namespace Tessaly::Platform
