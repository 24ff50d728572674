/*
 * Lets numbered monkeys play from three kinds of save: three monkeys briefly, and nine more until
 * they have seen every screen or run out of patience. Number and random seed together settle a
 * monkey's platform and moves.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "monkey/Monkey.h"

namespace game {
namespace {

constexpr std::array kPlatforms{Platform::win, Platform::ios, Platform::android};
// In the order of kPlatforms, as one index serves both. Monkey 4 is "4_ios".
constexpr std::array kPlatformNames{"win", "ios", "android"};

/// The monkeys are numbered, and take the platforms in turn. `--gtest_random_seed=N` brings other monkeys.
class MonkeyTest : public testing::TestWithParam<int> {
public:
    static std::string nameOf(const testing::TestParamInfo<int>& info) {
        return fmt::format("{}_{}", info.param, kPlatformNames.at(info.param % kPlatforms.size()));
    }

protected:
    void playEverySave(int touchesEach) {
        for (const Progress progress : {Progress::none, Progress::midGame, Progress::maxed})
            monkey.play(progress, touchesEach);
    }

    // The factor keeps seeds apart while monkeys number below 100: random seed 7 gives monkey 4
    // the seed 704.
    Monkey monkey{kPlatforms.at(GetParam() % kPlatforms.size()), 100 * GTEST_FLAG_GET(random_seed) + GetParam()};
};

TEST_P(MonkeyTest, BreaksNothing) {
    playEverySave(350);
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyTest, testing::Range(0, 3), MonkeyTest::nameOf);

class LongMonkeyTest : public MonkeyTest {};
constexpr int kLongMonkeys = 9;

TEST_P(LongMonkeyTest, SeesEveryScreenAndBreaksNothing) {
    // Rounded up to 11,112, so that nine shares make at least 100,000 touches.
    constexpr int kShare = 100'000 / kLongMonkeys + 1;
    constexpr int kPatience = 3 * kShare;
    // The limit is asked anew after each round of saves, and falls to a third once no screen is
    // left unseen.
    while (monkey.touches() < (monkey.unseenScreens().empty() ? kShare : kPatience)) {
        playEverySave(620);
        engine::print("{} touches, yet to see: {}", monkey.touches(), fmt::join(monkey.unseenScreens(), " "));
    }
    EXPECT_THAT(monkey.unseenScreens(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(LongMonkey, LongMonkeyTest, testing::Range(3, 3 + kLongMonkeys), MonkeyTest::nameOf);

}  // namespace
}  // namespace game
