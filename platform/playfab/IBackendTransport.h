#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/playfab/BackendError.h"

namespace Tessaly::Platform {

// What the backend answered one call: the reply record as JSON, or an error.
struct BackendCallResult {
    Json Result = Json::object();
    std::optional<BackendError> Error;

    static BackendCallResult Success(Json result) { return {std::move(result), std::nullopt}; }
    static BackendCallResult Failure(BackendError error) { return {Json::object(), std::move(error)}; }
    bool Ok() const { return !Error.has_value(); }
};

// The slot the backend client talks through. main/ and the tests plug the local backend
// service in; the client never knows what answers it.
//
// `Call` is synchronous: the client calls it when the game makes the call and holds the
// answer back for its latency. `callName` is one of BackendCallNames; `request` is the
// request record as JSON (absent optional members are null); `session` is the session
// ticket of the logged-in player for client calls, its entity token for ExecuteFunction,
// and empty for the logins. The transport must answer every call, bad ones with an error,
// and never throw. Main thread only.
class IBackendTransport {
public:
    virtual ~IBackendTransport() = default;
    virtual BackendCallResult Call(std::string_view callName, const Json& request,
                                   const std::string& session) = 0;
};

}  // namespace Tessaly::Platform
