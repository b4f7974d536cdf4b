#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http/IHttpTransport.h"

namespace Tessaly::Platform {

// What one request's threads and the transport share (HttpLibTransport.cpp).
struct HttpLibExchange;

// Sends the HTTP client's requests over the network (cpp-httplib), each on a thread of its
// own; https needs the system's certificates. The request's time-out bounds the whole
// exchange (connection, sending, and every byte of the reply): at the deadline the request
// completes as a time-out failure, however slowly the server keeps sending. A reply past the
// request's size limit is not read on; it completes as a failure without its body.
// Connection failures complete with the library's error name ("Connection", "Read", ...).
class HttpLibTransport : public IHttpTransport {
public:
    HttpLibTransport() = default;
    // Ends the requests still under way (each completes as a failure) and returns within
    // moments: a thread the library cannot interrupt (a slow name look-up) ends by itself.
    ~HttpLibTransport() override;
    HttpLibTransport(const HttpLibTransport&) = delete;
    HttpLibTransport& operator=(const HttpLibTransport&) = delete;

    void Send(const HttpRequest& request, Completion complete) override;

    // Blocks until every request sent so far has completed, each within its time-out. Main
    // thread only.
    void WaitIdle();

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<HttpLibExchange> exchange;
    };
    std::mutex _mutex;
    std::vector<Worker> _workers;
};

}  // namespace Tessaly::Platform
