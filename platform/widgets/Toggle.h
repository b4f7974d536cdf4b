#pragma once

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/widgets/Selectable.h"

namespace Tessaly::Platform {

class Graphic;
class ToggleGroup;

// An on/off control; a click flips it. Its check graphic is enabled exactly while it is
// on. In a group, turning one on turns the others off, and the last one on cannot be
// turned off unless the group allows it.
class Toggle : public Selectable, public PointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Graphic* Checkmark() const { return _checkmark.Get(); }
    void SetCheckmark(Graphic* graphic);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    Event<bool> ValueChanged;

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void RefreshCheckmark();

    bool _isOn = false;
    Weak<Graphic> _checkmark;
    Weak<ToggleGroup> _group;
};

}  // namespace Tessaly::Platform
