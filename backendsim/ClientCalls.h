#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backendsim/BackendServiceOptions.h"
#include "backendsim/BackendStore.h"
#include "backendsim/CloudFunction.h"
#include "backendsim/TitleContent.h"
#include "platform/json/JsonCodec.h"
#include "platform/playfab/AccountModels.h"
#include "platform/playfab/IBackendTransport.h"

// The handlers of the backend's client calls, one table for the service to dispatch by name.
// Each handler reads its request with the same records the client writes it with, checks
// every value, and answers a reply record or an error record.
namespace Tessaly::BackendSim {

using Platform::BackendCallResult;
using Platform::BackendError;
using Platform::BackendErrorCode;
namespace PlayFab = Platform::PlayFab;

// Everything one call may reach; it runs inside the call's transaction.
struct CallContext {
    BackendStore& Store;
    const TitleContent& Content;
    const BackendServiceOptions& Options;
    const std::map<std::string, CloudFunction, std::less<>>& Functions;
    // The account of the call's session; none for the logins, or when the session is unknown
    // to a cloud-function call (which answers that itself).
    std::optional<Account> Caller;
    std::int64_t NowMs = 0;
};

// Which token a call is authenticated with.
enum class SessionNeed { None, Ticket, EntityToken };

struct ClientCall {
    BackendCallResult (*Handler)(CallContext& context, const Json& request);
    SessionNeed Need = SessionNeed::Ticket;
};

using CallTable = std::map<std::string, ClientCall, std::less<>>;

void AddAccountCalls(CallTable& table);
void AddTitleCalls(CallTable& table);
void AddInventoryCalls(CallTable& table);
void AddPlayerDataCalls(CallTable& table);
void AddStatisticCalls(CallTable& table);
void AddFunctionCalls(CallTable& table);

// --- shared by the handlers ---

BackendCallResult Refuse(BackendErrorCode code, std::string message);
// InvalidParams naming the field and its reason in the error details.
BackendCallResult RefuseField(const std::string& field, const std::string& reason);

// The request as its record, or the refusal naming the member that did not fit.
template <typename T>
std::optional<T> ReadRequest(const Json& request, BackendCallResult& refusal) {
    Platform::JsonResult<T> read = Platform::JsonCodec::FromJson<T>(request);
    if (read.Ok()) return std::move(read.value);
    refusal = RefuseField(read.error->path.empty() ? "request" : read.error->path, read.error->message);
    return std::nullopt;
}

template <typename T>
BackendCallResult Answer(const T& result) {
    return BackendCallResult::Success(Platform::JsonCodec::Write(result));
}

// The caller, for handlers the service only runs with a session.
inline const Account& Caller(const CallContext& context) {
    return *context.Caller;
}

// Another player by id (the caller when `playFabId` is empty or null).
std::optional<Account> FindPlayer(CallContext& context, const std::optional<std::string>& playFabId);

// The length of a UTF-8 text in characters; nothing when it is not valid UTF-8.
std::optional<std::size_t> Utf8Length(const std::string& text);

Platform::DateTime DateFromMs(std::int64_t ms);
PlayFab::ItemInstance ToItemInstance(const OwnedItem& item);
std::vector<PlayFab::ItemInstance> InventoryOf(CallContext& context, const Account& account);
PlayFab::PlayerProfileModel ProfileOf(
    CallContext& context, const Account& account,
    const std::optional<PlayFab::PlayerProfileViewConstraints>& constraints);
// Whether an account info carries the account's login identities (custom id, Facebook, Apple).
// A custom id is a guest account's only credential and player ids are public on the
// leaderboards, so only the account's own session may see them.
enum class LoginIdentities { Shown, Hidden };
PlayFab::UserAccountInfo AccountInfoOf(CallContext& context, const Account& account, LoginIdentities logins);
// The entries of that scope, only `keys` when given and not empty, only public ones when asked.
std::map<std::string, PlayFab::UserDataRecord> DataOf(CallContext& context, DataScope scope,
                                                      const Account& account,
                                                      const std::optional<std::vector<std::string>>& keys,
                                                      bool publicOnly);
std::map<std::string, std::string> TitleDataOf(const TitleContent& content,
                                               const std::optional<std::vector<std::string>>& keys);
std::vector<PlayFab::StatisticValue> StatisticsOf(CallContext& context, const Account& account,
                                                  const std::optional<std::vector<std::string>>& names);

}  // namespace Tessaly::BackendSim
