#include "platform/http/HttpLibTransport.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <regex>
#include <string>
#include <utility>

namespace Tessaly::Platform {

struct HttpLibExchange {
    std::mutex mutex;
    std::condition_variable changed;
    bool cancelled = false;  // the transport is closing
    bool returned = false;   // the library's call is over
    bool finished = false;   // the result is handed over; the thread is ending
};

namespace {

using Clock = std::chrono::steady_clock;

// Longer time-outs count as this, so the deadline stays within the clock's range.
constexpr double MAX_TIMEOUT_SECONDS = 24.0 * 60 * 60;
// The library only stops a call whose socket is open (it connects under its own lock), so a
// stop is repeated this often until the call is over.
constexpr auto STOP_RETRY = std::chrono::milliseconds(20);
// How long closing the transport waits for the threads it has stopped.
constexpr auto CLOSE_GRACE = std::chrono::seconds(1);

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

// Stops the library's client at the deadline or when the transport closes, whatever it is
// doing: a server that sends a byte now and then keeps every read within its socket time-out.
class Watchdog {
public:
    Watchdog(httplib::Client& client, HttpLibExchange& exchange, Clock::time_point deadline)
        : _exchange(exchange),
          _thread([&client, &exchange, deadline] { Watch(client, exchange, deadline); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(_exchange.mutex);
            _exchange.returned = true;
        }
        _exchange.changed.notify_all();
        _thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    static void Watch(httplib::Client& client, HttpLibExchange& exchange, Clock::time_point deadline) {
        std::unique_lock lock(exchange.mutex);
        exchange.changed.wait_until(lock, deadline, [&] { return exchange.returned || exchange.cancelled; });
        while (!exchange.returned) {
            lock.unlock();
            client.stop();
            lock.lock();
            exchange.changed.wait_for(lock, STOP_RETRY, [&] { return exchange.returned; });
        }
    }

    HttpLibExchange& _exchange;
    std::thread _thread;
};

HttpResult Run(const HttpRequest& request, HttpLibExchange& exchange) {
    SplitUrl url;
    if (!Split(request.Url, url)) return HttpResult::Failure("not an http or https address");
    const double seconds = std::min(std::max(0.0, request.TimeoutSeconds), MAX_TIMEOUT_SECONDS);
    const auto timeout =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
    const Clock::time_point deadline = Clock::now() + timeout;
    httplib::Client client(url.schemeHostPort);
    // Bounds the connection before the watchdog can reach the socket.
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);

    httplib::Request call;
    call.method = "POST";
    call.path = url.path;
    call.body = request.Body;
    // A "Content-Type" here is the body's type; the library adds its own only without one.
    for (const auto& [name, value] : request.Headers) call.headers.emplace(name, value);

    const std::size_t limit = request.MaxReplyBytes;
    std::string body;
    bool oversize = false;
    call.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t declared) {
        // A declared length past the limit is refused at its first bytes; 0 when undeclared.
        if (declared > limit || length > limit - body.size()) {
            oversize = true;
            return false;
        }
        body.append(data, length);
        return true;
    };

    httplib::Result result = [&] {
        Watchdog watchdog(client, exchange, deadline);
        return client.send(call);
    }();
    if (oversize) return HttpResult::Failure(fmt::format("reply larger than the limit of {0} bytes", limit));
    if (result) return HttpResult::Reply(result->status, std::move(body));
    if (std::lock_guard lock(exchange.mutex); exchange.cancelled)
        return HttpResult::Failure("cancelled: the transport closed");
    if (Clock::now() >= deadline) return HttpResult::TimeOut(request.TimeoutSeconds);
    return HttpResult::Failure(httplib::to_string(result.error()));
}

}  // namespace

HttpLibTransport::~HttpLibTransport() {
    std::vector<Worker> workers;
    {
        std::lock_guard lock(_mutex);
        workers.swap(_workers);
    }
    for (Worker& worker : workers) {
        {
            std::lock_guard lock(worker.exchange->mutex);
            worker.exchange->cancelled = true;
        }
        worker.exchange->changed.notify_all();
    }
    const Clock::time_point until = Clock::now() + CLOSE_GRACE;
    for (Worker& worker : workers) {
        HttpLibExchange& exchange = *worker.exchange;
        std::unique_lock lock(exchange.mutex);
        const bool finished = exchange.changed.wait_until(lock, until, [&] { return exchange.finished; });
        lock.unlock();
        // A thread left running keeps what it uses alive through its own shared pointers.
        if (finished)
            worker.thread.join();
        else
            worker.thread.detach();
    }
}

void HttpLibTransport::Send(const HttpRequest& request, Completion complete) {
    auto exchange = std::make_shared<HttpLibExchange>();
    std::thread thread([request, complete = std::move(complete), exchange] {
        HttpResult result;
        try {
            result = Run(request, *exchange);
        } catch (const std::exception& e) {
            result = HttpResult::Failure(e.what());
        } catch (...) {
            result = HttpResult::Failure("unknown failure");
        }
        complete(std::move(result));
        {
            std::lock_guard lock(exchange->mutex);
            exchange->finished = true;
        }
        exchange->changed.notify_all();
    });
    std::lock_guard lock(_mutex);
    // Threads that have ended are joined here, so a long run does not keep them all.
    std::erase_if(_workers, [](Worker& worker) {
        {
            std::lock_guard exchangeLock(worker.exchange->mutex);
            if (!worker.exchange->finished) return false;
        }
        worker.thread.join();
        return true;
    });
    _workers.push_back(Worker{std::move(thread), std::move(exchange)});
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
