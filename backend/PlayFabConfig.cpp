/*
 * Keeps one app configuration in a static optional, loaded on first read, from which the title id
 * is looked up.
 */
#include "backend/PlayFabConfig.h"

namespace Tessaly::Swishvale::Backend {

std::string PlayFabConfig::TitleId() {
    const PlayFabAppConfig& config = AppConfig();
    return config.PlayFabTitleId.GetTitleId(config.TitleId);
}

// The reference points into the optional, so don't hold it across SetAppConfig or ResetAppConfig.
const PlayFabAppConfig& PlayFabConfig::AppConfig() {
    if (!_appConfig) _appConfig = PlayFabAppConfig::Load();
    return *_appConfig;
}

void PlayFabConfig::SetAppConfig(PlayFabAppConfig config) {
    _appConfig = std::move(config);
}

void PlayFabConfig::ResetAppConfig() {
    _appConfig.reset();
}

}  // namespace Tessaly::Swishvale::Backend
