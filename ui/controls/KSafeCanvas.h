#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/core/ProcessReset.h"
#include "platform/device/Device.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class Canvas;
class RectTransform;
}  // namespace Tessaly::Platform

namespace Tessaly::UI {

// Fits chosen areas of a canvas to the device's safe area (the screen less notches and
// rounded corners) and watches the screen for orientation, safe-area and resolution
// changes.
//
// The last-seen screen values are shared by every safe canvas of every scene for the whole
// run and are recorded once, by the first safe canvas ever created. Every frame only the
// oldest live safe canvas watches, in this order:
//   1. a new orientation: recorded with the current width and height, isLandscape set
//      (landscape-left or -right), onOrientationChange raised; since the resolution is
//      recorded here too, a rotation raises no resolution change in the same frame;
//   2. a new safe area: recorded, and every safe canvas refits its areas, in creation order;
//   3. a new width or height: recorded, isLandscape = width > height, onResolutionChange
//      raised.
// An orientation change alone does not refit the areas; the safe-area check does.
class KSafeCanvas : public Platform::Behaviour {
public:
    static inline Platform::Event<> onOrientationChange;
    static inline Platform::Event<> onResolutionChange;
    // Landscape as last detected.
    static bool isLandscape() { return _isLandscape; }
    // Every live safe canvas in creation order; the first one watches the screen.
    static const std::vector<KSafeCanvas*>& helpers() { return _helpers; }

    // The size of the first registered canvas's rect (canvas units); zero with none.
    static Platform::Vec2 GetCanvasSize();
    // The size of the first safe-area rect set on a registered canvas, walking them in
    // order; the canvas size when none has one. This is the rect's laid-out size: a fitted
    // area is stretched between its anchors, so its size delta holds only its offsets.
    static Platform::Vec2 GetSafeAreaSize();

    // Anchors every area of this canvas to the safe area: minimum (x / W, y / H), maximum
    // ((x + width) / W, (y + height) / H), with W x H the canvas's pixel rectangle.
    void ApplySafeArea();

    // The areas to fit, set by the canvas's template (may stay empty).
    void SetSafeAreaTransformList(std::vector<Platform::RectTransform*> areas);

    // The shared last-seen values back to their start (portrait, zero resolution and safe
    // area, not recorded), the events emptied. The run never calls it; tests do.
    static void ResetStatics();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Platform::Canvas* CanvasOf();
    Platform::RectTransform* FirstArea() const;

    static inline std::vector<KSafeCanvas*> _helpers;
    static inline bool _isLandscape = false;
    static inline bool _screenChangeVarsInitialized = false;
    static inline Platform::ScreenOrientation _lastOrientation = Platform::ScreenOrientation::Portrait;
    static inline Platform::Vec2 _lastResolution{};
    static inline Platform::PixelRect _lastSafeArea{};
    static inline const Platform::ProcessReset::Registrar _processReset{"KSafeCanvas", &ResetStatics};

    Platform::Weak<Platform::Canvas> _canvas;
    Platform::Weak<Platform::RectTransform> _rectTransform;
    std::vector<Platform::Weak<Platform::RectTransform>> _safeAreaTransformList;
};

}  // namespace Tessaly::UI
