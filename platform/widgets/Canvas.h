#pragma once

#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/render/Drawable.h"
#include "platform/widgets/RaycastHit.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Platform {

class Camera;

// A screen of UI, drawn on top of the world through the main camera (or the camera it is
// bound to). A root canvas covers the whole screen: its rect is the screen size divided by
// its scale factor, in canvas units (reference pixels), with the origin at the screen's
// centre. It records every visible widget below it in hierarchy order (parents before
// children, earlier siblings first), in Screen space, clipped by masks and faded by canvas
// groups.
//
// Where UI objects are in the world: a root canvas keeps its own Transform at the camera's
// world point of the screen centre, scaled by (scale factor / camera pixels per unit). So
// every UI object's world position is Camera::ScreenToWorld of the screen pixel it is
// drawn at, and a 2D collider on a UI object (sized in canvas units, scaled by the
// object's lossy scale) sits under the pixels of the object: a ray-cast from the camera
// through a screen point finds it. The canvas re-places its Transform each frame, before
// input and before drawing, so it follows screen-size and camera changes.
//
// A canvas below another canvas is nested: without override sorting it is drawn by its
// parent canvas as part of the hierarchy; with override sorting it draws itself with its
// own sorting layer and order, like a root canvas, and the parent skips its subtree.
class Canvas : public Drawable {
public:
    enum class ScaleMode {
        // Canvas units are pixels times the constant scale factor.
        ConstantPixelSize,
        // The reference resolution is scaled to the screen, matching its width (0), its
        // height (1) or a blend between (a geometric mean of the two scales).
        ScaleWithScreenSize,
    };
    static constexpr Vec2 DEFAULT_REFERENCE_RESOLUTION{1920.0f, 1080.0f};

    ScaleMode Scaling() const { return _scaleMode; }
    void SetScaling(ScaleMode mode) { _scaleMode = mode; }
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    float ConstantScaleFactor() const { return _constantScale; }
    void SetConstantScaleFactor(float scale);

    // Screen pixels per canvas unit (a nested canvas answers its root's).
    float ScaleFactor() const;
    // The root canvas's size in canvas units.
    Vec2 CanvasSize() const;
    // The screen pixels the canvas covers.
    DrawRect PixelRect() const;

    // The camera the canvas is drawn with: the bound one while it lives, else the main one.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    // No canvas on any ancestor.
    bool IsRoot() const;
    // Root, or nested with override sorting: it records its own commands.
    bool DrawsItself() const { return IsRoot() || _overrideSorting; }
    Canvas* RootCanvas();
    const Canvas* RootCanvas() const;

    RectTransform& Rect() const;

    // Canvas units of the root canvas (origin at the screen centre) to screen pixels.
    RectScreenMap CanvasToScreen() const;
    // World units to screen pixels through `camera` (nullptr: the main camera, or a camera
    // at the origin with the default orthographic size when there is none).
    static RectScreenMap WorldToScreenMap(const Camera* camera);
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    // Sizes a root canvas to the screen, places its Transform, runs layout and writes the
    // Transforms of its subtree. A nested canvas refreshes its root.
    void Refresh();
    void Draw(DrawList& list) override;
    // Appends the ray-cast targets of this canvas under `screen`, topmost first.
    void Raycast(Vec2 screen, std::vector<RaycastHit>& hits);

    // The canvases that draw themselves, back to front as the renderer draws them.
    static std::vector<Canvas*> DrawingCanvases();

protected:
    void OnEnable() override;

private:
    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 _referenceResolution = DEFAULT_REFERENCE_RESOLUTION;
    float _match = 0.0f;
    float _constantScale = 1.0f;
    bool _overrideSorting = false;
    Weak<Camera> _camera;
};

}  // namespace Tessaly::Platform
