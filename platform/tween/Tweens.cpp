/*
 * Turns a request for motion into a Tweener that the runner can play. A value factory checks its
 * input, answers bad input with an inert tween, and otherwise builds one of the private tween
 * classes and passes it through Register, which sets ease and target and adds it to the runner.
 * ReadStart then captures where the value stands and works out the goal or offsets, and Apply
 * turns eased progress into a value for the setter, so ReadStart has to come first. The scene
 * object functions wrap a transform's accessors in lambdas and reuse the general factories.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweener.h"

namespace Tessaly::Platform {
namespace {

// --- arithmetic on the tweened value types ---
float Plus(float a, float b) {
    return a + b;
}
int Plus(int a, int b) {
    return a + b;
}
Vec2 Plus(Vec2 a, Vec2 b) {
    return a + b;
}
Vec3 Plus(Vec3 a, Vec3 b) {
    return a + b;
}
Color Plus(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

float Minus(float a, float b) {
    return a - b;
}
int Minus(int a, int b) {
    return a - b;
}
Vec2 Minus(Vec2 a, Vec2 b) {
    return a - b;
}
Vec3 Minus(Vec3 a, Vec3 b) {
    return a - b;
}
Color Minus(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

float Times(float a, float s) {
    return a * s;
}
int Times(int a, float s) {
    // Rounds to the nearest whole number instead of cutting off, and goes through double because a
    // float can't hold every int beyond 2^24.
    return static_cast<int>(std::lround(static_cast<double>(a) * s));
}
Vec2 Times(Vec2 a, float s) {
    return a * s;
}
Vec3 Times(Vec3 a, float s) {
    return a * s;
}
Color Times(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

float Mix(float a, float b, float t) {
    // The share is not clamped, so an ease that overshoots carries the value past its end: from 0
    // to 10 at 1.1 gives 11. The other overloads keep to this too, which is why the colour one
    // uses the unclamped blend.
    return a + (b - a) * t;
}
int Mix(int a, int b, float t) {
    // Rounded, so 0 to 10 at 0.26 gives 3, and the end value is reached at share 1 itself, not
    // only by a cut-off fraction beyond it.
    return static_cast<int>(std::lround(static_cast<double>(a) + static_cast<double>(b - a) * t));
}
Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
Color Mix(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, t);
}

// Where a tween stands on its value scale: the start and end of the loop being played.
template <typename T>
struct Span {
    T from;
    T to;
};

// Incremental loops carry on from where the previous loop ended.
template <typename T>
Span<T> LoopSpan(T start, T end, int loop, LoopType type) {
    if (type != LoopType::Incremental || loop == 0) return {start, end};
    // Each loop moves the whole span by its own width. From 2 to 5, loop 2 shifts by 3 * 2 = 6 and
    // plays 8 to 11, starting where loop 1 (5 to 8) stopped.
    T shift = Times(Minus(end, start), static_cast<float>(loop));
    return {Plus(start, shift), Plus(end, shift)};
}

// A shake reads its chance while the engine runs; without one it stays still.
float RandomRange(float min, float max) {
    // Without an engine the middle of the range is used, which is the same each time: 180 for
    // 0..360, and 0 for a spread that is symmetric around zero.
    return Engine::HasCurrent() ? TweenRunner::Current().RandomRange(min, max) : (min + max) * 0.5f;
}

template <typename T>
class ValueTween final : public Tweener {
public:
    // The end value fills _start only until ReadStart asks the getter for the real one.
    ValueTween(Tweens::Getter<T> getter, Tweens::Setter<T> setter, T end, float duration)
        : Tweener(duration),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _start(end),
          _input(end),
          _end(end) {}
    // Both ends are given, so there is no getter and _fixedStart keeps ReadStart from replacing
    // the start.
    ValueTween(T from, T to, Tweens::Setter<T> setter, float duration)
        : Tweener(duration),
          _setter(std::move(setter)),
          _start(from),
          _input(to),
          _end(to),
          _fixedStart(true) {}

protected:
    void ReadStart() override {
        if (!_fixedStart && _getter) _start = _getter();
        // For a relative tween _input is a distance: start 3 and input 2 end at 5, not at 2.
        // _input is kept apart from _end so that reading the start again works from the caller's
        // number and not from an earlier result.
        _end = _relative ? Plus(_start, _input) : _input;
    }
    void Apply(int loop, float eased) override {
        // The setter is empty after Release and in the tween that Inert makes; both then write
        // nothing.
        if (!_setter) return;
        Span<T> span = LoopSpan(_start, _end, loop, _loopType);
        _setter(Mix(span.from, span.to, eased));
    }
    // Clearing the two functions frees whatever their lambdas captured, even while someone still
    // holds a handle to the tween. The other tween classes do the same, and their Apply checks the
    // setter for this reason.
    void Release() override {
        Tweener::Release();
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    Tweens::Getter<T> _getter;
    Tweens::Setter<T> _setter;
    T _start;
    T _input;
    T _end;
    bool _fixedStart = false;
};

class RotationTween final : public Tweener {
public:
    RotationTween(Tweens::Getter<float> getter, Tweens::Setter<float> setter, float end, float duration,
                  RotateMode mode)
        : Tweener(duration),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _input(end),
          _mode(mode) {}

protected:
    void ReadStart() override {
        _start = _getter ? _getter() : 0.0f;
        float goal = _relative ? _start + _input : _input;
        // The shortest way: the turn brought into -180..180 degrees.
        _end = _mode == RotateMode::Shortest ? _start + std::remainder(goal - _start, 360.0f) : goal;
    }
    void Apply(int loop, float eased) override {
        if (!_setter) return;
        Span<float> span = LoopSpan(_start, _end, loop, _loopType);
        _setter(Mix(span.from, span.to, eased));
    }
    void Release() override {
        Tweener::Release();
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    Tweens::Getter<float> _getter;
    Tweens::Setter<float> _setter;
    float _input;
    RotateMode _mode;
    float _start = 0.0f;
    float _end = 0.0f;
};

class AlphaTween final : public Tweener {
public:
    AlphaTween(Tweens::Getter<Color> getter, Tweens::Setter<Color> setter, float end, float duration)
        : Tweener(duration), _getter(std::move(getter)), _setter(std::move(setter)), _input(end) {}

protected:
    void ReadStart() override {
        _start = _getter ? _getter().a : 0.0f;
        _end = _relative ? _start + _input : _input;
    }
    void Apply(int loop, float eased) override {
        if (!_getter || !_setter) return;
        Span<float> span = LoopSpan(_start, _end, loop, _loopType);
        // Reads the colour afresh for each write and replaces only its alpha, so changes that
        // other code makes to red, green and blue during the tween survive. This is why the getter
        // is needed here and not just in ReadStart.
        Color color = _getter();
        color.a = Mix(span.from, span.to, eased);
        _setter(color);
    }
    void Release() override {
        Tweener::Release();
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    Tweens::Getter<Color> _getter;
    Tweens::Setter<Color> _setter;
    float _input;
    float _start = 0.0f;
    float _end = 0.0f;
};

// Punches and shakes pass through `keys` offsets at even times, from 0 through the swings
// back to 0. Finds the key before `eased` and the share of the way to the next one, eased
// smoothly (punch) or straight (shake).
float KeyedShare(std::size_t keys, float eased, bool smooth, std::size_t& index) {
    // Needs at least two keys, or keys - 2 would wrap around. With 5 keys, 0.6 lands at 2.4: index
    // 2 and f = 0.4, which smoothing turns into 0.352. The clamp keeps overshooting eases inside
    // the list.
    float at = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(keys - 1);
    // At the very end `at` equals keys - 1, which has no next key. Holding the index at keys - 2
    // gives f = 1 there, and so the last key exactly.
    index = std::min(static_cast<std::size_t>(at), keys - 2);
    float f = at - static_cast<float>(index);
    return smooth ? f * f * (3.0f - 2.0f * f) : f;
}

template <typename T>
class PunchTween final : public Tweener {
public:
    PunchTween(Tweens::Getter<T> getter, Tweens::Setter<T> setter, T punch, float duration, int vibrato,
               float elasticity)
        : Tweener(duration), _getter(std::move(getter)), _setter(std::move(setter)), _punch(punch) {
        // One swing more than vibrato, so even 0 gives the keys 0, 1, 0: a single push out and
        // back.
        int swings = std::max(vibrato, 0) + 1;
        elasticity = std::clamp(elasticity, 0.0f, 1.0f);
        _keys.push_back(0.0f);
        for (int j = 1; j <= swings; ++j) {
            // Swings shrink evenly and alternate in sign, with the backward ones scaled by
            // elasticity. Vibrato 3 and elasticity 0.5 give 0, 1, -0.375, 0.5, -0.125, 0;
            // elasticity 0 makes the backward swings stop at the start value.
            float size = static_cast<float>(swings - j + 1) / static_cast<float>(swings);
            _keys.push_back(j % 2 == 1 ? size : -size * elasticity);
        }
        _keys.push_back(0.0f);
    }

protected:
    void ReadStart() override { _start = _getter ? _getter() : _start; }
    // The loop number is unused: a punch ends where it began, so incremental loops have no
    // distance to carry on.
    void Apply(int, float eased) override {
        if (!_setter) return;
        std::size_t i = 0;
        float f = KeyedShare(_keys.size(), eased, true, i);
        float share = _keys[i] + (_keys[i + 1] - _keys[i]) * f;
        // Written as start plus offset, not added to the current value, so nothing builds up from
        // frame to frame and the last key puts the start value back.
        _setter(Plus(_start, Times(_punch, share)));
    }
    void Release() override {
        Tweener::Release();
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    Tweens::Getter<T> _getter;
    Tweens::Setter<T> _setter;
    T _punch;
    T _start{};
    std::vector<float> _keys;
};

template <typename T>
class ShakeTween final : public Tweener {
public:
    ShakeTween(Tweens::Getter<T> getter, Tweens::Setter<T> setter, float duration, T strength, int vibrato,
               float randomness, bool fadeOut)
        : Tweener(duration),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _strength(strength),
          _jumps(std::max(vibrato, 1)),
          _randomness(std::clamp(randomness, 0.0f, 180.0f)),
          _fadeOut(fadeOut) {}

protected:
    void ReadStart() override {
        _start = _getter ? _getter() : _start;
        // Starts the list over, so a new reading of the start draws a new shake instead of
        // extending the old one. The finished list holds _jumps + 2 offsets, with zero at both
        // ends.
        _offsets.assign(1, T{});
        float angle = RandomRange(0.0f, 360.0f);
        for (int j = 1; j <= _jumps; ++j) {
            // Each jump goes roughly opposite to the last. With randomness 10, a jump at 30
            // degrees is followed by one between 200 and 220. Randomness 0 swings along a single
            // line, and 180 allows any direction.
            if (j > 1) angle += 180.0f + RandomRange(-_randomness, _randomness);
            // Four fading jumps have sizes 1, 0.75, 0.5 and 0.25. Without fading they keep full
            // size, and only the closing zero brings the value to rest.
            float size = _fadeOut ? static_cast<float>(_jumps - j + 1) / static_cast<float>(_jumps) : 1.0f;
            _offsets.push_back(Offset(angle * DEG_TO_RAD, size));
        }
        _offsets.push_back(T{});
    }
    void Apply(int, float eased) override {
        // Before ReadStart the list is empty, and KeyedShare can't work with fewer than two keys.
        if (!_setter || _offsets.size() < 2) return;
        std::size_t i = 0;
        // The random offsets were drawn in ReadStart, so this only looks them up: the same
        // progress gives the same value, whatever the frame rate or the direction of play.
        float f = KeyedShare(_offsets.size(), eased, false, i);
        _setter(Plus(_start, Mix(_offsets[i], _offsets[i + 1], f)));
    }
    void Release() override {
        Tweener::Release();
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    Vec3 OffsetOf(Vec3 strength, float radians, float size) const {
        // The jump stays in the x-y plane; the z strength has no effect. Unequal x and y strengths
        // stretch the circle of directions into an ellipse.
        return {std::cos(radians) * strength.x * size, std::sin(radians) * strength.y * size, 0.0f};
    }
    float OffsetOf(float strength, float radians, float size) const {
        // A single number has no direction, so the angle's cosine acts as a signed size: 0 degrees
        // gives the full strength, 90 none, 180 the full strength the other way.
        return std::cos(radians) * strength * size;
    }
    // The type of _strength picks the overload, which lets one template serve both vectors and
    // plain numbers.
    T Offset(float radians, float size) const { return OffsetOf(_strength, radians, size); }

    Tweens::Getter<T> _getter;
    Tweens::Setter<T> _setter;
    T _strength;
    int _jumps;
    float _randomness;
    bool _fadeOut;
    T _start{};
    std::vector<T> _offsets;
};

class PathTween final : public Tweener {
public:
    PathTween(Tweens::Getter<Vec3> getter, Tweens::Setter<Vec3> setter, std::vector<Vec3> points,
              float duration, PathType type, int resolution)
        : Tweener(duration),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _points(std::move(points)),
          _type(type),
          _resolution(resolution) {}

protected:
    void ReadStart() override {
        Vec3 start = _getter ? _getter() : Vec3{};
        // Built here and not in the constructor, because the curve begins wherever the value
        // stands when the tween starts. The given points are kept, so the path can be built again
        // from a new start.
        _path = TweenPath(_type, start, _points, _resolution);
    }
    void Apply(int loop, float eased) override {
        if (!_setter) return;
        // Unlike a value tween, a path has nothing beyond its ends, so an overshooting ease waits
        // there.
        Vec3 p = _path.PointAt(std::clamp(eased, 0.0f, 1.0f));
        if (_loopType == LoopType::Incremental && loop > 0) {
            std::vector<Vec3> ends = _path.Waypoints();
            // Shifts the whole curve by its start-to-end distance per loop: a path from x = 0 to x
            // = 10 is played from 20 to 30 in loop 2. A closed path has no such distance and
            // repeats in place. Once ReadStart has built the path it holds at least the start, so
            // front and back exist.
            p = p + (ends.back() - ends.front()) * static_cast<float>(loop);
        }
        _setter(p);
    }
    void Release() override {
        Tweener::Release();
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    Tweens::Getter<Vec3> _getter;
    Tweens::Setter<Vec3> _setter;
    std::vector<Vec3> _points;
    PathType _type;
    int _resolution;
    TweenPath _path;
};

// Hands a new tween to the runner with the app's default ease.
TweenPtr Register(std::shared_ptr<Tweener> tween, WeakAny target) {
    TweenRunner& runner = TweenRunner::Current();
    // Set before the caller gets the handle, so an ease the caller sets afterwards replaces the
    // default. A later change of the app's default doesn't reach tweens already made.
    tween->SetEase(runner.DefaultEase());
    tween->SetTarget(std::move(target));
    runner.Add(tween);
    return tween;
}

// A killed tween for bad input: every call on it is safe and does nothing.
TweenPtr Inert(const char* factory, const char* problem) {
    Log::Error("[Tweens] - {0}: {1}", factory, problem);
    // Returned instead of null, so callers can chain calls without a check. It is never added to
    // the runner, and its missing setter means it has nothing to write.
    auto tween = std::make_shared<ValueTween<float>>(0.0f, 0.0f, nullptr, 0.0f);
    tween->Kill();
    return tween;
}

float CheckedDuration(const char* factory, float duration) {
    // NaN fails this comparison as well and becomes 0. A duration of exactly 0 passes without a
    // warning; Tweener then takes progress as 1.
    if (duration >= 0.0f) return duration;
    Log::Warning("[Tweens] - {0}: a negative duration ({1}) is taken as 0", factory, duration);
    return 0.0f;
}

}  // namespace

template <typename T>
TweenPtr Tweens::ToValue(WeakAny target, Getter<T> getter, Setter<T> setter, T end, float duration) {
    if (!getter || !setter) return Inert("To", "a getter and a setter are needed");
    duration = CheckedDuration("To", duration);
    return Register(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration),
                    std::move(target));
}

template <typename T>
TweenPtr Tweens::FromTo(WeakAny target, T from, T to, float duration,
                        Setter<std::type_identity_t<T>> setter) {
    // No getter is needed as the start is given. The setter's type is kept out of template
    // deduction, so T comes from `from` and `to` alone and a plain lambda can be passed.
    if (!setter) return Inert("FromTo", "a setter is needed");
    duration = CheckedDuration("FromTo", duration);
    return Register(std::make_shared<ValueTween<T>>(from, to, std::move(setter), duration),
                    std::move(target));
}

template <typename T>
TweenPtr Tweens::PunchValue(WeakAny target, Getter<T> getter, Setter<T> setter, T punch, float duration,
                            int vibrato, float elasticity) {
    if (!getter || !setter) return Inert("Punch", "a getter and a setter are needed");
    duration = CheckedDuration("Punch", duration);
    return Register(std::make_shared<PunchTween<T>>(std::move(getter), std::move(setter), punch, duration,
                                                    vibrato, elasticity),
                    std::move(target));
}

// The template bodies live in this file, so other files can link only to the types listed here. A
// new type needs its line below as well as its own Plus, Minus, Times and Mix. Punches are made
// for float, Vec2 and Vec3 only.
template TweenPtr Tweens::ToValue<float>(WeakAny, Getter<float>, Setter<float>, float, float);
template TweenPtr Tweens::ToValue<int>(WeakAny, Getter<int>, Setter<int>, int, float);
template TweenPtr Tweens::ToValue<Vec2>(WeakAny, Getter<Vec2>, Setter<Vec2>, Vec2, float);
template TweenPtr Tweens::ToValue<Vec3>(WeakAny, Getter<Vec3>, Setter<Vec3>, Vec3, float);
template TweenPtr Tweens::ToValue<Color>(WeakAny, Getter<Color>, Setter<Color>, Color, float);
template TweenPtr Tweens::FromTo<float>(WeakAny, float, float, float, Setter<float>);
template TweenPtr Tweens::FromTo<int>(WeakAny, int, int, float, Setter<int>);
template TweenPtr Tweens::FromTo<Vec2>(WeakAny, Vec2, Vec2, float, Setter<Vec2>);
template TweenPtr Tweens::FromTo<Vec3>(WeakAny, Vec3, Vec3, float, Setter<Vec3>);
template TweenPtr Tweens::FromTo<Color>(WeakAny, Color, Color, float, Setter<Color>);
template TweenPtr Tweens::PunchValue<float>(WeakAny, Getter<float>, Setter<float>, float, float, int, float);
template TweenPtr Tweens::PunchValue<Vec2>(WeakAny, Getter<Vec2>, Setter<Vec2>, Vec2, float, int, float);
template TweenPtr Tweens::PunchValue<Vec3>(WeakAny, Getter<Vec3>, Setter<Vec3>, Vec3, float, int, float);

TweenPtr Tweens::Rotation(WeakAny target, Getter<float> getter, Setter<float> setter, float endDegrees,
                          float duration, RotateMode mode) {
    if (!getter || !setter) return Inert("Rotation", "a getter and a setter are needed");
    duration = CheckedDuration("Rotation", duration);
    return Register(
        std::make_shared<RotationTween>(std::move(getter), std::move(setter), endDegrees, duration, mode),
        std::move(target));
}

TweenPtr Tweens::Alpha(WeakAny target, Getter<Color> getter, Setter<Color> setter, float endAlpha,
                       float duration) {
    if (!getter || !setter) return Inert("Alpha", "a getter and a setter are needed");
    duration = CheckedDuration("Alpha", duration);
    return Register(std::make_shared<AlphaTween>(std::move(getter), std::move(setter), endAlpha, duration),
                    std::move(target));
}

TweenPtr Tweens::Shake(WeakAny target, Getter<Vec3> getter, Setter<Vec3> setter, float duration,
                       Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!getter || !setter) return Inert("Shake", "a getter and a setter are needed");
    duration = CheckedDuration("Shake", duration);
    return Register(std::make_shared<ShakeTween<Vec3>>(std::move(getter), std::move(setter), duration,
                                                       strength, vibrato, randomness, fadeOut),
                    std::move(target));
}

TweenPtr Tweens::Shake(WeakAny target, Getter<float> getter, Setter<float> setter, float duration,
                       float strength, int vibrato, float randomness, bool fadeOut) {
    if (!getter || !setter) return Inert("Shake", "a getter and a setter are needed");
    duration = CheckedDuration("Shake", duration);
    return Register(std::make_shared<ShakeTween<float>>(std::move(getter), std::move(setter), duration,
                                                        strength, vibrato, randomness, fadeOut),
                    std::move(target));
}

TweenPtr Tweens::Path(WeakAny target, Getter<Vec3> getter, Setter<Vec3> setter, std::vector<Vec3> points,
                      float duration, PathType type, int resolution) {
    if (!getter || !setter) return Inert("Path", "a getter and a setter are needed");
    duration = CheckedDuration("Path", duration);
    return Register(std::make_shared<PathTween>(std::move(getter), std::move(setter), std::move(points),
                                                duration, type, resolution),
                    std::move(target));
}

// --- scene objects ---

TweenPtr Tweens::Move(SceneObject* object, Vec3 world, float duration) {
    // Checked before the object is used to reach its transform.
    if (!object) return Inert("Move", "no scene object");
    Transform* t = &object->GetTransform();
    // The lambdas hold a bare Transform pointer, so the object is also passed as the target:
    // ApplyPass checks the target first and kills the tween once it is gone, before the setter
    // could touch `t`.
    return ToValue<Vec3>(
        object, [t] { return t->Position(); }, [t](Vec3 v) { t->SetPosition(v); }, world, duration);
}

namespace {

// One coordinate of an object's position, in the world or local to its parent.
TweenPtr MoveAxis(SceneObject* object, const char* name, bool world, int axis, float value, float duration) {
    if (!object) return Inert(name, "no scene object");
    Transform* t = &object->GetTransform();
    auto get = [t, world] { return world ? t->Position() : t->LocalPosition(); };
    // Axis 0 is x and any other value is y. `get` is copied into both lambdas, so they don't
    // depend on this function's locals after it returns.
    return Tweens::To(
        object, [get, axis] { return axis == 0 ? get().x : get().y; },
        [t, get, world, axis](float v) {
            // Takes the current position for each write and changes one coordinate, so a MoveX and
            // a MoveY can run on the same object together. Two whole-vector moves would overwrite
            // each other.
            Vec3 p = get();
            (axis == 0 ? p.x : p.y) = v;
            world ? t->SetPosition(p) : t->SetLocalPosition(p);
        },
        value, duration);
}

}  // namespace

TweenPtr Tweens::MoveX(SceneObject* object, float worldX, float duration) {
    return MoveAxis(object, "MoveX", true, 0, worldX, duration);
}

TweenPtr Tweens::MoveY(SceneObject* object, float worldY, float duration) {
    return MoveAxis(object, "MoveY", true, 1, worldY, duration);
}

TweenPtr Tweens::MoveLocal(SceneObject* object, Vec3 local, float duration) {
    if (!object) return Inert("MoveLocal", "no scene object");
    Transform* t = &object->GetTransform();
    return ToValue<Vec3>(
        object, [t] { return t->LocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, local, duration);
}

TweenPtr Tweens::MoveLocalX(SceneObject* object, float localX, float duration) {
    return MoveAxis(object, "MoveLocalX", false, 0, localX, duration);
}

TweenPtr Tweens::MoveLocalY(SceneObject* object, float localY, float duration) {
    return MoveAxis(object, "MoveLocalY", false, 1, localY, duration);
}

TweenPtr Tweens::Scale(SceneObject* object, Vec3 scale, float duration) {
    if (!object) return Inert("Scale", "no scene object");
    Transform* t = &object->GetTransform();
    return ToValue<Vec3>(
        object, [t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, scale, duration);
}

TweenPtr Tweens::Scale(SceneObject* object, float uniform, float duration) {
    // The null check is left to the overload called here.
    return Scale(object, Vec3{uniform, uniform, uniform}, duration);
}

TweenPtr Tweens::Rotate(SceneObject* object, float worldDegrees, float duration, RotateMode mode) {
    if (!object) return Inert("Rotate", "no scene object");
    Transform* t = &object->GetTransform();
    return Rotation(
        object, [t] { return t->Rotation(); }, [t](float d) { t->SetRotation(d); }, worldDegrees, duration,
        mode);
}

TweenPtr Tweens::RotateLocal(SceneObject* object, float localDegrees, float duration, RotateMode mode) {
    if (!object) return Inert("RotateLocal", "no scene object");
    Transform* t = &object->GetTransform();
    return Rotation(
        object, [t] { return t->LocalRotation(); }, [t](float d) { t->SetLocalRotation(d); }, localDegrees,
        duration, mode);
}

TweenPtr Tweens::PunchPosition(SceneObject* object, Vec3 punch, float duration, int vibrato,
                               float elasticity) {
    if (!object) return Inert("PunchPosition", "no scene object");
    Transform* t = &object->GetTransform();
    // The rest position is read when the punch starts. A second punch that starts while the first
    // is still swinging takes the displaced position as its own rest and settles there.
    return PunchValue<Vec3>(
        object, [t] { return t->LocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, punch, duration,
        vibrato, elasticity);
}

TweenPtr Tweens::PunchScale(SceneObject* object, Vec3 punch, float duration, int vibrato, float elasticity) {
    if (!object) return Inert("PunchScale", "no scene object");
    Transform* t = &object->GetTransform();
    // The punch is added to the scale, not multiplied: scale 1 with punch 0.2 peaks at 1.2, and
    // scale 3 at 3.2.
    return PunchValue<Vec3>(
        object, [t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, punch, duration,
        vibrato, elasticity);
}

TweenPtr Tweens::PunchRotation(SceneObject* object, float degrees, float duration, int vibrato,
                               float elasticity) {
    if (!object) return Inert("PunchRotation", "no scene object");
    Transform* t = &object->GetTransform();
    // Uses the plain number punch, with no wrapping to a shortest turn: from 350 degrees a punch
    // of 30 peaks at 380.
    return PunchValue<float>(
        object, [t] { return t->LocalRotation(); }, [t](float d) { t->SetLocalRotation(d); }, degrees,
        duration, vibrato, elasticity);
}

TweenPtr Tweens::ShakePosition(SceneObject* object, float duration, Vec3 strength, int vibrato,
                               float randomness, bool fadeOut) {
    if (!object) return Inert("ShakePosition", "no scene object");
    Transform* t = &object->GetTransform();
    return Shake(
        object, [t] { return t->LocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, duration,
        strength, vibrato, randomness, fadeOut);
}

TweenPtr Tweens::ShakePosition(SceneObject* object, float duration, float strength, int vibrato,
                               float randomness, bool fadeOut) {
    // One strength for both x and y; the z part is passed along but the shake's offsets leave z at
    // 0.
    return ShakePosition(object, duration, Vec3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

TweenPtr Tweens::ShakeRotation(SceneObject* object, float duration, float degrees, int vibrato,
                               float randomness, bool fadeOut) {
    if (!object) return Inert("ShakeRotation", "no scene object");
    Transform* t = &object->GetTransform();
    // The swing stays within `degrees` either side of the starting angle, and a jump often falls
    // short of it because its size follows a cosine.
    return Shake(
        object, [t] { return t->LocalRotation(); }, [t](float d) { t->SetLocalRotation(d); }, duration,
        degrees, vibrato, randomness, fadeOut);
}

TweenPtr Tweens::MovePath(SceneObject* object, std::vector<Vec3> worldPoints, float duration, PathType type,
                          int resolution) {
    if (!object) return Inert("MovePath", "no scene object");
    Transform* t = &object->GetTransform();
    // The object's own position becomes the start of the curve, so `worldPoints` needs only what
    // comes after it: for Bézier segments, three points each.
    return Path(
        object, [t] { return t->Position(); }, [t](Vec3 v) { t->SetPosition(v); }, std::move(worldPoints),
        duration, type, resolution);
}

SequencePtr Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    // A sequence doesn't pass through Register, so the app's default ease isn't applied to it and
    // no target is set here.
    sequence->SetEase(Ease::Linear);
    TweenRunner::Current().Add(sequence);
    return sequence;
}

int Tweens::Kill(const void* target, bool complete) {
    // Returns how many tweens were killed; a null target matches nothing and gives 0.
    return TweenRunner::Current().KillTweensOf(target, complete);
}

bool Tweens::IsTweening(const void* target) {
    return TweenRunner::Current().IsTweening(target);
}

}  // namespace Tessaly::Platform
