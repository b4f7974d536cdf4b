/*
 * Builds clips step by step and supplies writers that put curve values on objects. The Add methods
 * return the clip so calls can be chained, and they clamp event and key times to the length set in
 * the constructor; curves keep their own times. A writer works on whatever object it is handed, so
 * one clip can drive many.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include "platform/animation/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {

// A negative or NaN length becomes 0, which keeps 0 to length a valid range for the clamps below.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(length > 0.0f ? length : 0.0f), _loop(loop) {}

AnimationClip& AnimationClip::AddEvent(float time, std::string hook) {
    ClipEvent event{std::clamp(time, 0.0f, _length), std::move(hook)};
    auto at = std::upper_bound(_events.begin(), _events.end(), event,
                               [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    _events.insert(at, std::move(event));
    return *this;
}

AnimationClip& AnimationClip::AddActiveKeys(std::string path, std::vector<ActiveKey> keys) {
    for (ActiveKey& key : keys) key.time = std::clamp(key.time, 0.0f, _length);
    // Stable, so of two keys clamped to the same time the one given last is applied last and
    // decides.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const ActiveKey& a, const ActiveKey& b) { return a.time < b.time; });
    _activeTracks.push_back({std::move(path), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddFloatCurve(std::string path, AnimationCurve curve, FloatWriter write) {
    // An empty writer would throw when called, so its curve is dropped here.
    if (write) _floatTracks.push_back({std::move(path), std::move(curve), std::move(write)});
    return *this;
}

AnimationClip::FloatWriter AnimationClip::UniformScale() {
    return [](SceneObject& o, float v) { o.GetTransform().SetLocalScale({v, v, v}); };
}

AnimationClip::FloatWriter AnimationClip::LocalPositionX() {
    return [](SceneObject& o, float v) {
        // The other coordinates are read back at each write, so tracks for x and y can share an
        // object.
        Vec3 p = o.GetTransform().LocalPosition();
        o.GetTransform().SetLocalPosition({v, p.y, p.z});
    };
}

AnimationClip::FloatWriter AnimationClip::LocalPositionY() {
    return [](SceneObject& o, float v) {
        Vec3 p = o.GetTransform().LocalPosition();
        o.GetTransform().SetLocalPosition({p.x, v, p.z});
    };
}

AnimationClip::FloatWriter AnimationClip::LocalRotation() {
    return [](SceneObject& o, float v) { o.GetTransform().SetLocalRotation(v); };
}

AnimationClip::FloatWriter AnimationClip::SpriteAlpha() {
    return [](SceneObject& o, float v) {
        if (auto* sprite = o.Get<SpriteRenderer>()) sprite->SetColor(sprite->GetColor().WithAlpha(v));
    };
}

}  // namespace Tessaly::Platform
