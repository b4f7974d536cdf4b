#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/playfab/AccountModels.h"
#include "platform/playfab/BackendError.h"
#include "platform/playfab/FunctionModels.h"
#include "platform/playfab/IBackendTransport.h"
#include "platform/playfab/InventoryModels.h"
#include "platform/playfab/PlayerModels.h"
#include "platform/playfab/TitleModels.h"

namespace Tessaly::Platform {

// The backend's client API as the game calls it: one process-wide client, like the hosted
// backend's client library. Main thread only.
//
// Every call takes a request record and two callbacks. The request is written as JSON and
// handed to the plugged transport at once (the server acts on it then); the answer is held
// back and delivered on a later frame, in that frame's per-frame stage, once its latency of
// unscaled frame time has passed (BackendReplyQueue). A callback never runs inside the call
// that started it, and exactly one of the two runs for every call, unless the reply is
// dropped by fault injection (SetNoAnswer) or the frame loop ends first.
//
// Callbacks outlive the caller's stack: capture weak references (Weak<T>, WeakAny) to any
// scene object, behaviour or manager they touch, never a raw `this` that may be gone when
// the answer comes, and check them first:
//     BackendClient::GetTitleData(request, [self = Weak<TitleDataModule>(this)](const auto& r) {
//         if (auto* module = self.Get()) module->OnTitleData(r);
//     }, ...);
// The client only calls the std::function it was given.
//
// Failures the client makes itself, delivered on the next frame without latency and without
// reaching the transport:
//   - no transport plugged:        ServiceUnavailable, "No backend service is plugged in";
//   - offline (no reachability):   ConnectionError;
//   - not logged in:               NotAuthenticated, for every call but the three logins.
// An answer the client cannot read arrives on time as JsonParseError, with the reader's message.
class BackendClient {
public:
    template <typename R>
    using SuccessCallback = std::function<void(const R&)>;
    using ErrorCallback = std::function<void(const BackendError&)>;

    // --- logins and identities ---
    // A successful login makes its session the client's: later calls run as that player.
    static void LoginWithCustomID(const PlayFab::LoginWithCustomIDRequest& request,
                                  SuccessCallback<PlayFab::LoginResult> onSuccess, ErrorCallback onError);
    static void LoginWithFacebook(const PlayFab::LoginWithFacebookRequest& request,
                                  SuccessCallback<PlayFab::LoginResult> onSuccess, ErrorCallback onError);
    static void LoginWithApple(const PlayFab::LoginWithAppleRequest& request,
                               SuccessCallback<PlayFab::LoginResult> onSuccess, ErrorCallback onError);
    static void LinkFacebookAccount(const PlayFab::LinkFacebookAccountRequest& request,
                                    SuccessCallback<PlayFab::EmptyResult> onSuccess, ErrorCallback onError);
    static void UnlinkFacebookAccount(const PlayFab::UnlinkFacebookAccountRequest& request,
                                      SuccessCallback<PlayFab::EmptyResult> onSuccess, ErrorCallback onError);
    static void LinkApple(const PlayFab::LinkAppleRequest& request,
                          SuccessCallback<PlayFab::EmptyResult> onSuccess, ErrorCallback onError);
    static void UnlinkApple(const PlayFab::UnlinkAppleRequest& request,
                            SuccessCallback<PlayFab::EmptyResult> onSuccess, ErrorCallback onError);
    static void GetAccountInfo(const PlayFab::GetAccountInfoRequest& request,
                               SuccessCallback<PlayFab::GetAccountInfoResult> onSuccess,
                               ErrorCallback onError);

    // --- title data, catalogue, stores ---
    static void GetTitleData(const PlayFab::GetTitleDataRequest& request,
                             SuccessCallback<PlayFab::GetTitleDataResult> onSuccess, ErrorCallback onError);
    static void GetCatalogItems(const PlayFab::GetCatalogItemsRequest& request,
                                SuccessCallback<PlayFab::GetCatalogItemsResult> onSuccess,
                                ErrorCallback onError);
    static void GetStoreItems(const PlayFab::GetStoreItemsRequest& request,
                              SuccessCallback<PlayFab::GetStoreItemsResult> onSuccess, ErrorCallback onError);

    // --- inventory and currencies ---
    static void GetUserInventory(const PlayFab::GetUserInventoryRequest& request,
                                 SuccessCallback<PlayFab::GetUserInventoryResult> onSuccess,
                                 ErrorCallback onError);
    static void PurchaseItem(const PlayFab::PurchaseItemRequest& request,
                             SuccessCallback<PlayFab::PurchaseItemResult> onSuccess, ErrorCallback onError);

