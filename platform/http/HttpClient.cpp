#include "platform/http/HttpClient.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/ProcessReset.h"
#include "platform/sdk/AppNava.h"
#include "platform/time/Engine.h"
#include "platform/time/EngineSystem.h"

namespace Tessaly::Platform {
namespace {

// Frame times add up in floating point; a time-out due "now" must not slip a frame.
constexpr double DUE_EPSILON = 1e-7;

// The hand-over point between the transport's thread and the main loop.
struct Transfer {
    std::mutex mutex;
    std::optional<HttpResult> result;
};

// The requests of one engine waiting for their result. In the per-frame stage it delivers,
// in order of sending, every result handed over on an earlier frame, and times out the
// requests whose time is up.
class HttpTransferQueue : public EngineSystem {
public:
    void Add(std::shared_ptr<Transfer> transfer, double timeoutSeconds, HttpClient::Callback done) {
        Engine& engine = Engine::Current();
        _pending.push_back(Pending{std::move(transfer), engine.FrameCount(), timeoutSeconds,
                                   engine.UnscaledTime() + timeoutSeconds, std::move(done)});
    }
    int Count() const { return static_cast<int>(_pending.size()); }
    void Clear() { _pending.clear(); }

    void Update() override {
        Engine& engine = Engine::Current();
        const std::int64_t frame = engine.FrameCount();
        const double now = engine.UnscaledTime() + DUE_EPSILON;
        std::vector<std::pair<HttpClient::Callback, HttpResult>> due;
        std::vector<Pending> waiting;
        for (Pending& pending : _pending) {
            std::optional<HttpResult> result;
            if (pending.frameSent < frame) {
                std::lock_guard lock(pending.transfer->mutex);
                result = std::move(pending.transfer->result);
            }
            if (!result && pending.frameSent < frame && pending.deadline <= now) {
                result = HttpResult::TimeOut(pending.timeoutSeconds);
            }
            if (result)
                due.emplace_back(std::move(pending.done), std::move(*result));
            else
                waiting.push_back(std::move(pending));
        }
        _pending = std::move(waiting);
        // Callbacks may post again; those wait for a later frame.
        for (auto& [done, result] : due)
            if (done) done(result);
    }

private:
    struct Pending {
        std::shared_ptr<Transfer> transfer;
        std::int64_t frameSent;
        double timeoutSeconds;
        double deadline;
        HttpClient::Callback done;
    };
    std::vector<Pending> _pending;
};

IHttpTransport*& PluggedTransport() {
    static IHttpTransport* transport = nullptr;
    return transport;
}

const ProcessReset::Registrar resetHttpClient{"HttpClient", [] { HttpClient::Reset(); }};

}  // namespace

void HttpClient::Post(const HttpRequest& request, Callback done) {
    auto transfer = std::make_shared<Transfer>();
    Engine::Current().System<HttpTransferQueue>().Add(transfer, request.TimeoutSeconds, std::move(done));
    IHttpTransport* transport = PluggedTransport() ? PluggedTransport() : &AppNava::Transport();
    // The transfer outlives the queue when the engine goes first; a late result is then
    // handed to nobody.
    transport->Send(request, [transfer](HttpResult result) {
        std::lock_guard lock(transfer->mutex);
        transfer->result = std::move(result);
    });
}

void HttpClient::SetTransport(IHttpTransport* transport) {
    PluggedTransport() = transport;
}
IHttpTransport* HttpClient::Transport() {
    return PluggedTransport();
}

int HttpClient::PendingCount() {
    if (!Engine::HasCurrent()) return 0;
    const HttpTransferQueue* queue = Engine::Current().FindSystem<HttpTransferQueue>();
    return queue ? queue->Count() : 0;
}

void HttpClient::Reset() {
    PluggedTransport() = nullptr;
    if (Engine::HasCurrent())
        if (HttpTransferQueue* queue = Engine::Current().FindSystem<HttpTransferQueue>()) queue->Clear();
}

}  // namespace Tessaly::Platform
