/*
 * Picks the main camera and converts between screen pixels and world units. Enabling appends a
 * plain pointer to a process-wide list and disabling erases it, so list order is enabling order,
 * which Main relies on. The conversions read the screen size from Device at each call, so a resize
 * needs no refresh here.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {
namespace {

std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Vec2 Screen() {
    return {static_cast<float>(Device::ScreenWidth()), static_cast<float>(Device::ScreenHeight())};
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* c : Cameras())
        if (c->Object().Tag() == "MainCamera") return c;
    return Cameras().empty() ? nullptr : Cameras().front();
}

void Camera::OnEnable() { Cameras().push_back(this); }

void Camera::OnDisable() { std::erase(Cameras(), this); }

Vec2 Camera::ScreenSize() { return Screen(); }

void Camera::SetScreenSize(Vec2 pixels) {
    Device::SetScreenSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

float Camera::Aspect() const {
    Vec2 s = Screen();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

float Camera::PixelsPerUnit() const {
    // With size 5.4 and a screen 1080 pixels high this is 1080 / 10.8 = 100. A size of zero or
    // less gives 1 instead of dividing by zero.
    return _orthographicSize > 0 ? Screen().y / (2.0f * _orthographicSize) : 1.0f;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    Vec2 s = Screen();
    Vec2 centre = GetTransform().Position().XY();
    float ppu = PixelsPerUnit();
    return {centre.x + (screen.x - s.x / 2) / ppu, centre.y + (screen.y - s.y / 2) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    Vec2 s = Screen();
    Vec2 centre = GetTransform().Position().XY();
    float ppu = PixelsPerUnit();
    return {s.x / 2 + (world.x - centre.x) * ppu, s.y / 2 + (world.y - centre.y) * ppu};
}

}  // namespace Tessaly::Platform
