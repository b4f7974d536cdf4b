#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Debug {

class TestLoginManager;

// The login test scene's three panels: each shows and hides its own object; the manager
// opens and closes them as its steps end.
class TestLoginPanel : public Platform::Behaviour {
public:
    void SetLoginManager(TestLoginManager* loginManager) { _loginManager = loginManager; }
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    bool IsShown() const { return Object().ActiveSelf(); }

protected:
    TestLoginManager* _loginManager = nullptr;
};

// The account is linked, or kept on this device.
class TestLoginCompletePopup : public TestLoginPanel {};
// A forced link failed.
class TestLoginFailPopup : public TestLoginPanel {};
// The platform identity belongs to another account: keep this device's data (Local) or take
// that account's (Cloud); its two buttons call the manager.
class TestSelectDataResourcePopup : public TestLoginPanel {};

}  // namespace Tessaly::Swishvale::Debug
