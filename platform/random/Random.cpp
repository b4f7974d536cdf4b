#include "platform/random/Random.h"

#include <algorithm>
#include <optional>
#include <random>

#include "platform/core/ProcessReset.h"
#include "platform/random/LaunchCounter.h"
#include "platform/storage/DataFolder.h"

namespace Tessaly::Platform {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

struct SharedState {
    std::optional<Random> generator;
    std::uint64_t seed = 0;
    // Raised by every reseed, so the per-launch generator knows to start again.
    unsigned seedGeneration = 0;
};

SharedState& SharedSlot() {
    static SharedState state;
    return state;
}

struct PerLaunchState {
    std::optional<Random> generator;
    unsigned seedGeneration = 0;
    unsigned folderGeneration = 0;
};

PerLaunchState& PerLaunchSlot() {
    static PerLaunchState state;
    return state;
}

// Unseeded again, as at start: the next draw seeds from entropy unless a test sets a seed.
// The seed generation moves on rather than back, so nothing made from the old seed matches it.
void ResetGenerators() {
    SharedState& shared = SharedSlot();
    shared.generator.reset();
    shared.seed = 0;
    ++shared.seedGeneration;
    PerLaunchSlot() = PerLaunchState{};
}
const ProcessReset::Registrar resetRandom{"Random", &ResetGenerators};

// Distinct launch counts always give distinct seeds (each step is one-to-one), and the
// constant keeps the result away from the shared stream's own seed.
std::uint64_t LaunchSeed(std::uint64_t seed, std::uint64_t launch) {
    std::uint64_t x = seed ^ 0x6C61756E63680000ull;
    x = SplitMix64(x) ^ launch;
    return SplitMix64(x);
}

}  // namespace

Random::Random(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix64(x);
    std::uint64_t b = SplitMix64(x);
    _state[0] = static_cast<std::uint32_t>(a);
    _state[1] = static_cast<std::uint32_t>(a >> 32);
    _state[2] = static_cast<std::uint32_t>(b);
    _state[3] = static_cast<std::uint32_t>(b >> 32);
    // An all-zero state would stay zero for ever.
    if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0) _state[0] = 1;
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = Rotl(_state[1] * 5, 7) * 9;
    const std::uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 11);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    if (min == maxExclusive) return min;
    const bool mirrored = maxExclusive < min;
    const std::int64_t low = mirrored ? maxExclusive : min;
    const std::uint32_t span = static_cast<std::uint32_t>(mirrored ? std::int64_t{min} - maxExclusive
                                                                   : std::int64_t{maxExclusive} - min);
    // Rejection keeps every value equally likely whatever the span.
    const std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;
    std::uint32_t bits = NextUInt();
    while (bits < limit) bits = NextUInt();
    const std::int64_t offset = bits % span;
    return static_cast<int>(mirrored ? low + 1 + offset : low + offset);
}

float Random::ToUnit(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) / 16777215.0f;
}

float Random::Value() {
    return ToUnit(NextUInt());
}

float Random::Range(float min, float max) {
    const float t = Value();
    const float value = min + (max - min) * t;
    // Rounding may step just past a bound; the range is closed on both sides.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

std::string Random::NewGuid() {
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 4) {
        std::uint32_t word = NextUInt();
        for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<unsigned char>(word >> (8 * k));
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(HEX[bytes[i] >> 4]);
        text.push_back(HEX[bytes[i] & 0x0F]);
    }
    return text;
}

Random& Random::Shared() {
    SharedState& shared = SharedSlot();
    if (!shared.generator) {
        shared.seed = EntropySeed();
        shared.generator.emplace(shared.seed);
    }
    return *shared.generator;
}

void Random::SetSeed(std::uint64_t seed) {
    SharedState& shared = SharedSlot();
    shared.seed = seed;
    shared.generator.emplace(seed);
    ++shared.seedGeneration;
}

Random Random::Derive() {
    Random& shared = Shared();
    const std::uint64_t high = shared.NextUInt();
    return Random((high << 32) | shared.NextUInt());
}

Random& Random::PerLaunch() {
    Shared();  // fixes the shared seed when nothing has set one
    const SharedState& shared = SharedSlot();
    PerLaunchState& state = PerLaunchSlot();
    const unsigned folderGeneration = DataFolder::Generation();
    if (!state.generator || state.seedGeneration != shared.seedGeneration ||
        state.folderGeneration != folderGeneration) {
        const std::optional<std::uint64_t> launch = LaunchCounter::Advance();
        state.generator.emplace(launch ? LaunchSeed(shared.seed, *launch) : EntropySeed());
        state.seedGeneration = shared.seedGeneration;
        state.folderGeneration = folderGeneration;
    }
    return *state.generator;
}

}  // namespace Tessaly::Platform
