#include "platform/playfab/BackendReplyQueue.h"

#include <algorithm>

#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

// Frame times add up in floating point; an answer due "now" must not slip a frame.
constexpr double DUE_EPSILON = 1e-7;

}  // namespace

void BackendReplyQueue::Add(double delaySeconds, std::function<void()> deliver) {
    Engine& engine = Engine::Current();
    _pending.push_back(Pending{engine.UnscaledTime() + std::max(0.0, delaySeconds), engine.FrameCount(),
                               _nextOrder++, std::move(deliver)});
}

void BackendReplyQueue::Update() {
    Engine& engine = Engine::Current();
    const std::int64_t frame = engine.FrameCount();
    const double now = engine.UnscaledTime() + DUE_EPSILON;

    std::vector<Pending> due;
    auto keep = std::stable_partition(_pending.begin(), _pending.end(), [&](const Pending& pending) {
        return !(pending.frameQueued < frame && pending.due <= now);
    });
    std::move(keep, _pending.end(), std::back_inserter(due));
    _pending.erase(keep, _pending.end());
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Callbacks may send new calls; those land in _pending for a later frame.
    for (Pending& pending : due) pending.deliver();
}

}  // namespace Tessaly::Platform
