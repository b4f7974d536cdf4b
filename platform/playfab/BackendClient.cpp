/*
 * Carries a typed request to the plugged transport and brings the answer back to one of two
 * callbacks on a later frame. The public calls go through SendLogin or SendRequest, or for
 * ExecuteFunction straight into Send, which records the call, checks for local failures, calls the
 * transport synchronously and queues the answer on the current engine. Decoding waits until
 * delivery, and so does storing a login's session. Session, fault settings and record share one
 * ClientState that Send reads while sending, so a latency or fault has to be set before the call
 * it is meant for.
 */
#include "platform/playfab/BackendClient.h"

#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/device/Device.h"
#include "platform/json/JsonCodec.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/playfab/BackendReplyQueue.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

using Names = BackendCallNames;

// One FailNextCalls order. It stays in the list while remaining is above zero; an empty callName
// matches any call.
struct InjectedError {
    BackendError error;
    int remaining;
    std::string callName;
};

// Everything the client remembers between calls. Reset assigns a fresh ClientState, so a new field
// is reset too as long as its default is the start value.
struct ClientState {
    IBackendTransport* transport = nullptr;
    std::string titleId;
    // Empty means logged out; a call that needs a token then fails unless its request brings its
    // own context.
    std::optional<PlayFab::AuthenticationContext> session;
    // Kept beside the session so that Entity can return a reference even when logged out.
    // TakeSession and ForgetAllCredentials must change both together.
    PlayFab::EntityKey entity;
    float latency = BackendClient::DEFAULT_LATENCY;
    std::map<std::string, float> latencies;
    bool dropAll = false;
    // Holds call names and cloud function names alike; Send looks up both.
    std::set<std::string> dropNames;
    std::vector<InjectedError> injected;
    std::vector<BackendClient::SentCall> sent;
};

// Built on first use, so static initialisers in other source files can reach it whatever order
// they run in.
ClientState& State() {
    static ClientState state;
    return state;
}

// Constructing this object hands Reset to ProcessReset; the object itself is not read here.
const ProcessReset::Registrar resetBackendClient{"BackendClient", [] { BackendClient::Reset(); }};

// Which token a call is authenticated with.
enum class SessionKind { None, Ticket, EntityToken };

// PlayFabId returns a reference, so it needs a string that outlives the call to return when there
// is no session.
const std::string EMPTY;

// The error an injected fault gives this call, used up as it is taken.
std::optional<BackendError> TakeInjectedError(const std::string& name) {
    // The oldest matching entry wins. After FailNextCalls(error, 2, "GetUserData"), a GetTitleData
    // call passes it by, the first GetUserData lowers remaining from 2 to 1, the second lowers it
    // to 0 and removes the entry, and the third goes to the transport. The comparison uses the
    // call name, so cloud function calls match as ExecuteFunction.
    auto& injected = State().injected;
    for (auto it = injected.begin(); it != injected.end(); ++it) {
        if (!it->callName.empty() && it->callName != name) continue;
        // Copied before the erase below, which destroys the entry. The erase also invalidates the
        // iterator, so the loop must return straight after it.
        BackendError error = it->error;
        if (--it->remaining <= 0) injected.erase(it);
        return error;
    }
    return std::nullopt;
}

// The reply goes to the engine that is current at the time of sending. Unlike PendingReplyCount
// and Reset, this does not test HasCurrent first, so sending presumes a current engine.
void Queue(double delay, std::function<void()> deliver) {
    Engine::Current().System<BackendReplyQueue>().Add(delay, std::move(deliver));
}

// Lets callers pass an empty callback when they don't care about an outcome; calling an empty
// std::function would throw.
template <typename Callback, typename... A>
void Invoke(const Callback& callback, A&&... args) {
    if (callback) callback(std::forward<A>(args)...);
}

