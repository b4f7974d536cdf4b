#pragma once

#include <functional>

#include "platform/http/HttpRequest.h"
#include "platform/http/IHttpTransport.h"

namespace Tessaly::Platform {

// The game's HTTP client: one POST at a time per call, many calls may be under way. The
// transport does the work off the main thread; the result comes back on the main loop, in
// the per-frame stage of a later frame of the current engine (never inside Post). Main thread
// only.
//
// The time-out is the client's own: once `TimeoutSeconds` of unscaled frame time have passed
// since the send without a result, the callback gets a time-out failure and a reply that
// arrives later is dropped. The network transport gives up by the same time-out in real time,
// with the same failure. A callback dies with its engine: when the engine goes first, it
// never runs. Capture weak references (Weak<T>) to anything the callback touches.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResult&)>;

    // Sends `request` as a POST through the plugged transport.
    static void Post(const HttpRequest& request, Callback done);

    // The transport requests go through; not owned, it must outlive its use. nullptr (the
    // default) leaves it to the in-process stand-in of the prediction service (AppNava).
    static void SetTransport(IHttpTransport* transport);
    static IHttpTransport* Transport();

    // Requests of the current engine still waiting for their result.
    static int PendingCount();
    // No transport plugged and nothing waiting in the current engine. For tests.
    static void Reset();
};

}  // namespace Tessaly::Platform
