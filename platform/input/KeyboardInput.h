#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Event.h"
#include "platform/input/PointerInput.h"
#include "platform/time/EngineSystem.h"

namespace Tessaly::Platform {

// The keys an input field or a popup reacts to. Escape is also the phone's back button.
enum class Key { Backspace, Enter, Escape, Tab, Delete, Left, Right, Home, End };

// Typed text and editing keys for input fields. The window (or the headless input script, or
// a test) feeds them at any time; the frame's input stage raises them, in the order fed, so
// handlers run inside the frame like every other input.
class KeyboardInput : public EngineSystem {
public:
    // Right after the pointer, so a tap that focuses a field is seen before text typed in
    // the same frame.
    static constexpr int ORDER = PointerInput::ORDER + 1;
    int Order() const override { return ORDER; }

    static KeyboardInput& Current();

    // Text as typed, in UTF-8 (one character or a composed word).
    void Type(std::string text);
    void Press(Key key);

    Event<const std::string&> TextTyped;
    Event<Key> KeyPressed;

    // An input field being edited asks for text; the window then shows the on-screen
    // keyboard where the device has one. Desktop windows receive text either way.
    void SetTextWanted(bool wanted) { _textWanted = wanted; }
    bool TextWanted() const { return _textWanted; }

    void Input() override;

private:
    std::vector<std::variant<std::string, Key>> _queue;
    bool _textWanted = false;
};

}  // namespace Tessaly::Platform