// The cloud function an ExecuteFunction call runs; "" for any other call.
std::string FunctionNameOf(std::string_view callName, const Json& request) {
    if (callName != Names::EXECUTE_FUNCTION) return {};
    auto it = request.find("FunctionName");
    // A missing or non-string name counts as no name, which Send then leaves out of its drop
    // check.
    return it != request.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Sends one call through the transport and queues its answer. `onAccepted` runs on a
// decoded success just before the caller's callback (the logins take on their session).
template <typename Result>
void Send(const char* name, const Json& request, const std::optional<PlayFab::AuthenticationContext>& context,
          SessionKind kind, BackendClient::SuccessCallback<Result> onSuccess,
          BackendClient::ErrorCallback onError, std::function<void(Result&)> onAccepted = {}) {
    ClientState& state = State();
    // Makes room before adding: with 256 entries the oldest goes, the new one is pushed, and
    // record below becomes 255. Trimming after the push would leave record pointing one place too
    // far.
    if (state.sent.size() >= BackendClient::MAX_SENT_CALLS) state.sent.erase(state.sent.begin());
    // Answered is the starting value; the failure and drop branches below overwrite it. It also
    // stays for answers that carry a server error or cannot be decoded.
    state.sent.push_back({name, request, Engine::Current().FrameCount(), BackendClient::CallFate::Answered});
    const std::size_t record = state.sent.size() - 1;
    // Read now, so changing the latency later does not move an answer already queued.
    const float latency = BackendClient::Latency(name);

    // Marks the record and queues the error, so even a local failure reaches the caller through
    // the reply queue. It moves onError away and can therefore run only once per call, which is
    // why its uses return at once.
    auto fail = [&](double delay, BackendError error) {
        State().sent[record].Fate = BackendClient::CallFate::Failed;
        Queue(delay, [onError = std::move(onError), error = std::move(error)] { Invoke(onError, error); });
    };

    // Comes before the injected faults, so a call made offline does not use one up.
    if (!Device::IsInternetReachable()) {
        return fail(0.0, BackendError::Make(BackendErrorCode::ConnectionError,
                                            std::string(name) + ": the network is not reachable"));
    }
    // Comes before the transport and session checks, so an injected error shows up even with
    // nothing plugged in or nobody logged in.
    if (std::optional<BackendError> injected = TakeInjectedError(name))
        return fail(latency, std::move(*injected));
    if (!state.transport) {
        Log::Warning("[BackendClient] - {0}: no backend service is plugged in", name);
        return fail(0.0, BackendError::Make(BackendErrorCode::ServiceUnavailable,
                                            "No backend service is plugged in"));
    }
    // A context in the request beats the client's session, which lets a call run under another
    // login without changing who is logged in here.
    const std::optional<PlayFab::AuthenticationContext>& chosen = context ? context : state.session;
    std::string token;
    // Logins skip this check and go out with an empty token, as they are what creates the session.
    if (kind != SessionKind::None) {
        if (!chosen) {
            return fail(0.0,
                        BackendError::Make(BackendErrorCode::NotAuthenticated,
                                           std::string(name) + ": must be logged in to call this method"));
        }
        // Copied into a local string, so the token no longer depends on the stored session.
        token = kind == SessionKind::Ticket ? chosen->ClientSessionTicket : chosen->EntityToken;
    }

    // Runs synchronously and before the drop check, so a dropped call has still been handled by
    // the transport.
    BackendCallResult answer = state.transport->Call(name, request, token);
    const std::string function = FunctionNameOf(name, request);
    // A cloud function call is dropped under either name: "ExecuteFunction" stops them all, the
    // function's own name only its own calls. Calls that failed further up never get here, so
    // their errors are still delivered.
    if (state.dropAll || state.dropNames.contains(name) ||
        (!function.empty() && state.dropNames.contains(function))) {
        state.sent[record].Fate = BackendClient::CallFate::Dropped;
        return;
    }
    // The closure owns the answer and the callbacks, because Send has long returned when it runs.
    // It does not touch the sent-call record.
    Queue(latency, [name, answer = std::move(answer), onSuccess = std::move(onSuccess),
                    onError = std::move(onError), onAccepted = std::move(onAccepted)] {
        // A server error goes to the caller as it came, with no attempt to decode a result.
        if (answer.Error) return Invoke(onError, *answer.Error);
        // Decoding has to succeed before onAccepted runs, so an unreadable login answer leaves the
        // present session as it was.
        JsonResult<Result> decoded = JsonCodec::FromJson<Result>(answer.Result);
        if (!decoded.Ok()) {
            return Invoke(onError, BackendError::Make(
                                       BackendErrorCode::JsonParseError,
                                       std::string(name) + ": unreadable answer: " + decoded.error->Text()));
        }
        if (onAccepted) onAccepted(*decoded.value);
        Invoke(onSuccess, *decoded.value);
    });
}

// Serialises the request at once, so the caller may change or destroy it after the call. Result is
// deduced from the type of onSuccess.
template <typename Request, typename Result>
void SendRequest(const char* name, const Request& request, SessionKind kind,
                 BackendClient::SuccessCallback<Result> onSuccess, BackendClient::ErrorCallback onError) {
    Send<Result>(name, JsonCodec::Write(request), request.AuthenticationContext, kind, std::move(onSuccess),
                 std::move(onError));
}

// A login's answer makes its session the client's.
void TakeSession(PlayFab::LoginResult& result) {
    // Runs at delivery, just before the caller's onSuccess, so that callback already finds the
    // client logged in and can send further calls. Until then the old session, or none, stays in
    // force.
    ClientState& state = State();
    PlayFab::AuthenticationContext context;
    context.PlayFabId = result.PlayFabId;
    context.ClientSessionTicket = result.SessionTicket;
    // The answer may lack an entity token or its entity. The login still counts, and the entity
    // fields keep their defaults.
    if (result.EntityToken) {
        context.EntityToken = result.EntityToken->EntityToken;
        if (result.EntityToken->Entity) {
            context.EntityId = result.EntityToken->Entity->Id;
            context.EntityType = result.EntityToken->Entity->Type;
        }
    }
    // Replaces the whole session, so nothing from an earlier player's login is carried over.
    state.session = context;
    state.entity = PlayFab::EntityKey{context.EntityId, context.EntityType};
    // Also handed back in the result, so the caller can keep it and put it into later requests.
    result.AuthenticationContext = context;
}

// Takes the request by value, so filling in the title id leaves the caller's record alone. A title
// id already in the request wins over the client's.
template <typename Request>
void SendLogin(const char* name, Request request,
               BackendClient::SuccessCallback<PlayFab::LoginResult> onSuccess,
               BackendClient::ErrorCallback onError) {
    if (request.TitleId.empty()) request.TitleId = State().titleId;
    Send<PlayFab::LoginResult>(name, JsonCodec::Write(request), request.AuthenticationContext,
                               SessionKind::None, std::move(onSuccess), std::move(onError), TakeSession);
}

}  // namespace

