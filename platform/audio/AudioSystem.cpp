/*
 * Keeps the list of enabled sources and the shared history. Sources add and remove themselves and
 * send their lines through Write; Input hands each listed source the frame's times, and Playing
 * reads the voices straight out of the sources. The list holds plain pointers, so a source must be
 * removed before it is destroyed.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {

AudioSystem& AudioSystem::Current() {
    return Engine::Current().System<AudioSystem>();
}

void AudioSystem::SetHistoryLimit(std::size_t limit) {
    _historyLimit = limit;
    while (_history.size() > _historyLimit) _history.pop_front();
}

std::vector<AudioSystem::Voice> AudioSystem::Playing() const {
    std::vector<Voice> playing;
    for (AudioSource* source : _sources) {
        if (source->_paused) continue;
        if (source->_main)
            playing.push_back({source, source->_main->clip.key, false, source->_main->position});
        for (auto& voice : source->_once) playing.push_back({source, voice.clip.key, true, voice.position});
    }
    return playing;
}

bool AudioSystem::IsClipPlaying(std::string_view key) const {
    for (const Voice& voice : Playing())
        if (voice.clip == key) return true;
    return false;
}

void AudioSystem::Input() {
    Engine& engine = Engine::Current();
    float unscaled = engine.UnscaledDeltaTime();
    float scaled = engine.DeltaTime();
    std::int64_t frame = engine.FrameCount();
    // Advancing calls no game code, so the list cannot change under the loop.
    for (AudioSource* source : _sources) source->Advance(unscaled, scaled, frame);
}

void AudioSystem::Add(AudioSource* source) {
    // The check keeps a source from being listed twice, which would move its sounds twice a frame.
    if (std::find(_sources.begin(), _sources.end(), source) == _sources.end()) _sources.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
    std::erase(_sources, source);
}

void AudioSystem::Write(Record record) {
    // With a limit of 0 the history is empty, and pop_front on an empty deque is undefined.
    if (_historyLimit == 0) return;
    if (_history.size() >= _historyLimit) _history.pop_front();
    _history.push_back(std::move(record));
}

}  // namespace Tessaly::Platform
