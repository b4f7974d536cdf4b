#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/time/EngineSystem.h"

namespace Tessaly::Platform {

// The backend client's answers waiting for their frame. One per engine (Engine::System);
// it dies with its engine, and the answers with it. In the per-frame stage it delivers, in
// order of due time then of sending, every answer queued on an earlier frame whose due time
// of unscaled frame time has come. An answer a callback queues waits for a later frame.
class BackendReplyQueue : public EngineSystem {
public:
    // Delivers `deliver` on a later frame, once `delaySeconds` of unscaled time have passed.
    void Add(double delaySeconds, std::function<void()> deliver);

    int Count() const { return static_cast<int>(_pending.size()); }
    // Forgets every waiting answer without delivering it.
    void Clear() { _pending.clear(); }

    void Update() override;

private:
    struct Pending {
        double due;
        std::int64_t frameQueued;
        std::uint64_t order;
        std::function<void()> deliver;
    };

    std::vector<Pending> _pending;
    std::uint64_t _nextOrder = 0;
};

}  // namespace Tessaly::Platform
