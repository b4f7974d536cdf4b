/*
 * Evaluates keyframed curves and edits their keys. The keys must stay in time order, as Evaluate
 * and Insert use binary searches: the constructor sorts, and AddKey and MoveKey place keys through
 * Insert. Evaluate folds the time into the keyed span with WrapTime, finds the keys on both sides
 * and blends them.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Tessaly::Platform {
namespace {

constexpr float SAME_TIME = 1e-6f;

bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

// Keys with equal times are kept in the given order, unlike in AddKey; at that time Evaluate
// answers the last one's value.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), ByTime);
}

AnimationCurve AnimationCurve::Constant(float value, float startTime, float endTime) {
    return AnimationCurve({{startTime, value, 0.0f, 0.0f}, {endTime, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    float span = endTime - startTime;
    float slope = span != 0.0f ? (endValue - startValue) / span : 0.0f;
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue, 0.0f, 0.0f}, {endTime, endValue, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Flat(const std::vector<std::pair<float, float>>& keys) {
    std::vector<Keyframe> frames;
    frames.reserve(keys.size());
    for (const auto& [time, value] : keys) frames.push_back({time, value, 0.0f, 0.0f});
    return AnimationCurve(std::move(frames));
}

float AnimationCurve::WrapTime(float time) const {
    float first = _keys.front().time;
    float last = _keys.back().time;
    float span = last - first;
    if (span <= 0.0f) return first;
    // The end keys count as inside, so a looping curve asked for exactly its last time answers the
    // last key, not the first.
    WrapMode mode = time < first ? _preWrap : (time > last ? _postWrap : WrapMode::Clamp);
    switch (mode) {
        case WrapMode::Clamp:
            return std::clamp(time, first, last);
        case WrapMode::Loop: {
            float offset = std::fmod(time - first, span);
            // fmod keeps the sign of its first operand: with keys from 1 to 3, time 0 gives -1,
            // raised to 1, hence time 2.
            if (offset < 0.0f) offset += span;
            return first + offset;
        }
        case WrapMode::PingPong: {
            float offset = std::fmod(time - first, 2.0f * span);
            if (offset < 0.0f) offset += 2.0f * span;
            // The second half of the double span runs backwards: with keys from 0 to 2, time 3
            // gives 4 - 3 = 1.
            return first + (offset <= span ? offset : 2.0f * span - offset);
        }
    }
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (_keys.size() == 1) return _keys[0].value;
    float t = WrapTime(time);
    auto next = std::upper_bound(_keys.begin(), _keys.end(), t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // A stepped key holds its value until the next one.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (t - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are per second while s runs from 0 to 1 across the segment, so span scales them.
    // With flat keys valued 0 and 1, s = 0.25 gives 0.15625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::FindTime(float time) const {
    for (std::size_t i = 0; i < _keys.size(); ++i)
        if (std::abs(_keys[i].time - time) <= SAME_TIME) return static_cast<int>(i);
    return -1;
}

int AnimationCurve::AddKey(Keyframe key) {
    if (FindTime(key.time) >= 0) return -1;
    return Insert(key);
}

int AnimationCurve::Insert(Keyframe key) {
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key, ByTime);
    auto index = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= KeyCount()) return -1;
    int clash = FindTime(key.time);
    // Checked before the erase, so a refused move leaves the curve as it was; a match with the key
    // itself is allowed, to change its value in place.
    if (clash >= 0 && clash != index) return -1;
    // Erased first so that the new index counts the remaining keys: with keys at 0, 1 and 2,
    // moving the first to 1.5 answers 1.
    _keys.erase(_keys.begin() + index);
    return Insert(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < KeyCount()) _keys.erase(_keys.begin() + index);
}

}  // namespace Tessaly::Platform
