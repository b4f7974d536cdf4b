/*
 * Places a screen of UI over the camera's view, records it for drawing and finds what lies under a
 * pointer. Refresh sizes and places the root canvas, runs layout and writes the subtree's
 * transforms; Draw calls it first, then walks the hierarchy into the draw list. Raycast makes a
 * matching walk without refreshing, so it works with the placement last written. Scale and camera
 * come from the topmost canvas, so nested canvases share them. Both walks skip a nested canvas
 * that draws itself; its own walk starts with the groups and masks above it applied.
 */
#include "platform/widgets/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/WidgetSystem.h"

namespace Tessaly::Platform {
namespace {

// A canvas drawn while no camera exists uses a camera's defaults: at the origin, showing
// this many world units above and below the centre.
constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5.4f;

// The walks below ask every object for a few kinds of behaviour; most have none, which the
// object's kept answer (Get) tells without a cast.
RectMask* EnabledMask(const SceneObject& object) {
    if (!object.Get<RectMask>()) return nullptr;
    // The first enabled mask counts; further masks on the same object are ignored.
    for (RectMask* m : object.GetAll<RectMask>())
        if (m->Enabled()) return m;
    return nullptr;
}

// Narrows the state's clip to `rect`; false when nothing is left visible.
bool ClipTo(DrawState& state, const DrawRect& rect) {
    if (!state.clipped) {
        state.clipped = true;
        state.clip = rect;
    } else {
        // Overlap of the two rects: x from 0 to 100 met by 60 to 160 leaves x 60, width 40. Rects
        // that miss each other would give a negative size, which is held at 0 so the final test
        // reports nothing visible.
        float x0 = std::max(state.clip.x, rect.x), y0 = std::max(state.clip.y, rect.y);
        float x1 = std::min(state.clip.x + state.clip.w, rect.x + rect.w);
        float y1 = std::min(state.clip.y + state.clip.h, rect.y + rect.h);
        state.clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return state.clip.w > 0.0f && state.clip.h > 0.0f;
}

// A nested canvas that draws itself is skipped by the canvas above it.
bool DrawnByOwnCanvas(const SceneObject& object, const Canvas& current) {
    // The walk starts at the canvas's own object, which must not skip itself.
    if (&object == &current.Object()) return false;
    auto* canvas = object.Get<Canvas>();
    // A disabled nested canvas does not count, so its subtree is walked by the canvas above.
    return canvas && canvas->IsActiveAndEnabled() && canvas->DrawsItself();
}

// Applies this object's groups to the values inherited from above. An incoming alpha of 0.5 and a
// group of 0.5 give 0.25; a group of 0.8 that ignores its parents gives 0.8, and its own flag
// replaces the inherited `blocks`.
void CombineGroups(const SceneObject& object, float& alpha, bool& blocks) {
    if (!object.Get<CanvasGroup>()) return;
    for (CanvasGroup* g : object.GetAll<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();
        blocks = g->IgnoreParentGroups() ? g->BlocksRaycasts() : blocks && g->BlocksRaycasts();
    }
}

// Objects being destroyed at the end of this frame are already gone from the screen.
bool Visible(const SceneObject& object) {
    return object.ActiveInHierarchy() && !object.IsPendingDestroy();
}

// `state` is passed by value, so fading and clipping reach the object's children but not its
// siblings. A fully faded object is still walked, as a group below may ignore its parents.
void DrawWalk(SceneObject& object, const Canvas& canvas, DrawState state, DrawList& list) {
    if (!Visible(object) || DrawnByOwnCanvas(object, canvas)) return;
    bool blocks = true;
    CombineGroups(object, state.alpha, blocks);
    RectMask* mask = EnabledMask(object);
    // Null for no mask or a plain RectMask, and then the object's graphics are drawn. Only a Mask
    // can hide them, and that does not hide its children.
    auto* shaped = dynamic_cast<Mask*>(mask);
    if ((!shaped || shaped->ShowMaskGraphic()) && object.Get<Graphic>()) {
        for (Graphic* g : object.GetAll<Graphic>())
            if (g->IsActiveAndEnabled()) g->DrawInto(list, state);
    }
    // Clipping comes after the object's own graphics, so a mask cuts its children but not itself.
    if (mask && !ClipTo(state, mask->ScreenClip())) return;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) DrawWalk(*object.Child(i), canvas, state, list);
}

// Gathers hits in drawing order. With `blocks` false the object's graphics are passed over, but
// its children are still visited, since a group there may ignore its parents.
void HitWalk(SceneObject& object, Canvas& canvas, Vec2 point, bool blocks, std::vector<RaycastHit>& found) {
    if (!Visible(object) || DrawnByOwnCanvas(object, canvas)) return;
    float alpha = 1.0f;
    CombineGroups(object, alpha, blocks);
    if (blocks && object.Get<Graphic>()) {
        for (Graphic* g : object.GetAll<Graphic>())
            if (g->IsActiveAndEnabled() && g->RaycastTarget() && g->HitTest(point))
                found.push_back({&object, g, &canvas});
    }
    // Tested after the object's own graphics, as in drawing: a point outside the mask rules out
    // the children only.
    if (RectMask* mask = EnabledMask(object); mask && !mask->ScreenClip().Contains(point)) return;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        HitWalk(*object.Child(i), canvas, point, blocks, found);
}

}  // namespace

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Engine::Current().System<WidgetSystem>();
    // Sized at once, so screens built before the first frame lay out against the screen.
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.0f, 1.0f);
}

