/*
 * Runs the steps of an external sign-in on the platform it owns and hands each outcome to the
 * callbacks given with the request. A request stores its callbacks, runs a hook and then calls the
 * platform; the answer comes back as an event, whose handler logs it, runs the outcome's hook and
 * calls the stored callback. Init must come before the first request, since it makes the
 * subscriptions that bring the answers back. Login outcomes also update the shared login data
 * store. Each outcome has one callback slot, so a second request of the same kind replaces the
 * callbacks of the first.
 */
#include "backend/login/PlayFabLoginPlatformProcessor.h"

#include <utility>

#include "backend/login/PlayFabLoginDataStore.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;
using Self = PlayFabLoginPlatformProcessor;

// Takes ownership of the platform, which must not be null: subscribing and DeInit dereference it
// without a check.
PlayFabLoginPlatformProcessor::PlayFabLoginPlatformProcessor(
    std::unique_ptr<PlayFabLoginPlatform> loginPlatform)
    : _loginPlatform(std::move(loginPlatform)) {}

PlayFabLoginPlatformProcessor::~PlayFabLoginPlatformProcessor() = default;

// Subscribes before the hook runs, so an event raised during the hook already finds its handler.
// The platform itself is not initialised here; InitPlatform does that.
void PlayFabLoginPlatformProcessor::Init() {
    AddEvents();
    OnInit();
}

// The hook runs while the subscriptions still stand. They are dropped before the platform shuts
// down, so an event it raises while closing no longer reaches a hook or a callback here.
void PlayFabLoginPlatformProcessor::DeInit() {
    OnDeInit();
    RemoveEvents();
    _loginPlatform->OnDeInit();
}

void PlayFabLoginPlatformProcessor::AddEvents() {
    // Clearing first keeps a repeated Init from subscribing twice, which would run the hooks and
    // callbacks twice for one event.
    RemoveEvents();
    PlayFabLoginPlatform& p = *_loginPlatform;
    _subscriptions.Add(p.OnPlatformInitializeSuccessEvent, this, &Self::HandleInitSuccess);
    _subscriptions.Add(p.OnPlatformInitializeFailEvent, this, &Self::HandleInitFail);
    _subscriptions.Add(p.OnLoginWithPlatformSuccessEvent, this, &Self::HandleLoginWithPlatformSuccess);
    _subscriptions.Add(p.OnLoginWithPlatformFailEvent, this, &Self::HandleLoginWithPlatformFail);
    _subscriptions.Add(p.OnPlayFabLoginWithPlayFabSuccessEvent, this, &Self::HandleLoginWithPlayFabSuccess);
    _subscriptions.Add(p.OnPlayFabLoginWithPlayFabFailEvent, this, &Self::HandleLoginWithPlayFabFail);
    _subscriptions.Add(p.OnPlayFabLoginWithPlayFabTimeOutEvent, this, &Self::HandleLoginWithPlayFabTimeOut);
    _subscriptions.Add(p.OnPlayFabLinkAccountSuccessEvent, this, &Self::HandleLinkSuccess);
    _subscriptions.Add(p.OnPlayFabLinkAccountFailEvent, this, &Self::HandleLinkFail);
    _subscriptions.Add(p.OnPlayFabForceLinkAccountSuccessEvent, this, &Self::HandleForceLinkSuccess);
    _subscriptions.Add(p.OnPlayFabForceLinkAccountFailEvent, this, &Self::HandleForceLinkFail);
}

void PlayFabLoginPlatformProcessor::RemoveEvents() {
    _subscriptions.Clear();
}

void PlayFabLoginPlatformProcessor::InitPlatform(std::function<void()> onSuccess,
                                                 std::function<void()> onFail) {
    Log::Info("[{0}] - InitPlatform: Started", ClassName());
    // Both callbacks must be stored before the platform's OnInit, which may raise its outcome
    // before it returns; stored later, that outcome would find the previous callbacks or none.
    actionOnInitPlatformSuccess = std::move(onSuccess);
    actionOnInitPlatformFail = std::move(onFail);
    OnInitPlatform();
    _loginPlatform->OnInit();
}

