/*
 * Maps the device's safe area onto canvas anchors and reports screen changes through static
 * events. Canvases register in OnCreate, fit their areas in OnStart and leave the list in
 * OnDestroy. OnUpdate does its work only in the front canvas, which compares the device with the
 * shared last-seen values and refits the registered canvases when the safe area changes.
 */
#include "ui/controls/KSafeCanvas.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::UI {
namespace {

Platform::Vec2 ScreenSize() {
    return {static_cast<float>(Platform::Device::ScreenWidth()),
            static_cast<float>(Platform::Device::ScreenHeight())};
}

bool IsLandscapeOrientation(Platform::ScreenOrientation orientation) {
    return orientation == Platform::ScreenOrientation::LandscapeLeft ||
           orientation == Platform::ScreenOrientation::LandscapeRight;
}

}  // namespace

Platform::Vec2 KSafeCanvas::GetCanvasSize() {
    if (_helpers.empty()) return {};
    Platform::RectTransform* rect = _helpers.front()->_rectTransform.Get();
    return rect ? rect->Size() : Platform::Vec2{};
}

Platform::Vec2 KSafeCanvas::GetSafeAreaSize() {
    // Only the first area of each list counts; a canvas whose list is empty or whose first area is
    // gone is passed over.
    for (KSafeCanvas* helper : _helpers)
        if (Platform::RectTransform* area = helper->FirstArea()) return area->Size();
    return GetCanvasSize();
}

void KSafeCanvas::ApplySafeArea() {
    if (_safeAreaTransformList.empty()) return;
    Platform::Canvas* canvas = CanvasOf();
    if (!canvas) {
        Platform::Log::Warning("[KSafeCanvas] - ApplySafeArea: Canvas is NULL! (Object: {0})",
                               Object().Path());
        return;
    }
    const Platform::PixelRect safeArea = Platform::Device::SafeArea();
    const Platform::DrawRect pixels = canvas->PixelRect();
    // Prevents a division by zero; the areas keep their present anchors.
    if (pixels.w <= 0.0f || pixels.h <= 0.0f) return;
    // For a 1000 x 2000 canvas with a safe area at y 100, 1800 high and full width, the anchors
    // are (0, 0.05) and (1, 0.95).
    const Platform::Vec2 anchorMin{safeArea.x / pixels.w, safeArea.y / pixels.h};
    const Platform::Vec2 anchorMax{(safeArea.x + safeArea.width) / pixels.w,
                                   (safeArea.y + safeArea.height) / pixels.h};
    for (const auto& weak : _safeAreaTransformList)
        if (Platform::RectTransform* area = weak.Get()) area->SetAnchors(anchorMin, anchorMax);
}

void KSafeCanvas::SetSafeAreaTransformList(std::vector<Platform::RectTransform*> areas) {
    // Replaces the list without refitting: the new areas wait for OnStart, the next safe-area
    // change or a call to ApplySafeArea.
    _safeAreaTransformList.clear();
    for (Platform::RectTransform* area : areas) _safeAreaTransformList.emplace_back(area);
}

void KSafeCanvas::ResetStatics() {
    onOrientationChange.Clear();
    onResolutionChange.Clear();
    _isLandscape = false;
    // Lets the next canvas created record the screen afresh; the list of live canvases is left as
    // it is.
    _screenChangeVarsInitialized = false;
    _lastOrientation = Platform::ScreenOrientation::Portrait;
    _lastResolution = {};
    _lastSafeArea = {};
}

void KSafeCanvas::OnCreate() {
    // A canvas listed twice would be refitted twice per change.
    if (std::find(_helpers.begin(), _helpers.end(), this) == _helpers.end()) _helpers.push_back(this);
    CanvasOf();
    if (_screenChangeVarsInitialized) return;
    _lastOrientation = Platform::Device::Orientation();
    _lastResolution = ScreenSize();
    _lastSafeArea = Platform::Device::SafeArea();
    _screenChangeVarsInitialized = true;
}

void KSafeCanvas::OnStart() {
    // Fitting waits until here so that areas set after creation are included.
    ApplySafeArea();
}

void KSafeCanvas::OnUpdate() {
    if (_helpers.empty() || _helpers.front() != this) return;

    const Platform::ScreenOrientation orientation = Platform::Device::Orientation();
    if (orientation != _lastOrientation) {
        _lastOrientation = orientation;
        _lastResolution = ScreenSize();
        _isLandscape = IsLandscapeOrientation(orientation);
        onOrientationChange.Raise();
    }

    const Platform::PixelRect safeArea = Platform::Device::SafeArea();
    if (safeArea != _lastSafeArea) {
        _lastSafeArea = safeArea;
        // A copy: a canvas's refit may not change who is registered, but be safe if it does.
        const std::vector<KSafeCanvas*> helpers = _helpers;
        for (KSafeCanvas* helper : helpers) helper->ApplySafeArea();
    }

    const Platform::Vec2 resolution = ScreenSize();
    if (resolution.x != _lastResolution.x || resolution.y != _lastResolution.y) {
        _lastResolution = resolution;
        _isLandscape = resolution.x > resolution.y;
        onResolutionChange.Raise();
    }
}

void KSafeCanvas::OnDestroy() {
    // Removing the front canvas makes the next one the watcher; the shared values stay, so the
    // handover itself raises no change.
    std::erase(_helpers, this);
}

Platform::Canvas* KSafeCanvas::CanvasOf() {
    // Both references are looked up together, and the search is repeated as long as no canvas is
    // held.
    if (!_canvas) {
        _canvas = Object().Get<Platform::Canvas>();
        _rectTransform = &Platform::RectTransform::Of(Object());
    }
    return _canvas.Get();
}

Platform::RectTransform* KSafeCanvas::FirstArea() const {
    return _safeAreaTransformList.empty() ? nullptr : _safeAreaTransformList.front().Get();
}

}  // namespace Tessaly::UI
