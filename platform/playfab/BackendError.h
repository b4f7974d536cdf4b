#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/EnumNames.h"
#include "platform/json/Json.h"

namespace Tessaly::Platform {

// The backend's numeric error codes that the game and the local backend use. The numbers are
// the hosted backend's published ones; the game tests some of them by value (a conflicting
// link, a taken or profane display name, a refused request).
enum class BackendErrorCode {
    Success = 0,
    Unknown = 1,
    // No answer could be had: no network, or the request never left the device.
    ConnectionError = 2,
    // An answer came that could not be read.
    JsonParseError = 3,
    UnknownError = 500,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    InvalidTitleId = 1004,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidFacebookToken = 1013,
    AccountNotLinked = 1014,
    ItemNotFound = 1047,
    InvalidVirtualCurrency = 1051,
    WrongVirtualCurrency = 1052,
    WrongPrice = 1053,
    NameNotAvailable = 1058,
    InsufficientFunds = 1059,
    InvalidRequest = 1071,
    NotAuthenticated = 1074,
    InternalServerError = 1110,
    ServiceUnavailable = 1123,
    LinkedIdentifierAlreadyClaimed = 1184,
    CloudScriptExecutionTimeLimitExceeded = 1206,
    ProfaneDisplayName = 1234,
};
TESSALY_ENUM_NAMES(BackendErrorCode, Success, Unknown, ConnectionError, JsonParseError, UnknownError,
                   InvalidParams, AccountNotFound, InvalidTitleId, AccountAlreadyLinked,
                   LinkedAccountAlreadyClaimed, InvalidFacebookToken, AccountNotLinked, ItemNotFound,
                   InvalidVirtualCurrency, WrongVirtualCurrency, WrongPrice, NameNotAvailable,
                   InsufficientFunds, InvalidRequest, NotAuthenticated, InternalServerError,
                   ServiceUnavailable, LinkedIdentifierAlreadyClaimed, CloudScriptExecutionTimeLimitExceeded,
                   ProfaneDisplayName)

// The error record of a failed backend call, as the failure callback receives it, shaped as
// the backend answers errors.
struct BackendError {
    // HTTP status of the answer; 0 when no answer came at all.
    int HttpCode = 0;
    std::string HttpStatus;  // e.g. "BadRequest"
    // The error's name, e.g. "InsufficientFunds".
    std::string Error;
    // The error's number; see BackendErrorCode. 0 when left unset.
    int ErrorCode = 0;
    std::string ErrorMessage;
    // Per-field reasons of a refused request, e.g. "DisplayName": [...].
    std::map<std::string, std::vector<std::string>> ErrorDetails;
    // Whatever the caller attached; never sent by the backend.
    Json CustomData;

    BackendErrorCode Code() const { return static_cast<BackendErrorCode>(ErrorCode); }

    // An error of this code with its usual HTTP status and name, and the message.
    static BackendError Make(BackendErrorCode code, std::string message);

    // One text for the console: name, number, message and details. Carries no token.
    std::string GenerateErrorReport() const;
};

// The name of a code ("InsufficientFunds"), or its number as text for one without a name.
std::string BackendErrorCodeName(int code);

}  // namespace Tessaly::Platform
