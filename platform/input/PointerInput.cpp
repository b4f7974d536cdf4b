/*
 * Queues raw pointer events and folds them, once per input stage, into a position, a held state,
 * press and release flags and a movement delta.
 */
#include "platform/input/PointerInput.h"

#include "platform/time/Engine.h"

namespace Tessaly::Platform {

PointerInput& PointerInput::Current() { return Engine::Current().System<PointerInput>(); }

void PointerInput::Press(Vec2 p) { _queue.push_back({Kind::Press, p}); }
void PointerInput::Move(Vec2 p) { _queue.push_back({Kind::Move, p}); }
void PointerInput::Release(Vec2 p) { _queue.push_back({Kind::Release, p}); }

void PointerInput::Input() {
    Vec2 before = _position;
    _pressedThisFrame = false;
    _releasedThisFrame = false;
    for (const Raw& raw : _queue) {
        _position = raw.position;
        switch (raw.kind) {
            case Kind::Press:
                // A press while already held keeps the first press position. Press and release in
                // one frame set both flags and leave the pointer not held.
                if (!_held) {
                    _pressedThisFrame = true;
                    _pressPosition = raw.position;
                }
                _held = true;
                break;
            case Kind::Release:
                if (_held) _releasedThisFrame = true;
                _held = false;
                break;
            case Kind::Move:
                break;
        }
    }
    _queue.clear();
    // Net movement only: from x 10, moves to 30 and then 15 give 5.
    _delta = _position - before;
}

}  // namespace Tessaly::Platform
