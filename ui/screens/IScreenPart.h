#pragma once

namespace Tessaly::UI {

// A part another feature placed in a screen, as the screen's view drives it: Init when the
// view is shown, DeInit when it is hidden.
class IScreenPart {
public:
    virtual ~IScreenPart() = default;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
};

// A menu another feature placed in a screen, as the screen's controller drives it: the menu's
// own controller, made over the placed view when the screen's controller starts, shown and
// hidden with the screen's state and de-initialised with the screen's controller.
class IScreenMenu {
public:
    virtual ~IScreenMenu() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void DeInit() = 0;
};

}  // namespace Tessaly::UI
