#pragma once

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/widgets/PointerHandlers.h"

namespace Tessaly::Platform {

class RectTransform;
class SceneObject;

// A viewport onto a larger content rect that the pointer drags. The content moves by its
// anchored position; the viewport is the given rect (clip it with a RectMask), or the
// view's own rect.
//
// Movement beyond the content's edges: unrestricted, clamped at the edges, or elastic
// (pulled past an edge with growing resistance, then springing back over about
// `Elasticity` seconds). After a drag the content keeps its velocity (inertia), slowing
// by `DecelerationRate` per second (the share of speed left after one second). All
// motion runs in the late hooks on unscaled time, so slow motion does not slow the UI.
//
// Hand-over: a view that scrolls on one axis only passes a drag that starts mostly along
// the other axis to the nearest drag handler above it (a vertical list inside a
// horizontal pager pages the pager on a sideways swipe). The potential-drag event at a
// press goes to that ancestor too, so its inertia stops under the finger.
//
// The four drag handlers are virtual; a subclass that routes drags its own way overrides
// them and calls the Scroll* steps for the view's own handling.
class ScrollView : public Behaviour, public DragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = Weak<RectTransform>(content); }
    // The viewport rect; the view's own rect when none was set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = Weak<RectTransform>(viewport); }

    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetHorizontal(bool on) { _horizontal = on; }
    void SetVertical(bool on) { _vertical = on; }
    Movement MovementType() const { return _movement; }
    void SetMovementType(Movement movement) { _movement = movement; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    // Hand a cross-axis drag to the nearest ancestor drag handler (on by default).
    bool PassesCrossDrags() const { return _passCrossDrags; }
    void SetPassesCrossDrags(bool pass) { _passCrossDrags = pass; }

    // Canvas units per second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }
    // The current drag was handed to an ancestor.
    bool IsPassingDrag() const { return _passedTo.Get() != nullptr; }

    // 0 at the left or bottom of the scroll range, 1 at the right or top; 0 on an axis
    // where the content is no larger than the viewport.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    // Raised with the normalized position whenever the content moved during a frame.
    Event<Vec2> ValueChanged;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    // Brings the content back inside its limits now (no spring), and stops it.
    void ClampNow();

protected:
    // The view's own handling of each drag step, without any hand-over.
    void PrepareScroll(PointerEventData& data);
    void BeginScroll(PointerEventData& data);
    void Scroll(PointerEventData& data);
    void EndScroll(PointerEventData& data);
    // True when a drag with this movement so far should go to the ancestors.
    bool IsCrossDrag(Vec2 movement) const;

    void OnLateUpdate() override;
    void OnDisable() override;

    struct Bounds {
        Vec2 min;
        Vec2 max;
        Vec2 Size() const { return max - min; }
    };
    // Both in the content parent's local space.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content must move to sit inside its limits.
    Vec2 OutOfBounds(Vec2 extraMove = {}) const;
    void SetContentPosition(Vec2 anchored);

private:
    Vec2 PointerInContentParent(Vec2 screen) const;
    void MoveContentTo(Vec2 anchored, bool elastic);

    Weak<RectTransform> _content;
    Weak<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    Movement _movement = Movement::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    bool _passCrossDrags = true;

    Vec2 _velocity{};
    bool _dragging = false;
    Vec2 _pointerStart{};
    Vec2 _contentStart{};
    Vec2 _previousPosition{};
    bool _hasPrevious = false;
    Vec2 _springVelocity{};
    Weak<SceneObject> _passedTo;
};

}  // namespace Tessaly::Platform
