/*
 * Builds error records from a bare code, giving each an HTTP status and a name, and renders
 * records as text, looking the name up by number when a record has none.
 */
#include "platform/playfab/BackendError.h"

namespace Tessaly::Platform {
namespace {

struct HttpAnswer {
    int code;
    const char* status;
};

// The HTTP status the backend answers each kind of error with.
HttpAnswer HttpFor(BackendErrorCode code) {
    switch (code) {
        case BackendErrorCode::Success:
            return {200, "OK"};
        case BackendErrorCode::Unknown:
        case BackendErrorCode::ConnectionError:
        case BackendErrorCode::JsonParseError:
            return {0, ""};
        case BackendErrorCode::NotAuthenticated:
            return {401, "Unauthorized"};
        case BackendErrorCode::AccountNotFound:
        case BackendErrorCode::ItemNotFound:
            return {404, "NotFound"};
        case BackendErrorCode::UnknownError:
        case BackendErrorCode::InternalServerError:
            return {500, "InternalServerError"};
        case BackendErrorCode::ServiceUnavailable:
            return {503, "ServiceUnavailable"};
        // Every other code counts as a refused request, numbers outside the enum included, so a
        // newly added code answers 400 until it gets its own case.
        default:
            return {400, "BadRequest"};
    }
}

}  // namespace

std::string BackendErrorCodeName(int code) {
    // A number outside the enum may be cast here too; one without a name, such as 9999, comes back
    // as its digits.
    std::string_view name = EnumName(static_cast<BackendErrorCode>(code));
    return name.empty() ? std::to_string(code) : std::string(name);
}

BackendError BackendError::Make(BackendErrorCode code, std::string message) {
    HttpAnswer http = HttpFor(code);
    BackendError error;
    error.HttpCode = http.code;
    error.HttpStatus = http.status;
    error.ErrorCode = static_cast<int>(code);
    error.Error = BackendErrorCodeName(error.ErrorCode);
    error.ErrorMessage = std::move(message);
    return error;
}

std::string BackendError::GenerateErrorReport() const {
    std::string report = (Error.empty() ? BackendErrorCodeName(ErrorCode) : Error) + " (" +
                         std::to_string(ErrorCode) + "): " + ErrorMessage;
    for (const auto& [field, reasons] : ErrorDetails) {
        // Each reason gets its own line, repeating the field; a field without reasons adds
        // nothing.
        for (const std::string& reason : reasons) report += "\n" + field + ": " + reason;
    }
    return report;
}

}  // namespace Tessaly::Platform
