#pragma once

#include <string>

#include "backend/login/PlayFabLoginPlatformProcessor.h"

namespace Tessaly::Swishvale::Backend {

// Apple's processor: a sign-in keeps its identity token for the run; a forced link needs
// that token; the linked flag follows each link's outcome.
class PlayFabLoginPlatform_Apple_Processor : public PlayFabLoginPlatformProcessor {
public:
    static constexpr const char* CLASS_NAME = "PlayFabLoginPlatform_Apple_Processor";

    // Makes its own Apple platform.
    PlayFabLoginPlatform_Apple_Processor();

    const char* ClassName() const override { return CLASS_NAME; }

protected:
    bool OnLoginWithPlatform() override { return true; }
    void OnLoginWithPlatformSuccess(const std::string& token) override;
    bool OnLinkAccount() override { return true; }
    void OnLinkAccountSuccess() override;
    void OnLinkAccountFail(int errorCode) override;
    bool OnForceLinkAccount() override;
    void OnForceLinkAccountSuccess() override;
    void OnForceLinkAccountFail(int errorCode) override;
};

}  // namespace Tessaly::Swishvale::Backend
