/*
 * Steps a 64-bit state by a constant and scrambles it into each number, so equal seeds give equal
 * sequences; Range uses the top 24 bits, which a float holds exactly.
 */
#include "platform/tween/TweenRandom.h"

namespace Tessaly::Platform {

std::uint64_t TweenRandom::Next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float TweenRandom::Range(float min, float max) {
    // 24 bits divided by 2^24 - 1 reach both 0 and 1 exactly.
    constexpr std::uint32_t MASK = (1u << 24) - 1u;
    float unit =
        static_cast<float>(static_cast<std::uint32_t>(Next() >> 40) & MASK) / static_cast<float>(MASK);
    return min + (max - min) * unit;
}

}  // namespace Tessaly::Platform
