#include "ui/controls/ScreenBuilder.h"

#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenPalette.h"

namespace Tessaly::UI::Controls {

using Platform::Color;
using Platform::SceneObject;
using Platform::TextAlign;
using Platform::Vec2;
using BorderedText = Swishvale::Components::UI::BorderedTextUIComponent;

Platform::Canvas* ScreenBuilder::Canvas(SceneObject& root, const char* sortingLayer, int sortingOrder) {
    auto* canvas = root.AddBehaviour<Platform::Canvas>();
    canvas->SetSortingLayer(sortingLayer);
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

Platform::RectTransform* ScreenBuilder::Rect(SceneObject& parent, const char* name, Vec2 position, Vec2 size,
                                             Vec2 anchor) {
    Platform::RectTransform* rect = Platform::RectTransform::Create(parent, name);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

SceneObject& ScreenBuilder::Fill(SceneObject& parent, const char* name) {
    Platform::RectTransform* rect = Platform::RectTransform::Create(parent, name);
    rect->Stretch();
    return rect->Object();
}

Platform::Image* ScreenBuilder::Box(SceneObject& parent, const char* name, Vec2 position, Vec2 size,
                                    Color color, float rotation) {
    Platform::RectTransform* rect = Rect(parent, name, position, size);
    rect->GetTransform().SetLocalRotation(rotation);
    auto* image = rect->Object().AddBehaviour<Platform::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

Platform::Image* ScreenBuilder::Cover(SceneObject& parent, const char* name, Color color, bool blocking) {
    auto* image = Fill(parent, name).AddBehaviour<Platform::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(blocking);
    return image;
}

Platform::Image* ScreenBuilder::Disc(SceneObject& parent, const char* name, Vec2 position, float radius,
                                     Color color) {
    Platform::Image* image = Box(parent, name, position, {radius * 2.0f, radius * 2.0f}, color);
    image->SetImageType(Platform::Image::Type::Filled);
    image->SetFillMethod(Platform::Image::FillMethod::Radial);
    image->SetFillAmount(1.0f);
    return image;
}

SceneObject& ScreenBuilder::Ball(SceneObject& parent, const char* name, Vec2 position, float radius) {
    SceneObject& ball = Disc(parent, name, position, radius, ScreenPalette::ORANGE)->Object();
    const float seam = radius * 0.09f;
    Box(ball, "SeamH", {0.0f, 0.0f}, {radius * 2.0f, seam}, ScreenPalette::SEAM);
    Box(ball, "SeamV", {0.0f, 0.0f}, {seam, radius * 2.0f}, ScreenPalette::SEAM);
    return ball;
}

Platform::Text* ScreenBuilder::TextIn(SceneObject& parent, const char* name, Platform::Vec2 position,
                                      Platform::Vec2 size, const std::string& text, float fontSize,
                                      Color color, TextAlign align) {
    return Label(Rect(parent, name, position, size)->Object(), "Text", text, fontSize, color, align);
}

Platform::Text* ScreenBuilder::Label(SceneObject& parent, const char* name, const std::string& text,
                                     float fontSize, Color color, TextAlign align) {
    auto* label = Fill(parent, name).AddBehaviour<Platform::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(align);
    label->SetWordWrap(false);
    label->SetRaycastTarget(false);
    return label;
}

BorderedText* ScreenBuilder::Bordered(SceneObject& parent, const char* name, Vec2 position, Vec2 size,
                                      const std::string& text, float fontSize, Color face, TextAlign align,
                                      Vec2 anchor) {
    SceneObject& object = Rect(parent, name, position, size, anchor)->Object();
    Platform::Text* border = Label(object, "Border", text, fontSize, ScreenPalette::SHADOW, align);
    const float offset = fontSize * 0.05f + 1.0f;
    Platform::RectTransform::Of(border->Object()).SetAnchoredPosition({offset, -offset});
    Platform::Text* faceText = Label(object, "Face", text, fontSize, face, align);
    auto* bordered = object.AddBehaviour<BorderedText>();
    bordered->SetTexts(border, faceText);
    bordered->SetEditorText(text);
    return bordered;
}

KButton* ScreenBuilder::Button(SceneObject& parent, const char* name, Vec2 position, Vec2 size, Color color,
                               const char* label, Color labelColor) {
    const std::string shadow = std::string(name) + "Shadow";
    Box(parent, shadow.c_str(), position + Vec2{6.0f, -8.0f}, size, ScreenPalette::SHADOW);
    SceneObject& object = Rect(parent, name, position, size)->Object();
    auto* image = object.AddBehaviour<Platform::Image>();
    image->SetColor(color);
    auto* button = object.AddBehaviour<Platform::Button>();
    Label(object, "Label", label, size.y * 0.45f, labelColor, TextAlign::Center);

    auto* animator = object.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(BUTTON_IDLE_STATE, std::make_shared<Platform::AnimationClip>(BUTTON_IDLE_STATE, 0.0f));
    auto click = std::make_shared<Platform::AnimationClip>(KButton::ANIMATION_CLICK, 0.15f);
    click->AddFloatCurve(
        "",
        Platform::AnimationCurve(
            {{0.0f, 1.0f, 0.0f, 0.0f}, {0.07f, 0.92f, 0.0f, 0.0f}, {0.15f, 1.0f, 0.0f, 0.0f}}),
        Platform::AnimationClip::UniformScale());
    animator->AddState(KButton::ANIMATION_CLICK, click);

    auto* kbutton = object.AddBehaviour<KButton>();
    kbutton->SetButton(button);
    kbutton->SetAnimator(animator);
    return kbutton;
}

Platform::Slider* ScreenBuilder::ProgressSlider(Platform::SceneObject& parent, const char* name,
                                                Platform::Vec2 position, Platform::Vec2 size,
                                                Platform::Color fillColor) {
    Platform::SceneObject& bar = Rect(parent, name, position, size)->Object();
    auto* track = bar.AddBehaviour<Platform::Image>();
    track->SetColor(ScreenPalette::NIGHT);
    track->SetRaycastTarget(false);
    Platform::RectTransform* fill = Platform::RectTransform::Create(bar, "Fill");
    auto* fillImage = fill->Object().AddBehaviour<Platform::Image>();
    fillImage->SetColor(fillColor);
    fillImage->SetRaycastTarget(false);
    auto* slider = bar.AddBehaviour<Platform::Slider>();
    slider->SetTransition(Platform::Selectable::Transition::None);
    slider->SetInteractable(false);
    slider->SetFillRect(fill);
    fill->SetSizeDelta({0.0f, 0.0f});
    fill->SetAnchoredPosition({0.0f, 0.0f});
    slider->SetValue(0.0f);
    return slider;
}

void ScreenBuilder::MirrorX(Platform::RectTransform& rect) {
    const Vec2 min = rect.AnchorMin();
    const Vec2 max = rect.AnchorMax();
    const Vec2 pivot = rect.Pivot();
    const Vec2 position = rect.AnchoredPosition();
    rect.SetAnchors({1.0f - max.x, min.y}, {1.0f - min.x, max.y});
    rect.SetPivot({1.0f - pivot.x, pivot.y});
    rect.SetAnchoredPosition({-position.x, position.y});
}

}  // namespace Tessaly::UI::Controls
