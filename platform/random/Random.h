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
//
// Under a fixed seed every launch replays the shared stream from its start, so an id drawn
// from it is the same at each launch, and may even equal an id an earlier launch drew and
// stored. That is wanted for ids made once per install (the guest login id, the analytics
// player id): a fresh data folder run with the same seed makes the same guest id again and
// so logs into the same backend account, as a replay should. An id that must be new at each
// launch (the analytics session id) comes from `PerLaunch()` instead.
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

    // The generator for ids that must differ from one launch to the next. Seeded from the
    // shared seed mixed with the data folder's launch count (LaunchCounter), so a run with a
    // fixed seed repeats from a fresh folder while a second launch over the same folder
    // draws other ids, none of them from the shared stream. It is made, and the count raised
    // by one, on its first use after the seed or the data folder was set: once per process
    // in the game, since the executable sets both before anything draws; a test starts a
    // new launch by setting the seed again. When the count cannot be stored it is seeded
    // from the machine's entropy, as ids that repeat would be worse than a lost replay.
    static Random& PerLaunch();

    // Maps raw bits onto [0, 1] from their top 24 bits; 0 and 0xFFFFFFFF give exactly 0 and 1.
    static float ToUnit(std::uint32_t bits);

private:
    std::uint32_t _state[4];
};

}  // namespace Tessaly::Platform
