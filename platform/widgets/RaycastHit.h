#pragma once

namespace Tessaly::Platform {

class SceneObject;
class Graphic;
class Canvas;

// One ray-cast target under a screen point. Lists of hits run topmost first.
struct RaycastHit {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    // The canvas that draws the target (a root canvas, or a nested one with its own sorting).
    Canvas* canvas = nullptr;
};

}  // namespace Tessaly::Platform
