/*
 * Starts the framework audio service at build by calling Init() after the log line; begin,
 * re-begin and end write one log line each and do nothing more.
 */
#include "services/infrastructure/AudioService.h"

#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

void AudioService::OnBuild() {
    Platform::Log::Info("[AudioService] - OnBuild");
    Init();
}

void AudioService::OnBegin() {
    Platform::Log::Info("[AudioService] - OnBegin");
}

void AudioService::OnReBegin() {
    Platform::Log::Info("[AudioService] - OnReBegin");
}

void AudioService::OnEnd() {
    Platform::Log::Info("[AudioService] - OnEnd");
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services
