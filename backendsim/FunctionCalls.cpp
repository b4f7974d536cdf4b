// The cloud-script call: server functions by name, answering the game's status envelope.

#include <exception>

#include "backendsim/ClientCalls.h"
#include "platform/core/Log.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/playfab/FunctionModels.h"

namespace Tessaly::BackendSim {
namespace {

using Names = Platform::BackendCallNames;
using Platform::Log;

// Whatever goes wrong with a function call is told in the envelope the game reads (a Fail
// with its code); only a request that is not a call at all is refused with an error record.
BackendCallResult ExecuteFunction(CallContext& context, const Json& json) {
    PlayFab::ExecuteFunctionResult result;
    auto name = json.find("FunctionName");
    if (name != json.end() && name->is_string()) result.FunctionName = name->get<std::string>();
    auto answer = [&](const CloudFunctionResult& outcome) {
        result.FunctionResult = outcome.Envelope();
        result.FunctionResultTooLarge = false;
        return Answer(result);
    };

    if (!context.Caller) {
        return answer(CloudFunctionResult::Fail(CloudFunctionStatus::NOT_AUTHENTICATED, "Unknown session"));
    }
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::ExecuteFunctionRequest>(json, refusal);
    if (!request) {
        return answer(CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                                "Bad request: " + refusal.Error->GenerateErrorReport()));
    }
    const Account& caller = *context.Caller;
    if (request->Entity &&
        (request->Entity->Id != caller.EntityId || request->Entity->Type != BackendStore::ENTITY_TYPE)) {
        return answer(
            CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ALLOWED, "The entity is not the session's"));
    }
    auto function = context.Functions.find(request->FunctionName);
    if (function == context.Functions.end()) {
        return answer(CloudFunctionResult::Fail(CloudFunctionStatus::NOT_FOUND,
                                                "Unknown function: " + request->FunctionName));
    }
    const Json parameters =
        request->FunctionParameter.is_null() ? Json::object() : request->FunctionParameter;
    if (!parameters.is_object()) {
        return answer(CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                                "Bad parameters: FunctionParameter must be an object"));
    }

    // The function's changes stand only if it succeeds.
    SqliteDatabase::Transaction change(context.Store.Database());
    CloudFunctionContext functionContext(caller, context.Store, context.Content, context.NowMs);
    CloudFunctionResult outcome;
    try {
        outcome = function->second(functionContext, parameters);
    } catch (const std::exception& failure) {
        // A server survives its own bugs: the call fails, the change is undone.
        Log::Error("[BackendService] - ExecuteFunction: {0} threw: {1}", request->FunctionName,
                   failure.what());
        outcome = CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR, "The function failed");
    }
    if (!outcome.IsSuccess()) {
        change.Rollback();
    } else if (!change.Commit()) {
        outcome =
            CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR, "The change could not be kept");
    }
    return answer(outcome);
}

}  // namespace

void AddFunctionCalls(CallTable& table) {
    table[Names::EXECUTE_FUNCTION] = {ExecuteFunction, SessionNeed::EntityToken};
}

}  // namespace Tessaly::BackendSim
