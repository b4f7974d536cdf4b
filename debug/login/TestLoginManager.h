#pragma once

#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class Text;
}
namespace Tessaly::Swishvale::Backend {
class PlayFabLoginPlatformProcessor;
class PlayFabLoginProcessor;
}  // namespace Tessaly::Swishvale::Backend

namespace Tessaly::Swishvale::Debug {

class TestLoginCompletePopup;
class TestLoginFailPopup;
class TestSelectDataResourcePopup;

// The login test scene's buttons, one operation each, over the backend's login processors:
// the guest login, and one sign-in platform (Facebook, which the Apple row drives as well)
// with its own login, link and forced link, and the linking flow that asks which data to
// keep. Each button writes its progress to its status line and the outcome when it comes.
class TestLoginManager : public Platform::Behaviour {
public:
    // The ids of a platform identity that another account already holds: the flow asks
    // which data to keep.
    static bool IsIdentityTaken(int errorCode);

    struct SceneReferences {
        TestLoginCompletePopup* LoginCompletePopup = nullptr;
        TestLoginFailPopup* LoginFailPopup = nullptr;
        TestSelectDataResourcePopup* SelectDataResourcePopup = nullptr;
        Platform::Text* TxtPlayFabStatus = nullptr;
        Platform::Text* TxtFacebookStatus = nullptr;
        Platform::Text* TxtAppleStatus = nullptr;
    };
    TestLoginManager();
    ~TestLoginManager() override;
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // --- the buttons ---
    void PlayFab_Login();
    void PlatformFacebook_Init() { InitPlatform(_references.TxtFacebookStatus); }
    void PlatformFacebook_LoginWithPlatform() { LoginWithPlatform(_references.TxtFacebookStatus); }
    void PlatformFacebook_LoginWithPlayFab() { LoginWithPlayFab(_references.TxtFacebookStatus); }
    void PlatformFacebook_LinkAccount() { LinkAccount(_references.TxtFacebookStatus); }
    void PlatformFacebook_ForceLinkAccount() { ForceLinkAccount(_references.TxtFacebookStatus); }
    void PlatformApple_Init() { InitPlatform(_references.TxtAppleStatus); }
    void PlatformApple_LoginWithPlatform() { LoginWithPlatform(_references.TxtAppleStatus); }
    void PlatformApple_LoginWithPlayFab() { LoginWithPlayFab(_references.TxtAppleStatus); }
    void PlatformApple_LinkAccount() { LinkAccount(_references.TxtAppleStatus); }
    void PlatformApple_ForceLinkAccount() { ForceLinkAccount(_references.TxtAppleStatus); }
    // The linking flow: sign in when nobody is, link, and on a taken identity ask.
    void UserAction_LinkAccount_Facebook();
    // Keep this device's data: the identity moves to this account.
    void UserAction_SelectDataResource_Local();
    // Take the other account's data: log in to it (the scene restores nothing itself).
    void UserAction_SelectDataResource_Cloud();

    Backend::PlayFabLoginProcessor* LoginPlayFabProcessor() const { return _loginPlayFabProcessor.get(); }
    Backend::PlayFabLoginPlatformProcessor* LoginPlatformProcessor() const {
        return _loginPlatformProcessor.get();
    }

protected:
    // The backend's title id and the platform (Facebook) selected.
    void OnCreate() override;
    // The guest login over the backend service the app controller made, then both
    // processors initialised: "Initialized.".
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitPlatform(Platform::Text* status);
    void LoginWithPlatform(Platform::Text* status);
    void LoginWithPlayFab(Platform::Text* status);
    void LinkAccount(Platform::Text* status);
    void ForceLinkAccount(Platform::Text* status);
    void LinkAccountForFlow();
    // False (with the skip line) while the guest-login processor is not made.
    bool HasGuestLogin(const char* step) const;

    SceneReferences _references;
    std::unique_ptr<Backend::PlayFabLoginProcessor> _loginPlayFabProcessor;
    std::unique_ptr<Backend::PlayFabLoginPlatformProcessor> _loginPlatformProcessor;
};

}  // namespace Tessaly::Swishvale::Debug
