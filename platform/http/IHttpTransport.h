#pragma once

#include <functional>

#include "platform/http/HttpRequest.h"

namespace Tessaly::Platform {

// What sends the HTTP client's requests: the network (HttpLibTransport) or an in-process
// stand-in. The client calls Send on the main thread.
class IHttpTransport {
public:
    using Completion = std::function<void(HttpResult)>;

    virtual ~IHttpTransport() = default;
    // Starts the request and returns. `complete` runs exactly once, on any thread, possibly
    // before Send returns; it only hands the result over, the client delivers it on the main
    // loop. A transport that reads from outside the process keeps to the request's time-out
    // and reply limit. The transport must never throw.
    virtual void Send(const HttpRequest& request, Completion complete) = 0;
};

}  // namespace Tessaly::Platform
