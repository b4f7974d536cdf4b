#pragma once

#include "backend/login/PlayFabLoginPlatformProcessor.h"

namespace Tessaly::Swishvale::Backend {

// Facebook's processor: a sign-in needs the SDK initialised and signs a user already there
// out first; the links need a signed-in user; the linked flag follows each link's outcome.
class PlayFabLoginPlatform_Facebook_Processor : public PlayFabLoginPlatformProcessor {
public:
    static constexpr const char* CLASS_NAME = "PlayFabLoginPlatform_Facebook_Processor";
    // The failure text of a sign-in asked before the SDK is initialised.
    static constexpr const char* NOT_INITIALIZED = "FB is not IsInitialized";

    // Makes its own Facebook platform.
    PlayFabLoginPlatform_Facebook_Processor();

    const char* ClassName() const override { return CLASS_NAME; }

protected:
    // Refused before the SDK is initialised; the refusal is answered as a failed sign-in, so
    // the caller is not left waiting.
    bool OnLoginWithPlatform() override;
    bool OnLinkAccount() override;
    void OnLinkAccountSuccess() override;
    void OnLinkAccountFail(int errorCode) override;
    bool OnForceLinkAccount() override;
    void OnForceLinkAccountSuccess() override;
    void OnForceLinkAccountFail(int errorCode) override;
};

}  // namespace Tessaly::Swishvale::Backend
