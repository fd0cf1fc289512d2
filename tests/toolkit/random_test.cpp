// The random numbers: the classic sequence of the C standard's sample
// generator for every seed, and draws between two bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "toolkit/utils.h"

namespace {

TEST(Random, TheClassicSequenceForEverySeed) {
    // The sample generator of the C standard: seed 1 gives this on any machine.
    random_seed(1);
    const std::vector<int> first = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419};
    for (int expected : first) EXPECT_EQ(random_next(), expected);

    // Reseeding repeats a sequence (the snowfall seeds with 2).
    random_seed(2);
    std::vector<int16_t> a, b;
    for (int i = 0; i < 100; ++i) a.push_back(random_next());
    random_seed(2);
    for (int i = 0; i < 100; ++i) b.push_back(random_next());
    EXPECT_EQ(a, b);
    EXPECT_NE(a[0], first[0]);

    random_seed(12345);
    int lowest = 32767, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const int r = random_next();
        lowest = std::min(lowest, r), highest = std::max(highest, r);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_GT(highest, 32700);
    EXPECT_LT(lowest, 60);
}

TEST(Random, BetweenStaysInItsRange) {
    random_seed(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(random_between(5, 5), 5);
    const struct {
        int16_t lo, hi;
    } ranges[] = {{1, 6}, {-3, 3}, {0, 1}, {100, 139}, {-32768, 32767}, {-32768, -32760}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(testing::Message() << r.lo << ".." << r.hi);
        std::vector<int> seen;
        for (int i = 0; i < 4000; ++i) {
            const int v = random_between(r.lo, r.hi);
            ASSERT_GE(v, r.lo);
            ASSERT_LE(v, r.hi);
            seen.push_back(v);
        }
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        if (r.hi - r.lo < 50) {
            EXPECT_EQ(static_cast<int>(seen.size()), r.hi - r.lo + 1);
        }
    }
    // An empty range (hi one below lo) gives lo rather than dividing by zero.
    EXPECT_EQ(random_between(9, 8), 9);
}
}  // namespace