void PlayFabLoginPlatformProcessor::LoginWithPlatform(ErrorTextCallback onSuccess, ErrorTextCallback onFail) {
    Log::Info("[{0}] - LoginWithPlatform: Started", ClassName());
    actionOnLoginWithPlatformSuccess = std::move(onSuccess);
    actionOnLoginWithPlatformFail = std::move(onFail);
    // A hook that returns false keeps the request from the platform. The new callbacks stay
    // stored, but this call then brings no answer from the platform to run them.
    if (OnLoginWithPlatform()) _loginPlatform->OnLoginWithPlatform();
}

void PlayFabLoginPlatformProcessor::LoginWithPlayFab(std::function<void()> onSuccess,
                                                     BackendErrorCallback onFail) {
    Log::Info("[{0}] - LoginWithPlayFab: Started", ClassName());
    actionOnLoginWithPlayFabSuccess = std::move(onSuccess);
    actionOnLoginWithPlayFabFail = std::move(onFail);
    // This hook cannot hold the request back, unlike those of the platform sign-in and the two
    // links.
    OnLoginWithPlayFab();
    _loginPlatform->OnLoginWithPlayFab();
}

void PlayFabLoginPlatformProcessor::LinkAccount(std::function<void()> onSuccess, ErrorCodeCallback onFail) {
    Log::Info("[{0}] - LinkAccount: Started", ClassName());
    actionOnLinkAccountSuccess = std::move(onSuccess);
    actionOnLinkAccountFail = std::move(onFail);
    if (OnLinkAccount()) _loginPlatform->OnLinkAccount();
}

// The forced link has its own pair of callbacks, so starting one from the plain link's failure
// callback leaves the plain pair as it was.
void PlayFabLoginPlatformProcessor::ForceLinkAccount(std::function<void()> onSuccess,
                                                     ErrorCodeCallback onFail) {
    Log::Info("[{0}] - ForceLinkAccount: Started", ClassName());
    actionOnForceLinkAccountSuccess = std::move(onSuccess);
    actionOnForceLinkAccountFail = std::move(onFail);
    if (OnForceLinkAccount()) _loginPlatform->OnForceLinkAccount();
}

// Publishes the new session to the rest of the game. The player id goes to the settings store and
// survives a restart, while the flag and the session last for this run.
void PlayFabLoginPlatformProcessor::OnLoginWithPlayFabSuccess(const Platform::PlayFab::LoginResult& result) {
    PlayFabLoginDataStore::LoggedIn = true;
    PlayFabLoginDataStore::SetPlayFabId(result.PlayFabId);
    PlayFabLoginDataStore::AuthenticationContext = result.AuthenticationContext;
}

void PlayFabLoginPlatformProcessor::OnLoginWithPlayFabFail(const Platform::BackendError&) {
    // Just the flag changes: the player id and session of an earlier login stay in the store, so a
    // reader must check LoggedIn and not whether a session is present.
    PlayFabLoginDataStore::LoggedIn = false;
}

void PlayFabLoginPlatformProcessor::OnLoginWithPlayFabTimeOut() {
    PlayFabLoginDataStore::LoggedIn = false;
}

// Each handler calls a copy of its stored callback: the callback may start a new request,
// which replaces the stored one.

void PlayFabLoginPlatformProcessor::HandleInitSuccess(Core::KEventSender,
                                                      const PlayFabLoginPlatformInitializeSuccessEventArgs&) {
    Log::Info("[{0}] - InitPlatform: Success.", ClassName());
    // The hook comes before the callback, here and in the handlers below, so the caller's code
    // sees whatever state the hook has updated.
    OnInitPlatformSuccess();
    // An empty callback is skipped, so a caller may pass none. The stored one is not cleared here,
    // so it runs again if the event is raised again.
    if (auto callback = actionOnInitPlatformSuccess) callback();
}

void PlayFabLoginPlatformProcessor::HandleInitFail(Core::KEventSender,
                                                   const PlayFabLoginPlatformInitializeFailEventArgs&) {
    Log::Warning("[{0}] - InitPlatform: Fail.", ClassName());
    OnInitPlatformFail();
    if (auto callback = actionOnInitPlatformFail) callback();
}

