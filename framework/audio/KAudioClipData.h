#pragma once

#include <string>

#include "platform/audio/AudioClip.h"

namespace Tessaly::Services::Audio {

// One authored clip of the audio service. Its asset name is the key the game plays it by
// ("Lobby_MusicAudioData", "CommonButton_SfxAudioData" ...).
struct KAudioClipData {
    // The asset's name: the clip's key in the service.
    std::string Name;
    Platform::AudioClip AudioClip;
    // The source repeats the clip.
    bool Loop = false;
    // The source starts by itself when its scene object becomes active. The service adds
    // its sources to an object that is already active, so this takes effect only the next
    // time that object is shown again.
    bool PlayOnAwake = false;
};

}  // namespace Tessaly::Services::Audio
