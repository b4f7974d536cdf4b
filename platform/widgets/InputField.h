#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/widgets/Selectable.h"

namespace Tessaly::Platform {

class Graphic;
class Text;

// A one-line text entry. A click focuses it (and selects it in the event system);
// selecting something else, Submit, or disabling it ends the edit. Keys come from the
// window (or a test) through InsertText, Backspace and Submit; the window sends them to
// Focused(). Every inserted character is checked against the content type and the
// character limit; rejected characters are dropped.
class InputField : public Selectable, public PointerClickHandler {
public:
    enum class ContentType {
        Standard,       // any printable text
        Alphanumeric,   // A-Z, a-z, 0-9
        IntegerNumber,  // digits, a leading minus
        DecimalNumber,  // digits, one point, a leading minus
        Pin,            // digits, shown masked
        Name,           // letters, spaces and apostrophes
        EmailAddress,   // the characters of an address, one @
        Password,       // any printable text, shown masked
    };
    static constexpr char MASK = '*';

    // The focused field, for the window's keyboard; nullptr when none is.
    static InputField* Focused();

    const std::string& GetText() const { return _text; }
    // Sets the text as given (cut to the character limit) and notifies.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // Characters (code points) allowed; 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type) { _contentType = type; }

    // The text that shows the entry (masked for passwords and pins) and the graphic shown
    // while the entry is empty.
    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return _focused; }
    void Activate();
    // Ends the edit: raises EndEdit once when it was focused.
    void Deactivate();

    // Keyboard input; ignored while the field is not interactable.
    void InsertText(std::string_view utf8);
    void Backspace();
    // The player confirmed: raises Submitted, then ends the edit.
    void Submit();

    Event<const std::string&> ValueChanged;
    // The edit began (the field took the focus), with the text it holds.
    Event<const std::string&> Selected;
    Event<const std::string&> Submitted;
    Event<const std::string&> EndEdit;

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Accepts(std::string_view character, const std::string& before) const;
    void Changed(bool notify);
    void RefreshDisplay();

    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    Weak<Text> _textComponent;
    Weak<Graphic> _placeholder;
    bool _focused = false;
};

}  // namespace Tessaly::Platform
