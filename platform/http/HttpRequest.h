#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tessaly::Platform {

// One HTTP POST as the game sends it.
struct HttpRequest {
    // "http://host[:port]/path" or "https://host[:port]/path".
    std::string Url;
    // Sent in this order; a "Content-Type" here is the body's type.
    std::vector<std::pair<std::string, std::string>> Headers;
    // UTF-8 text, sent as it is.
    std::string Body;
    // Seconds from the send until the request counts as failed when no reply has come.
    double TimeoutSeconds = 15.0;
    // A reply whose body (its declared length, or what arrives after any decompression) would
    // pass this many bytes fails, and none of its body is kept.
    std::size_t MaxReplyBytes = 1024 * 1024;
};

// How one request ended: a reply (any status) or no reply at all.
struct HttpResult {
    // Set when no reply came: the connection failed, the request timed out, nothing could
    // send it. Never carries the request's body or headers.
    std::optional<std::string> Error;
    // Set with Error when the time-out ended the wait.
    bool TimedOut = false;
    // The reply's status and body; 0 and empty without a reply.
    int Status = 0;
    std::string Body;

    bool Replied() const { return !Error.has_value(); }
    bool SuccessStatus() const { return Replied() && Status >= 200 && Status < 300; }

    static HttpResult Reply(int status, std::string body) {
        return {std::nullopt, false, status, std::move(body)};
    }
    static HttpResult Failure(std::string error) { return {std::move(error), false, 0, {}}; }
    static HttpResult TimeOut(double timeoutSeconds) {
        return {fmt::format("timed out after {0} s", timeoutSeconds), true, 0, {}};
    }
};

}  // namespace Tessaly::Platform
