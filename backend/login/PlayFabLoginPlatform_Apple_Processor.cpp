#include "backend/login/PlayFabLoginPlatform_Apple_Processor.h"

#include <memory>

#include "backend/login/PlayFabLoginDataStore.h"
#include "backend/login/PlayFabLoginPlatform_Apple.h"

namespace Tessaly::Swishvale::Backend {

PlayFabLoginPlatform_Apple_Processor::PlayFabLoginPlatform_Apple_Processor()
    : PlayFabLoginPlatformProcessor(std::make_unique<PlayFabLoginPlatform_Apple>()) {}

void PlayFabLoginPlatform_Apple_Processor::OnLoginWithPlatformSuccess(const std::string& token) {
    PlayFabLoginDataStore::AppleLoginAccessToken = token;
}

void PlayFabLoginPlatform_Apple_Processor::OnLinkAccountSuccess() {
    PlayFabLoginDataStore::SetLoginPlatformIsLinked(PlayFabLoginPlatformId::Apple, true);
}

void PlayFabLoginPlatform_Apple_Processor::OnLinkAccountFail(int) {
    PlayFabLoginDataStore::SetLoginPlatformIsLinked(PlayFabLoginPlatformId::Apple, false);
}

bool PlayFabLoginPlatform_Apple_Processor::OnForceLinkAccount() {
    return !PlayFabLoginDataStore::AppleLoginAccessToken.empty();
}

void PlayFabLoginPlatform_Apple_Processor::OnForceLinkAccountSuccess() {
    PlayFabLoginDataStore::SetLoginPlatformIsLinked(PlayFabLoginPlatformId::Apple, true);
}

void PlayFabLoginPlatform_Apple_Processor::OnForceLinkAccountFail(int) {
    PlayFabLoginDataStore::SetLoginPlatformIsLinked(PlayFabLoginPlatformId::Apple, false);
}

}  // namespace Tessaly::Swishvale::Backend
