#include "platform/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        ++s._playCalls;
        // A paused system resumes and a playing one goes on; a stopped one starts over.
        if (!s._playing) {
            s._time = 0.0f;
            s._emitDebt = 0.0f;
        }
        s._playing = true;
        s._paused = false;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& s) {
        ++s._stopCalls;
        s._playing = false;
        s._paused = false;
        if (clear) s._particles.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s._playing) s._paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        ++s._clearCalls;
        s._particles.clear();
    });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) _particles.push_back(_lifetime);
    _emitted += std::max(count, 0);
}

bool ParticleSystem::IsEmitting() const {
    return _playing && !_paused && (_looping || _time < _duration);
}

void ParticleSystem::OnEnable() {
    if (_playOnEnable) Play(false);
}

void ParticleSystem::OnUpdate() {
    if (_paused) return;
    Engine& engine = Engine::Current();
    Simulate(_unscaled ? engine.UnscaledDeltaTime() : engine.DeltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    for (float& left : _particles) left -= seconds;
    // Frame times summed in floats fall a hair short of a lifetime; that is the end of it.
    std::erase_if(_particles, [](float left) { return left <= 1e-5f; });
    if (!_playing) return;
    float emitting = _looping ? seconds : std::clamp(_duration - _time, 0.0f, seconds);
    _time += seconds;
    _emitDebt += emitting * _rate;
    // A hair of slack so frame times that add up to a whole particle make one.
    int count = static_cast<int>(std::floor(_emitDebt + 1e-4f));
    _emitDebt -= static_cast<float>(count);
    Emit(count);
    // A finished non-looping system stops playing once its last particle is gone.
    if (!_looping && _time >= _duration && _particles.empty()) _playing = false;
}

}  // namespace Tessaly::Platform
