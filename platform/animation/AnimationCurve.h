#pragma once

#include <utility>
#include <vector>

namespace Tessaly::Platform {

// One key of a curve: the value at a time and the slopes (value per second) with which the
// curve arrives at it and leaves it. An infinite slope holds the value until the next key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// What a curve answers outside its keys: the end key's value, a repeat of the keyed span,
// or the span played back and forth.
enum class WrapMode { Clamp, Loop, PingPong };

// A curve through keyframes, with cubic Hermite segments shaped by the keys' tangents:
// width profiles of lines, values animated by clips, custom eases.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float value, float startTime = 0.0f, float endTime = 1.0f);
    // A straight line: both keys have the line's slope as tangents.
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    // Flat at both keys: slow in, slow out.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    // Through (time, value) keys, flat at each: every stretch eases in and out.
    static AnimationCurve Flat(const std::vector<std::pair<float, float>>& keys);

    // The value at `time`; 0 without keys, the key's value with one.
    float Evaluate(float time) const;

    // Adds a key in time order and answers its index, or -1 when a key at that time exists.
    int AddKey(Keyframe key);
    // Replaces key `index` (which may move in time order); answers its new index, or -1
    // when the index is out of range or another key has that time.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);

    const std::vector<Keyframe>& Keys() const { return _keys; }
    int KeyCount() const { return static_cast<int>(_keys.size()); }

    WrapMode PreWrap() const { return _preWrap; }
    WrapMode PostWrap() const { return _postWrap; }
    void SetPreWrap(WrapMode mode) { _preWrap = mode; }
    void SetPostWrap(WrapMode mode) { _postWrap = mode; }
    void SetWrap(WrapMode mode) { _preWrap = _postWrap = mode; }

private:
    float WrapTime(float time) const;
    int FindTime(float time) const;
    int Insert(Keyframe key);

    std::vector<Keyframe> _keys;
    WrapMode _preWrap = WrapMode::Clamp;
    WrapMode _postWrap = WrapMode::Clamp;
};

}  // namespace Tessaly::Platform
