#pragma once

#include <optional>
#include <string>
#include <utility>

#include "backend/commands/PFCommandRequest.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// The parameter record of a command that takes none: it goes out as {}.
struct PFCommandEmptyRequestData {
    TESSALY_JSON_FIELDS()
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
public:
    using RequestData = TRequestData;
    using ResponseDataType = TResponseData;
    using PFCommandRequestBase::Request;
    using PFCommandRequestBase::RequestOnce;
    using PFCommandRequestBase::RequestWithoutTimer;

    // The sends with the command's parameter record, written with its members' names.
    void Request(const TRequestData& functionParams, bool forceUpdateData) {
        PFCommandRequestBase::Request(Platform::JsonCodec::Write(functionParams), forceUpdateData);
    }
    void RequestOnce(const TRequestData& functionParams, bool forceUpdateData) {
        PFCommandRequestBase::RequestOnce(Platform::JsonCodec::Write(functionParams), forceUpdateData);
    }
    void RequestWithoutTimer(const TRequestData& functionParams, bool forceUpdateData) {
        PFCommandRequestBase::RequestWithoutTimer(Platform::JsonCodec::Write(functionParams),
                                                  forceUpdateData);
    }

    const std::string& LogName() const { return _logName; }

protected:
    explicit PFCloudFunctionCommand(std::string logName) : _logName(std::move(logName)) {}

    // After the check passed with a status other than Fail.
    virtual void OnResponseChecked(const TResponseData&) {}

private:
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
