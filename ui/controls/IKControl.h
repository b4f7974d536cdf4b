#pragma once

namespace Tessaly::UI::Controls {

// A control an owner shows and hides.
class IKControl {
public:
    virtual ~IKControl() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Tessaly::UI::Controls
