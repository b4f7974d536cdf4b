#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "boxes/application/calculators/BoxRewardCalculator.h"
#include "platform/random/Random.h"

namespace Tessaly::Swishvale::Application::Calculators::Testing {

// Hands out the test's draws in order, checking each against the range asked for; a draw
// beyond the script fails the test and answers the range's lower end.
class ScriptedRandom : public BoxRollRandom {
public:
    explicit ScriptedRandom(std::vector<int> draws) : _draws(std::move(draws)) {}

    int Range(int min, int max) override {
        EXPECT_LT(min, max) << "a range without a choice should not be drawn";
        asked.emplace_back(min, max);
        if (_next >= _draws.size()) {
            ADD_FAILURE() << "unscripted draw " << _next << " from " << min << " to " << max;
            return min;
        }
        const int value = _draws[_next++];
        EXPECT_GE(value, min) << "draw " << _next - 1;
        EXPECT_LE(value, max) << "draw " << _next - 1;
        return value;
    }

    std::size_t Left() const { return _draws.size() - _next; }

    std::vector<std::pair<int, int>> asked;

private:
    std::vector<int> _draws;
    std::size_t _next = 0;
};

// A seeded generator's draws, with the same range checks.
class SeededRandom : public BoxRollRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : _random(seed) {}

    int Range(int min, int max) override {
        EXPECT_LT(min, max);
        ++draws;
        return _random.Range(min, max + 1);
    }

    int draws = 0;

private:
    Platform::Random _random;
};

}  // namespace Tessaly::Swishvale::Application::Calculators::Testing
