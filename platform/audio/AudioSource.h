#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {

// Plays clips on a scene object: its own clip (which may loop) and any number of one-shots
// over it. Nothing is heard; playback is a position that the audio system moves on once a
// frame, and every start and stop goes to the audio system's history.
//
// Time: a sound moves by the frame's unscaled seconds times the pitch, so slowing the game
// (slow motion, a paused match) does not slow its sounds, as on a device; a source that
// follows the time scale moves by the scaled seconds instead.
//
// A source plays only while enabled and active in the hierarchy; becoming disabled stops
// everything it plays, and becoming enabled starts its clip when it plays on enable.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    ~AudioSource() override;

    // --- settings ---
    // The source's own clip (a copy of what was given), or nullptr.
    const AudioClip* Clip() const { return _clip ? &*_clip : nullptr; }
    // Changing to another clip stops the one playing; the same key keeps it playing.
    void SetClip(const AudioClip* clip);
    bool Loop() const { return _loop; }
    // Takes effect at once on the clip playing.
    void SetLoop(bool loop) { _loop = loop; }
    // Whether the clip starts each time the source becomes enabled and active. Set it before
    // the source goes live (in an object template, or on an inactive object): a source added
    // to an object already active has been enabled already.
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }
    // 0..1; values outside are clamped.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // Playback speed, 1 normal; negative values are taken as 0 (a paused voice that never ends).
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch < 0.0f ? 0.0f : pitch; }
    // A muted source keeps playing (time moves on) at an effective volume of 0.
    bool Muted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }
    bool FollowsTimeScale() const { return _followsTimeScale; }
    void SetFollowsTimeScale(bool follows) { _followsTimeScale = follows; }
    // The group the sound is routed through; nullptr for none, or once its mixer is gone.
    AudioMixerGroup* Output() const { return _output.Get(); }
    void SetOutput(AudioMixerGroup* group) { _output = Weak<AudioMixerGroup>(group); }
    // Volume after mute and the output group's gain.
    float EffectiveVolume() const;

    // --- playback ---
    // Starts the own clip from the beginning (restarting it if it plays); one-shots carry
    // on. Logged and ignored without a clip or while the source is disabled.
    void Play();
    // Plays `clip` once over whatever plays, without replacing the source's clip, at the
    // source's volume times `volumeScale`. One-shots never loop.
    void PlayOnce(const AudioClip* clip, float volumeScale = 1.0f);
    // Stops the own clip and every one-shot.
    void Stop();
    // Holds every sound where it is; Resume, Play or PlayOnce lets them go on.
    void Pause();
    void Resume();
    // True while the own clip or any one-shot plays and the source is not paused.
    bool IsPlaying() const;
    bool IsPaused() const { return _paused && HasVoices(); }
    // Seconds into the own clip; 0 when it does not play. Setting it moves a playing or
    // paused clip (clamped to the clip, wrapped when it loops) and is ignored otherwise.
    float Time() const { return _main ? static_cast<float>(_main->position) : 0.0f; }
    void SetTime(float seconds);
    // Keys of the sounds this source plays now (paused or not), the own clip first.
    std::vector<std::string> PlayingClips() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Voice {
        AudioClip clip;
        double position = 0.0;
        float volumeScale = 1.0f;
        bool once = false;
        std::int64_t startFrame = 0;
    };

    // Moves every sound on by one frame; called by the audio system.
    void Advance(float unscaledDelta, float scaledDelta, std::int64_t frame);
    bool HasVoices() const { return _main.has_value() || !_once.empty(); }
    bool CanPlay(const char* what) const;
    Voice StartVoice(const AudioClip& clip, float volumeScale, bool once) const;
    void Unpause(bool includeMain);
    void Write(AudioSystem::Action action, const Voice& voice);

    std::optional<AudioClip> _clip;
    bool _loop = false;
    bool _playOnEnable = false;
    bool _muted = false;
    bool _followsTimeScale = false;
    bool _paused = false;
    bool _registered = false;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    Weak<AudioMixerGroup> _output;
    std::optional<Voice> _main;
    std::vector<Voice> _once;  // in start order
};

}  // namespace Tessaly::Platform
