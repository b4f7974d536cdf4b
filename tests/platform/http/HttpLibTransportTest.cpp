// The network transport against loopback servers: a reply past the request's size limit fails
// without its body, a server that drips its reply is cut off at the request's time-out, and
// closing the transport ends a request still under way at once. The timings are generous upper
// bounds; the servers send on their own clock.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/HttpLibTransport.h"
#include "platform/http/LoopbackServer.h"

namespace Tessaly::Platform {
namespace {

using Clock = std::chrono::steady_clock;
using Testing::LoopbackServer;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A loopback server for one connection: it sends `prefix` at once, then `drip` one byte every
// quarter second, and closes when done, when the client has gone, or when destroyed.
class DripServer {
public:
    DripServer(std::string prefix, std::string drip) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (_listener >= 0 && ::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::listen(_listener, 1) == 0 &&
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        _thread =
            std::thread([this, prefix = std::move(prefix), drip = std::move(drip)] { Serve(prefix, drip); });
    }
    ~DripServer() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        ::shutdown(_listener, SHUT_RDWR);  // wakes an accept still waiting
        _thread.join();
        ::close(_listener);
    }
    DripServer(const DripServer&) = delete;
    DripServer& operator=(const DripServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/ltv"; }
    // Waits (a few seconds at most) until a client has connected.
    bool WaitForClient() {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, std::chrono::seconds(5), [this] { return _connected; });
    }
    int port = -1;

private:
    static bool Write(int connection, const std::string& bytes) {
        return bytes.empty() || ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                                    static_cast<ssize_t>(bytes.size());
    }
    void Serve(const std::string& prefix, const std::string& drip) {
        const int connection = ::accept(_listener, nullptr, nullptr);
        if (connection < 0) return;
        std::unique_lock lock(_mutex);
        _connected = true;
        _changed.notify_all();
        if (Write(connection, prefix))
            for (char byte : drip)
                if (_changed.wait_for(lock, std::chrono::milliseconds(250), [this] { return _stopping; }) ||
                    !Write(connection, std::string(1, byte)))
                    break;
        lock.unlock();
        ::close(connection);
    }

    int _listener = -1;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _connected = false;
    bool _stopping = false;
    std::thread _thread;
};

// Completes on the transport's thread; the test waits on `future`.
struct Completion {
    std::shared_ptr<std::promise<HttpResult>> promise = std::make_shared<std::promise<HttpResult>>();
    std::future<HttpResult> future = promise->get_future();
    IHttpTransport::Completion Callback() const {
        return [promise = promise](HttpResult result) { promise->set_value(std::move(result)); };
    }
};

HttpRequest Request(const std::string& url, double timeoutSeconds) {
    HttpRequest request;
    request.Url = url;
    request.Headers = {{"Content-Type", "application/json"}};
    request.Body = R"({"user_pseudo_id":"u1"})";
    request.TimeoutSeconds = timeoutSeconds;
    return request;
}

TEST(HttpLibTransportTest, AReplyPastTheSizeLimitFailsAndKeepsNothingOfItsBody) {
    constexpr std::size_t MIB = 1024 * 1024;
    ASSERT_EQ(HttpRequest{}.MaxReplyBytes, MIB) << "the prediction call sends with the default limit";
    // The reply's size and framing come from the request, so one server serves every case.
    LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
        const std::size_t bytes = std::stoul(request.get_header_value("X-Bytes"));
        if (!request.has_header("X-Chunked")) {
            response.set_content(std::string(bytes, 'x'), "text/plain");
            return;
        }
        response.set_chunked_content_provider(
            "text/plain", [bytes](std::size_t offset, httplib::DataSink& sink) {
                const std::string piece(std::min<std::size_t>(64 * 1024, bytes - offset), 'x');
                if (!sink.write(piece.data(), piece.size())) return false;
                if (offset + piece.size() == bytes) sink.done();
                return true;
            });
    });
    ASSERT_GT(server.port, 0);
    struct Case {
        const char* name;
        std::size_t bytes;
        bool chunked;  // no declared length: the limit is met while reading
        bool fits;
    };
    const std::vector<Case> cases = {
        {"declared, at the limit", MIB, false, true},
        {"declared, one byte past", MIB + 1, false, false},
        {"declared, twice the limit", 2 * MIB, false, false},
        {"chunked, at the limit", MIB, true, true},
        {"chunked, one byte past", MIB + 1, true, false},
        {"chunked, twice the limit", 2 * MIB, true, false},
    };
    HttpLibTransport transport;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request = Request(server.Url(), 15.0);
        request.Headers.emplace_back("X-Bytes", std::to_string(c.bytes));
        if (c.chunked) request.Headers.emplace_back("X-Chunked", "1");
        Completion done;
        transport.Send(request, done.Callback());
        const HttpResult result = done.future.get();
        if (c.fits) {
            EXPECT_TRUE(result.SuccessStatus()) << result.Error.value_or("");
            EXPECT_EQ(result.Body, std::string(c.bytes, 'x'));
        } else {
            EXPECT_EQ(result.Error, "reply larger than the limit of 1048576 bytes");
            EXPECT_FALSE(result.TimedOut);
            EXPECT_EQ(result.Status, 0);
            EXPECT_TRUE(result.Body.empty());
        }
    }
}

TEST(HttpLibTransportTest, AServerDrippingItsReplyIsCutOffAtTheTimeOut) {
    // Each byte comes well within any per-read socket time-out; only the whole exchange's
    // deadline ends the wait. Every drip takes several seconds to run out.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 24\r\n\r\n";
    struct Case {
        const char* name;
        std::string prefix;
        std::string drip;
    };
    const std::vector<Case> cases = {
        {"in the status line and headers", "", "HTTP/1.1 200 OK\r\nX-Slow: yes\r\n"},
        {"in the body", head, std::string(24, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DripServer server(c.prefix, c.drip);
        ASSERT_GT(server.port, 0);
        std::optional<HttpLibTransport> transport(std::in_place);
        Completion done;
        const Clock::time_point sent = Clock::now();
        transport->Send(Request(server.Url(), 1.0), done.Callback());
        const HttpResult result = done.future.get();
        EXPECT_LT(SecondsSince(sent), 2.0) << "within the time-out and a second";
        EXPECT_TRUE(result.TimedOut);
        EXPECT_EQ(result.Error, "timed out after 1 s");
        EXPECT_TRUE(result.Body.empty());

        const Clock::time_point closing = Clock::now();
        transport.reset();
        EXPECT_LT(SecondsSince(closing), 1.0) << "nothing left to wait for";
    }
}

TEST(HttpLibTransportTest, ClosingTheTransportEndsARequestStillUnderWay) {
    DripServer server("", "HTTP/1.1 200 OK\r\nX-Slow: yes\r\n");
    ASSERT_GT(server.port, 0);
    auto transport = std::make_unique<HttpLibTransport>();
    Completion done;
    transport->Send(Request(server.Url(), 15.0), done.Callback());
    ASSERT_TRUE(server.WaitForClient());

    const Clock::time_point closing = Clock::now();
    transport.reset();
    EXPECT_LT(SecondsSince(closing), 5.0) << "the game's exit does not wait for the 15 s time-out";
    ASSERT_EQ(done.future.wait_for(std::chrono::seconds(0)), std::future_status::ready)
        << "the request completed before the transport was gone";
    const HttpResult result = done.future.get();
    EXPECT_EQ(result.Error, "cancelled: the transport closed");
    EXPECT_FALSE(result.TimedOut);
}

}  // namespace
}  // namespace Tessaly::Platform
