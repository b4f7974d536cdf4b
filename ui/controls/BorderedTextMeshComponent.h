#pragma once

#include <string>
#include <string_view>

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class WorldText;
}

namespace Tessaly::Swishvale::Components::UI {

// A string drawn in the world twice: a border copy behind a face copy, each with its own
// colour (the match's score texts). It holds only its last string; the copies show what was
// last written to them.
class BorderedTextMeshComponent : public Platform::Behaviour {
public:
    const std::string& Text() const { return _text; }
    // Writes the string to the border and the face copy (every time, also the same string).
    void SetText(std::string text);
    // Writes the stored string to both copies again.
    void RefreshText();
    // The face colour from an HTML colour; its alpha is kept.
    void SetColor(std::string_view hexColor);
    // Shows or hides the border copy's object.
    void SetBorderVisibility(bool activate);

    // --- set by the template: the copies and the string it was made with (written to both) ---
    void SetTexts(Platform::WorldText* border, Platform::WorldText* face);
    void SetEditorText(std::string text);

private:
    std::string _text;
    Platform::Weak<Platform::WorldText> _textBorder;
    Platform::Weak<Platform::WorldText> _textFace;
};

}  // namespace Tessaly::Swishvale::Components::UI
