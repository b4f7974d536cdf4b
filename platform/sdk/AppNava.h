#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/http/IHttpTransport.h"

namespace Tessaly::Platform {

// Stands in for the lifetime-value prediction service, answering in-process: the HTTP
// client's transport while no other is plugged. Every request is answered at once (so it
// reaches its caller on the next frame) with status 200 and
//     {"requestResult": 1, "requestResultMessage": "...", "tag": <the answer>}
// or, while the answer is "fail", with a connection error. Each request is recorded, as a
// line of LOG_FILE_NAME in the data folder and in memory: its address, its header names and
// its body without the secret key ("x-api-key"), which is never written anywhere.
class AppNava {
public:
    // The tag the next replies carry ("Worthless" at first), or "fail": the connection fails.
    static void SetAnswer(const std::string& tagOrFail);
    static const std::string& Answer();
    // The transport that answers as above.
    static IHttpTransport& Transport();
    // The records of the requests answered since the last Reset, oldest first:
    // {"url", "headers": [names], "body": <JSON body without its key, or its text>, "answer"}.
    static const std::vector<nlohmann::ordered_json>& Requests();
    // Back to a fresh start.
    static void Reset();

    static constexpr const char* DEFAULT_TAG = "Worthless";
    static constexpr const char* FAIL = "fail";
    static constexpr const char* LOG_FILE_NAME = "Prediction.jsonl";
    static constexpr const char* SECRET_KEY_MEMBER = "x-api-key";
    static constexpr const char* CONNECTION_ERROR = "Cannot connect to destination host";
};

}  // namespace Tessaly::Platform
