#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace Tessaly::Testing {

// The clips the audio system started (played or played once), with the scaled time they
// started at, in order.
inline std::vector<std::pair<std::string, double>> StartedClips() {
    std::vector<std::pair<std::string, double>> clips;
    for (const auto& line : Platform::AudioSystem::Current().History())
        if (line.action == Platform::AudioSystem::Action::Play ||
            line.action == Platform::AudioSystem::Action::PlayOnce)
            clips.emplace_back(line.clip, line.time);
    return clips;
}

}  // namespace Tessaly::Testing
