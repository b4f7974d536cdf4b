/*
 * Wraps the recording of a graphic: DrawInto lends the canvas state to Stamp for the length of
 * Record, and Stamp fades and clips the commands passed to it.
 */
#include "platform/widgets/Graphic.h"

#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {
namespace {

bool Overlaps(const DrawRect& a, const DrawRect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

}  // namespace

void Graphic::DrawInto(DrawList& list, const DrawState& state) {
    RectTransform& rect = Rect();
    if (state.clipped && !Overlaps(rect.ScreenBounds(), state.clip)) return;
    _state = &state;
    _source = Object().Path();
    Record(list, rect.ScreenMap());
    _state = nullptr;
}

DrawCommand& Graphic::Stamp(DrawCommand& command) const {
    command.space = DrawSpace::Screen;
    command.source = _source;
    if (_state) {
        // Multiplies in place, so stamp a command once: at alpha 0.5, a second call would leave
        // 0.25.
        command.color.a *= _state->alpha;
        for (Color& c : command.pointColors) c.a *= _state->alpha;
        if (_state->clipped) command.clip = _state->clip;
    }
    return command;
}

}  // namespace Tessaly::Platform
