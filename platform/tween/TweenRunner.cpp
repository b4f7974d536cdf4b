/*
 * Keeps one list of tweens and moves the top-level ones each frame. Update steps a copy of the
 * list, then DropDead removes what can no longer play. The kill functions leave the list itself
 * alone, so a killed tween stays in it until the next DropDead. Stepping, killing and counting
 * pass over entries with a parent.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>

#include "platform/time/Engine.h"

namespace Tessaly::Platform {

TweenRunner& TweenRunner::Current() {
    return Engine::Current().System<TweenRunner>();
}

TweenRunner::~TweenRunner() {
    for (auto& tween : _tweens) {
        tween->KillSilently();
        tween->Release();
    }
}

void TweenRunner::Add(TweenPtr tween) {
    if (tween) _tweens.push_back(std::move(tween));
}

void TweenRunner::Update() {
    Engine& engine = Engine::Current();
    float scaled = engine.DeltaTime();
    float unscaled = engine.UnscaledDeltaTime();
    {
        // Tweens made by callbacks during this pass wait for the next frame.
        std::vector<TweenPtr> snapshot = _tweens;
        for (auto& tween : snapshot) {
            if (tween->_parent) continue;
            tween->Step(tween->_unscaled ? unscaled : scaled);
        }
    }
    // Runs after the copy above is destroyed: its handles would keep use_count above 1, and no
    // tween would count as unreachable.
    DropDead();
}

void TweenRunner::DropDead() {
    std::erase_if(_tweens, [](TweenPtr& tween) {
        if (tween->_parent) return true;  // played by its sequence from now on
        // A count of 1 is the runner's own handle.
        bool unreachable = tween.use_count() == 1 && (!tween->_playing || tween->_complete);
        if (tween->_killed || unreachable) {
            tween->KillSilently();
            tween->Release();
            return true;
        }
        return false;
    });
}

int TweenRunner::KillTweensOf(const void* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // A copy keeps this loop valid if a callback adds a tween meanwhile.
    std::vector<TweenPtr> snapshot = _tweens;
    for (auto& tween : snapshot) {
        if (tween->_parent || !tween->IsActive()) continue;
        if (tween->Target().IsSet() && tween->Target().Address() == target) {
            tween->Kill(complete);
            ++killed;
        } else {
            // Not its own target, but tweens nested in it may work on that target; they join the
            // count.
            killed += tween->KillNestedOf(target);
        }
    }
    return killed;
}

int TweenRunner::KillAll(bool complete) {
    int killed = 0;
    std::vector<TweenPtr> snapshot = _tweens;
    for (auto& tween : snapshot) {
        if (tween->_parent || !tween->IsActive()) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenRunner::IsTweening(const void* target) const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [target](const TweenPtr& t) { return !t->_parent && t->HasLiveTweenOf(target); });
}

std::size_t TweenRunner::Count() const {
    return static_cast<std::size_t>(std::count_if(
        _tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return !t->_parent && t->IsActive(); }));
}

}  // namespace Tessaly::Platform
