#pragma once

#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {

class Toggle;

// Keeps at most one of its toggles on (exactly one, unless switching off is allowed).
class ToggleGroup : public Behaviour {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    std::vector<Toggle*> Toggles() const;
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    // Turns every toggle off, even when switching off is not allowed.
    void SetAllTogglesOff(bool notify = true);
    // With switching off not allowed and none on, turns the first toggle on.
    void EnsureValidState();

protected:
    void OnStart() override { EnsureValidState(); }

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // `toggle` came on: the others go off.
    void NotifyOn(Toggle* toggle, bool notify);

    bool _allowSwitchOff = false;
    std::vector<Weak<Toggle>> _toggles;
};

}  // namespace Tessaly::Platform
