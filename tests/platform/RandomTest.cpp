/*
 * Pins down the random generator: its exact output for a given seed, the limits and spread of its
 * ranges, and how its state is saved, restored and swapped. The draws go through static functions
 * on one shared state, so a test starts by seeding it, and its results depend on the order and
 * number of draws made after that. Because the seeds are fixed, even the statistical checks give
 * the same result on each run.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace engine {
namespace {

// Seeds itself, so two calls inside one comparison don't disturb each other, whichever the
// compiler evaluates first. It overwrites the shared state, so a sequence in progress is lost.
std::vector<float> Draws(uint64_t seed, int count) {
    Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Value());
    return values;
}

// Seeds recorded with a battle must replay on every build and platform: these numbers come
// from an independent PCG32 reference (24 high bits / 2^24), not from this implementation.
TEST(RandomTest, SequenceIsPinnedToTheReferenceGenerator) {
    Random::InitState(42);
    // Exact float equality holds here: an integer below 2^24 fits a float's significand, and
    // dividing by 2^24 changes only the exponent. The first draw is 12776827 / 16777216, about
    // 0.7616.
    for (float bits : {12776827.0f, 7014340.0f, 7518130.0f, 4464979.0f})
        EXPECT_EQ(Random::Value(), bits / 16777216.0f);
    Random::InitState(7);
    // One seeding covers six draws in a row, so a change in how much of the sequence Range uses
    // per call would shift the later values too.
    for (int expected : {29, 97, 40, 88, 14, 54}) EXPECT_EQ(Random::Range(0, 100), expected);
}

TEST(RandomTest, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
    EXPECT_EQ(Draws(1234, 50), Draws(1234, 50));
    EXPECT_NE(Draws(1234, 50), Draws(1235, 50));
    // These seeds differ in the top bit alone. If the seed were cut to 32 bits, both would become
    // 0 and the sequences would match.
    EXPECT_NE(Draws(0, 50), Draws(1ULL << 63, 50));
}

TEST(RandomTest, ValueStaysInHalfOpenUnitInterval) {
    Random::InitState(99);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 200000; ++i) {
        float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // With 200000 draws some 200 should land below 0.001 and as many above 0.999, so a generator
    // that stays away from the ends is caught.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(RandomTest, FloatRangeIncludesBothBoundsInEitherOrder) {
    struct Case { float min, max; };
    // The cases cover ordered and reversed bounds, a span so narrow that rounding could step over
    // a bound, a single-point range, and a span of 2e30, which still fits a float.
    for (Case c : {Case{-3.5f, 2.25f}, Case{2.25f, -3.5f}, Case{1e-7f, 2e-7f}, Case{5, 5}, Case{-1e30f, 1e30f}}) {
        Random::InitState(5);
        // Sorted here because a case may give its larger bound first.
        float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        for (int i = 0; i < 20000; ++i) {
            float value = Random::Range(c.min, c.max);
            ASSERT_GE(value, lo) << c.min << ".." << c.max;
            ASSERT_LE(value, hi) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomTest, IntRangeExcludesMaxAndGivesMinWhenEmpty) {
    Random::InitState(11);
    for (int i = 0; i < 20000; ++i) {
        int value = Random::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
    }
    // An empty or reversed range returns its first argument. The int overload doesn't swap its
    // bounds as the float one does: (4, 1) gives 4.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
    EXPECT_EQ(Random::Range(7, 8), 7);
    // The span INT_MAX - INT_MIN is 2^32 - 1, which overflows int, so Range has to work it out in
    // an unsigned or wider type.
    for (int i = 0; i < 1000; ++i) ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, IntRangeIsRoughlyUniform) {
    Random::InitState(2024);
    // Three buckets: a span that does not divide 2^32, where a plain modulo would be biased.
    for (int buckets : {3, 10}) {
        std::vector<int> counts(buckets, 0);
        // Scaling the draws by the bucket count keeps the expected count at 30000, so one pair of
        // limits, 28500 and 31500, serves both rounds.
        const int draws = 30000 * buckets;
        for (int i = 0; i < draws; ++i) ++counts[Random::Range(0, buckets)];
        for (int count : counts) {
            EXPECT_GT(count, 30000 * 0.95) << buckets << " buckets";
            EXPECT_LT(count, 30000 * 1.05) << buckets << " buckets";
        }
    }
}

TEST(RandomTest, InsideUnitCircleCoversTheWholeDisc) {
    Random::InitState(3);
    std::array<int, 4> quadrants{};
    int nearEdge = 0;
    for (int i = 0; i < 20000; ++i) {
        Vec2 point = Random::InsideUnitCircle();
        ASSERT_LE(point.SqrLength(), 1.0f);
        // Packs the two signs into an index: x adds 1 and y adds 2, so (-0.3, 0.5) counts in
        // quadrant 2.
        ++quadrants[(point.x >= 0 ? 1 : 0) + (point.y >= 0 ? 2 : 0)];
        // Compares squares, 0.9 * 0.9 = 0.81, to do without a root. Picking the radius evenly
        // instead of the area would put about 2000 points here rather than 3800.
        if (point.SqrLength() > 0.81f) ++nearEdge;
    }
    for (int count : quadrants) EXPECT_NEAR(count, 5000, 400);
    // Uniform over the area: the ring beyond radius 0.9 holds 19% of it.
    EXPECT_NEAR(nearEdge, 3800, 400);
}

TEST(RandomTest, RestoredStateReplaysTheSequence) {
    Random::InitState(77);
    // Moves on from the seed, so the saved state is one from the middle of a sequence.
    for (int i = 0; i < 13; ++i) Random::Value();
    uint64_t saved = Random::State();
    std::vector<float> first;
    for (int i = 0; i < 20; ++i) first.push_back(i % 2 ? Random::Value() : Random::Range(-5.0f, 5.0f));
    int firstInt = Random::Range(0, 1000);

    // Puts the generator on another sequence first, so that the replay can come from SetState
    // alone.
    Random::InitState(1);
    Random::SetState(saved);
    std::vector<float> again;
    for (int i = 0; i < 20; ++i) again.push_back(i % 2 ? Random::Value() : Random::Range(-5.0f, 5.0f));
    EXPECT_EQ(first, again);
    // Drawn after the same twenty floats as firstInt, so it sits at the same place in the
    // sequence.
    EXPECT_EQ(Random::Range(0, 1000), firstInt);
}

// Draws on a side stream neither shift the game's sequence nor restart their own.
TEST(RandomTest, ASideStreamLeavesTheGamesSequenceAndContinuesItsOwn) {
    Random::InitState(5);
    std::vector<float> plain;
    for (int i = 0; i < 6; ++i) plain.push_back(Random::Value());

    Random::InitState(99);
    // Read before any draw, this is the very start of the side sequence.
    const uint64_t sideStart = Random::State();
    std::vector<float> sideInOne;
    for (int i = 0; i < 4; ++i) sideInOne.push_back(Random::Value());

    Random::InitState(5);
    uint64_t side = sideStart;
    std::vector<float> game, sideInParts;
    for (int i = 0; i < 6; ++i) {
        // The side stream takes part in the first four rounds only. The last two check that the
        // game's sequence goes on undisturbed afterwards.
        if (i < 4) {
            // The guard lives until the end of this block, so the draw below it belongs to the
            // side stream and the one after the block to the game. A new guard is made each round,
            // so progress has to be carried from one to the next in side.
            const Random::SideStream own(side);
            sideInParts.push_back(Random::Value());
        }
        game.push_back(Random::Value());
    }
    EXPECT_EQ(game, plain);
    EXPECT_EQ(sideInParts, sideInOne);
}

}  // namespace
}  // namespace engine
