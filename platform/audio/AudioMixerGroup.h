#pragma once

#include <string>

#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {

class AudioMixer;

// One bus of a mixer, named by its path from the root ("Master/Music"). Sources route their
// sound through a group; a group's loudness is its own volume times its parents'. The mixer
// makes and owns its groups; everybody else holds a pointer, or a Weak when it may outlive
// the mixer.
class AudioMixerGroup : public Trackable {
public:
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    // The last segment of the path ("Music").
    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    AudioMixerGroup* Parent() const { return _parent; }
    AudioMixer& Mixer() const { return *_mixer; }

    // The exposed parameter that holds this group's volume in decibels; empty when the
    // group has none (it then stays at 0 dB).
    const std::string& VolumeParameter() const { return _volumeParameter; }
    float VolumeDecibels() const;
    // Linear gain of this group and all its parents together: 1 leaves a sound as it is,
    // 0 silences it.
    float Gain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer& mixer, AudioMixerGroup* parent, std::string name, std::string path)
        : _mixer(&mixer), _parent(parent), _name(std::move(name)), _path(std::move(path)) {}

    AudioMixer* _mixer;
    AudioMixerGroup* _parent;
    std::string _name;
    std::string _path;
    std::string _volumeParameter;
};

}  // namespace Tessaly::Platform
