#pragma once

#include "platform/scene/Behaviour.h"
#include "ui/controls/IKControl.h"

namespace Tessaly::UI::Controls {

// The small base of the game's controls: showing sets Visible and activates the control's
// scene object, hiding clears it and deactivates the object.
class KControl : public Platform::Behaviour, public IKControl {
public:
    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    void Show() override;
    void Hide() override;

private:
    bool _visible = false;
};

}  // namespace Tessaly::UI::Controls
