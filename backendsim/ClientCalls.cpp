/*
 * Builds the error results with which the call handlers turn a request down.
 */
#include "backendsim/ClientCalls.h"

namespace Tessaly::BackendSim {

BackendCallResult Refuse(BackendErrorCode code, std::string message) {
    return BackendCallResult::Failure(BackendError::Make(code, std::move(message)));
}

BackendCallResult RefuseField(const std::string& field, const std::string& reason) {
    BackendError error = BackendError::Make(BackendErrorCode::InvalidParams,
                                            "Invalid input parameters: " + field + ": " + reason);
    // The reason is also filed under the field's name, so a reader of the error need not take the
    // message apart.
    error.ErrorDetails[field].push_back(reason);
    return BackendCallResult::Failure(std::move(error));
}

}  // namespace Tessaly::BackendSim
