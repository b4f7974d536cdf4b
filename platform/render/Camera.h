#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {

// An orthographic camera: it shows OrthographicSize world units above and below its
// position, and as much sideways as the screen's aspect gives.
class Camera : public Behaviour {
public:
    // The first enabled camera on an object tagged "MainCamera", else the first enabled one.
    static Camera* Main();

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    Color Background() const { return _background; }
    void SetBackground(Color c) { _background = c; }

    // Screen size in pixels: the device's screen (one source of truth for the whole game).
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 pixels);

    float Aspect() const;
    // Screen pixels (origin bottom-left) to world units and back.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    // Pixels per world unit at the current screen size.
    float PixelsPerUnit() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5.4f;
    Color _background = Color::FromBytes(24, 28, 40);
};

}  // namespace Tessaly::Platform
