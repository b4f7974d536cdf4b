#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {

// The game's mixer: a tree of groups by path and a set of exposed float parameters that the
// game sets by name (the settings apply group volumes through them). Authored content builds
// it once: groups, then parameters, some of which are a group's volume in decibels.
class AudioMixer : public Trackable {
public:
    // At or below this many decibels a group is silent (gain 0), as the settings' "off"
    // volume expects.
    static constexpr float SILENT_DECIBELS = -80.0f;

    explicit AudioMixer(std::string name = "Mixer") : _name(std::move(name)) {}
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& Name() const { return _name; }

    // --- groups ---
    // Adds the group at `path` ("Master/Sfx") and any parents it lacks; an existing group is
    // answered as it is. An empty path or an empty segment is logged and answers nullptr.
    AudioMixerGroup* AddGroup(std::string_view path);
    // Every group that `path` names, in the order they were added: a group matches when its
    // whole path equals `path` or ends in "/" + `path`, so "Music" finds "Master/Music" but
    // "Mus" finds nothing. An empty path matches nothing.
    std::vector<AudioMixerGroup*> FindGroups(std::string_view path) const;
    // The first of FindGroups, or nullptr.
    AudioMixerGroup* FindGroup(std::string_view path) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& Groups() const { return _groups; }

    // --- exposed parameters ---
    // Exposes a free parameter with its starting value. A name already exposed is logged
    // and left as it was (answers false).
    bool ExposeParameter(const std::string& name, float value);
    // Exposes a parameter that is the volume, in decibels, of the group at exactly
    // `groupPath`. Answers false (and logs) for an unknown group, a group that already has
    // a volume parameter, or a name already exposed.
    bool ExposeVolume(const std::string& name, std::string_view groupPath, float decibels = 0.0f);
    // Set and read by name; an unknown name answers false and changes nothing.
    bool SetParameter(std::string_view name, float value);
    bool GetParameter(std::string_view name, float& value) const;
    bool HasParameter(std::string_view name) const { return _parameters.find(name) != _parameters.end(); }
    // Every exposed parameter by name, with its current value.
    const std::map<std::string, float, std::less<>>& Parameters() const { return _parameters; }

    // 10^(dB/20), and 0 at or below SILENT_DECIBELS.
    static float DecibelsToGain(float decibels);

private:
    AudioMixerGroup* FindExact(std::string_view path) const;

    std::string _name;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;  // parents before children
    std::map<std::string, float, std::less<>> _parameters;
};

}  // namespace Tessaly::Platform
