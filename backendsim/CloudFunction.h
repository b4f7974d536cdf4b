#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backendsim/BackendEconomy.h"
#include "backendsim/BackendStore.h"
#include "backendsim/TitleContent.h"
#include "platform/json/Json.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::BackendSim {

using Json = Platform::Json;

// The status codes of the cloud functions' "responseResult". The game shows a Fail's code in
// its error popup; it never tests the numbers, so they follow HTTP's meanings.
struct CloudFunctionStatus {
    static constexpr int OK = 200;
    static constexpr int BAD_PARAMETERS = 400;
    static constexpr int NOT_AUTHENTICATED = 401;
    static constexpr int NOT_ENOUGH_CURRENCY = 402;
    static constexpr int NOT_ALLOWED = 403;
    static constexpr int NOT_FOUND = 404;
    static constexpr int CONFLICT = 409;
    static constexpr int SERVER_ERROR = 500;
};

// What a cloud function answers: Success with its reply record, or Fail with a code and a
// message. A Fail undoes every change the function made.
class CloudFunctionResult {
public:
    static CloudFunctionResult Success(Json data = Json::object(), std::string message = "Success");
    // A Success whose Data is a function's reply record (its contract's Reply), as the codec
    // writes it; a member the reply does not carry (an empty optional) is left out, not null.
    template <Platform::JsonRecord TReply>
    static CloudFunctionResult Success(const TReply& reply, std::string message = "Success") {
        return Success(WithoutNulls(Platform::JsonCodec::Write(reply)), std::move(message));
    }
    static CloudFunctionResult Fail(int statusCode, std::string message);

    bool IsSuccess() const { return _success; }
    int StatusCode() const { return _statusCode; }
    const std::string& Message() const { return _message; }
    const Json& Data() const { return _data; }

    // The function result the client reads:
    // {"responseResult": {"Status": "Success" | "Fail", "StatusCode", "StatusMessage", "Data"}}
    // (Data is {} for a Fail).
    Json Envelope() const;

private:
    static Json WithoutNulls(Json data);

    bool _success = false;
    int _statusCode = 0;
    std::string _message;
    Json _data = Json::object();
};

// What a cloud function may reach: the calling account and the backend's state, inside the
// call's transaction. Every change through it is kept only if the function succeeds.
class CloudFunctionContext {
public:
    CloudFunctionContext(const Account& caller, BackendStore& store, const TitleContent& content,
                         std::int64_t nowMs)
        : _caller(caller), _store(store), _content(content), _economy(store, content), _nowMs(nowMs) {}

    const Account& Caller() const { return _caller; }
    std::int64_t CallerId() const { return _caller.Id; }
    // The server's clock for this call (the platform clock, so tests and headless runs set it).
    std::int64_t NowMs() const { return _nowMs; }
    BackendStore& Store() { return _store; }
    const TitleContent& Content() const { return _content; }
    BackendEconomy& Economy() { return _economy; }

    // --- the caller's currencies ---
    int Balance(const std::string& code) { return _store.Balance(_caller.Id, code); }
    // Takes `amount` (not negative) when the balance covers it; false and no change otherwise.
    bool Spend(const std::string& code, int amount);
    // Adds `amount` (not negative); the new balance.
    int Grant(const std::string& code, int amount);
    // Every balance as the game's replies carry them: [{"VirtualCurrency": "GO", "Amount": 100}, ...].
    Json CurrencyBalances();

    // --- the caller's read-only data, and title data ---
    std::optional<std::string> ReadOnlyData(const std::string& key);
    void SetReadOnlyData(const std::string& key, const std::string& value);
    std::optional<std::string> TitleData(const std::string& key) const;
    // The caller's internal data: kept by the server, read by its functions only.
    std::optional<std::string> InternalData(const std::string& key);
    void SetInternalData(const std::string& key, const std::string& value);

private:
    const Account& _caller;
    BackendStore& _store;
    const TitleContent& _content;
    BackendEconomy _economy;
    std::int64_t _nowMs;
};

// A server function: validates its parameters (a client can send anything) and acts.
using CloudFunction =
    std::function<CloudFunctionResult(CloudFunctionContext& context, const Json& parameters)>;

}  // namespace Tessaly::BackendSim
