#pragma once

namespace Tessaly::Platform {
class Scene;
}

namespace Tessaly::Swishvale::Debug {

// The login test scene (App::AppSceneName::TestLogin, "98-TestLogin"): a developer build's scene of its own for trying the login pieces one
// button at a time, outside the game's start-up. Its root controller, the service container
// (made and built, not launched) with its scene services, the event system and the screen:
//
//   TestLoginAppController, ServiceContainer/{ResourceService, TimerService, AudioService}
//   TestLoginCanvas (Canvas)
//     PlayFab/TxtPlayFabStatus, PlayFab/PlayFab_Login
//     Facebook/TxtFacebookStatus, Facebook/PlatformFacebook_<Init|LoginWithPlatform|
//       LoginWithPlayFab|LinkAccount|ForceLinkAccount>, Facebook/UserAction_LinkAccount_Facebook
//     Apple/TxtAppleStatus, Apple/PlatformApple_<...>
//     TestLoginManager (TestLoginManager)
//     TestLoginCompletePopup/BtnClose, TestLoginFailPopup/BtnClose,
//     TestSelectDataResourcePopup/UserAction_SelectDataResource_<Local|Cloud>
class TestLoginScene {
public:
    TestLoginScene() = delete;

    static void Build(Platform::Scene& scene);
};

}  // namespace Tessaly::Swishvale::Debug
