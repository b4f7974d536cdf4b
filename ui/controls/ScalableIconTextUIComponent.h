#pragma once

#include <string_view>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "ui/controls/RectTransformDimensionsChangedEventArgs.h"
#include "ui/controls/ScalableIconTextUIComponentData.h"

namespace Tessaly::Platform {
class Image;
}

namespace Tessaly::Swishvale::Components::UI {

class BorderedTextUIComponent;

// Puts an icon beside a bordered text and lays itself out again, at once, whenever the text
// changes its width. Between Show and Hide it listens to its text's size reports.
//   Show: fill the content, then listen.   Refresh and Init: fill the content.
//   Hide: stop listening; the text becomes empty, the icon loses its sprite, and the text
//         stops following its size.
// Filling: the text's string and the icon's sprite from the data, the text made to follow
// its size, and both text copies written once more.
class ScalableIconTextUIComponent : public Core::Behaviours::KBehaviour<ScalableIconTextUIComponentData> {
public:
    // Raised (through KExtensions::Raise, which warns when nobody listens) after the
    // component laid itself out for a new text size.
    Core::KEventHandler<> OnRectTransformDimensionsChangedEvent;

    void Init();
    // The face colour of its text.
    void SetColor(std::string_view hexColor);

    // --- set by the template ---
    void SetParts(BorderedTextUIComponent* text, Platform::Image* icon);

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

private:
    void Fill();
    void OnTextDimensionsChanged(Core::KEventSender sender,
                                 const RectTransformDimensionsChangedEventArgs& args);

    Platform::Weak<BorderedTextUIComponent> _text;
    Platform::Weak<Platform::Image> _icon;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Components::UI
