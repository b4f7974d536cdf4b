#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationCurve.h"

namespace Tessaly::Platform {

class SceneObject;

// A named moment of a clip: the player calls the hooks registered under `hook` when its
// time is passed ("OnAnimationStart", "OnAnimationEnd", sound hooks, ...).
struct ClipEvent {
    float time = 0.0f;
    std::string hook;
};

// Shows or hides an object from the given time on.
struct ActiveKey {
    float time = 0.0f;
    bool active = true;
};

// A clip as content builds it: a length, whether it loops, and what it does over time.
// Targets are paths relative to the player's object ("" is the object itself,
// "Content/Appear" a grandchild), so one clip serves every instance of a template.
//
// Active keys and events happen when the player's time passes them (each once per pass);
// float curves are evaluated and written every frame while the clip's time moves.
class AnimationClip {
public:
    using FloatWriter = std::function<void(SceneObject&, float)>;

    struct ActiveTrack {
        std::string path;
        std::vector<ActiveKey> keys;  // in time order
    };
    struct FloatTrack {
        std::string path;
        AnimationCurve curve;
        FloatWriter write;
    };

    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Loop() const { return _loop; }

    AnimationClip& AddEvent(float time, std::string hook);
    AnimationClip& AddActiveKeys(std::string path, std::vector<ActiveKey> keys);
    AnimationClip& AddFloatCurve(std::string path, AnimationCurve curve, FloatWriter write);

    // Events in time order (those at one time in the order they were added).
    const std::vector<ClipEvent>& Events() const { return _events; }
    const std::vector<ActiveTrack>& ActiveTracks() const { return _activeTracks; }
    const std::vector<FloatTrack>& FloatTracks() const { return _floatTracks; }

    // Writers for the common animated properties.
    static FloatWriter UniformScale();
    static FloatWriter LocalPositionX();
    static FloatWriter LocalPositionY();
    static FloatWriter LocalRotation();
    // The alpha of the object's SpriteRenderer (nothing without one).
    static FloatWriter SpriteAlpha();

private:
    std::string _name;
    float _length;
    bool _loop;
    std::vector<ClipEvent> _events;
    std::vector<ActiveTrack> _activeTracks;
    std::vector<FloatTrack> _floatTracks;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace Tessaly::Platform
