/*
 * Holds an on/off state, shows it through a check graphic and keeps it in step with an optional
 * group. Clicks and setters go through Set, while the group writes the state of other toggles
 * directly.
 */
#include "platform/widgets/Toggle.h"

#include <algorithm>

#include "platform/widgets/Graphic.h"
#include "platform/widgets/ToggleGroup.h"

namespace Tessaly::Platform {

void Toggle::SetCheckmark(Graphic* graphic) {
    _checkmark = Weak<Graphic>(graphic);
    RefreshCheckmark();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(this);
    // Must be set before Register, which may switch this toggle on and so reach Set, where the
    // group is needed.
    _group = Weak<ToggleGroup>(group);
    if (group) {
        group->Register(this);
        if (_isOn) group->NotifyOn(this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    ToggleGroup* group = _group.Get();
    if (!on && group && !group->AllowSwitchOff() && group->ActiveToggles().size() <= 1) return;
    _isOn = on;
    RefreshCheckmark();
    // The others go off first, so listeners of this toggle already see it as the only one on.
    if (on && group) group->NotifyOn(this, notify);
    if (notify) ValueChanged.Raise(on);
}

void Toggle::RefreshCheckmark() {
    if (Graphic* g = _checkmark.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    RefreshCheckmark();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = _group.Get()) group->Unregister(this);
}

}  // namespace Tessaly::Platform
