/*
 * Passes text, colour, alpha and sizing on to a border and a face text held by weak reference,
 * skipping whichever is gone. Size changes flow the other way: the border's event handler calls
 * OnBorderDimensionsChanged, which resizes this object and raises its own event. SetTexts must
 * come before SetRescalability, since the handler is looked up on the current border.
 */
#include "ui/controls/BorderedTextUIComponent.h"

#include "framework/core/KExtensions.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/UIBehaviourEventHandler.h"

namespace Tessaly::Swishvale::Components::UI {

void BorderedTextUIComponent::SetText(std::string text) {
    _text = std::move(text);
    RefreshText();
}

void BorderedTextUIComponent::RefreshText() {
    if (Platform::Text* border = _textBorder.Get()) border->SetText(_text);
    if (Platform::Text* face = _textFace.Get()) face->SetText(_text);
}

void BorderedTextUIComponent::SetTextColor(std::string_view hexColor) {
    if (Platform::Text* face = _textFace.Get()) Extensions::KExtensions::SetColor(*face, hexColor);
}

void BorderedTextUIComponent::SetBorderColor(std::string_view hexColor) {
    if (Platform::Text* border = _textBorder.Get()) Extensions::KExtensions::SetColor(*border, hexColor);
}

void BorderedTextUIComponent::SetAlpha(float alpha) {
    if (Platform::Text* face = _textFace.Get()) Extensions::KExtensions::SetAlpha(*face, alpha);
    if (Platform::Text* border = _textBorder.Get()) Extensions::KExtensions::SetAlpha(*border, alpha);
}

void BorderedTextUIComponent::SetRichText(bool rich) {
    if (Platform::Text* face = _textFace.Get()) face->SetRichText(rich);
    if (Platform::Text* border = _textBorder.Get()) border->SetRichText(rich);
}

// The current font size becomes the upper limit, read separately for each copy: with size 40 and a
// minimum of 18 the range is 18 to 40.
void BorderedTextUIComponent::SetAutoSize(float minFontSize) {
    for (Platform::Text* text : {_textBorder.Get(), _textFace.Get()}) {
        if (text == nullptr) continue;
        text->SetAutoSize(true);
        text->SetAutoSizeRange(minFontSize, text->FontSize());
    }
}

void BorderedTextUIComponent::SetRescalability(bool isRescalable) {
    Platform::Text* border = _textBorder.Get();
    UIBehaviourEventHandler* handler = border ? border->Object().Get<UIBehaviourEventHandler>() : nullptr;
    if (!handler) return;
    // Clearing first keeps repeated calls with true from attaching the handler twice, which would
    // resize and raise twice per change.
    _subscriptions.Clear();
    if (isRescalable)
        _subscriptions.Add(handler->OnRectTransformDimensionsChangeEvent, this,
                           &BorderedTextUIComponent::OnBorderDimensionsChanged);
}

void BorderedTextUIComponent::SetTexts(Platform::Text* border, Platform::Text* face) {
    _textBorder = border;
    _textFace = face;
}

void BorderedTextUIComponent::SetEditorText(std::string text) {
    SetText(std::move(text));
}

void BorderedTextUIComponent::OnBorderDimensionsChanged(Core::KEventSender sender,
                                                        const RectTransformDimensionsChangedEventArgs& args) {
    // Tested at each event, so a flag changed by SetIsRescalable counts from the next size change
    // without attaching again.
    if (!_isRescalable) return;
    // The resize comes before the raise, so listeners find this rect already updated; without a
    // border the event is still raised.
    if (Platform::Text* border = _textBorder.Get())
        Platform::RectTransform::Of(Object()).SetSizeDelta(border->Rect().Size());
    Extensions::KExtensions::Raise(OnRectTransformDimensionsChangedEvent, sender, args);
}

}  // namespace Tessaly::Swishvale::Components::UI
