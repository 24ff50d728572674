#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {

TEST(Random, CoversItsRangeAndRepeatsWithItsSeed) {
    Random first(7);
    Random second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int draw = first.between(-2, 2);
        EXPECT_EQ(draw, second.between(-2, 2));
        seen.insert(draw);
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
}

}  // namespace engine
