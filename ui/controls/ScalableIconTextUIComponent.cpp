/*
 * Copies the text and sprite name from the data into two weakly held widgets, and passes the
 * text's size changes on to its own listeners. Init, OnShow and OnRefresh all go through Fill,
 * which can run repeatedly. SetParts has to come before OnShow, because the text is subscribed to
 * there and nowhere else.
 */
#include "ui/controls/ScalableIconTextUIComponent.h"

#include "framework/core/KExtensions.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Components::UI {

void ScalableIconTextUIComponent::Init() {
    Fill();
}

void ScalableIconTextUIComponent::SetColor(std::string_view hexColor) {
    if (BorderedTextUIComponent* text = _text.Get()) text->SetTextColor(hexColor);
}

void ScalableIconTextUIComponent::SetParts(BorderedTextUIComponent* text, Platform::Image* icon) {
    _text = text;
    _icon = icon;
}

void ScalableIconTextUIComponent::OnShow() {
    Fill();
    // Subscribed after Fill, so a size report raised during that first fill is not handled here;
    // one raised by a later refresh is.
    if (BorderedTextUIComponent* text = _text.Get())
        _subscriptions.Add(text->OnRectTransformDimensionsChangedEvent, this,
                           &ScalableIconTextUIComponent::OnTextDimensionsChanged);
}

void ScalableIconTextUIComponent::OnRefresh() {
    Fill();
}

void ScalableIconTextUIComponent::OnHide() {
    // Cleared first, so emptying the text below cannot cause another layout and event while
    // hiding.
    _subscriptions.Clear();
    BorderedTextUIComponent* text = _text.Get();
    if (text) text->SetText("");
    if (Platform::Image* icon = _icon.Get()) icon->SetSprite("");
    if (text) text->SetRescalability(false);
}

void ScalableIconTextUIComponent::Fill() {
    const auto& data = Data();
    if (!data) {
        // Shown or refreshed before its data was set: there is nothing to show.
        Platform::Log::Warning("[ScalableIconTextUIComponent] - Fill: Data is NULL! (Object: {0})",
                               Object().Path());
        return;
    }
    BorderedTextUIComponent* text = _text.Get();
    if (text) text->SetText(data->Text);
    if (Platform::Image* icon = _icon.Get()) icon->SetSprite(data->Icon);
    if (text) {
        text->SetRescalability(true);
        text->RefreshText();
    }
}

void ScalableIconTextUIComponent::OnTextDimensionsChanged(Core::KEventSender,
                                                          const RectTransformDimensionsChangedEventArgs&) {
    // The layout is rebuilt before the event goes out, so listeners that measure this component
    // read its new size.
    Platform::RectTransform::Of(Object()).RebuildLayoutImmediate();
    Extensions::KExtensions::Raise(OnRectTransformDimensionsChangedEvent, this);
}

}  // namespace Tessaly::Swishvale::Components::UI
