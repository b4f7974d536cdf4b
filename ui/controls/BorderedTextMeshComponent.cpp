/*
 * Writes one stored string to two world texts held by weak reference, looking each up again on
 * every call, so a copy that is unset or destroyed is skipped while the other still updates.
 */
#include "ui/controls/BorderedTextMeshComponent.h"

#include "framework/core/KExtensions.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/WorldText.h"

namespace Tessaly::Swishvale::Components::UI {

void BorderedTextMeshComponent::SetText(std::string text) {
    _text = std::move(text);
    RefreshText();
}

void BorderedTextMeshComponent::RefreshText() {
    if (Platform::WorldText* border = _textBorder.Get()) border->SetText(_text);
    if (Platform::WorldText* face = _textFace.Get()) face->SetText(_text);
}

void BorderedTextMeshComponent::SetColor(std::string_view hexColor) {
    if (Platform::WorldText* face = _textFace.Get()) Extensions::KExtensions::SetColor(*face, hexColor);
}

void BorderedTextMeshComponent::SetBorderVisibility(bool activate) {
    if (Platform::WorldText* border = _textBorder.Get()) border->Object().SetActive(activate);
}

// Only the references change here; a string stored earlier reaches the new copies at the next
// SetText or RefreshText.
void BorderedTextMeshComponent::SetTexts(Platform::WorldText* border, Platform::WorldText* face) {
    _textBorder = border;
    _textFace = face;
}

void BorderedTextMeshComponent::SetEditorText(std::string text) {
    SetText(std::move(text));
}

}  // namespace Tessaly::Swishvale::Components::UI
