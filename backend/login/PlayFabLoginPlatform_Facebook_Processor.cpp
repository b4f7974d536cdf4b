#include "backend/login/PlayFabLoginPlatform_Facebook_Processor.h"

#include <memory>

#include "backend/login/PlayFabLoginDataStore.h"
#include "backend/login/PlayFabLoginPlatform_Facebook.h"
#include "platform/core/Log.h"
#include "platform/sdk/Facebook.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Facebook;
using Platform::Log;

PlayFabLoginPlatform_Facebook_Processor::PlayFabLoginPlatform_Facebook_Processor()
    : PlayFabLoginPlatformProcessor(std::make_unique<PlayFabLoginPlatform_Facebook>()) {}

bool PlayFabLoginPlatform_Facebook_Processor::OnLoginWithPlatform() {
    if (!Facebook::IsInitialized()) {
        Log::Warning(
            "[{0}] - LoginFacebookPlatform: FB is not IsInitialized -> You have to call InitPlatform() - "
            "RETURN",
            CLASS_NAME);
        if (auto callback = actionOnLoginWithPlatformFail) callback(NOT_INITIALIZED);
        return false;
    }
    if (Facebook::IsLoggedIn()) {
        Log::Info("[{0}] - LoginFacebookPlatform: FB is already logged in -> FB.LogOut()", CLASS_NAME);
        Facebook::LogOut();
    }
    Log::Info("[{0}] - LoginFacebookPlatform: LoginWithPlatform", CLASS_NAME);
    return true;
}

bool PlayFabLoginPlatform_Facebook_Processor::OnLinkAccount() {
    return Facebook::IsLoggedIn();
}

void PlayFabLoginPlatform_Facebook_Processor::OnLinkAccountSuccess() {
    PlayFabLoginDataStore::SetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook, true);
}

void PlayFabLoginPlatform_Facebook_Processor::OnLinkAccountFail(int) {
    PlayFabLoginDataStore::SetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook, false);
}

bool PlayFabLoginPlatform_Facebook_Processor::OnForceLinkAccount() {
    return Facebook::IsLoggedIn();
}

void PlayFabLoginPlatform_Facebook_Processor::OnForceLinkAccountSuccess() {
    PlayFabLoginDataStore::SetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook, true);
}

void PlayFabLoginPlatform_Facebook_Processor::OnForceLinkAccountFail(int) {
    PlayFabLoginDataStore::SetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook, false);
}

}  // namespace Tessaly::Swishvale::Backend
