#pragma once

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class Canvas;
}

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::App {

// The popup of an app older than the backend's published minimum version. It covers every
// other screen and takes every tap; its only button opens the store page and quits.
class ForceUpdateView : public Platform::Behaviour {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    static constexpr const char* SORTING_LAYER = "AppFront";
    // The largest signed 16-bit order: over every other screen of the front layer.
    static constexpr int SORTING_ORDER = 32767;
    static constexpr const char* FIRST_HEADER = "NEW UPDATE AVAILABLE!";
    static constexpr const char* SECOND_HEADER = "PLEASE UPDATE THE GAME FOR MORE FUN!";

    // The scene builder's stand-ins for the editor's references.
    void SetSceneReferences(UI::Controls::KButton* btnUpdate, BorderedText* firstHeader,
                            BorderedText* secondHeader, Platform::Canvas* canvas);

    // Activates the view, puts its canvas on top of the front layer and writes the headers.
    void Show();
    // Deactivates it.
    void Hide();

protected:
    // The update handler is attached when the view is first shown (created) and removed
    // when it is destroyed.
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnUpdateClick();

    Platform::Weak<UI::Controls::KButton> _btnUpdate;
    Platform::Weak<BorderedText> _firstHeader;
    Platform::Weak<BorderedText> _secondHeader;
    Platform::Weak<Platform::Canvas> _canvas;
};

}  // namespace Tessaly::Swishvale::App
