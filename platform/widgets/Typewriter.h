#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {

class Text;

// Reveals a text letter by letter on a Text widget, driven by scaled frame time: ShowText
// clears the widget and each frame adds the letters the elapsed time allows, so the reveal
// stretches with the time scale and pauses while the object is inactive. Rich-text tags are
// never cut: each goes in whole with the letter after it. A letter is one UTF-8 character;
// line breaks and spaces count as letters.
class Typewriter : public Behaviour {
public:
    static constexpr float DEFAULT_LETTERS_PER_SECOND = 40.0f;

    // The widget written to; without one, the Text on this object when first needed.
    void SetTarget(Text* text);
    // Letters per second of scaled time; 0 or less shows every text whole at once.
    void SetLettersPerSecond(float lettersPerSecond) { _lettersPerSecond = lettersPerSecond; }
    float LettersPerSecond() const { return _lettersPerSecond; }

    // Starts revealing `text` from its first letter; the widget shows nothing until the
    // first frame that reaches a letter.
    void ShowText(std::string text);
    // The whole text at once.
    void SkipTypewriter();

    const std::string& FullText() const { return _text; }
    int LetterCount() const { return static_cast<int>(_letterEnds.size()); }
    int ShownLetterCount() const { return _shown; }
    bool IsTyping() const { return _shown < LetterCount(); }

protected:
    void OnUpdate() override;

private:
    Text* Target();
    void Write();

    Weak<Text> _target;
    std::string _text;
    // Byte offset just past each letter, tags before it included.
    std::vector<std::size_t> _letterEnds;
    float _lettersPerSecond = DEFAULT_LETTERS_PER_SECOND;
    float _elapsed = 0.0f;
    int _shown = 0;
};

}  // namespace Tessaly::Platform
