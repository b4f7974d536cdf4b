#pragma once

#include <httplib.h>

#include <string>
#include <thread>
#include <utility>

namespace Tessaly::Platform::Testing {

// A server on a free loopback port; `handle` answers its POSTs to /ltv on the server's thread.
class LoopbackServer {
public:
    explicit LoopbackServer(httplib::Server::Handler handle) {
        _server.Post("/ltv", std::move(handle));
        port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A stop before the accept loop runs would be missed, and the join would wait forever.
        while (port > 0 && !_server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        _server.stop();
        _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/ltv"; }
    int port = -1;

private:
    httplib::Server _server;
    std::thread _thread;
};

}  // namespace Tessaly::Platform::Testing
