/*
 * Reveals a string by giving a Text widget ever longer prefixes of it. ShowText records where each
 * letter ends, OnUpdate turns elapsed time into a letter count, and Write cuts the string at that
 * letter's end.
 */
#include "platform/widgets/Typewriter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RichText.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Text.h"

namespace Tessaly::Platform {
namespace {

// Continuation bytes of a UTF-8 sequence belong to the letter before them.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

}  // namespace

void Typewriter::SetTarget(Text* text) {
    _target = Weak<Text>(text);
}

Text* Typewriter::Target() {
    // Also looks again once an earlier target is gone.
    if (_target.Get() == nullptr) {
        if (Text* own = Object().Get<Text>()) _target = Weak<Text>(own);
    }
    return _target.Get();
}

void Typewriter::ShowText(std::string text) {
    _text = std::move(text);
    _letterEnds.clear();
    for (const RichText::Piece& piece : RichText::Tokenize(_text)) {
        if (piece.tag) continue;
        for (std::size_t i = piece.begin; i < piece.begin + piece.length; ++i) {
            // For "<b>é</b>!" the ends are 5 and 10: é takes bytes 3 and 4, and the closing tag
            // arrives with the "!".
            const bool lastOfLetter = i + 1 == piece.begin + piece.length ||
                                      !IsContinuation(static_cast<unsigned char>(_text[i + 1]));
            if (lastOfLetter) _letterEnds.push_back(i + 1);
        }
    }
    _elapsed = 0.0f;
    _shown = 0;
    if (_lettersPerSecond <= 0.0f) _shown = LetterCount();
    Write();
}

void Typewriter::SkipTypewriter() {
    _shown = LetterCount();
    Write();
}

void Typewriter::OnUpdate() {
    if (!IsTyping()) return;
    _elapsed += Time::DeltaTime();
    // A hair of slack so a frame that lands exactly on a letter's time shows it.
    const int due = static_cast<int>(std::floor(_elapsed * _lettersPerSecond + 1e-4f));
    // A long frame may be due more letters than exist. At 40 letters per second, 0.1 seconds shows
    // 4.
    const int shown = std::clamp(due, 0, LetterCount());
    if (shown == _shown) return;
    _shown = shown;
    Write();
}

void Typewriter::Write() {
    Text* text = Target();
    if (text == nullptr) return;
    // Uses the whole string, as tags after the last letter lie beyond the last recorded end. It
    // also covers a text without letters.
    if (_shown >= LetterCount()) {
        text->SetText(_text);
        return;
    }
    text->SetText(_shown == 0 ? std::string() : _text.substr(0, _letterEnds[_shown - 1]));
}

}  // namespace Tessaly::Platform
