/*
 * Tracks member toggles through weak references and switches the rest off when one comes on.
 * Toggle calls Register, Unregister and NotifyOn; the group changes its members' state in return.
 */
#include "platform/widgets/ToggleGroup.h"

#include <algorithm>

#include "platform/widgets/Toggle.h"

namespace Tessaly::Platform {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (auto& weak : _toggles)
        if (Toggle* t = weak.Get()) toggles.push_back(t);
    return toggles;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : Toggles())
        if (t->IsOn()) on.push_back(t);
    return on;
}

void ToggleGroup::Register(Toggle* toggle) {
    // Keeps a toggle from being listed twice; registering again moves it to the end.
    Unregister(toggle);
    _toggles.emplace_back(toggle);
    // Before the start nothing is forced on, so toggles can join in any order; OnStart then makes
    // the check.
    if (HasStarted()) EnsureValidState();
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(_toggles, [toggle](const Weak<Toggle>& w) { return !w.Get() || w.Get() == toggle; });
}

void ToggleGroup::NotifyOn(Toggle* toggle, bool notify) {
    for (Toggle* other : Toggles()) {
        if (other == toggle || !other->IsOn()) continue;
        other->_isOn = false;
        other->RefreshCheckmark();
        if (notify) other->ValueChanged.Raise(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* t : Toggles()) {
        if (!t->IsOn()) continue;
        // Written directly because Set would refuse to turn off the last one on.
        t->_isOn = false;
        t->RefreshCheckmark();
        if (notify) t->ValueChanged.Raise(false);
    }
}

void ToggleGroup::EnsureValidState() {
    if (_allowSwitchOff || AnyTogglesOn()) return;
    auto toggles = Toggles();
    if (!toggles.empty()) toggles.front()->SetIsOn(true);
}

}  // namespace Tessaly::Platform
