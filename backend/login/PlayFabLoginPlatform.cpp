/*
 * Turns the backend's answers to a platform's login and link requests into events. An answer
 * method logs the outcome under the class name it is given, fills an event record and passes it to
 * the matching dispatch method, which raises the event through one shared helper. Link answers
 * carry a force flag that picks between the plain and the forced events. A link time-out joins the
 * failure path with a fixed error code, while a login time-out has an event of its own.
 */
#include "backend/login/PlayFabLoginPlatform.h"

#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;

namespace {

// TArgs is deduced from both the handler and the record, so pairing an event with another event's
// record does not compile.
template <typename TArgs>
void Dispatch(Core::KEventHandler<TArgs>& event, Core::KEventSender sender, const TArgs& e) {
    if (event.HasHandlers()) event.Raise(sender, e);
}

}  // namespace

// The answer methods further down raise no initialize or platform sign-in event; those four are
// left to the derived class, through this method and its siblings.
void PlayFabLoginPlatform::DispatchEventPlatformInitializeSuccess(
    Core::KEventSender sender, const PlayFabLoginPlatformInitializeSuccessEventArgs& e) {
    Dispatch(OnPlatformInitializeSuccessEvent, sender, e);
}
void PlayFabLoginPlatform::DispatchEventPlatformInitializeFail(
    Core::KEventSender sender, const PlayFabLoginPlatformInitializeFailEventArgs& e) {
    Dispatch(OnPlatformInitializeFailEvent, sender, e);
}
void PlayFabLoginPlatform::DispatchEventLoginWithPlatformSuccess(
    Core::KEventSender sender, const PlayFabLoginWithPlatformSuccessEventArgs& e) {
    Dispatch(OnLoginWithPlatformSuccessEvent, sender, e);
}
void PlayFabLoginPlatform::DispatchEventLoginWithPlatformFail(
    Core::KEventSender sender, const PlayFabLoginWithPlatformFailEventArgs& e) {
    Dispatch(OnLoginWithPlatformFailEvent, sender, e);
}
void PlayFabLoginPlatform::DispatchEventPlayFabLoginWithPlayFabSuccess(
    Core::KEventSender sender, const PlayFabLoginWithPlayFabSuccessEventArgs& e) {
    Dispatch(OnPlayFabLoginWithPlayFabSuccessEvent, sender, e);
}
void PlayFabLoginPlatform::DispatchEventPlayFabLoginWithPlayFabFail(
    Core::KEventSender sender, const PlayFabLoginWithPlayFabFailEventArgs& e) {
    Dispatch(OnPlayFabLoginWithPlayFabFailEvent, sender, e);
}
void PlayFabLoginPlatform::DispatchEventOnPlayFabLoginWithPlayFabTimeOut(
    Core::KEventSender sender, const PlayFabLoginWithPlayFabTimeOutEventArgs& e) {
    Dispatch(OnPlayFabLoginWithPlayFabTimeOutEvent, sender, e);
}
void PlayFabLoginPlatform::DispatchEventPlayFabLinkAccountSuccess(
    Core::KEventSender sender, const PlayFabLinkAccountSuccessEventArgs& e) {
    Dispatch(OnPlayFabLinkAccountSuccessEvent, sender, e);
}
void PlayFabLoginPlatform::DispatchEventPlayFabLinkAccountFail(Core::KEventSender sender,
                                                               const PlayFabLinkAccountFailEventArgs& e) {
    Dispatch(OnPlayFabLinkAccountFailEvent, sender, e);
}
void PlayFabLoginPlatform::DispatchEventPlayFabForceLinkAccountSuccess(
    Core::KEventSender sender, const PlayFabForceLinkAccountSuccessEventArgs& e) {
    Dispatch(OnPlayFabForceLinkAccountSuccessEvent, sender, e);
}
void PlayFabLoginPlatform::DispatchEventPlayFabForceLinkAccountFail(
    Core::KEventSender sender, const PlayFabForceLinkAccountFailEventArgs& e) {
    Dispatch(OnPlayFabForceLinkAccountFailEvent, sender, e);
}

void PlayFabLoginPlatform::OnLoginWithPlayFabSuccess(const char* className,
                                                     const Platform::PlayFab::LoginResult& result) {
    // Just the player id is logged: the result also holds the authentication context, whose tokens
    // must stay out of the log.
    Log::Info("[{0}] - OnLoginWithPlayFabSuccess: (PlayFabId: {1})", className, result.PlayFabId);
    PlayFabLoginWithPlayFabSuccessEventArgs args;
    args.LoginResult = result;
    DispatchEventPlayFabLoginWithPlayFabSuccess(this, args);
}

void PlayFabLoginPlatform::OnLoginWithPlayFabFail(const char* className,
                                                  const Platform::BackendError& error) {
    // The log gets the code alone; the event carries the whole error for listeners that need more.
    Log::Warning("[{0}] - OnLoginWithPlayFabFail: (Error: {1})", className, error.ErrorCode);
    PlayFabLoginWithPlayFabFailEventArgs args;
    args.Error = error;
    DispatchEventPlayFabLoginWithPlayFabFail(this, args);
}

void PlayFabLoginPlatform::OnLoginWithPlayFabTimeOut(const char* className) {
    Log::Warning("[{0}] - OnLoginWithPlayFabTimeOut", className);
    DispatchEventOnPlayFabLoginWithPlayFabTimeOut(this, PlayFabLoginWithPlayFabTimeOutEventArgs{});
}

// The flag must be that of the request being answered, because listeners tell a forced link from a
// plain one by the event and not by a field in the record.
void PlayFabLoginPlatform::OnLinkAccountSuccess(const char* className, bool force) {
    Log::Info("[{0}] - OnLinkAccountSuccess: (Force: {1})", className, force);
    if (force)
        DispatchEventPlayFabForceLinkAccountSuccess(this, PlayFabForceLinkAccountSuccessEventArgs{});
    else
        DispatchEventPlayFabLinkAccountSuccess(this, PlayFabLinkAccountSuccessEventArgs{});
}

// The error code is not in this log line; it travels in the event, and the processor logs it on
// arrival.
void PlayFabLoginPlatform::OnLinkAccountFail(const char* className, bool force, int errorCode) {
    Log::Warning("[{0}] - OnLinkAccountFail: (Force: {1})", className, force);
    RaiseLinkFail(force, errorCode);
}

// Failure and time-out both end here, so they reach listeners in the same form. The branches
// repeat each other because the two records are distinct types, each with its own Error field.
void PlayFabLoginPlatform::RaiseLinkFail(bool force, int errorCode) {
    if (force) {
        PlayFabForceLinkAccountFailEventArgs args;
        args.Error = errorCode;
        DispatchEventPlayFabForceLinkAccountFail(this, args);
    } else {
        PlayFabLinkAccountFailEventArgs args;
        args.Error = errorCode;
        DispatchEventPlayFabLinkAccountFail(this, args);
    }
}

void PlayFabLoginPlatform::OnLinkAccountTimeOut(const char* className, bool force) {
    Log::Warning("[{0}] - OnLinkAccountTimeOut: (Force: {1})", className, force);
    // A time-out brings no backend error, so a fixed code fills the Error field and listeners need
    // no separate time-out event for links.
    RaiseLinkFail(force, static_cast<int>(Platform::BackendErrorCode::CloudScriptExecutionTimeLimitExceeded));
}

}  // namespace Tessaly::Swishvale::Backend
