#pragma once

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/widgets/PointerHandlers.h"

namespace Tessaly::Platform {

class Graphic;

// The base of controls the pointer works: it tracks whether the pointer is over the
// control and pressed on it, gives the look for that state (a colour tint of its target
// graphic, or nothing, for screens that animate presses themselves), and tells listeners
// when the pressed state changes.
class Selectable : public Behaviour,
                   public PointerHoverHandler,
                   public PointerPressHandler,
                   public SelectionHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };
    struct Colors {
        Color normal = Color::White();
        Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag, and every canvas group above it allows interaction.
    bool IsInteractable() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const Colors& GetColors() const { return _colors; }
    void SetColors(const Colors& colors);
    // The graphic the tint goes to; the first graphic on the object when none was set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    State CurrentState() const;
    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }
    // Pressed: the pointer went down on it, is still over it, and it is interactable.
    bool IsPressed() const;
    bool IsSelected() const { return _selected; }

    // Raised with true when the control becomes pressed and false when it stops being
    // pressed (released, the pointer left, or interaction was disabled), for press
    // animations.
    Event<bool> PressedChanged;

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    // Applies the look of the current state and raises PressedChanged on a change.
    void RefreshState();

private:
    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    Colors _colors;
    Weak<Graphic> _target;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _selected = false;
    bool _wasPressed = false;
};

}  // namespace Tessaly::Platform
