#include "platform/http/HttpLibTransport.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <exception>
#include <memory>
#include <regex>
#include <string>

namespace Tessaly::Platform {
namespace {

// The sockets wait this much longer than the request's time-out, so the client's own time-out
// on the main loop always ends the wait first; the thread still ends soon after it.
constexpr double SOCKET_GRACE_SECONDS = 5.0;

struct SplitUrl {
    std::string schemeHostPort;
    std::string path;
};

bool Split(const std::string& url, SplitUrl& split) {
    static const std::regex pattern(R"(^(https?://[^/?#]+)([/?].*)?$)", std::regex::icase);
    std::smatch match;
    if (!std::regex_match(url, match, pattern)) return false;
    split.schemeHostPort = match[1].str();
    split.path = match[2].matched ? match[2].str() : "/";
    if (split.path.front() == '?') split.path.insert(split.path.begin(), '/');
    return true;
}

bool SameName(const std::string& a, const std::string& b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

HttpResult Run(const HttpRequest& request) {
    SplitUrl url;
    if (!Split(request.Url, url)) return HttpResult::Failure("not an http or https address");
    httplib::Client client(url.schemeHostPort);
    const auto timeout = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::duration<double>(std::max(0.0, request.TimeoutSeconds) + SOCKET_GRACE_SECONDS));
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);

    // The body's type goes through the library's own argument, so it is sent once.
    std::string contentType;
    httplib::Headers headers;
    for (const auto& [name, value] : request.Headers) {
        if (SameName(name, "Content-Type"))
            contentType = value;
        else
            headers.emplace(name, value);
    }
    httplib::Result result = client.Post(url.path, headers, request.Body, contentType);
    if (!result) return HttpResult::Failure(httplib::to_string(result.error()));
    return HttpResult::Reply(result->status, result->body);
}

}  // namespace

HttpLibTransport::~HttpLibTransport() {
    WaitIdle();
}

void HttpLibTransport::Send(const HttpRequest& request, Completion complete) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([request, complete = std::move(complete), done] {
        HttpResult result;
        try {
            result = Run(request);
        } catch (const std::exception& e) {
            result = HttpResult::Failure(e.what());
        } catch (...) {
            result = HttpResult::Failure("unknown failure");
        }
        complete(std::move(result));
        done->store(true);
    });
    std::lock_guard lock(_mutex);
    // Threads that have ended are joined here, so a long run does not keep them all.
    std::erase_if(_workers, [](Worker& worker) {
        if (!worker.done->load()) return false;
        worker.thread.join();
        return true;
    });
    _workers.push_back(Worker{std::move(thread), std::move(done)});
}

void HttpLibTransport::WaitIdle() {
    std::vector<Worker> workers;
    {
        std::lock_guard lock(_mutex);
        workers.swap(_workers);
    }
    for (Worker& worker : workers)
        if (worker.thread.joinable()) worker.thread.join();
}

}  // namespace Tessaly::Platform
