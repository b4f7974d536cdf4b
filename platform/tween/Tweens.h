#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"

namespace Tessaly::Platform {

class SceneObject;

// How a rotation tween reaches its end angle: the shortest way round (never more than half
// a turn; an end of -360 from 0 does not move), or exactly from the start angle to the end
// angle, so turns beyond 360 degrees are made.
enum class RotateMode { Shortest, Beyond360 };

// The factories of every tween. Each new tween has the runner's default ease, plays at once
// (from the next runner update) and is handed to the current engine's TweenRunner. A
// tween's target is the object it works on: it stops silently when the target is
// destroyed, and Kill(target) finds it. Bad input (no object, no setter) is logged and
// answered with an inert, killed tween, so chained calls stay safe.
//
// Punch: the value swings from its start toward start + punch and back, `vibrato` + 1
// swings in all, each smaller than the one before, ending at the start; every second swing
// goes the opposite way, as far as `elasticity` (0..1) of the swing: 0 keeps it between the
// start and the punch. Vibrato 0 is one swing out and back.
// Shake: the value jumps about its start `vibrato` times (at least once) in the plane,
// each jump roughly opposite the last one, turned by up to `randomness` degrees (0..180)
// and as long as `strength` in x and y (z is left alone); with `fadeOut` the jumps shrink
// to nothing; it ends at the start. The chance comes from the runner's range function,
// drawn when the shake reads its start.
// Both work on the values read at the start and follow the tween's ease over the duration.
class Tweens {
public:
    template <typename T>
    using Getter = std::function<T()>;
    template <typename T>
    using Setter = std::function<void(T)>;
    // The value type a getter answers.
    template <typename G>
    using ValueOf = std::decay_t<std::invoke_result_t<G&>>;

    // --- any property: a getter/setter pair, of float, int, Vec2, Vec3 or Color ---
    // From the getter's value at the start to `end`. The value type is the getter's, so
    // `end` converts to it (an end of 0 for a float property stays a float). An int counts
    // in whole numbers (rounded to the nearest), ending exactly on `end`.
    template <typename G, typename S>
    static TweenPtr To(WeakAny target, G getter, S setter, ValueOf<G> end, float duration) {
        using T = ValueOf<G>;
        return ToValue<T>(std::move(target), Getter<T>(std::move(getter)), Setter<T>(std::move(setter)), end,
                          duration);
    }
    // From `from` (fixed now, nothing is read) to `to`; the value type is theirs (write
    // 0.0f, not 0, for a float).
    template <typename T>
    static TweenPtr FromTo(WeakAny target, T from, T to, float duration,
                           Setter<std::type_identity_t<T>> setter);
    // An angle in degrees.
    static TweenPtr Rotation(WeakAny target, Getter<float> getter, Setter<float> setter, float endDegrees,
                             float duration, RotateMode mode = RotateMode::Shortest);
    // Only the alpha of a colour; red, green and blue are read afresh at every step and kept.
    static TweenPtr Alpha(WeakAny target, Getter<Color> getter, Setter<Color> setter, float endAlpha,
                          float duration);
    // Of a float, Vec2 or Vec3 property (the getter's type).
    template <typename G, typename S>
    static TweenPtr Punch(WeakAny target, G getter, S setter, ValueOf<G> punch, float duration,
                          int vibrato = 10, float elasticity = 1.0f) {
        using T = ValueOf<G>;
        return PunchValue<T>(std::move(target), Getter<T>(std::move(getter)), Setter<T>(std::move(setter)),
                             punch, duration, vibrato, elasticity);
    }
    static TweenPtr Shake(WeakAny target, Getter<Vec3> getter, Setter<Vec3> setter, float duration,
                          Vec3 strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static TweenPtr Shake(WeakAny target, Getter<float> getter, Setter<float> setter, float duration,
                          float strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    // Along a path from the value at the start through `points` (see PathType for Bézier
    // points), at an even speed measured with `resolution` samples per segment.
    static TweenPtr Path(WeakAny target, Getter<Vec3> getter, Setter<Vec3> setter, std::vector<Vec3> points,
                         float duration, PathType type = PathType::CatmullRom, int resolution = 10);

    // --- scene objects (the object is the target) ---
    static TweenPtr Move(SceneObject* object, Vec3 world, float duration);
    static TweenPtr MoveX(SceneObject* object, float worldX, float duration);
    static TweenPtr MoveY(SceneObject* object, float worldY, float duration);
    static TweenPtr MoveLocal(SceneObject* object, Vec3 local, float duration);
    static TweenPtr MoveLocalX(SceneObject* object, float localX, float duration);
    static TweenPtr MoveLocalY(SceneObject* object, float localY, float duration);
    static TweenPtr Scale(SceneObject* object, Vec3 scale, float duration);
    static TweenPtr Scale(SceneObject* object, float uniform, float duration);
    static TweenPtr Rotate(SceneObject* object, float worldDegrees, float duration,
                           RotateMode mode = RotateMode::Shortest);
    static TweenPtr RotateLocal(SceneObject* object, float localDegrees, float duration,
                                RotateMode mode = RotateMode::Shortest);
    // Punches and shakes work on the local position, scale and rotation.
    static TweenPtr PunchPosition(SceneObject* object, Vec3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
    static TweenPtr PunchScale(SceneObject* object, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static TweenPtr PunchRotation(SceneObject* object, float degrees, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
    static TweenPtr ShakePosition(SceneObject* object, float duration, Vec3 strength, int vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true);
    static TweenPtr ShakePosition(SceneObject* object, float duration, float strength, int vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true);
    static TweenPtr ShakeRotation(SceneObject* object, float duration, float degrees, int vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true);
    // The world position along `worldPoints`.
    static TweenPtr MovePath(SceneObject* object, std::vector<Vec3> worldPoints, float duration,
                             PathType type = PathType::CatmullRom, int resolution = 10);

    // An empty sequence. Fill it before the next runner update: an empty sequence has
    // nothing to wait for and completes at its first update.
    static SequencePtr NewSequence();

    // --- the runner's book ---
    // Kills the tweens working on `target`; `complete` completes them first.
    static int Kill(const void* target, bool complete = false);
    static bool IsTweening(const void* target);

private:
    // Made for float, int, Vec2, Vec3 and Color (Punch: float, Vec2, Vec3) only.
    template <typename T>
    static TweenPtr ToValue(WeakAny target, Getter<T> getter, Setter<T> setter, T end, float duration);
    template <typename T>
    static TweenPtr PunchValue(WeakAny target, Getter<T> getter, Setter<T> setter, T punch, float duration,
                               int vibrato, float elasticity);
};

}  // namespace Tessaly::Platform
