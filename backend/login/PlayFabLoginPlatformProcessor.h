#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/login/PlayFabLoginPlatform.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Backend {

// The caller's side of one login platform: it holds the platform, hears its events, applies
// their effects on the login state (PlayFabLoginDataStore) and calls back the caller. Each
// request stores its callbacks, replacing the last request's of its kind; a request its
// guard hook refuses calls no callback.
class PlayFabLoginPlatformProcessor : public Platform::Trackable {
public:
    using ErrorTextCallback = std::function<void(const std::string&)>;
    // No error for a time-out.
    using BackendErrorCallback = std::function<void(const std::optional<Platform::BackendError>&)>;
    using ErrorCodeCallback = std::function<void(int)>;

    explicit PlayFabLoginPlatformProcessor(std::unique_ptr<PlayFabLoginPlatform> loginPlatform);
    ~PlayFabLoginPlatformProcessor() override;
    PlayFabLoginPlatformProcessor(const PlayFabLoginPlatformProcessor&) = delete;
    PlayFabLoginPlatformProcessor& operator=(const PlayFabLoginPlatformProcessor&) = delete;

    // The class name that begins the processor's log lines.
    virtual const char* ClassName() const = 0;

    // AddEvents, then OnInit.
    void Init();
    // OnDeInit, RemoveEvents, then the platform's OnDeInit.
    void DeInit();
    void AddEvents();
    void RemoveEvents();

    void InitPlatform(std::function<void()> onSuccess, std::function<void()> onFail);
    // The success callback gets the platform's token.
    void LoginWithPlatform(ErrorTextCallback onSuccess, ErrorTextCallback onFail);
    void LoginWithPlayFab(std::function<void()> onSuccess, BackendErrorCallback onFail);
    void LinkAccount(std::function<void()> onSuccess, ErrorCodeCallback onFail);
    void ForceLinkAccount(std::function<void()> onSuccess, ErrorCodeCallback onFail);

    PlayFabLoginPlatform& LoginPlatform() const { return *_loginPlatform; }

protected:
    virtual void OnInit() {}
    virtual void OnDeInit() {}
    virtual void OnInitPlatform() {}
    virtual void OnInitPlatformSuccess() {}
    virtual void OnInitPlatformFail() {}
    // Go ahead with the request.
    virtual bool OnLoginWithPlatform() = 0;
    virtual void OnLoginWithPlatformSuccess(const std::string&) {}
    virtual void OnLoginWithPlatformFail(const std::string&) {}
    virtual void OnLoginWithPlayFab() {}
    // Both platforms: the login state of the platform's account.
    virtual void OnLoginWithPlayFabSuccess(const Platform::PlayFab::LoginResult& result);
    virtual void OnLoginWithPlayFabFail(const Platform::BackendError& error);
    virtual void OnLoginWithPlayFabTimeOut();
    virtual bool OnLinkAccount() = 0;
    virtual void OnLinkAccountSuccess() = 0;
    virtual void OnLinkAccountFail(int errorCode) = 0;
    virtual bool OnForceLinkAccount() = 0;
    virtual void OnForceLinkAccountSuccess() = 0;
    virtual void OnForceLinkAccountFail(int errorCode) = 0;

    std::function<void()> actionOnInitPlatformSuccess;
    std::function<void()> actionOnInitPlatformFail;
    ErrorTextCallback actionOnLoginWithPlatformSuccess;
    ErrorTextCallback actionOnLoginWithPlatformFail;
    std::function<void()> actionOnLoginWithPlayFabSuccess;
    BackendErrorCallback actionOnLoginWithPlayFabFail;
    std::function<void()> actionOnLinkAccountSuccess;
    ErrorCodeCallback actionOnLinkAccountFail;
    std::function<void()> actionOnForceLinkAccountSuccess;
    ErrorCodeCallback actionOnForceLinkAccountFail;

private:
    void HandleInitSuccess(Core::KEventSender, const PlayFabLoginPlatformInitializeSuccessEventArgs&);
    void HandleInitFail(Core::KEventSender, const PlayFabLoginPlatformInitializeFailEventArgs&);
    void HandleLoginWithPlatformSuccess(Core::KEventSender,
                                        const PlayFabLoginWithPlatformSuccessEventArgs& e);
    void HandleLoginWithPlatformFail(Core::KEventSender, const PlayFabLoginWithPlatformFailEventArgs& e);
    void HandleLoginWithPlayFabSuccess(Core::KEventSender, const PlayFabLoginWithPlayFabSuccessEventArgs& e);
    void HandleLoginWithPlayFabFail(Core::KEventSender, const PlayFabLoginWithPlayFabFailEventArgs& e);
    void HandleLoginWithPlayFabTimeOut(Core::KEventSender, const PlayFabLoginWithPlayFabTimeOutEventArgs&);
    void HandleLinkSuccess(Core::KEventSender, const PlayFabLinkAccountSuccessEventArgs&);
    void HandleLinkFail(Core::KEventSender, const PlayFabLinkAccountFailEventArgs& e);
    void HandleForceLinkSuccess(Core::KEventSender, const PlayFabForceLinkAccountSuccessEventArgs&);
    void HandleForceLinkFail(Core::KEventSender, const PlayFabForceLinkAccountFailEventArgs& e);

    std::unique_ptr<PlayFabLoginPlatform> _loginPlatform;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Backend