void PlayFabLoginPlatformProcessor::HandleLoginWithPlatformSuccess(
    Core::KEventSender, const PlayFabLoginWithPlatformSuccessEventArgs& e) {
    // The token goes to the hook and the callback but must stay out of this line.
    Log::Info("[{0}] - LoginWithPlatform: Success", ClassName());
    OnLoginWithPlatformSuccess(e.AccessTokenString);
    if (auto callback = actionOnLoginWithPlatformSuccess) callback(e.AccessTokenString);
}

void PlayFabLoginPlatformProcessor::HandleLoginWithPlatformFail(
    Core::KEventSender, const PlayFabLoginWithPlatformFailEventArgs& e) {
    Log::Warning("[{0}] - LoginWithPlatform: Fail. (Error: {1})", ClassName(), e.Error);
    OnLoginWithPlatformFail(e.Error);
    if (auto callback = actionOnLoginWithPlatformFail) callback(e.Error);
}

void PlayFabLoginPlatformProcessor::HandleLoginWithPlayFabSuccess(
    Core::KEventSender, const PlayFabLoginWithPlayFabSuccessEventArgs& e) {
    Log::Info("[{0}] - LoginWithPlayFab: Success", ClassName());
    // This sets LoggedIn, the player id and the session, so the callback can use the new login at
    // once.
    OnLoginWithPlayFabSuccess(e.LoginResult);
    if (auto callback = actionOnLoginWithPlayFabSuccess) callback();
}

void PlayFabLoginPlatformProcessor::HandleLoginWithPlayFabFail(
    Core::KEventSender, const PlayFabLoginWithPlayFabFailEventArgs& e) {
    Log::Warning("[{0}] - LoginWithPlayFab: Fail. (Error: {1})", ClassName(), e.Error.ErrorCode);
    OnLoginWithPlayFabFail(e.Error);
    if (auto callback = actionOnLoginWithPlayFabFail) callback(e.Error);
}

void PlayFabLoginPlatformProcessor::HandleLoginWithPlayFabTimeOut(
    Core::KEventSender, const PlayFabLoginWithPlayFabTimeOutEventArgs&) {
    Log::Warning("[{0}] - LoginWithPlayFab: TimeOut", ClassName());
    OnLoginWithPlayFabTimeOut();
    // A time-out shares the failure callback. The empty optional is how the caller tells it from a
    // failure, which passes the backend's error.
    if (auto callback = actionOnLoginWithPlayFabFail) callback(std::nullopt);
}

void PlayFabLoginPlatformProcessor::HandleLinkSuccess(Core::KEventSender,
                                                      const PlayFabLinkAccountSuccessEventArgs&) {
    Log::Info("[{0}] - LinkAccount: Success", ClassName());
    OnLinkAccountSuccess();
    if (auto callback = actionOnLinkAccountSuccess) callback();
}

void PlayFabLoginPlatformProcessor::HandleLinkFail(Core::KEventSender,
                                                   const PlayFabLinkAccountFailEventArgs& e) {
    Log::Warning("[{0}] - LinkAccount: Fail. (Error: {1})", ClassName(), e.Error);
    OnLinkAccountFail(e.Error);
    // Time-outs arrive here as well: a plain link that times out goes through RaiseLinkFail with
    // force false, and the callback receives 1206.
    if (auto callback = actionOnLinkAccountFail) callback(e.Error);
}

void PlayFabLoginPlatformProcessor::HandleForceLinkSuccess(Core::KEventSender,
                                                           const PlayFabForceLinkAccountSuccessEventArgs&) {
    Log::Info("[{0}] - ForceLinkAccount: Success", ClassName());
    OnForceLinkAccountSuccess();
    if (auto callback = actionOnForceLinkAccountSuccess) callback();
}

// The codes mean the same as for a plain link; the separate event is what selects the forced
// link's hook and callback.
void PlayFabLoginPlatformProcessor::HandleForceLinkFail(Core::KEventSender,
                                                        const PlayFabForceLinkAccountFailEventArgs& e) {
    Log::Warning("[{0}] - ForceLinkAccount: Fail. (Error: {1})", ClassName(), e.Error);
    OnForceLinkAccountFail(e.Error);
    if (auto callback = actionOnForceLinkAccountFail) callback(e.Error);
}

}  // namespace Tessaly::Swishvale::Backend
