#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Math.h"
#include "platform/widgets/Text.h"

namespace Tessaly::Platform {
class Canvas;
class Image;
class RectTransform;
class SceneObject;
class Slider;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {

class KButton;

// The widgets every screen template is made of, built the way the editor would have placed
// them. No art ships, so screens are coloured shapes and texts on a canvas at the reference
// resolution 1920 x 1080. Each helper makes one named child of `parent` (or puts its
// behaviours on `root`) and returns what a view keeps as a scene reference; positions and
// sizes are in canvas units from the anchor, which is the parent's centre unless given.
//
//     SceneObject& panel = ScreenBuilder::Box(root, "Panel", {0, 0}, {980, 520}, ScreenPalette::PANEL)->Object();
//     ScreenBuilder::Bordered(panel, "TxtHeader", {0, 170}, {900, 90}, "NO CONNECTION", 70, ScreenPalette::ORANGE);
//     KButton* retry = ScreenBuilder::Button(panel, "BtnRetry", {0, -145}, {340, 110}, ScreenPalette::ORANGE,
//                                            "RETRY", ScreenPalette::NIGHT);
class ScreenBuilder {
public:
    ScreenBuilder() = delete;

    static constexpr Platform::Vec2 CENTRE{0.5f, 0.5f};
    // The button's resting state beside its press clip (KButton::ANIMATION_CLICK).
    static constexpr const char* BUTTON_IDLE_STATE = "Idle";

    // The canvas a screen's root draws on, on `sortingLayer` at `sortingOrder`.
    static Platform::Canvas* Canvas(Platform::SceneObject& root, const char* sortingLayer, int sortingOrder);

    // An empty rect of `size` at `position`, anchored and pivoted at `anchor`.
    static Platform::RectTransform* Rect(Platform::SceneObject& parent, const char* name,
                                         Platform::Vec2 position, Platform::Vec2 size,
                                         Platform::Vec2 anchor = CENTRE);
    // An empty rect filling its parent: a container that views show and hide as one.
    static Platform::SceneObject& Fill(Platform::SceneObject& parent, const char* name);

    // A flat coloured rect, turned by `rotation` degrees; it takes no taps.
    static Platform::Image* Box(Platform::SceneObject& parent, const char* name, Platform::Vec2 position,
                                Platform::Vec2 size, Platform::Color color, float rotation = 0.0f);
    // A full-screen image; `blocking` makes it take every tap, so nothing under it is pressed.
    static Platform::Image* Cover(Platform::SceneObject& parent, const char* name, Platform::Color color,
                                  bool blocking);
    // A filled circle of `radius`.
    static Platform::Image* Disc(Platform::SceneObject& parent, const char* name, Platform::Vec2 position,
                                 float radius, Platform::Color color);
    // A basketball: the orange disc with its two crossing seams ("SeamH", "SeamV").
    static Platform::SceneObject& Ball(Platform::SceneObject& parent, const char* name,
                                       Platform::Vec2 position, float radius);

    // A one-line text filling its parent's rect; it takes no taps.
    static Platform::Text* Label(Platform::SceneObject& parent, const char* name, const std::string& text,
                                 float fontSize, Platform::Color color, Platform::TextAlign align);
    // A one-line text in a rect of its own named `name` (the text widget is its child "Text"),
    // so a template can keep, move and size the text by that name.
    static Platform::Text* TextIn(Platform::SceneObject& parent, const char* name, Platform::Vec2 position,
                                  Platform::Vec2 size, const std::string& text, float fontSize,
                                  Platform::Color color,
                                  Platform::TextAlign align = Platform::TextAlign::Center);
    // The bordered text: a dark copy ("Border") a few units down and right of the face copy
    // ("Face"), so the words stand out on any background.
    static Swishvale::Components::UI::BorderedTextUIComponent* Bordered(
        Platform::SceneObject& parent, const char* name, Platform::Vec2 position, Platform::Vec2 size,
        const std::string& text, float fontSize, Platform::Color face,
        Platform::TextAlign align = Platform::TextAlign::Center, Platform::Vec2 anchor = CENTRE);

    // A progress bar: a slider without a handle on a dark track, its fill ("Fill") growing from
    // the left; it takes no drags and starts at 0.
    static Platform::Slider* ProgressSlider(Platform::SceneObject& parent, const char* name,
                                            Platform::Vec2 position, Platform::Vec2 size,
                                            Platform::Color fillColor);

    // A KButton as its template builds it: the pressable image, the platform button, the
    // press clip (a short squeeze) and the label. Its shadow is a sibling "<name>Shadow" made
    // first, since a child would be drawn over the button.
    static KButton* Button(Platform::SceneObject& parent, const char* name, Platform::Vec2 position,
                           Platform::Vec2 size, Platform::Color color, const char* label,
                           Platform::Color labelColor);

    // Puts `rect` at the same place on the other side of its parent: anchors, pivot and
    // position flipped left for right, the height kept. Twice gives the rect back.
    static void MirrorX(Platform::RectTransform& rect);
};

}  // namespace Tessaly::UI::Controls
