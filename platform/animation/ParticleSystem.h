#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {

// A stand-in for an effect's particle system: nothing is drawn, but its life is simulated
// on the frame clock so that code and tests can see what the game asked of it. While
// playing it emits RateOverTime particles a second for Duration seconds (for ever when
// looping); each lives StartLifetime seconds. Play, Stop and Clear act on the child
// systems too unless told otherwise, and every call is counted.
class ParticleSystem : public Behaviour {
public:
    // --- settings ---
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds > 0.0f ? seconds : 0.0f; }
    bool Looping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    float StartLifetime() const { return _lifetime; }
    void SetStartLifetime(float seconds) { _lifetime = seconds > 0.0f ? seconds : 0.0f; }
    float RateOverTime() const { return _rate; }
    void SetRateOverTime(float perSecond) { _rate = perSecond > 0.0f ? perSecond : 0.0f; }
    // Starts by itself each time it becomes enabled (on by default).
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }
    // Simulates on unscaled time.
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }

    // --- control ---
    // From the start of its duration when stopped; a paused system resumes, a playing one
    // goes on.
    void Play(bool withChildren = true);
    // Stops emitting; live particles die out unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds `count` particles at once, playing or not.
    void Emit(int count);

    // --- state ---
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    bool IsEmitting() const;
    // Playing, or still with particles alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds played since the last Play from the start.
    float Time() const { return _time; }
    int PlayCalls() const { return _playCalls; }
    int StopCalls() const { return _stopCalls; }
    int ClearCalls() const { return _clearCalls; }
    int EmittedCount() const { return _emitted; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    template <typename F>
    void ForSelfAndChildren(bool withChildren, F&& action);
    void Simulate(float seconds);

    float _duration = 1.0f;
    bool _looping = false;
    float _lifetime = 1.0f;
    float _rate = 10.0f;
    bool _playOnEnable = true;
    bool _unscaled = false;

    bool _playing = false;
    bool _paused = false;
    float _time = 0.0f;
    float _emitDebt = 0.0f;
    std::vector<float> _particles;  // seconds each has left
    int _playCalls = 0;
    int _stopCalls = 0;
    int _clearCalls = 0;
    int _emitted = 0;
};

}  // namespace Tessaly::Platform
