#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/commands/PFCommandRequest.h"
#include "contracts/NoParameters.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"
#include "platform/routines/Routine.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// The parameter record of a command that takes none: it goes out as {}.
using PFCommandEmptyRequestData = Contracts::NoParameters;

// The outcome of one call awaited in a routine: the reply, or why there is none.
template <typename TReply>
struct PFCommandCallResult {
    std::optional<TReply> Reply;
    std::optional<Platform::BackendError> Error;

    bool Ok() const { return Reply.has_value(); }
};

// `co_await command->Call(request)` inside a routine: the call is sent at once and the
// routine resumes on the first frame after its outcome (a refusal resumes it at once).
template <typename TReply>
class PFCommandCallAwaiter {
public:
    explicit PFCommandCallAwaiter(std::shared_ptr<PFCommandCallResult<TReply>> result)
        : _result(std::move(result)) {}

    bool await_ready() const noexcept { return Done(*_result); }
    void await_suspend(Platform::Routine::Handle routine) {
        // Built here, not inside the co_await expression (see the trap in Routine.h).
        std::function<bool()> done = [result = _result] { return Done(*result); };
        routine.promise().wait = Platform::RoutineWait::Until{std::move(done)};
    }
    PFCommandCallResult<TReply> await_resume() { return std::move(*_result); }

private:
    static bool Done(const PFCommandCallResult<TReply>& result) { return result.Reply || result.Error; }

    std::shared_ptr<PFCommandCallResult<TReply>> _result;
};

// A cloud-function command of the game: its reply record, its parameter record, and the
// reply check every command runs right after the reply was read, before the success event:
//   - Status Fail: logged at info level as "<LogName>.OnDeSerializeResponse: state => Fail";
//     the data is not looked at, and the reply goes on to the caller;
//   - any other status without "Data": logged at error level as
//     "<LogName>.OnDeSerializeResponse: _response.Data is null!"; the reply is refused and
//     the failure event carries that line;
//   - otherwise OnResponseChecked runs with the data (the few commands that act on their own
//     reply do it there).
// The log name is the class name, except for the few commands whose name the logs shorten.
template <typename TResponseData, typename TRequestData = PFCommandEmptyRequestData>
class PFCloudFunctionCommand : public PFCommandRequest<TResponseData> {
    using Base = PFCommandRequestBase;

public:
    using RequestData = TRequestData;
    using ResponseDataType = TResponseData;
    using Reply = PFCommandResponse<TResponseData>;
    using SuccessCallback = std::function<void(const Reply&)>;
    using Base::Request;
    using typename Base::FailCallback;

    // The sends of one call with the command's parameter record, written with its members'
    // names. `onSuccess` gets this call's reply, `onFail` this call's error (the time-out
    // included); either may be empty. Both run only while `owner` lives.
    void Send(const TRequestData& request, const Platform::Trackable* owner, SuccessCallback onSuccess,
              FailCallback onFail = {}) {
        SendAs(Base::SendKind::Timed, request, owner, std::move(onSuccess), std::move(onFail));
    }
    void SendOnce(const TRequestData& request, const Platform::Trackable* owner, SuccessCallback onSuccess,
                  FailCallback onFail = {}) {
        SendAs(Base::SendKind::TimedOnce, request, owner, std::move(onSuccess), std::move(onFail));
    }
    void SendWithoutTimer(const TRequestData& request, const Platform::Trackable* owner,
                          SuccessCallback onSuccess, FailCallback onFail = {}) {
        SendAs(Base::SendKind::Untimed, request, owner, std::move(onSuccess), std::move(onFail));
    }

    // The timed send of one call, awaited in a routine. The g++ 12 trap of Routine.h holds for
    // the request too: a temporary written inside the co_await expression is destroyed twice,
    // so pass a named local (`auto request = ...; co_await command->Call(request);`).
    PFCommandCallAwaiter<Reply> Call() { return Call(TRequestData{}); }
    PFCommandCallAwaiter<Reply> Call(const TRequestData& request) {
        auto result = std::make_shared<PFCommandCallResult<Reply>>();
        Send(
            request, nullptr, [result](const Reply& reply) { result->Reply = reply; },
            [result](const Platform::BackendError& error) { result->Error = error; });
        return PFCommandCallAwaiter<Reply>(result);
    }

    const std::string& LogName() const { return _logName; }

protected:
    explicit PFCloudFunctionCommand(std::string logName) : _logName(std::move(logName)) {}

    // After the check passed with a status other than Fail.
    virtual void OnResponseChecked(const TResponseData&) {}

private:
    void SendAs(typename Base::SendKind kind, const TRequestData& request, const Platform::Trackable* owner,
                SuccessCallback onSuccess, FailCallback onFail) {
        std::function<void()> success;
        // Runs right after this call's reply was read into Response.
        if (onSuccess) success = [this, onSuccess = std::move(onSuccess)] { onSuccess(*this->Response()); };
        Base::SendCall(kind, Platform::JsonCodec::Write(request), false, owner, std::move(success),
                       std::move(onFail));
    }

    std::optional<std::string> OnDeSerializeResponse() final {
        const auto& response = *this->Response();
        if (response.Status == PFCommandResponseState::Fail) {
            Platform::Log::Info("{0}.OnDeSerializeResponse: state => {1}", _logName,
                                Platform::EnumName(response.Status));
            return std::nullopt;
        }
        if (!response.Data) {
            std::string line = _logName + ".OnDeSerializeResponse: _response.Data is null!";
            Platform::Log::Error(line);
            return line;
        }
        OnResponseChecked(*response.Data);
        return std::nullopt;
    }

    std::string _logName;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
