#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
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

/// The driver's `--seed` and the campaign's table rely on equal seeds giving equal games on every machine.
TEST(Random, DrawsTheSameSequenceOnEveryCompiler) {
    // The low 32 bits of SplitMix64's published outputs for the seed 1234567.
    constexpr std::array<std::uint64_t, 5> kReference{6457827717110365317u, 3203168211198807973u, 9817491932198370423u,
                                                      4593380528125082431u, 16408922859458223821u};
    constexpr int kLowest = std::numeric_limits<int>::min();
    Random whole(1234567);
    for (const std::uint64_t output : kReference)
        EXPECT_EQ(whole.between(kLowest, std::numeric_limits<int>::max()),
                  static_cast<std::int64_t>(kLowest) + static_cast<std::int64_t>(output % (std::uint64_t{1} << 32)));

    Random chances(7);
    for (const int expected : {88, 5, 47, 4, 75, 6, 99, 83, 86, 26, 84, 17}) EXPECT_EQ(chances.percent(), expected);
}

}  // namespace engine
