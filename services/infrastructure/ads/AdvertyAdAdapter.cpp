/*
 * Starts the in-scene advert SDK at begin, with the key and sandbox switch stored by
 * SetSettings(). Those values are read only then, so a later change has no effect until another
 * begin.
 */
#include "services/infrastructure/ads/AdvertyAdAdapter.h"

#include "platform/core/Log.h"
#include "platform/sdk/Adverty.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Ads {

void AdvertyAdAdapter::OnBegin() {
    AddEvents();
    // The static settings are filled in before Init() below, which starts the SDK.
    Platform::AdvertySettings::APIKey = _apiKeyAndroid;
    Platform::AdvertySettings::AndroidAPIKey = _apiKeyAndroid;
    Platform::AdvertySettings::SandboxMode = _sandboxMode;
    Platform::AdvertyUserData userData;
    userData.AgeSegment = Platform::AdvertyAgeSegment::Unknown;
    userData.Gender = Platform::AdvertyGender::Unknown;
    Platform::Adverty::Init(userData, false);
}

void AdvertyAdAdapter::OnEnd() {
    RemoveEvents();
}

void AdvertyAdAdapter::OnPause(bool isPaused) {
    Platform::Log::Info("[{0}] - OnPause: (IsPaused: {1})", ClassName(), isPaused ? "True" : "False");
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Ads
