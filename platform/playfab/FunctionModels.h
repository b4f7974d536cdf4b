#pragma once

#include <optional>
#include <string>

#include "platform/playfab/CommonModels.h"

// The cloud-script call: a server function by name with a JSON parameter object.
namespace Tessaly::Platform::PlayFab {

// Entity null runs the function as the logged-in player. FunctionParameter is the JSON
// object of the function's parameters ({} when it takes none).
struct ExecuteFunctionRequest : RequestBase {
    std::optional<EntityKey> Entity;
    std::string FunctionName;
    Json FunctionParameter = Json::object();
    std::optional<bool> GeneratePlayStreamEvent;

    TESSALY_JSON_FIELDS(Entity, FunctionName, FunctionParameter, GeneratePlayStreamEvent)
};

// Set when the function itself failed to run to its end.
struct FunctionExecutionError {
    std::optional<std::string> Error;
    std::optional<std::string> Message;
    std::optional<std::string> StackTrace;

    TESSALY_JSON_FIELDS(Error, Message, StackTrace)
};

// FunctionResult is what the function returned: for this game's functions an object
// {"responseResult": {"Status", "StatusCode", "StatusMessage", "Data"}}. When
// FunctionResultTooLarge is true the result was dropped on the way.
struct ExecuteFunctionResult {
    std::string FunctionName;
    Json FunctionResult;
    std::optional<bool> FunctionResultTooLarge;
    std::optional<FunctionExecutionError> Error;
    int ExecutionTimeMilliseconds = 0;

    TESSALY_JSON_FIELDS(FunctionName, FunctionResult, FunctionResultTooLarge, Error,
                        ExecutionTimeMilliseconds)
};

}  // namespace Tessaly::Platform::PlayFab
