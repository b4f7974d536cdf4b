/*
 * Builds named widget trees under a parent object from definition structs, without keeping any
 * state of its own. The builders stack: Rect places an object, Box and Label put an image or a
 * text on one, Disc shapes a Box, and Ball draws on a Disc. The larger widgets create their
 * visible parts first and then hand them to the behaviour that drives them. Creation order is also
 * drawing order, later siblings over earlier ones, so moving a call can hide a part.
 */
#include "ui/controls/ScreenBuilder.h"

#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenPalette.h"

namespace Tessaly::UI::Controls {

using Platform::SceneObject;
using Platform::Vec2;
using BorderedText = Swishvale::Components::UI::BorderedTextUIComponent;

Platform::Canvas* ScreenBuilder::Canvas(SceneObject& root, const char* sortingLayer, int sortingOrder) {
    auto* canvas = root.AddBehaviour<Platform::Canvas>();
    canvas->SetSortingLayer(sortingLayer);
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

Platform::Canvas* ScreenBuilder::Layer(SceneObject& parent, const LayerDef& def) {
    // The canvas goes on a new stretched child, so the sorting of the parent's own canvas stays as
    // it was.
    Platform::Canvas* canvas = Canvas(Fill(parent, def.name.c_str()), def.sortingLayer, def.sortingOrder);
    canvas->SetOverrideSorting(true);
    return canvas;
}

Platform::RectTransform* ScreenBuilder::Rect(SceneObject& parent, const RectDef& def) {
    Platform::RectTransform* rect = Platform::RectTransform::Create(parent, def.name);
    // With both anchors on one point the size delta is the rect's whole size, not an addition to
    // the parent's. Because the pivot is that same point, the position is measured between
    // matching points: with anchor {0, 1} and position {20, -10}, the rect's top left corner lies
    // 20 right of and 10 below the parent's top left corner.
    rect->SetAnchors(def.anchor, def.anchor);
    rect->SetPivot(def.anchor);
    rect->SetSizeDelta(def.size);
    rect->SetAnchoredPosition(def.position);
    return rect;
}

SceneObject& ScreenBuilder::Fill(SceneObject& parent, const char* name) {
    Platform::RectTransform* rect = Platform::RectTransform::Create(parent, name);
    rect->Stretch();
    return rect->Object();
}

Platform::Image* ScreenBuilder::Box(SceneObject& parent, const BoxDef& def) {
    Platform::RectTransform* rect =
        Rect(parent, {.name = def.name, .position = def.position, .size = def.size});
    // Rect was given no anchor, so the pivot is the centre and the box turns about its middle
    // without shifting.
    rect->GetTransform().SetLocalRotation(def.rotation);
    auto* image = rect->Object().AddBehaviour<Platform::Image>();
    image->SetColor(def.color);
    image->SetRaycastTarget(false);
    return image;
}

Platform::Image* ScreenBuilder::Cover(SceneObject& parent, const CoverDef& def) {
    Platform::RectTransform* rect = Platform::RectTransform::Create(parent, def.name);
    // In a 1920 x 1080 parent an inset of 10 gives 1900 x 1060, and an inset of -10 gives 1940 x
    // 1100.
    rect->Stretch(def.inset, def.inset, def.inset, def.inset);
    auto* image = rect->Object().AddBehaviour<Platform::Image>();
    if (!def.sprite.empty()) image->SetSprite(def.sprite);
    image->SetColor(def.color);
    image->SetRaycastTarget(def.blocking);
    return image;
}

Platform::Image* ScreenBuilder::Disc(SceneObject& parent, const DiscDef& def) {
    const float diameter = def.radius * 2.0f;
    Platform::Image* image =
        Box(parent,
            {.name = def.name, .position = def.position, .size = {diameter, diameter}, .color = def.color});
    // Box only makes a square of the diameter; the round shape comes from the radial fill, and an
    // amount of 1 is the full turn.
    image->SetImageType(Platform::Image::Type::Filled);
    image->SetFillMethod(Platform::Image::FillMethod::Radial);
    image->SetFillAmount(1.0f);
    return image;
}

SceneObject& ScreenBuilder::Ball(SceneObject& parent, const BallDef& def) {
    SceneObject& ball = Disc(parent, {.name = def.name,
                                      .position = def.position,
                                      .radius = def.radius,
                                      .color = ScreenPalette::ORANGE})
                            ->Object();
    const float diameter = def.radius * 2.0f;
    // A radius of 50 gives seams 100 long and 4.5 thick. They are children of the disc, so they
    // move and scale with the ball and are drawn over it.
    const float seam = def.radius * 0.09f;
    Box(ball, {.name = "SeamH", .size = {diameter, seam}, .color = ScreenPalette::SEAM});
    Box(ball, {.name = "SeamV", .size = {seam, diameter}, .color = ScreenPalette::SEAM});
    return ball;
}

Platform::Text* ScreenBuilder::TextIn(SceneObject& parent, const TextInDef& def) {
    SceneObject& box = Rect(parent, {.name = def.name, .position = def.position, .size = def.size})->Object();
    // The returned text is the stretched child. Its size and place come from the box, so code that
    // wants to move it has to move the parent object.
    return Label(
        box,
        {.name = "Text", .text = def.text, .fontSize = def.fontSize, .color = def.color, .align = def.align});
}

Platform::Text* ScreenBuilder::Label(SceneObject& parent, const LabelDef& def) {
    auto* label = Fill(parent, def.name.c_str()).AddBehaviour<Platform::Text>();
    label->SetText(def.text);
    label->SetFontSize(def.fontSize);
    label->SetColor(def.color);
    label->SetAlignment(def.align);
    label->SetWordWrap(false);
    // The label covers its whole parent, so as a raycast target it would lie between the pointer
    // and the button or field beneath it.
    label->SetRaycastTarget(false);
    return label;
}

BorderedText* ScreenBuilder::Bordered(SceneObject& parent, const BorderedDef& def) {
    SceneObject& object =
        Rect(parent, {.name = def.name, .position = def.position, .size = def.size, .anchor = def.anchor})
            ->Object();
    // Made before the face, so that the face is drawn on top.
    Platform::Text* border = Label(object, {.name = "Border",
                                            .text = def.text,
                                            .fontSize = def.fontSize,
                                            .color = ScreenPalette::SHADOW,
                                            .align = def.align});
    // The offset grows with the font: 3 units at size 40, 4.5 at size 70. The border stretches
    // over its parent, so setting its position shifts the copy without resizing it.
    const float offset = def.fontSize * 0.05f + 1.0f;
    Platform::RectTransform::Of(border->Object()).SetAnchoredPosition({offset, -offset});
    Platform::Text* face = Label(
        object,
        {.name = "Face", .text = def.text, .fontSize = def.fontSize, .color = def.color, .align = def.align});
    auto* bordered = object.AddBehaviour<BorderedText>();
    bordered->SetTexts(border, face);
    bordered->SetEditorText(def.text);
    return bordered;
}

KButton* ScreenBuilder::Button(SceneObject& parent, const ButtonDef& def) {
    // A button at {0, -145} gets its shadow at {6, -153}. Being a sibling, the shadow does not
    // follow when the button is later moved, hidden or squeezed by the click clip; code that moves
    // or hides a button has to treat both objects.
    Box(parent, {.name = def.name + "Shadow",
                 .position = def.position + Vec2{6.0f, -8.0f},
                 .size = def.size,
                 .color = ScreenPalette::SHADOW});
    SceneObject& object =
        Rect(parent, {.name = def.name, .position = def.position, .size = def.size})->Object();
    // Added directly and not through Box, which switches raycasts off: this image has to receive
    // the press.
    auto* image = object.AddBehaviour<Platform::Image>();
    image->SetColor(def.color);
    auto* button = object.AddBehaviour<Platform::Button>();
    // A button 110 high gets a label of size 49.5.
    Label(object,
          {.name = "Label", .text = def.text, .fontSize = def.size.y * 0.45f, .color = def.textColor});

    auto* animator = object.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(BUTTON_IDLE_STATE, std::make_shared<Platform::AnimationClip>(BUTTON_IDLE_STATE, 0.0f));
    auto click = std::make_shared<Platform::AnimationClip>(KButton::ANIMATION_CLICK, 0.15f);
    // The keys hold time, scale and two flat tangents. The scale goes from 1 to 0.92 at 0.07 s and
    // is back at 1 at 0.15 s, the clip's full length, so a finished click leaves the button at its
    // normal size. At the low point a button 340 wide measures about 313.
    click->AddFloatCurve(
        "",
        Platform::AnimationCurve(
            {{0.0f, 1.0f, 0.0f, 0.0f}, {0.07f, 0.92f, 0.0f, 0.0f}, {0.15f, 1.0f, 0.0f, 0.0f}}),
        Platform::AnimationClip::UniformScale());
    animator->AddState(KButton::ANIMATION_CLICK, click);

    // Added last, since it is given the button and the animator made above.
    auto* kbutton = object.AddBehaviour<KButton>();
    kbutton->SetButton(button);
    kbutton->SetAnimator(animator);
    return kbutton;
}

Platform::InputField* ScreenBuilder::TextInput(SceneObject& parent, const TextInputDef& def) {
    SceneObject& object =
        Rect(parent, {.name = def.name, .position = def.position, .size = def.size})->Object();
    // This image keeps its raycasts, as the two labels over it take none and the tap has to land
    // on the field.
    auto* field = object.AddBehaviour<Platform::Image>();
    field->SetColor(ScreenPalette::NIGHT_LIGHT);
    auto* input = object.AddBehaviour<Platform::InputField>();
    input->SetCharacterLimit(def.characterLimit);
    Platform::Text* text = Label(object, {.name = "Text", .fontSize = def.fontSize});
    // A typed name shows as typed, tags and all.
    text->SetRichText(false);
    Platform::Text* placeholder = Label(object, {.name = "Placeholder",
                                                 .text = def.placeholder,
                                                 .fontSize = def.fontSize,
                                                 .color = ScreenPalette::HINT});
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    return input;
}

Platform::Slider* ScreenBuilder::ProgressSlider(SceneObject& parent, const ProgressSliderDef& def) {
    SceneObject& bar = Rect(parent, {.name = def.name, .position = def.position, .size = def.size})->Object();
    auto* track = bar.AddBehaviour<Platform::Image>();
    track->SetColor(ScreenPalette::NIGHT);
    track->SetRaycastTarget(false);
    Platform::RectTransform* fill = Platform::RectTransform::Create(bar, "Fill");
    auto* fillImage = fill->Object().AddBehaviour<Platform::Image>();
    fillImage->SetColor(def.fillColor);
    fillImage->SetRaycastTarget(false);
    auto* slider = bar.AddBehaviour<Platform::Slider>();
    // With no transition the bar keeps its own colours although it is not interactable.
    slider->SetTransition(Platform::Selectable::Transition::None);
    slider->SetInteractable(false);
    slider->SetFillRect(fill);
    // The slider drives the fill through its anchors, so a zero size delta and position make the
    // fill match them exactly. At a quarter of the range, a bar 400 wide shows 100 units of fill.
    // Any other size here would be added to the fill at each value, even at 0.
    fill->SetSizeDelta({0.0f, 0.0f});
    fill->SetAnchoredPosition({0.0f, 0.0f});
    slider->SetValue(0.0f);
    return slider;
}

Platform::Slider* ScreenBuilder::Slider(SceneObject& parent, const SliderDef& def) {
    SceneObject& bar = Rect(parent, {.name = def.name, .position = def.position, .size = def.size})->Object();
    // The whole bar takes the press; the track is drawn thinner than the handle.
    auto* hit = bar.AddBehaviour<Platform::Image>();
    // Invisible, but still a raycast target, so presses above and below the thin track count too.
    hit->SetColor(Platform::Color::Clear());
    // A bar 50 high gets a track 20 high.
    const float thickness = def.size.y * 0.4f;
    Platform::RectTransform* track = Rect(bar, {.name = "Background", .size = {def.size.x, thickness}});
    auto* trackImage = track->Object().AddBehaviour<Platform::Image>();
    trackImage->SetColor(ScreenPalette::NIGHT);
    trackImage->SetRaycastTarget(false);
    // The same size as the track and made after it, so the fill is drawn over the track and covers
    // it exactly at the maximum.
    Platform::RectTransform* fillArea = Rect(bar, {.name = "Fill Area", .size = {def.size.x, thickness}});
    Platform::RectTransform* fill = Platform::RectTransform::Create(fillArea->Object(), "Fill");
    auto* fillImage = fill->Object().AddBehaviour<Platform::Image>();
    fillImage->SetColor(def.fillColor);
    fillImage->SetRaycastTarget(false);
    // As wide as the track, so the handle and the end of the fill measure the value over the same
    // length. It is made after the fill area, which keeps the handle on top.
    Platform::RectTransform* slideArea =
        Rect(bar, {.name = "Handle Slide Area", .size = {def.size.x, def.size.y}});
    Platform::Image* handleImage = Disc(
        slideArea->Object(), {.name = "Handle", .radius = def.size.y / 2.0f, .color = ScreenPalette::CREAM});
    Platform::RectTransform* handle = &Platform::RectTransform::Of(handleImage->Object());
    auto* slider = bar.AddBehaviour<Platform::Slider>();
    slider->SetTransition(Platform::Selectable::Transition::None);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    fill->SetSizeDelta({0.0f, 0.0f});
    fill->SetAnchoredPosition({0.0f, 0.0f});
    // Anchored across the slide area's height by the slider: a round handle as tall as the bar.
    handle->SetSizeDelta({def.size.y, 0.0f});
    handle->SetAnchoredPosition({0.0f, 0.0f});
    // The range is set before the value, so the starting value is taken against the new limits.
    // Setting it without notice keeps the setup from looking like a change made by the player.
    slider->SetRange(def.minValue, def.maxValue);
    slider->SetValueWithoutNotify(def.minValue);
    return slider;
}

Platform::Dropdown* ScreenBuilder::Dropdown(SceneObject& parent, const DropdownDef& def) {
    SceneObject& object =
        Rect(parent, {.name = def.name, .position = def.position, .size = def.size})->Object();
    auto* field = object.AddBehaviour<Platform::Image>();
    field->SetColor(ScreenPalette::NIGHT_LIGHT);
    auto* dropdown = object.AddBehaviour<Platform::Dropdown>();
    dropdown->SetTransition(Platform::Selectable::Transition::None);
    // The caption gives up a square at the right for the arrow. In a field of 400 x 60 it is 340
    // wide and centred at -24, so it spans -194 to 146, while the arrow's square is centred at 170
    // and spans 140 to 200.
    Platform::Text* caption = TextIn(object, {.name = "Label",
                                              .position = {-def.size.y * 0.4f, 0.0f},
                                              .size = {def.size.x - def.size.y, def.size.y},
                                              .fontSize = def.fontSize});
    Label(Rect(object, {.name = "Arrow",
                        .position = {def.size.x / 2.0f - def.size.y / 2.0f, 0.0f},
                        .size = {def.size.y, def.size.y}})
              ->Object(),
          {.name = "Text", .text = "v", .fontSize = def.fontSize, .color = ScreenPalette::MIST});
    dropdown->SetCaptionText(caption);
    // Each option in the opened list is as high as the closed field.
    dropdown->SetItemHeight(def.size.y);
    return dropdown;
}

void ScreenBuilder::MirrorX(Platform::RectTransform& rect) {
    // All four values are read before the first one is written, so no setter can influence what
    // the others are computed from.
    const Vec2 min = rect.AnchorMin();
    const Vec2 max = rect.AnchorMax();
    const Vec2 pivot = rect.Pivot();
    const Vec2 position = rect.AnchoredPosition();
    // The new minimum comes from the old maximum and the other way round, which keeps minimum at
    // or below maximum. Anchors from 0 to 0.25 become 0.75 to 1; a pivot x of 0 becomes 1 and a
    // position x of 20 becomes -20. The size delta is left alone, so the width stays the same, and
    // children keep their own layout inside the rect.
    rect.SetAnchors({1.0f - max.x, min.y}, {1.0f - min.x, max.y});
    rect.SetPivot({1.0f - pivot.x, pivot.y});
    rect.SetAnchoredPosition({-position.x, position.y});
}

}  // namespace Tessaly::UI::Controls
