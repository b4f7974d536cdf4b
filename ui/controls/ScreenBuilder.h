#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Math.h"
#include "platform/widgets/Text.h"
#include "ui/controls/ScreenPalette.h"

namespace Tessaly::Platform {
class Canvas;
class Dropdown;
class Image;
class InputField;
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
// behaviours on `root`) from a definition that shows every default, and returns what a view
// keeps as a scene reference; positions and sizes are in canvas units from the anchor, which
// is the parent's centre unless given.
//
//     SceneObject& panel = Screen::Box(root, {.name = "Panel", .size = {980, 520}, .color = Palette::PANEL})->Object();
//     Screen::Bordered(panel, {.name = "TxtHeader", .position = {0, 170}, .size = {900, 90},
//                              .text = "NO CONNECTION", .fontSize = 70, .color = Palette::ORANGE});
//     KButton* retry = Screen::Button(panel, {.name = "BtnRetry", .position = {0, -145}, .size = {340, 110},
//                                             .text = "RETRY", .textColor = Palette::NIGHT});
class ScreenBuilder {
public:
    ScreenBuilder() = delete;

    static constexpr Platform::Vec2 CENTRE{0.5f, 0.5f};
    // The button's resting state beside its press clip (KButton::ANIMATION_CLICK).
    static constexpr const char* BUTTON_IDLE_STATE = "Idle";

    struct LayerDef {
        std::string name = "";
        const char* sortingLayer = "Default";
        int sortingOrder = 0;
    };
    struct RectDef {
        std::string name = "";
        Platform::Vec2 position{0.0f, 0.0f};
        Platform::Vec2 size{0.0f, 0.0f};
        // Both anchors and the pivot.
        Platform::Vec2 anchor = CENTRE;
    };
    struct BoxDef {
        std::string name = "";
        Platform::Vec2 position{0.0f, 0.0f};
        Platform::Vec2 size{0.0f, 0.0f};
        Platform::Color color = ScreenPalette::ORANGE;
        // Degrees.
        float rotation = 0.0f;
    };
    struct CoverDef {
        std::string name = "";
        Platform::Color color = ScreenPalette::DIM;
        // Takes every tap, so nothing under it is pressed.
        bool blocking = true;
        // Canvas units kept free on each side; a negative inset reaches beyond the parent.
        float inset = 0.0f;
        // Empty: the plain colour.
        std::string sprite = "";
    };
    struct DiscDef {
        std::string name = "";
        Platform::Vec2 position{0.0f, 0.0f};
        float radius = 0.0f;
        Platform::Color color = ScreenPalette::ORANGE;
    };
    struct BallDef {
        std::string name = "";
        Platform::Vec2 position{0.0f, 0.0f};
        float radius = 0.0f;
    };
    struct LabelDef {
        std::string name = "";
        std::string text = "";
        float fontSize = 40.0f;
        Platform::Color color = ScreenPalette::CREAM;
        Platform::TextAlign align = Platform::TextAlign::Center;
    };
    struct TextInDef {
        std::string name = "";
        Platform::Vec2 position{0.0f, 0.0f};
        Platform::Vec2 size{0.0f, 0.0f};
        std::string text = "";
        float fontSize = 40.0f;
        Platform::Color color = ScreenPalette::CREAM;
        Platform::TextAlign align = Platform::TextAlign::Center;
    };
    struct TextInputDef {
        std::string name = "";
        Platform::Vec2 position{0.0f, 0.0f};
        Platform::Vec2 size{0.0f, 0.0f};
        std::string placeholder = "";
        float fontSize = 40.0f;
        // Code points; 0 for no limit.
        int characterLimit = 0;
    };
    struct BorderedDef {
        std::string name = "";
        Platform::Vec2 position{0.0f, 0.0f};
        Platform::Vec2 size{0.0f, 0.0f};
        std::string text = "";
        float fontSize = 40.0f;
        // The face copy's colour; the border is always ScreenPalette::SHADOW.
        Platform::Color color = ScreenPalette::CREAM;
        Platform::TextAlign align = Platform::TextAlign::Center;
        Platform::Vec2 anchor = CENTRE;
    };
    struct ProgressSliderDef {
        std::string name = "";
        Platform::Vec2 position{0.0f, 0.0f};
        Platform::Vec2 size{0.0f, 0.0f};
        Platform::Color fillColor = ScreenPalette::ORANGE;
    };
    struct SliderDef {
        std::string name = "";
        Platform::Vec2 position{0.0f, 0.0f};
        Platform::Vec2 size{0.0f, 0.0f};
        float minValue = 0.0f;
        float maxValue = 1.0f;
        Platform::Color fillColor = ScreenPalette::ORANGE;
    };
    struct DropdownDef {
        std::string name = "";
        Platform::Vec2 position{0.0f, 0.0f};
        Platform::Vec2 size{0.0f, 0.0f};
        float fontSize = 36.0f;
    };
    struct ButtonDef {
        std::string name = "";
        Platform::Vec2 position{0.0f, 0.0f};
        Platform::Vec2 size{0.0f, 0.0f};
        Platform::Color color = ScreenPalette::ORANGE;
        // The label, sized to the button's height.
        std::string text = "";
        Platform::Color textColor = ScreenPalette::CREAM;
    };

