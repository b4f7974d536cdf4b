#include "platform/sdk/AnswerLater.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {

void AnswerLater(const char* sdk, const char* operation, float seconds, const unsigned& generation,
                 std::function<void()> action) {
    if (!Engine::HasCurrent()) {
        Log::Error("[{0}] - {1}: no frame loop is running, no answer will come", sdk, operation);
        return;
    }
    // The counter lives in the stand-in's static state, which outlives every frame loop.
    Engine::Current().CallLater(
        WeakAny{}, seconds,
        [&generation, asked = generation, action = std::move(action)] {
            if (generation == asked) action();
        },
        true);
}

}  // namespace Tessaly::Platform
