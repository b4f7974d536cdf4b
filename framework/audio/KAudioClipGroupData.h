#pragma once

#include <string>
#include <vector>

#include "framework/audio/KAudioClipData.h"

namespace Tessaly::Services::Audio {

// One authored group of clips: where its sources are routed, which player switch governs
// it and how loud it is while that switch is on.
struct KAudioClipGroupData {
    // The mixer group the group's sources play through, found by the mixer's path match
    // ("Music" finds "Master/Music").
    std::string Name;
    // The on/off switch of the settings store that governs the group ("Music",
    // "MusicCourt", "Sfx").
    std::string SettingsName;
    // The mixer's exposed volume parameter of the group.
    std::string ParameterName;
    // The parameter's value, in decibels, while the switch is on.
    float Volume = 0.0f;
    std::vector<KAudioClipData> AudioClipDataList;
};

}  // namespace Tessaly::Services::Audio