    // The canvas a screen's root draws on, on `sortingLayer` at `sortingOrder`.
    static Platform::Canvas* Canvas(Platform::SceneObject& root, const char* sortingLayer, int sortingOrder);

    // A layer filling `parent` that draws on a canvas of its own with its own sorting, over
    // what the parent draws; the canvas sorts itself even when nested in another canvas.
    static Platform::Canvas* Layer(Platform::SceneObject& parent, const LayerDef& def);
    // An empty rect of `size` at `position`, anchored and pivoted at `anchor`.
    static Platform::RectTransform* Rect(Platform::SceneObject& parent, const RectDef& def);
    // An empty rect filling its parent: a container that views show and hide as one.
    static Platform::SceneObject& Fill(Platform::SceneObject& parent, const char* name);

    // A flat coloured rect, turned by `rotation`; it takes no taps.
    static Platform::Image* Box(Platform::SceneObject& parent, const BoxDef& def);
    // An image over the whole of its parent (less `inset`).
    static Platform::Image* Cover(Platform::SceneObject& parent, const CoverDef& def);
    // A filled circle of `radius`.
    static Platform::Image* Disc(Platform::SceneObject& parent, const DiscDef& def);
    // A basketball: the orange disc with its two crossing seams ("SeamH", "SeamV").
    static Platform::SceneObject& Ball(Platform::SceneObject& parent, const BallDef& def);

    // A one-line text filling its parent's rect; it takes no taps.
    static Platform::Text* Label(Platform::SceneObject& parent, const LabelDef& def);
    // A one-line text in a rect of its own named `name` (the text widget is its child "Text"),
    // so a template can keep, move and size the text by that name.
    static Platform::Text* TextIn(Platform::SceneObject& parent, const TextInDef& def);
    // The bordered text: a dark copy ("Border") a few units down and right of the face copy
    // ("Face"), so the words stand out on any background.
    static Swishvale::Components::UI::BorderedTextUIComponent* Bordered(Platform::SceneObject& parent,
                                                                        const BorderedDef& def);

    // A progress bar: a slider without a handle on a dark track, its fill ("Fill") growing from
    // the left; it takes no drags and starts at 0.
    static Platform::Slider* ProgressSlider(Platform::SceneObject& parent, const ProgressSliderDef& def);

    // A slider the player drags: a dark track, its fill ("Fill") growing from the left and a
    // round handle ("Handle Slide Area/Handle"); free values from `minValue` to `maxValue`,
    // starting at the minimum.
    static Platform::Slider* Slider(Platform::SceneObject& parent, const SliderDef& def);
    // A drop-down on a dark field: the chosen option's caption ("Label") and an arrow; a tap
    // opens the option list under it. It starts with no options.
    static Platform::Dropdown* Dropdown(Platform::SceneObject& parent, const DropdownDef& def);

    // A KButton as its template builds it: the pressable image, the platform button, the
    // press clip (a short squeeze) and the label. Its shadow is a sibling "<name>Shadow" made
    // first, since a child would be drawn over the button.
    static KButton* Button(Platform::SceneObject& parent, const ButtonDef& def);
    // A one-line text entry on a dark field: its text "Text" (plain, no rich-text tags) and the
    // placeholder "Placeholder" shown while it is empty. A tap focuses it.
    static Platform::InputField* TextInput(Platform::SceneObject& parent, const TextInputDef& def);

    // Puts `rect` at the same place on the other side of its parent: anchors, pivot and
    // position flipped left for right, the height kept. Twice gives the rect back.
    static void MirrorX(Platform::RectTransform& rect);
};

}  // namespace Tessaly::UI::Controls
