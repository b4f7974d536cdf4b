#pragma once

#include "framework/audio/KAudioService.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

// The game's audio service, the service container's `Audio`. Building it initialises the
// framework service (maps, sources, the mixer one frame later); the other steps only log.
class AudioService : public Tessaly::Services::Audio::KAudioService {
protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnEnd() override;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services
