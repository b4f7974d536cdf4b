#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {

// The vertex gradient of the Text on the same object: while on, the text is drawn shaded from
// `Top` at its first line's top to `Bottom` at its last line's foot, each multiplied with the
// text's own colour (and its rich-text colours). Off, the text draws as if it had none.
class TextGradient : public Behaviour {
public:
    bool GradientOn() const { return _on; }
    void SetGradientOn(bool on) { _on = on; }
    Color Top() const { return _top; }
    Color Bottom() const { return _bottom; }
    void SetColors(Color top, Color bottom) {
        _top = top;
        _bottom = bottom;
    }

private:
    bool _on = false;
    Color _top = Color::White();
    Color _bottom = Color::White();
};

}  // namespace Tessaly::Platform
