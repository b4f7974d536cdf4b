/*
 * Queues text and keys in one list, so their relative order survives until the frame's input stage
 * raises them as events.
 */
#include "platform/input/KeyboardInput.h"

#include <utility>

#include "platform/time/Engine.h"

namespace Tessaly::Platform {

KeyboardInput& KeyboardInput::Current() {
    return Engine::Current().System<KeyboardInput>();
}

void KeyboardInput::Type(std::string text) {
    if (!text.empty()) _queue.emplace_back(std::move(text));
}

void KeyboardInput::Press(Key key) {
    _queue.emplace_back(key);
}

void KeyboardInput::Input() {
    // Handlers may feed more input; that waits for the next frame.
    auto pending = std::move(_queue);
    // Must come before the loop: clearing afterwards would drop what handlers feed while it runs.
    _queue.clear();
    for (auto& item : pending) {
        if (auto* text = std::get_if<std::string>(&item)) {
            TextTyped.Raise(*text);
        } else {
            KeyPressed.Raise(std::get<Key>(item));
        }
    }
}

}  // namespace Tessaly::Platform
