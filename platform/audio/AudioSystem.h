#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/time/EngineSystem.h"

namespace Tessaly::Platform {

class AudioSource;

// The silent audio device. It moves every enabled source's playback on once a frame, ends
// sounds whose length has passed, and writes every start, stop, pause, resume and natural
// end to one history that tests read in place of listening.
//
// Playback moves in the frame's input stage, before any per-frame hook, so every behaviour
// of a frame sees the same playing state. A sound started during a frame is not moved by
// that frame's time: its position counts from the frame it started in. Fixed-step hooks run
// before the input stage and so see the previous frame's playing state.
class AudioSystem : public EngineSystem {
public:
    // Before pointer input; nothing depends on the order between the two.
    static constexpr int ORDER = -200;
    int Order() const override { return ORDER; }

    static AudioSystem& Current();

    enum class Action {
        Play,      // the source's own clip started from the beginning
        PlayOnce,  // a one-shot started over whatever the source plays
        Stop,      // stopped by a call, a clip change, or the source being disabled
        Pause,
        Resume,
        End,  // a clip that does not loop reached its length
    };

    // One line of the history. Each sound (the source's own clip or one one-shot) gets its
    // own line, so a Stop of a source playing a clip and two one-shots writes three.
    struct Record {
        Action action = Action::Play;
        std::string clip;  // the clip's key
        Weak<AudioSource> source;
        std::string object;   // the source's scene-object path
        std::string group;    // output group path; empty for none
        float volume = 1.0f;  // the source's volume (times a one-shot's scale)
        // volume with mute and the output group's gain applied: what a listener would hear
        float effectiveVolume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool once = false;  // a one-shot
        std::int64_t frame = 0;
        double time = 0.0;          // scaled seconds since start
        double unscaledTime = 0.0;  // unscaled seconds since start
    };

    // A sound being heard now (paused sounds are not).
    struct Voice {
        Weak<AudioSource> source;
        std::string clip;
        bool once = false;
        double position = 0.0;  // seconds into the clip
    };

    // Oldest first. Only the most recent HistoryLimit() lines are kept, so a long session
    // does not grow without bound.
    const std::deque<Record>& History() const { return _history; }
    void ClearHistory() { _history.clear(); }
    std::size_t HistoryLimit() const { return _historyLimit; }
    void SetHistoryLimit(std::size_t limit);

    // Every sound playing now, source by source in the order they were enabled, each
    // source's own clip before its one-shots.
    std::vector<Voice> Playing() const;
    bool IsClipPlaying(std::string_view key) const;

    void Input() override;

private:
    friend class AudioSource;

    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    void Write(Record record);

    std::vector<AudioSource*> _sources;  // enabled sources, in enable order
    std::deque<Record> _history;
    std::size_t _historyLimit = 10000;
};

}  // namespace Tessaly::Platform
