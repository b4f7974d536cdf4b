/*
 * Answers HTTP requests in-process through one shared transport. Send records the request in
 * memory and in the log, then completes it with either a connection failure or a 200 reply
 * carrying the configured tag. SetAnswer therefore affects requests sent after it, not those
 * already completed.
 */
#include "platform/sdk/AppNava.h"

#include "platform/core/ProcessReset.h"
#include "platform/sdk/JsonLines.h"

namespace Tessaly::Platform {
namespace {

struct State {
    std::string answer = AppNava::DEFAULT_TAG;
    std::vector<nlohmann::ordered_json> requests;
};

State& TheState() {
    static State state;
    return state;
}

const ProcessReset::Registrar resetAppNava{"AppNava", [] { AppNava::Reset(); }};

// The body as recorded: the JSON object without the secret key; a body that is not a JSON
// object is kept as its length only, since it might hold the key in any form.
nlohmann::ordered_json RecordedBody(const std::string& body) {
    // With exceptions turned off, malformed text parses to a discarded value, which is_object
    // rejects too. A valid array is also reduced to its length: [1,2] is recorded as
    // {"unreadable": 5}.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(body, nullptr, false);
    if (!parsed.is_object()) return {{"unreadable", body.size()}};
    parsed.erase(AppNava::SECRET_KEY_MEMBER);
    return parsed;
}

class StandInTransport : public IHttpTransport {
public:
    void Send(const HttpRequest& request, Completion complete) override {
        State& state = TheState();
        nlohmann::ordered_json headers = nlohmann::ordered_json::array();
        // Only the names are copied; header values do not reach the record.
        for (const auto& header : request.Headers) headers.push_back(header.first);
        nlohmann::ordered_json record;
        record["url"] = request.Url;
        record["headers"] = std::move(headers);
        record["body"] = RecordedBody(request.Body);
        record["answer"] = state.answer;
        // Recorded before completing, so failed requests are listed too and a completion that
        // reads Requests finds its own.
        state.requests.push_back(record);
        JsonLines::AppendRecord(AppNava::LOG_FILE_NAME, record);

        if (state.answer == AppNava::FAIL) return complete(HttpResult::Failure(AppNava::CONNECTION_ERROR));
        nlohmann::ordered_json reply;
        reply["requestResult"] = 1;
        reply["requestResultMessage"] = "Predicted by the local stand-in";
        reply["tag"] = state.answer;
        // Runs inside Send, before it returns to the caller.
        complete(HttpResult::Reply(200, reply.dump()));
    }
};

}  // namespace

void AppNava::SetAnswer(const std::string& tagOrFail) {
    // The failure match is exact and case-sensitive: "Fail" would be sent back as a tag.
    TheState().answer = tagOrFail;
}
const std::string& AppNava::Answer() {
    return TheState().answer;
}

IHttpTransport& AppNava::Transport() {
    static StandInTransport transport;
    return transport;
}

const std::vector<nlohmann::ordered_json>& AppNava::Requests() {
    return TheState().requests;
}
void AppNava::Reset() {
    TheState() = State{};
}

}  // namespace Tessaly::Platform