    // --- player data ---
    static void UpdateUserData(const PlayFab::UpdateUserDataRequest& request,
                               SuccessCallback<PlayFab::UpdateUserDataResult> onSuccess,
                               ErrorCallback onError);
    static void GetUserData(const PlayFab::GetUserDataRequest& request,
                            SuccessCallback<PlayFab::GetUserDataResult> onSuccess, ErrorCallback onError);
    static void GetUserReadOnlyData(const PlayFab::GetUserDataRequest& request,
                                    SuccessCallback<PlayFab::GetUserDataResult> onSuccess,
                                    ErrorCallback onError);
    static void UpdatePlayerStatistics(const PlayFab::UpdatePlayerStatisticsRequest& request,
                                       SuccessCallback<PlayFab::EmptyResult> onSuccess,
                                       ErrorCallback onError);
    static void GetPlayerStatistics(const PlayFab::GetPlayerStatisticsRequest& request,
                                    SuccessCallback<PlayFab::GetPlayerStatisticsResult> onSuccess,
                                    ErrorCallback onError);
    static void GetLeaderboard(const PlayFab::GetLeaderboardRequest& request,
                               SuccessCallback<PlayFab::GetLeaderboardResult> onSuccess,
                               ErrorCallback onError);
    static void GetLeaderboardAroundPlayer(const PlayFab::GetLeaderboardAroundPlayerRequest& request,
                                           SuccessCallback<PlayFab::GetLeaderboardResult> onSuccess,
                                           ErrorCallback onError);
    static void GetPlayerProfile(const PlayFab::GetPlayerProfileRequest& request,
                                 SuccessCallback<PlayFab::GetPlayerProfileResult> onSuccess,
                                 ErrorCallback onError);
    static void UpdateUserTitleDisplayName(
        const PlayFab::UpdateUserTitleDisplayNameRequest& request,
        SuccessCallback<PlayFab::UpdateUserTitleDisplayNameResult> onSuccess, ErrorCallback onError);
    static void UpdateAvatarUrl(const PlayFab::UpdateAvatarUrlRequest& request,
                                SuccessCallback<PlayFab::EmptyResult> onSuccess, ErrorCallback onError);

    // --- cloud functions ---
    // Runs as the logged-in entity (the request's Entity is filled when null). The reply's
    // FunctionResult carries the function's own status envelope; a function that refuses
    // still reaches onSuccess.
    static void ExecuteFunction(const PlayFab::ExecuteFunctionRequest& request,
                                SuccessCallback<PlayFab::ExecuteFunctionResult> onSuccess,
                                ErrorCallback onError);

    // --- login state ---
    // True once a login's answer has been delivered, until ForgetAllCredentials or Reset.
    static bool IsClientLoggedIn();
    // The logged-in player's ids; empty before the first login.
    static const std::string& PlayFabId();
    static const PlayFab::EntityKey& Entity();
    // The session of the logged-in player, as a login hands it back.
    static std::optional<PlayFab::AuthenticationContext> CurrentContext();
    // Drops the session; calls that need one fail with NotAuthenticated until a new login.
    static void ForgetAllCredentials();

    // The backend title id that logins without one are sent with. Empty by default.
    static void SetTitleId(const std::string& titleId);
    static const std::string& TitleId();

    // --- transport ---
    // The service that answers; not owned, and it must outlive its use. nullptr unplugs.
    static void SetTransport(IBackendTransport* transport);
    static IBackendTransport* Transport();

    // --- latency, in unscaled seconds of frame time ---
    // Default DEFAULT_LATENCY for every call; a call name may have its own.
    static constexpr float DEFAULT_LATENCY = 0.1f;
    static void SetLatency(float seconds);
    static void SetLatency(const std::string& callName, float seconds);
    static float Latency(const std::string& callName);

    // --- fault injection, for tests and the headless runner ---
    // Offline sets the device's reachability to NotReachable (online: reachable through a
    // local network). The client reads the device's reachability on every call, so a script
    // that sets it directly has the same effect: calls fail with ConnectionError.
    static void SetOffline(bool offline);
    static bool IsOffline();
    // The server handles the call but its answer is lost: no callback ever runs, so the
    // caller's own time-out decides. For every call, or for calls of one name (a cloud
    // function's name stands for the ExecuteFunction calls that run it).
    static void SetNoAnswer(bool dropAnswers);
    static void SetNoAnswer(const std::string& callName, bool dropAnswers);
    // The next `count` calls (of `callName` only, when given) are answered with `error`
    // after their latency, without reaching the server.
    static void FailNextCalls(const BackendError& error, int count = 1, const std::string& callName = "");

    // --- what was sent ---
    enum class CallFate { Answered, Failed, Dropped };
    struct SentCall {
        std::string Name;
        Json Request;
        std::int64_t Frame = 0;
        // Answered: the server answered (success or error); Failed: the client or an injected
        // error failed it; Dropped: no answer will come.
        CallFate Fate = CallFate::Answered;
    };
    // The last MAX_SENT_CALLS calls made since the last Reset, oldest first; ClearSentCalls
    // forgets them. Kept short: cloud saves carry whole repositories.
    static constexpr std::size_t MAX_SENT_CALLS = 256;
    static const std::vector<SentCall>& SentCalls();
    static void ClearSentCalls();
    // Answers waiting in the current engine's queue.
    static int PendingReplyCount();

    // Logged out, no transport, title id empty, default latency, no faults, no record, the
    // device reachable again, and no answers waiting in the current engine. For tests.
    static void Reset();
};

}  // namespace Tessaly::Platform
