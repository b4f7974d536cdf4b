#pragma once

#include <functional>

namespace Tessaly::Platform {

// How a stand-in answers on a later frame: `action` runs after `seconds` of unscaled frame
// time of the current Engine, unless the stand-in's reset counter `generation` moved on
// meanwhile (a reset drops the answers on their way). Without a frame loop it logs
// "[<sdk>] - <operation>: no frame loop is running, no answer will come" and nothing runs.
void AnswerLater(const char* sdk, const char* operation, float seconds, const unsigned& generation,
                 std::function<void()> action);

}  // namespace Tessaly::Platform
