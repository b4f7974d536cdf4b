/*
 * Holds the entry's text as UTF-8 and edits it by whole code points. Typed input passes the limit
 * check and Accepts one character at a time, while SetText applies the limit alone. Edits end in
 * Changed, which refreshes the display and then raises ValueChanged if asked to. One weak
 * reference shared by all fields names the focused one, and Activate and Deactivate keep it in
 * step with each field's own flag.
 */
#include "platform/widgets/InputField.h"

#include <cctype>

#include "platform/core/ProcessReset.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Text.h"

namespace Tessaly::Platform {
namespace {

Weak<InputField>& FocusedField() {
    // A function-local static is built on first use, so other static initializers may call this in
    // any order.
    static Weak<InputField> field;
    return field;
}

const ProcessReset::Registrar resetFocus{"InputField.Focused", [] { FocusedField() = {}; }};

std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation byte or invalid lead counts as one byte, so loops stepping by this
    // length still advance.
    return 1;
}

std::size_t CountCodePoints(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Cuts `s` to at most `limit` code points.
std::string CutTo(std::string s, int limit) {
    if (limit <= 0) return s;
    std::size_t count = 0;
    // With limit 2, "héllo" passes offsets 0 and 1, then exceeds the limit at offset 3, leaving
    // the three bytes of "hé".
    for (std::size_t i = 0; i < s.size(); i += CodePointLength(static_cast<unsigned char>(s[i])))
        if (++count > static_cast<std::size_t>(limit)) return s.substr(0, i);
    return s;
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

InputField* InputField::Focused() {
    return FocusedField().Get();
}

void InputField::SetText(std::string text) {
    std::string cut = CutTo(std::move(text), _characterLimit);
    if (cut == _text) return;
    _text = std::move(cut);
    Changed(true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = CutTo(std::move(text), _characterLimit);
    Changed(false);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    // Notifies only if the new limit shortens the text; otherwise SetText finds it equal and
    // returns.
    SetText(_text);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = Weak<Text>(text);
    RefreshDisplay();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = Weak<Graphic>(placeholder);
    RefreshDisplay();
}

void InputField::Activate() {
    if (!IsInteractable() || _focused) return;
    // The old field raises EndEdit before this one raises Selected.
    if (InputField* other = Focused(); other && other != this) other->Deactivate();
    // Set before the event system and the handlers are called, so a nested Activate on this field
    // returns at the guard.
    _focused = true;
    FocusedField() = Weak<InputField>(this);
    if (EventSystem* events = EventSystem::Current()) events->SetSelected(&Object());
    Selected.Raise(_text);
}

void InputField::Deactivate() {
    if (!_focused) return;
    // Cleared before EndEdit is raised, so a handler that calls Deactivate again does not raise it
    // twice.
    _focused = false;
    if (Focused() == this) FocusedField() = {};
    EndEdit.Raise(_text);
}

// `before` is the text already accepted, and `ch` must not be empty. Position rules rest on
// `before`: a minus needs it empty, a point or an @ needs it to hold none yet.
bool InputField::Accepts(std::string_view ch, const std::string& before) const {
    unsigned char lead = static_cast<unsigned char>(ch.front());
    if (lead < 0x20 || lead == 0x7F) return false;  // control characters never enter
    bool ascii = lead < 0x80;
    char c = static_cast<char>(lead);
    switch (_contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::Alphanumeric:
            return ascii && (IsAsciiLetter(c) || IsAsciiDigit(c));
        case ContentType::Pin:
            return ascii && IsAsciiDigit(c);
        case ContentType::IntegerNumber:
            return ascii && (IsAsciiDigit(c) || (c == '-' && before.empty()));
        case ContentType::DecimalNumber:
            return ascii && (IsAsciiDigit(c) || (c == '-' && before.empty()) ||
                             (c == '.' && before.find('.') == std::string::npos));
        case ContentType::Name:
            return !ascii || IsAsciiLetter(c) || c == ' ' || c == '\'';
        case ContentType::EmailAddress: {
            if (!ascii) return false;
            if (c == '@') return before.find('@') == std::string::npos;
            static const std::string_view ALLOWED = "!#$%&'*+-/=?^_`{|}~.";
            return IsAsciiLetter(c) || IsAsciiDigit(c) || ALLOWED.find(c) != std::string_view::npos;
        }
    }
    return false;
}

void InputField::InsertText(std::string_view utf8) {
    if (!IsInteractable()) return;
    std::string before = _text;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = std::min(CodePointLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        std::string_view ch = utf8.substr(i, length);
        i += length;
        if (_characterLimit > 0 && CountCodePoints(_text) >= static_cast<std::size_t>(_characterLimit)) break;
        // Checks against the growing text, so "1.2.3" typed into an empty decimal field becomes
        // "1.23".
        if (Accepts(ch, _text)) _text.append(ch);
    }
    if (_text != before) Changed(true);
}

void InputField::Backspace() {
    if (!IsInteractable() || _text.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a two-byte "é" goes as a whole.
    std::size_t i = _text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(_text[i]) & 0xC0) == 0x80) --i;
    _text.erase(i);
    Changed(true);
}

void InputField::Submit() {
    if (!IsInteractable()) return;
    Submitted.Raise(_text);
    if (_focused) {
        Deactivate();
    } else {
        // Deactivate returns early on an unfocused field, so EndEdit is raised here instead.
        EndEdit.Raise(_text);
    }
}

void InputField::Changed(bool notify) {
    // Refreshed first, so ValueChanged handlers find the text component and placeholder up to
    // date.
    RefreshDisplay();
    if (notify) ValueChanged.Raise(_text);
}

void InputField::RefreshDisplay() {
    if (Text* text = _textComponent.Get()) {
        bool masked = _contentType == ContentType::Password || _contentType == ContentType::Pin;
        // One mask character per code point, not per byte: "é1" shows as two.
        text->SetText(masked ? std::string(CountCodePoints(_text), MASK) : _text);
    }
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    Activate();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    Deactivate();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    RefreshDisplay();
}

void InputField::OnDisable() {
    Deactivate();
    Selectable::OnDisable();
}

}  // namespace Tessaly::Platform