// The three logins differ only in call name and request type; SendLogin adds the session handling.
void BackendClient::LoginWithCustomID(const PlayFab::LoginWithCustomIDRequest& request,
                                      SuccessCallback<PlayFab::LoginResult> onSuccess,
                                      ErrorCallback onError) {
    SendLogin(Names::LOGIN_WITH_CUSTOM_ID, request, std::move(onSuccess), std::move(onError));
}

void BackendClient::LoginWithFacebook(const PlayFab::LoginWithFacebookRequest& request,
                                      SuccessCallback<PlayFab::LoginResult> onSuccess,
                                      ErrorCallback onError) {
    SendLogin(Names::LOGIN_WITH_FACEBOOK, request, std::move(onSuccess), std::move(onError));
}

void BackendClient::LoginWithApple(const PlayFab::LoginWithAppleRequest& request,
                                   SuccessCallback<PlayFab::LoginResult> onSuccess, ErrorCallback onError) {
    SendLogin(Names::LOGIN_WITH_APPLE, request, std::move(onSuccess), std::move(onError));
}

// From here to UpdateAvatarUrl the methods are thin wrappers that authenticate with the session
// ticket. A new call of this kind needs a name constant, its request and result types, and one
// such line.
void BackendClient::LinkFacebookAccount(const PlayFab::LinkFacebookAccountRequest& request,
                                        SuccessCallback<PlayFab::EmptyResult> onSuccess,
                                        ErrorCallback onError) {
    SendRequest(Names::LINK_FACEBOOK_ACCOUNT, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

void BackendClient::UnlinkFacebookAccount(const PlayFab::UnlinkFacebookAccountRequest& request,
                                          SuccessCallback<PlayFab::EmptyResult> onSuccess,
                                          ErrorCallback onError) {
    SendRequest(Names::UNLINK_FACEBOOK_ACCOUNT, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

void BackendClient::LinkApple(const PlayFab::LinkAppleRequest& request,
                              SuccessCallback<PlayFab::EmptyResult> onSuccess, ErrorCallback onError) {
    SendRequest(Names::LINK_APPLE, request, SessionKind::Ticket, std::move(onSuccess), std::move(onError));
}

void BackendClient::UnlinkApple(const PlayFab::UnlinkAppleRequest& request,
                                SuccessCallback<PlayFab::EmptyResult> onSuccess, ErrorCallback onError) {
    SendRequest(Names::UNLINK_APPLE, request, SessionKind::Ticket, std::move(onSuccess), std::move(onError));
}

void BackendClient::GetAccountInfo(const PlayFab::GetAccountInfoRequest& request,
                                   SuccessCallback<PlayFab::GetAccountInfoResult> onSuccess,
                                   ErrorCallback onError) {
    SendRequest(Names::GET_ACCOUNT_INFO, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

void BackendClient::GetTitleData(const PlayFab::GetTitleDataRequest& request,
                                 SuccessCallback<PlayFab::GetTitleDataResult> onSuccess,
                                 ErrorCallback onError) {
    SendRequest(Names::GET_TITLE_DATA, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

void BackendClient::GetCatalogItems(const PlayFab::GetCatalogItemsRequest& request,
                                    SuccessCallback<PlayFab::GetCatalogItemsResult> onSuccess,
                                    ErrorCallback onError) {
    SendRequest(Names::GET_CATALOG_ITEMS, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

void BackendClient::GetStoreItems(const PlayFab::GetStoreItemsRequest& request,
                                  SuccessCallback<PlayFab::GetStoreItemsResult> onSuccess,
                                  ErrorCallback onError) {
    SendRequest(Names::GET_STORE_ITEMS, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

void BackendClient::GetUserInventory(const PlayFab::GetUserInventoryRequest& request,
                                     SuccessCallback<PlayFab::GetUserInventoryResult> onSuccess,
                                     ErrorCallback onError) {
    SendRequest(Names::GET_USER_INVENTORY, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

void BackendClient::PurchaseItem(const PlayFab::PurchaseItemRequest& request,
                                 SuccessCallback<PlayFab::PurchaseItemResult> onSuccess,
                                 ErrorCallback onError) {
    SendRequest(Names::PURCHASE_ITEM, request, SessionKind::Ticket, std::move(onSuccess), std::move(onError));
}

void BackendClient::UpdateUserData(const PlayFab::UpdateUserDataRequest& request,
                                   SuccessCallback<PlayFab::UpdateUserDataResult> onSuccess,
                                   ErrorCallback onError) {
    SendRequest(Names::UPDATE_USER_DATA, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

void BackendClient::GetUserData(const PlayFab::GetUserDataRequest& request,
                                SuccessCallback<PlayFab::GetUserDataResult> onSuccess,
                                ErrorCallback onError) {
    SendRequest(Names::GET_USER_DATA, request, SessionKind::Ticket, std::move(onSuccess), std::move(onError));
}

// Shares its request and result types with GetUserData, so only the call name tells the two apart.
// Latency and faults are set for each separately.
void BackendClient::GetUserReadOnlyData(const PlayFab::GetUserDataRequest& request,
                                        SuccessCallback<PlayFab::GetUserDataResult> onSuccess,
                                        ErrorCallback onError) {
    SendRequest(Names::GET_USER_READ_ONLY_DATA, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

void BackendClient::UpdatePlayerStatistics(const PlayFab::UpdatePlayerStatisticsRequest& request,
                                           SuccessCallback<PlayFab::EmptyResult> onSuccess,
                                           ErrorCallback onError) {
    SendRequest(Names::UPDATE_PLAYER_STATISTICS, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

void BackendClient::GetPlayerStatistics(const PlayFab::GetPlayerStatisticsRequest& request,
                                        SuccessCallback<PlayFab::GetPlayerStatisticsResult> onSuccess,
                                        ErrorCallback onError) {
    SendRequest(Names::GET_PLAYER_STATISTICS, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

void BackendClient::GetLeaderboard(const PlayFab::GetLeaderboardRequest& request,
                                   SuccessCallback<PlayFab::GetLeaderboardResult> onSuccess,
                                   ErrorCallback onError) {
    SendRequest(Names::GET_LEADERBOARD, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

// Answers with the same result type as GetLeaderboard, so one callback can serve both.
void BackendClient::GetLeaderboardAroundPlayer(const PlayFab::GetLeaderboardAroundPlayerRequest& request,
                                               SuccessCallback<PlayFab::GetLeaderboardResult> onSuccess,
                                               ErrorCallback onError) {
    SendRequest(Names::GET_LEADERBOARD_AROUND_PLAYER, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

void BackendClient::GetPlayerProfile(const PlayFab::GetPlayerProfileRequest& request,
                                     SuccessCallback<PlayFab::GetPlayerProfileResult> onSuccess,
                                     ErrorCallback onError) {
    SendRequest(Names::GET_PLAYER_PROFILE, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

void BackendClient::UpdateUserTitleDisplayName(
    const PlayFab::UpdateUserTitleDisplayNameRequest& request,
    SuccessCallback<PlayFab::UpdateUserTitleDisplayNameResult> onSuccess, ErrorCallback onError) {
    SendRequest(Names::UPDATE_USER_TITLE_DISPLAY_NAME, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

void BackendClient::UpdateAvatarUrl(const PlayFab::UpdateAvatarUrlRequest& request,
                                    SuccessCallback<PlayFab::EmptyResult> onSuccess, ErrorCallback onError) {
    SendRequest(Names::UPDATE_AVATAR_URL, request, SessionKind::Ticket, std::move(onSuccess),
                std::move(onError));
}

void BackendClient::ExecuteFunction(const PlayFab::ExecuteFunctionRequest& request,
                                    SuccessCallback<PlayFab::ExecuteFunctionResult> onSuccess,
                                    ErrorCallback onError) {
    // Works on a copy because the entity may have to be filled in and the caller's request is
    // const.
    PlayFab::ExecuteFunctionRequest sent = request;
    // Chooses the context by the same rule as Send, so the entity filled in belongs to the login
    // whose token goes out.
    const std::optional<PlayFab::AuthenticationContext>& context =
        request.AuthenticationContext ? request.AuthenticationContext : State().session;
    // An entity set by the caller is kept. With no context it stays unset, and Send's session
    // check then refuses the call.
    if (!sent.Entity && context) sent.Entity = PlayFab::EntityKey{context->EntityId, context->EntityType};
    Send<PlayFab::ExecuteFunctionResult>(Names::EXECUTE_FUNCTION, JsonCodec::Write(sent),
                                         request.AuthenticationContext, SessionKind::EntityToken,
                                         std::move(onSuccess), std::move(onError));
}

// Tells only whether a session is stored; the server is not asked whether it still accepts it.
bool BackendClient::IsClientLoggedIn() {
    return State().session.has_value();
}

// The reference points into the stored session, so copy the string to keep it past a new login or
// ForgetAllCredentials.
const std::string& BackendClient::PlayFabId() {
    return State().session ? State().session->PlayFabId : EMPTY;
}

const PlayFab::EntityKey& BackendClient::Entity() {
    return State().entity;
}

std::optional<PlayFab::AuthenticationContext> BackendClient::CurrentContext() {
    return State().session;
}

// Does not touch the reply queue: answers already waiting are still delivered, and a waiting login
// answer sets a session again.
void BackendClient::ForgetAllCredentials() {
    State().session.reset();
    State().entity = {};
}

void BackendClient::SetTitleId(const std::string& titleId) {
    State().titleId = titleId;
}

const std::string& BackendClient::TitleId() {
    return State().titleId;
}

// Takes effect with the next call. Queued answers hold their own data and no longer need the
// transport that gave them.
void BackendClient::SetTransport(IBackendTransport* transport) {
    State().transport = transport;
}

IBackendTransport* BackendClient::Transport() {
    return State().transport;
}

// Negative values become 0. Names with their own latency keep it.
void BackendClient::SetLatency(float seconds) {
    State().latency = std::max(0.0f, seconds);
}

void BackendClient::SetLatency(const std::string& callName, float seconds) {
    State().latencies[callName] = std::max(0.0f, seconds);
}

// A call's own entry wins, even when it is 0. With 2.0 set for all and 0.5 for GetTitleData, that
// call waits 0.5 seconds and the others 2.0. Cloud functions are looked up as ExecuteFunction.
float BackendClient::Latency(const std::string& callName) {
    auto it = State().latencies.find(callName);
    return it == State().latencies.end() ? State().latency : it->second;
}

void BackendClient::SetOffline(bool offline) {
    Device::SetInternetReachability(offline ? NetworkReachability::NotReachable
                                            : NetworkReachability::ReachableViaLocalAreaNetwork);
}

bool BackendClient::IsOffline() {
    return !Device::IsInternetReachable();
}

// Independent of the names below: switching this off leaves calls dropped by name still dropped.
void BackendClient::SetNoAnswer(bool dropAnswers) {
    State().dropAll = dropAnswers;
}

// Names form a set, so adding one twice still takes a single removal, and removing an absent one
// does nothing.
void BackendClient::SetNoAnswer(const std::string& callName, bool dropAnswers) {
    if (dropAnswers)
        State().dropNames.insert(callName);
    else
        State().dropNames.erase(callName);
}

void BackendClient::FailNextCalls(const BackendError& error, int count, const std::string& callName) {
    // Needed because TakeInjectedError hands out the error before it looks at the count: an entry
    // with 0 would still fail one call.
    if (count <= 0) return;
    State().injected.push_back({error, count, callName});
}

// Refers to the live list, which later calls add to and trim, so copy the entries to keep them.
const std::vector<BackendClient::SentCall>& BackendClient::SentCalls() {
    return State().sent;
}

void BackendClient::ClearSentCalls() {
    State().sent.clear();
}

// Counts queued local failures too, but not dropped calls, as those never enter the queue.
int BackendClient::PendingReplyCount() {
    if (!Engine::HasCurrent()) return 0;
    BackendReplyQueue* queue = Engine::Current().FindSystem<BackendReplyQueue>();
    return queue ? queue->Count() : 0;
}

void BackendClient::Reset() {
    State() = ClientState{};
    // Reachability belongs to Device and not to ClientState, so the assignment above does not
    // restore it.
    Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Reset may run with no engine, or before a call has been queued, so both cases are checked.
    // Clearing the queue keeps an old login answer from setting a session after the reset.
    if (Engine::HasCurrent()) {
        if (BackendReplyQueue* queue = Engine::Current().FindSystem<BackendReplyQueue>()) queue->Clear();
    }
}

}  // namespace Tessaly::Platform
