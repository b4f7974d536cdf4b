#pragma once

#include "backend/login/IPlayFabLoginPlatform.h"
#include "backend/login/PlayFabLoginPlatformEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Backend {

// An external sign-in (Facebook, Sign in with Apple) and the backend calls made with its
// identity: a login to the account that holds it, a link to the logged-in account, a forced
// link that moves it here. Every outcome is one of the events; a platform holds no callbacks.
class PlayFabLoginPlatform : public IPlayFabLoginPlatform, public Platform::Trackable {
public:
    ~PlayFabLoginPlatform() override = default;

    Core::KEventHandler<PlayFabLoginPlatformInitializeSuccessEventArgs> OnPlatformInitializeSuccessEvent;
    Core::KEventHandler<PlayFabLoginPlatformInitializeFailEventArgs> OnPlatformInitializeFailEvent;
    Core::KEventHandler<PlayFabLoginWithPlatformSuccessEventArgs> OnLoginWithPlatformSuccessEvent;
    Core::KEventHandler<PlayFabLoginWithPlatformFailEventArgs> OnLoginWithPlatformFailEvent;
    Core::KEventHandler<PlayFabLoginWithPlayFabSuccessEventArgs> OnPlayFabLoginWithPlayFabSuccessEvent;
    Core::KEventHandler<PlayFabLoginWithPlayFabFailEventArgs> OnPlayFabLoginWithPlayFabFailEvent;
    Core::KEventHandler<PlayFabLoginWithPlayFabTimeOutEventArgs> OnPlayFabLoginWithPlayFabTimeOutEvent;
    Core::KEventHandler<PlayFabLinkAccountSuccessEventArgs> OnPlayFabLinkAccountSuccessEvent;
    Core::KEventHandler<PlayFabLinkAccountFailEventArgs> OnPlayFabLinkAccountFailEvent;
    Core::KEventHandler<PlayFabForceLinkAccountSuccessEventArgs> OnPlayFabForceLinkAccountSuccessEvent;
    Core::KEventHandler<PlayFabForceLinkAccountFailEventArgs> OnPlayFabForceLinkAccountFailEvent;

    // Each only calls its hook.
    void Init() override { OnInit(); }
    void DeInit() override { OnDeInit(); }
    void LoginWithPlatform() override { OnLoginWithPlatform(); }
    void LoginWithPlayFab() override { OnLoginWithPlayFab(); }
    void LinkAccount() override { OnLinkAccount(); }
    void ForceLinkAccount() override { OnForceLinkAccount(); }

    // The hooks, which the processor also calls directly.
    // Makes the commands, initialises the sign-in SDK and subscribes; the init events may be
    // raised before it returns.
    virtual void OnInit() = 0;
    virtual void OnDeInit() = 0;
    virtual void OnLoginWithPlatform() = 0;
    virtual void OnLoginWithPlayFab() = 0;
    virtual void OnLinkAccount() = 0;
    virtual void OnForceLinkAccount() = 0;

protected:
    // Each raises its event with `sender`; nothing happens while nobody listens.
    void DispatchEventPlatformInitializeSuccess(Core::KEventSender sender,
                                                const PlayFabLoginPlatformInitializeSuccessEventArgs& e);
    void DispatchEventPlatformInitializeFail(Core::KEventSender sender,
                                             const PlayFabLoginPlatformInitializeFailEventArgs& e);
    void DispatchEventLoginWithPlatformSuccess(Core::KEventSender sender,
                                               const PlayFabLoginWithPlatformSuccessEventArgs& e);
    void DispatchEventLoginWithPlatformFail(Core::KEventSender sender,
                                            const PlayFabLoginWithPlatformFailEventArgs& e);
    void DispatchEventPlayFabLoginWithPlayFabSuccess(Core::KEventSender sender,
                                                     const PlayFabLoginWithPlayFabSuccessEventArgs& e);
    void DispatchEventPlayFabLoginWithPlayFabFail(Core::KEventSender sender,
                                                  const PlayFabLoginWithPlayFabFailEventArgs& e);
    void DispatchEventOnPlayFabLoginWithPlayFabTimeOut(Core::KEventSender sender,
                                                       const PlayFabLoginWithPlayFabTimeOutEventArgs& e);
    void DispatchEventPlayFabLinkAccountSuccess(Core::KEventSender sender,
                                                const PlayFabLinkAccountSuccessEventArgs& e);
    void DispatchEventPlayFabLinkAccountFail(Core::KEventSender sender,
                                             const PlayFabLinkAccountFailEventArgs& e);
    void DispatchEventPlayFabForceLinkAccountSuccess(Core::KEventSender sender,
                                                     const PlayFabForceLinkAccountSuccessEventArgs& e);
    void DispatchEventPlayFabForceLinkAccountFail(Core::KEventSender sender,
                                                  const PlayFabForceLinkAccountFailEventArgs& e);

    // The backend's answers, the same on both platforms: logged (with `className`), then
    // raised. A link's time-out is a failure with CloudScriptExecutionTimeLimitExceeded.
    void OnLoginWithPlayFabSuccess(const char* className, const Platform::PlayFab::LoginResult& result);
    void OnLoginWithPlayFabFail(const char* className, const Platform::BackendError& error);
    void OnLoginWithPlayFabTimeOut(const char* className);
    void OnLinkAccountSuccess(const char* className, bool force);
    void OnLinkAccountFail(const char* className, bool force, int errorCode);
    void OnLinkAccountTimeOut(const char* className, bool force);

private:
    void RaiseLinkFail(bool force, int errorCode);
};

}  // namespace Tessaly::Swishvale::Backend
