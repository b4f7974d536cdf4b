#pragma once

#include <string>
#include <string_view>

#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"
#include "ui/controls/RectTransformDimensionsChangedEventArgs.h"

namespace Tessaly::Platform {
class Text;
}

namespace Tessaly::Swishvale::Components::UI {

// The UI text of nearly every screen: a string drawn twice, a border copy behind a face
// copy. It can follow the size of its border text: when the template marks it rescalable
// and SetRescalability(true) attached its handler to the border's UIBehaviourEventHandler,
// each size change of the border text resizes this component's own rect to the border's
// and raises OnRectTransformDimensionsChangedEvent (through KExtensions::Raise, which
// warns when nobody listens). A border text without that handler never resizes.
class BorderedTextUIComponent : public Platform::Behaviour {
public:
    Core::KEventHandler<RectTransformDimensionsChangedEventArgs> OnRectTransformDimensionsChangedEvent;

    const std::string& Text() const { return _text; }
    // Writes the string to the border and the face copy (every time, also the same string).
    void SetText(std::string text);
    // Writes the stored string to both copies again.
    void RefreshText();
    // Face colour, border colour: from an HTML colour, alpha kept.
    void SetTextColor(std::string_view hexColor);
    void SetBorderColor(std::string_view hexColor);
    // The alpha of both copies, face first; their colours stay.
    void SetAlpha(float alpha);
    // Whether both copies read colour and size tags in their text.
    void SetRichText(bool rich);
    // Best fit: both copies shrink to fit their rect, from their font size down to
    // `minFontSize` at the least (a long name on a plate).
    void SetAutoSize(float minFontSize);
    // Detaches the size handler from the border's UIBehaviourEventHandler, then attaches it
    // again when `isRescalable`; nothing without that handler. The template's rescalable
    // flag is not changed: a text follows its size only with both.
    void SetRescalability(bool isRescalable);

    // --- set by the template ---
    void SetTexts(Platform::Text* border, Platform::Text* face);
    void SetIsRescalable(bool isRescalable) { _isRescalable = isRescalable; }
    bool IsRescalable() const { return _isRescalable; }
    void SetEditorText(std::string text);

private:
    void OnBorderDimensionsChanged(Core::KEventSender sender,
                                   const RectTransformDimensionsChangedEventArgs& args);

    std::string _text;
    bool _isRescalable = false;
    Platform::Weak<Platform::Text> _textBorder;
    Platform::Weak<Platform::Text> _textFace;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Components::UI
