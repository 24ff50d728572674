/*
 * Checks how a time scale affects actions and timers, and how StepPacer turns frame lengths into
 * steps. In the Playground tests, wait counts unscaled seconds of sixty steps each, so a higher
 * scale makes the steps longer and not more numerous. What telling reports is gathered in story,
 * in the order in which it ran.
 */
#include "engine/Playground.h"
#include "engine/backend/StepPacer.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Time = Playground;

TEST_F(Time, WalksAndCooldownsAreExactAtEveryScale) {
    for (const double scale : {1.0, 1.5, 2.5}) {
        director().setTimeScale(scale);
        Node& walker = scene().add();
        int beats = 0;
        walker.run(repeatForever(moveBy(1, {180, 0})));
        // Ten seconds hold 142 rounds of 0.07 s only if the rest of a step carries over into the
        // next round. Rounded up to five whole steps at scale 1, there would be 120.
        walker.run(repeatForever(sequence(delay(0.07), call([&] { ++beats; }))));
        wait(10 / scale);
        EXPECT_NEAR(walker.x(), 1800, 1e-6) << scale;
        EXPECT_EQ(beats, 142) << scale;
        // The action refers to beats, which ends with this pass of the loop.
        walker.removeFromParent();
    }
}

TEST_F(Time, ARepeatingCallComesOnceAStepAtMost) {
    director().setTimeScale(2.5);
    int calls = 0;
    scene().every(0.02, [&] { ++calls; });
    wait(1);
    // A step covers 2.5 / 60 s, about 0.042, which is two intervals and still one call.
    EXPECT_EQ(calls, 60);
}

TEST_F(Time, ARoundThatTakesNoTimeRunsOnceAStepAtMost) {
    director().setTimeScale(2.5);
    int instant = 0, afterAWait = 0, afterAMove = 0;
    Node& node = scene().add();
    node.run(repeatForever(call([&] { ++instant; })));
    node.run(sequence(delay(0.5), repeatForever(call([&] { ++afterAWait; }))));
    node.run(repeatForever(sequence(moveBy(0, {1, 0}), call([&] { ++afterAMove; }))));
    for (int step = 1; step <= 60; ++step) {
        engine.step();
        EXPECT_EQ(instant, step);
        EXPECT_EQ(afterAMove, step);
    }
    EXPECT_EQ(afterAWait, 60 - 12 + 1);  // 0.5 s at 2.5 times ends in the twelfth step, which runs a round too.
}

TEST_F(Time, MovesAddToPushesAndJumpsLandWhereTheyAim) {
    Node& walker = scene().add();
    Node& jumper = scene().add();
    walker.run(moveBy(1, {100, 0}));
    jumper.run(jumpTo(1, {50, 10}, 80));
    wait(0.5);
    // Halfway along, the straight line is at 5 and the arc at its top of 80.
    EXPECT_NEAR(jumper.y(), 85, 1e-6);
    walker.setPosition(walker.position() - Vec2{30, 0});
    wait(0.5);
    // The move adds its share to wherever the walker is: 50 - 30 + 50.
    EXPECT_NEAR(walker.x(), 70, 1e-9);
    EXPECT_EQ(jumper.position(), (Vec2{50, 10}));
}

TEST_F(Time, TagsPausesAndThePurgeStopWhatTheyName) {
    Node& parent = scene().add();
    parent.after(0.1, telling("stopped"), 7);
    parent.after(0.1, telling("paused"));
    parent.add().after(0.1, telling("child"));
    parent.stop(7);
    // This holds up the parent's own call, but not the child's.
    parent.pause();
    wait(0.2);
    parent.resume();
    wait(0.1);

    parent.after(0.1, telling("purged"));
    const int timer = director().startTimer(0.1, telling("timer"));
    director().stopAllActions();
    wait(0.1);
    director().stopTimer(timer);
    wait(1);
    EXPECT_THAT(story, ElementsAre("child", "paused", "timer"));
}

TEST(StepPacer, GivesSixtyStepsASecondOnAnyDisplayAndForgetsAStall) {
    for (const int hertz : {30, 60, 75, 144}) {
        StepPacer pacer;
        int steps = 0;
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.stepsFor(1.0 / hertz);
        EXPECT_EQ(steps, 600) << hertz;
        // Five seconds would be 300 steps. The surplus is dropped, not owed to the next frame.
        EXPECT_LE(pacer.stepsFor(5), 6);
        EXPECT_LE(pacer.stepsFor(kStep), 1);
    }
}

}  // namespace
}  // namespace engine
