/*
 * Turns play, pause and stop calls into voices: _main for the source's own clip and _once for the
 * one-shots over it, all sharing one paused flag. Enabling lists the source with the audio system,
 * which then calls Advance to move the voices and drop those that finish; disabling stops them and
 * takes the source off the list. Write copies a voice's state into the history, so it has to run
 * before that voice is dropped.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

// Frame times are floats summed in double: a clip is over when it is short of its length
// by rounding alone.
constexpr double END_EPSILON = 1e-6;

}  // namespace

AudioSource::~AudioSource() {
    // Normally the disable hook has already left the system; a source torn down without its
    // hooks must not stay listed.
    if (_registered && Engine::HasCurrent())
        if (auto* system = Engine::Current().FindSystem<AudioSystem>()) system->Remove(this);
}

void AudioSource::SetClip(const AudioClip* clip) {
    // Clips are compared by key alone. With the same key the voice keeps its position but takes
    // the new data, so a clip at 3 seconds whose new length is 2 ends the next time it is
    // advanced, unless it loops.
    bool same = clip && _clip && clip->key == _clip->key;
    if (!same && _main) {
        Write(AudioSystem::Action::Stop, *_main);
        _main.reset();
    }
    if (clip) {
        _clip = *clip;
        if (_main) _main->clip = *clip;
    } else {
        _clip.reset();
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::EffectiveVolume() const {
    if (_muted) return 0.0f;
    AudioMixerGroup* group = Output();
    return _volume * (group ? group->Gain() : 1.0f);
}

bool AudioSource::CanPlay(const char* what) const {
    if (!IsActiveAndEnabled()) {
        Log::Warning("[AudioSource] - {0}: the source is disabled or inactive (Object: {1})", what,
                     Object().Path());
        return false;
    }
    return true;
}

AudioSource::Voice AudioSource::StartVoice(const AudioClip& clip, float volumeScale, bool once) const {
    // The frame number lets Advance leave the voice at 0 during the frame it started in.
    std::int64_t frame = Engine::Current().FrameCount();
    return Voice{clip, 0.0, volumeScale, once, frame};
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!_clip) {
        Log::Warning("[AudioSource] - Play: no clip (Object: {0})", Object().Path());
        return;
    }
    Unpause(false);  // the own clip restarts, so it does not resume
    // Restarting replaces the voice in place, so the history gets another Play line without a Stop
    // between them.
    _main = StartVoice(*_clip, 1.0f, false);
    Write(AudioSystem::Action::Play, *_main);
}

void AudioSource::PlayOnce(const AudioClip* clip, float volumeScale) {
    if (!CanPlay("PlayOnce")) return;
    if (!clip) {
        Log::Warning("[AudioSource] - PlayOnce: no clip (Object: {0})", Object().Path());
        return;
    }
    // Done before the push, so the new one-shot does not get a Resume line of its own.
    Unpause(true);
    // A negative scale becomes 0; there is no upper limit here.
    _once.push_back(StartVoice(*clip, std::max(volumeScale, 0.0f), true));
    Write(AudioSystem::Action::PlayOnce, _once.back());
}

void AudioSource::Stop() {
    if (_main) Write(AudioSystem::Action::Stop, *_main);
    for (auto& voice : _once) Write(AudioSystem::Action::Stop, voice);
    _main.reset();
    _once.clear();
    _paused = false;
}

void AudioSource::Pause() {
    // With nothing to hold the flag stays false, and a second Pause writes no further lines.
    if (_paused || !HasVoices()) return;
    _paused = true;
    if (_main) Write(AudioSystem::Action::Pause, *_main);
    for (auto& voice : _once) Write(AudioSystem::Action::Pause, voice);
}

void AudioSource::Resume() {
    Unpause(true);
}

void AudioSource::Unpause(bool includeMain) {
    if (!_paused) return;
    _paused = false;
    if (_main && includeMain) Write(AudioSystem::Action::Resume, *_main);
    for (auto& voice : _once) Write(AudioSystem::Action::Resume, voice);
}

bool AudioSource::IsPlaying() const {
    return !_paused && HasVoices();
}

void AudioSource::SetTime(float seconds) {
    if (!_main) return;
    double length = _main->clip.length;
    double t = std::clamp<double>(seconds, 0.0, length);
    // With a 2 second clip, SetTime(5) gives 0 when looping and 2 otherwise, where the clip ends
    // the next time it is advanced.
    if (_loop && length > 0.0 && t >= length) t = 0.0;
    _main->position = t;
}

std::vector<std::string> AudioSource::PlayingClips() const {
    std::vector<std::string> keys;
    if (_main) keys.push_back(_main->clip.key);
    for (auto& voice : _once) keys.push_back(voice.clip.key);
    return keys;
}

void AudioSource::Advance(float unscaledDelta, float scaledDelta, std::int64_t frame) {
    if (_paused) return;
    // A frame of 0.02 seconds at pitch 1.5 moves the sounds by 0.03 seconds; at pitch 0 they stand
    // still.
    double step = static_cast<double>(_followsTimeScale ? scaledDelta : unscaledDelta) * _pitch;
    if (_main && _main->startFrame < frame) {
        _main->position += step;
        double length = _main->clip.length;
        if (_loop) {
            // fmod keeps the overshoot: 1.9 plus 0.25 in a 2 second clip goes on from 0.15. With
            // length 0 it would give NaN, so the position is held at 0 instead.
            if (length > 0.0)
                _main->position = std::fmod(_main->position, length);
            else
                _main->position = 0.0;
        } else if (_main->position + END_EPSILON >= length) {
            _main->position = length;
            Write(AudioSystem::Action::End, *_main);
            _main.reset();
        }
    }
    for (std::size_t i = 0; i < _once.size();) {
        Voice& voice = _once[i];
        if (voice.startFrame < frame) voice.position += step;
        if (voice.startFrame < frame && voice.position + END_EPSILON >= voice.clip.length) {
            voice.position = voice.clip.length;
            Write(AudioSystem::Action::End, voice);
            // Erasing shifts the next voice into slot i, so i stays put. The End line is written
            // first because voice refers into the vector.
            _once.erase(_once.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void AudioSource::Write(AudioSystem::Action action, const Voice& voice) {
    // No engine means the source was never live and cannot have been playing.
    if (!Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    AudioSystem::Record record;
    record.action = action;
    record.clip = voice.clip.key;
    record.source = Weak<AudioSource>(this);
    record.object = Object().Path();
    AudioMixerGroup* group = Output();
    record.group = group ? group->Path() : std::string();
    // Mute and the group's gain show only in effectiveVolume: volume 0.5, scale 0.5 and a group
    // gain of 0.1 record 0.25 here and 0.025 there.
    record.volume = _volume * voice.volumeScale;
    record.effectiveVolume = EffectiveVolume() * voice.volumeScale;
    record.pitch = _pitch;
    record.loop = !voice.once && _loop;
    record.once = voice.once;
    record.frame = engine.FrameCount();
    record.time = engine.Time();
    record.unscaledTime = engine.UnscaledTime();
    engine.System<AudioSystem>().Write(std::move(record));
}

void AudioSource::OnEnable() {
    AudioSystem::Current().Add(this);
    _registered = true;
    if (_playOnEnable && _clip) Play();
}

void AudioSource::OnDisable() {
    // This clears the pause as well, so the source comes back unpaused and with no old sounds.
    Stop();
    if (auto* system = Engine::Current().FindSystem<AudioSystem>()) system->Remove(this);
    _registered = false;
}

}  // namespace Tessaly::Platform
