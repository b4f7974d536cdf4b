#pragma once

#include <cstdint>
#include <string>

namespace Tessaly::Platform {

// The game's pseudo-random generator: xoshiro128** seeded through splitmix64, written out
// here so every machine and compiler draws the same sequence from the same seed (the
// standard library's distributions are not portable). Main thread only.
//
// One process-wide generator, `Shared()`, serves every draw that has no generator of its
// own; the headless runner's --seed reseeds it with `SetSeed`. Any further generator the
// game needs is made with `Derive()`, so a whole run still follows from that one seed.
class Random {
public:
    // A generator with this seed; identical seeds give identical sequences.
    explicit Random(std::uint64_t seed);

    // Whole number in [min, maxExclusive): the upper bound is never drawn, and equal bounds
    // give min. With maxExclusive below min the range is mirrored: (maxExclusive, min],
    // min still included and maxExclusive still never drawn.
    int Range(int min, int maxExclusive);

    // Real number between the bounds, both ends included; the bounds may come in either order.
    float Range(float min, float max);

    // Real number in [0, 1], both ends included.
    float Value();

    // Next raw 32 bits of the stream.
    std::uint32_t NextUInt();

    // A version-4 UUID as 36 lower-case characters: 8-4-4-4-12 hex digits with hyphens.
    std::string NewGuid();

    // The generator every part shares. Until SetSeed is called it is seeded from the
    // machine's entropy, so ordinary runs differ from each other.
    static Random& Shared();
    // Reseeds the shared generator; tests and the headless runner's --seed call this.
    static void SetSeed(std::uint64_t seed);
    // A new generator seeded from the next draws of the shared one.
    static Random Derive();

    // Maps raw bits onto [0, 1] from their top 24 bits; 0 and 0xFFFFFFFF give exactly 0 and 1.
    static float ToUnit(std::uint32_t bits);

private:
    std::uint32_t _state[4];
};

}  // namespace Tessaly::Platform
