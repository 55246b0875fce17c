/*
 * Pins the random source to an exact sequence, seed and result at each step. The seed is the whole
 * state seen here, so a zero range must advance it too, and results stay from 0 to below the
 * range.
 */
#include "generator/random_source.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(RandomSource, FollowsTheLinearCongruentialSequenceFromZero) {
    RandomSource random;
    EXPECT_EQ(random.Seed, 0u);
    // Seed' = Seed * 134775813 + 1 (mod 2^32); the result is (Seed' * range) >> 32.
    const struct {
        std::uint32_t seed;
        std::int32_t value;
    } expected[] = {
        {1u, 0}, {134775814u, 0}, {3698175007u, 17}, {870078620u, 4}, {1172187917u, 5},
    };
    // In the third step 3698175007 * 20 / 2^32 is about 17.2, which gives 17.
    for (const auto& step : expected) {
        EXPECT_EQ(random.NextRandom(20), step.value);
        EXPECT_EQ(random.Seed, step.seed);
    }
}

TEST(RandomSource, ZeroRangeGivesZeroAndStillAdvances) {
    RandomSource random;
    EXPECT_EQ(random.NextRandom(0), 0);
    EXPECT_EQ(random.Seed, 1u);
    EXPECT_EQ(random.NextRandom(0), 0);
    EXPECT_EQ(random.Seed, 134775814u);
}

TEST(RandomSource, StaysInsideTheRange) {
    RandomSource random;
    for (int i = 0; i < 100000; ++i) {
        const std::int32_t v = random.NextRandom(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
    }
}
