/*
 * Runs Smartlook session recording behind an on/off setting. The build step takes the settings,
 * the begin step sets the SDK up and starts recording, and the other methods pass their call on
 * only while the service is enabled.
 */
#include "services/infrastructure/recording/SmartLookService.h"

#include "app/AppConfig.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "platform/core/Log.h"
#include "platform/sdk/Smartlook.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

void SmartLookService::OnBuild() {
    // Settings that are already present are kept, so the app config is read only when there are
    // none.
    if (_settings) return;
    const App::AppConfig config = App::AppConfig::Current();
    _settings = Settings{config.SmartLookEnable, config.SmartLookApiKey};
}

void SmartLookService::OnBegin() {
    Platform::Log::Info("SmartLookService.OnBegin");
    if (Enabled()) Init();
}

// Reads _settings without a check of its own, so it may run only once they are filled. Setup has
// to precede StartRecording, because the SDK needs the key first.
void SmartLookService::Init() {
    Platform::Log::Info("SmartLookService.Init");
    const Platform::Smartlook::SetupOptions options{_settings->ApiKey};
    Platform::Log::Info("SmartLookService.setupOptions");
    Platform::Smartlook::Setup(options);
    Platform::Log::Info("SmartLookService.Setup");
    StartRecording();
}

void SmartLookService::StartRecording() {
    Platform::Log::Info("SmartLookService.StartRecording");
    if (Enabled()) Platform::Smartlook::StartRecording();
}

// The PlayFab id is read at the moment of the call, so call this after the login has stored it.
void SmartLookService::SetUserIdentifier() {
    if (Enabled()) Platform::Smartlook::SetUserIdentifier(Backend::PlayFabLoginDataStore::PlayFabId());
}

void SmartLookService::StopRecording() {
    if (Enabled()) Platform::Smartlook::StopRecording();
}

// While disabled this answers false without asking the SDK.
bool SmartLookService::IsRecording() const {
    return Enabled() && Platform::Smartlook::IsRecording();
}

void SmartLookService::ActivateNoRendering() {
    if (Enabled()) Platform::Smartlook::SetRenderingMode(Platform::SmartlookRenderingMode::NoRendering);
}

// Sets the Native mode outright; it does not restore whichever mode was active before.
void SmartLookService::DeactivateNoRendering() {
    if (Enabled()) Platform::Smartlook::SetRenderingMode(Platform::SmartlookRenderingMode::Native);
}

// While disabled the result is the NOT_ENABLED text and not an empty string, so a caller must not
// take every result for a link.
std::string SmartLookService::GetSessionUrl() const {
    if (!Enabled()) {
        Platform::Log::Info("SmartLookService: GetSessionUrl: {0}", NOT_ENABLED);
        return NOT_ENABLED;
    }
    std::string url = Platform::Smartlook::GetDashboardSessionUrl(true);
    Platform::Log::Info("SmartLookService: GetSessionUrl: {0}", url);
    return url;
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services
