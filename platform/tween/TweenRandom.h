#pragma once

#include <cstdint>

namespace Tessaly::Platform {

// The tweens' own small seeded generator (splitmix64), used by shakes until the platform's
// shared random generator is plugged into the runner. A fixed default seed keeps every run
// of the game and of the tests the same.
class TweenRandom {
public:
    static constexpr std::uint64_t DEFAULT_SEED = 0x5357495348ull;

    explicit TweenRandom(std::uint64_t seed = DEFAULT_SEED) : _state(seed) {}

    void Seed(std::uint64_t seed) { _state = seed; }
    // A float from `min` to `max`, both ends included.
    float Range(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

}  // namespace Tessaly::Platform
