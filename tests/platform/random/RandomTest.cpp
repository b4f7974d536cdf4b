/*
 * Seeds generators with fixed numbers and compares what they produce: whole sequences, ranges,
 * unit floats and GUID texts. Each draw moves a generator on, so a test that wants the same
 * sequence twice has to seed a fresh object or call SetSeed again. The last test works on the
 * shared generator and therefore changes state that outlives it.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <vector>

#include "platform/random/Random.h"

namespace Tessaly::Platform {
namespace {

std::vector<std::uint32_t> Draw(Random& random, int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.NextUInt());
    return values;
}

TEST(RandomTest, IdenticalSeedsGiveIdenticalSequences) {
    Random a(1234);
    Random b(1234);
    Random c(1235);
    EXPECT_EQ(Draw(a, 64), Draw(b, 64));
    // `a` has already moved on by 64 draws, so seed 1234 needs a fresh generator to be compared
    // from its start.
    Random a2(1234);
    EXPECT_NE(Draw(a2, 64), Draw(c, 64));
}

// Pins the algorithm itself (xoshiro128** seeded through splitmix64, values from an
// independent reference): a change of generator would silently change every replay.
TEST(RandomTest, SequenceIsStableAcrossBuilds) {
    Random random(42);
    EXPECT_EQ(Draw(random, 4),
              (std::vector<std::uint32_t>{1776835114u, 4165204688u, 17111135u, 2317295270u}));
    Random zero(0);
    EXPECT_NE(zero.NextUInt(), 0u);  // a zero seed still gives a live stream
}

TEST(RandomTest, IntRangeExcludesUpperBound) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = random.Range(1, 4);
        ASSERT_GE(value, 1);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Range(0, 1), 0);
}

TEST(RandomTest, IntRangeEdgeBounds) {
    Random random(11);
    struct Case {
        // `min` and `max` go to Range, while `low` and `high` are the inclusive limits of the
        // answer: Range(5, 2) may give 3, 4 or 5, but not 2.
        int min, max, low, high;
    } cases[] = {
        {5, 5, 5, 5},                                      // equal bounds give the lower bound
        {-3, -3, -3, -3},                                  //
        {5, 2, 3, 5},                                      // mirrored: (2, 5]
        {-10, -7, -10, -8},                                // negative bounds
        {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX - 1},  // the full span does not overflow
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 500; ++i) {
            int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.low) << c.min << ".." << c.max;
            ASSERT_LE(value, c.high) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    EXPECT_EQ(Random::ToUnit(0u), 0.0f);
    EXPECT_EQ(Random::ToUnit(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(Random::ToUnit(0x000000FFu), 0.0f);  // only the top 24 bits count
    // 0x100 is the lowest bit left once the low eight are dropped, so it gives the smallest result
    // above zero.
    EXPECT_GT(Random::ToUnit(0x00000100u), 0.0f);

    Random random(3);
    // Both start at the wrong end so that the draws pull them apart. With 5000 draws, the chance
    // that none falls below 0.01 is 0.99^5000, about 1e-22.
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        float value = random.Range(2.0f, 3.0f);
        ASSERT_GE(value, 2.0f);
        ASSERT_LE(value, 3.0f);
        float reversed = random.Range(72.0f, 63.0f);  // bounds in either order
        ASSERT_GE(reversed, 63.0f);
        ASSERT_LE(reversed, 72.0f);
        float unit = random.Value();
        low = std::min(low, unit);
        high = std::max(high, unit);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
    EXPECT_EQ(random.Range(4.5f, 4.5f), 4.5f);
}

TEST(RandomTest, GuidIsVersion4AndFollowsTheSeed) {
    Random random(99);
    // The fixed 4 is the version digit, and [89ab] holds the variant bits 10. 32 hex digits and 4
    // hyphens make the 36 characters checked below.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string guid = random.NewGuid();
        ASSERT_EQ(guid.size(), 36u);
        ASSERT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 50u);
    Random a(5), b(5);
    EXPECT_EQ(a.NewGuid(), b.NewGuid());
}

TEST(RandomTest, SharedSeedDrivesSharedAndDerivedGenerators) {
    Random::SetSeed(2024);
    const std::uint32_t shared = Random::Shared().NextUInt();
    Random derived = Random::Derive();
    const std::vector<std::uint32_t> derivedDraws = Draw(derived, 8);

    // The replay repeats the calls in the same order, one shared draw and then Derive, because a
    // derived stream depends on what was taken before it.
    Random::SetSeed(2024);
    EXPECT_EQ(Random::Shared().NextUInt(), shared);
    Random again = Random::Derive();
    EXPECT_EQ(Draw(again, 8), derivedDraws);

    // Two derived generators in a row are independent streams.
    Random next = Random::Derive();
    EXPECT_NE(Draw(next, 8), derivedDraws);
}

}  // namespace
}  // namespace Tessaly::Platform
