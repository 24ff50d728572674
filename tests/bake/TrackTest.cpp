/*
 * These cases pin down what a parsed track gives back when sampled at a time between 0 and 1. The
 * first test compares angles for a table of notations and checks the key order of each track on
 * the way; the second follows the display number of a shifted track round the loop.
 */
#include "art/Track.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

TEST(Track, ReadsItsNotation) {
    const struct {
        const char* text;
        double time, angle;
    } cases[] = {
        {"20 r10 | 60 r30", 0, 10},
        {"20 r10 | 60 r30", 1, 30},
        {"0 | 100 r80", 0.25, 10},
        {"0 in | 100 r80", 0.5, 20},
        {"0 r5 step | 50 r9", 0.49, 5},
        {"wave r10", 0.75, -10},
        {"wave r10; shift 25", 0, -10},
        {"wave r10; shift -25", 0, 10},
        {"wave r10; gain -2; plus r1", 0.25, -19},
        {"spin 360; repeat 2", 0.75, 180},
        {"0 | 50 r40 | 100; shift 20", 0.7, 40},
        {"0 | 50 r40 | 100; shift 25", 0, 20},
        {"50 r7; repeat 3; shift 10", 0.9, 7},
    };
    // Shifts and repeats rebuild the keys, so the order is checked for each case: two keys at one
    // time would leave no span to interpolate over. A shift of 25 delays the track by a quarter,
    // so time 0 shows what the plain wave has at 0.75, which is -10.
    for (const auto& [text, time, angle] : cases) {
        const Track track = Track::parse(text);
        EXPECT_NEAR(track.at(time).angle, angle, 0.1) << text;
        for (size_t index = 1; index < track.keys().size(); ++index)
            EXPECT_LT(track.keys()[index - 1].time, track.keys()[index].time) << text;
    }
}

TEST(Track, ShiftsDisplaysRoundTheLoop) {
    // Display 0 holds from 0.25 to 0.75 after the shift, and display 1 runs on from 0.75 through
    // the loop's end to 0.25.
    const Track track = Track::parse("0 d0 | 50 d1; shift 25");
    EXPECT_EQ(track.at(0.1).display, 1);
    EXPECT_EQ(track.at(0.5).display, 0);
    EXPECT_EQ(track.at(0.9).display, 1);
}

}  // namespace
}  // namespace bake
