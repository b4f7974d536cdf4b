#pragma once

#include "framework/audio/KAudioService.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

// The game's authored audio, as the init scene sets it on the audio service: one mixer
// with the groups "Master/Music" (lobby music), "Master/MusicCourt" (court ambience) and
// "Master/Sfx" (effects), each with an exposed volume parameter, and every clip the game
// plays, registered in the clip library. Music and the combo flame loop repeat; the game
// ships no sound data, so the lengths only tell when a one-shot has ended.
class AudioContent {
public:
    AudioContent() = delete;

    static constexpr const char* MASTER_VOLUME_PARAMETER = "MasterVolume";
    static constexpr const char* MUSIC_VOLUME_PARAMETER = "MusicVolume";
    static constexpr const char* MUSIC_COURT_VOLUME_PARAMETER = "MusicCourtVolume";
    static constexpr const char* SFX_VOLUME_PARAMETER = "SfxVolume";

    // A new mixer and the three groups; registers the clips with Platform::AudioClips.
    static Tessaly::Services::Audio::KAudioService::Content Create();
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services
