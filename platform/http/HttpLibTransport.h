#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http/IHttpTransport.h"

namespace Tessaly::Platform {

// Sends the HTTP client's requests over the network (cpp-httplib), each on a thread of its
// own; https needs the system's certificates. The request's time-out (plus a few seconds)
// also bounds the connection, every read and every write, so a thread ends soon after the
// client gave up on it.
// Connection failures complete with the library's error name ("Connection", "Read", ...).
class HttpLibTransport : public IHttpTransport {
public:
    HttpLibTransport() = default;
    // Waits for the requests still under way.
    ~HttpLibTransport() override;
    HttpLibTransport(const HttpLibTransport&) = delete;
    HttpLibTransport& operator=(const HttpLibTransport&) = delete;

    void Send(const HttpRequest& request, Completion complete) override;

    // Blocks until every request sent so far has completed. Main thread only.
    void WaitIdle();

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex _mutex;
    std::vector<Worker> _workers;
};

}  // namespace Tessaly::Platform