void Canvas::SetConstantScaleFactor(float scale) {
    if (scale <= 0.0f) {
        Log::Warning("[Canvas] - SetConstantScaleFactor: scale must be positive (Scale: {0})", scale);
        return;
    }
    _constantScale = scale;
}

bool Canvas::IsRoot() const {
    for (const SceneObject* o = Object().Parent(); o; o = o->Parent())
        if (o->Get<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* found = this;
    // The walk does not stop at the first match, so the last canvas found is the topmost.
    for (SceneObject* o = Object().Parent(); o; o = o->Parent())
        if (auto* c = o->Get<Canvas>()) found = c;
    return found;
}

const Canvas* Canvas::RootCanvas() const {
    return const_cast<Canvas*>(this)->RootCanvas();
}

RectTransform& Canvas::Rect() const {
    return RectTransform::Of(Object());
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    if (root != this) return root->ScaleFactor();
    if (_scaleMode == ScaleMode::ConstantPixelSize) return _constantScale;
    Vec2 screen = Camera::ScreenSize();
    // A zero size would break the ratios or their logarithms, so the scale falls back to 1.
    if (screen.x <= 0 || screen.y <= 0 || _referenceResolution.x <= 0 || _referenceResolution.y <= 0)
        return 1.0f;
    // Blend the two scales in log space, so matching halfway between a screen twice as
    // wide and one as high gives the same answer as the reverse.
    float byWidth = std::log2(screen.x / _referenceResolution.x);
    float byHeight = std::log2(screen.y / _referenceResolution.y);
    // With a 1920x1080 reference, a 3840x1080 screen gives logarithms 1 and 0: match 0 answers 2,
    // match 1 answers 1, and match 0.5 answers about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * _match);
}

Vec2 Canvas::CanvasSize() const {
    float scale = ScaleFactor();
    return Camera::ScreenSize() / (scale > 0 ? scale : 1.0f);
}

DrawRect Canvas::PixelRect() const {
    Vec2 screen = Camera::ScreenSize();
    return {0, 0, screen.x, screen.y};
}

void Canvas::SetWorldCamera(Camera* camera) {
    _camera = Weak<Camera>(camera);
}

Camera* Canvas::WorldCamera() const {
    const Canvas* root = RootCanvas();
    // The root's binding decides, even when a nested canvas is asked.
    if (Camera* bound = root->_camera.Get()) return bound;
    return Camera::Main();
}

RectScreenMap Canvas::CanvasToScreen() const {
    float scale = ScaleFactor();
    return {Camera::ScreenSize() / 2, {scale, 0.0f}, {0.0f, scale}};
}

RectScreenMap Canvas::WorldToScreenMap(const Camera* camera) {
    if (!camera) camera = Camera::Main();
    Vec2 screen = Camera::ScreenSize();
    Vec2 centre{};
    // For a screen 1080 pixels high this is 1080 / 10.8 = 100 pixels per unit.
    float ppu = screen.y / (2.0f * DEFAULT_ORTHOGRAPHIC_SIZE);
    if (camera) {
        centre = camera->GetTransform().Position().XY();
        ppu = camera->PixelsPerUnit();
    }
    // The offset puts the camera's centre in the middle of the screen: at 100 pixels per unit on
    // 1920x1080, a centre of (2, 1) gives the offset (760, 440), and that centre maps back to
    // (960, 540).
    return {screen / 2 - centre * ppu, {ppu, 0.0f}, {0.0f, ppu}};
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    return WorldToScreenMap(WorldCamera()).Unmap(screen);
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    return WorldToScreenMap(WorldCamera()).Map(world);
}

void Canvas::Refresh() {
    Canvas* root = RootCanvas();
    if (root != this) {
        root->Refresh();
        return;
    }
    RectTransform& rect = Rect();
    float scale = ScaleFactor();
    RectScreenMap world = WorldToScreenMap(WorldCamera());
    Vec2 screen = Camera::ScreenSize();

    Transform& t = GetTransform();
    Vec2 centre = world.Unmap(screen / 2);
    t.SetPosition({centre.x, centre.y, t.Position().z});
    t.SetRotation(0.0f);
    Vec3 parentScale{1.0f, 1.0f, 1.0f};
    if (SceneObject* parent = Object().Parent()) parentScale = parent->GetTransform().LossyScale();
    // At scale factor 1 and 100 pixels per world unit, a canvas unit is 0.01 world units. Under a
    // parent scaled by 2 the local scale becomes 0.005, so the parent's scale cancels out.
    float unitsPerCanvasUnit = world.ScaleX() > 0 ? scale / world.ScaleX() : 1.0f;
    auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
    t.SetLocalScale(
        {divide(unitsPerCanvasUnit, parentScale.x), divide(unitsPerCanvasUnit, parentScale.y), 1.0f});

    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(screen / (scale > 0 ? scale : 1.0f));
    // Layout needs the new size set above, and the subtree's transforms are written last so that
    // they carry the layout's results.
    Layout::Rebuild(rect);
    rect.RefreshSubtree();
}

void Canvas::Draw(DrawList& list) {
    if (!DrawsItself()) return;
    Refresh();
    DrawState state;
    // The values from above start at the parent, because DrawWalk applies this object's own groups
    // and mask. Starting at the object would count its alpha twice, turning 0.5 into 0.25.
    if (SceneObject* parent = Object().Parent(); parent && !IsRoot()) {
        // A nested canvas with its own sorting still fades and clips with what is above it.
        state.alpha = CanvasGroup::AlphaAt(*parent);
        for (SceneObject* o = parent; o; o = o->Parent())
            if (RectMask* mask = EnabledMask(*o); mask && !ClipTo(state, mask->ScreenClip())) return;
    }
    DrawWalk(Object(), *this, state, list);
}

void Canvas::Raycast(Vec2 screen, std::vector<RaycastHit>& hits) {
    if (!IsActiveAndEnabled() || !DrawsItself()) return;
    bool blocks = true;
    if (SceneObject* parent = Object().Parent(); parent && !IsRoot()) {
        blocks = CanvasGroup::BlocksRaycastsAt(*parent);
        for (SceneObject* o = parent; o; o = o->Parent())
            if (RectMask* mask = EnabledMask(*o); mask && !mask->ScreenClip().Contains(screen)) return;
    }
    std::vector<RaycastHit> found;
    HitWalk(Object(), *this, screen, blocks, found);
    // Later graphics are drawn on top, so the order is reversed: found A, B, C is appended as C,
    // B, A. Hits already in the list keep their places.
    hits.insert(hits.end(), found.rbegin(), found.rend());
}

std::vector<Canvas*> Canvas::DrawingCanvases() {
    std::vector<Canvas*> canvases;
    // Keeps the registry's order while dropping other kinds of drawable and nested canvases that a
    // parent draws.
    for (Drawable* d : DrawRegistry::Current().Sorted())
        if (auto* c = dynamic_cast<Canvas*>(d); c && c->DrawsItself()) canvases.push_back(c);
    return canvases;
}

}  // namespace Tessaly::Platform
