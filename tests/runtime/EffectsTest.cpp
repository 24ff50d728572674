/*
 * Runs effects, animations, armatures, the background and timed calls on a Stage, moves time on
 * with step and wait, and then looks at node positions, callback counts and what is left in the
 * tree. A Handle that tests false tells that its node is gone.
 */
#include "engine/render/Assets.h"
#include "runtime/Stage.h"
#include "runtime/effects/Armatures.h"
#include "runtime/effects/FrameAnimations.h"
#include "runtime/effects/KeyframeEffect.h"
#include "runtime/effects/Timing.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(KeyframeEffect, AOneShotWalksItsStepsAndLeavesAfterItsCallback) {
    Stage stage;
    assets().loadSheet("army/army_102");
    int ends = 0;
    const Handle effect = createArmaConfig("102tx1", stage.root(), [&](KeyframeEffect&) { ++ends; });
    ASSERT_EQ(effect->children().size(), 3u);
    const Node& sprite = *effect->children()[2];

    stage.wait(14 / 30.0);
    EXPECT_NEAR(sprite.x(), -25.5, 1e-6);
    EXPECT_NEAR(sprite.rotation(), 210, 1e-6);
    // Half of 255, a value that a whole-number opacity could not hold.
    EXPECT_NEAR(sprite.opacity(), 127.5, 1e-6);
    // The effect outlives eleven steps and is gone after the twelfth, which pins its end to a
    // single step.
    stage.step(11);
    EXPECT_TRUE(effect);
    stage.step();
    EXPECT_FALSE(effect);
    EXPECT_EQ(ends, 1);
}

TEST(KeyframeEffect, ALoopKeepsTimeAtAnySpeedUntilItsCallbackRemovesIt) {
    Stage stage;
    assets().loadSheet("army/army_102");
    director().setTimeScale(1.5);
    int ends = 0;
    const Handle effect = createArmaConfig("102tx0", stage.root(), [&](KeyframeEffect& self) {
        // The callback removes the very effect that is calling it. Nine laps fit into the first
        // two seconds, so without the removal the third second would take the count well past 10.
        if (++ends == 10) self.removeFromParent();
    });
    stage.wait(2);
    EXPECT_EQ(ends, 9);
    EXPECT_NEAR(effect->children()[0]->rotation(), 0, 1e-6);
    stage.wait(1);
    EXPECT_EQ(ends, 10);
    EXPECT_FALSE(effect);
}

TEST(FrameAnimations, LoadOnceAndComeBySection) {
    Stage stage;
    std::vector<bool> answers;
    const auto answer = [&](Action animation) { answers.push_back(animation != nullptr); };
    createAnimByConf(stage.root(), "101_atk", answer, 2);
    // Nothing is answered during the call itself. After the first load, the two later requests are
    // answered without another step.
    EXPECT_THAT(answers, ElementsAre());
    stage.step(2);
    createAnimByConf(stage.root(), "101_walk", answer);
    // A section that gives no animation is still answered, with null, so a caller is not left
    // waiting.
    createAnimByConf(stage.root(), "101_atk", answer, 3);
    EXPECT_THAT(answers, ElementsAre(true, true, false));
    EXPECT_TRUE(assets().animation("101_atk2"));
}

TEST(Armatures, LeaveWhenDoneUnlessKept) {
    Stage stage;
    bool isLoaded = false;
    loadArmaTextureSingle(stage.root(), "castle/nest1", "castle/nest1", [&] { isLoaded = true; });
    ASSERT_TRUE(stage.waitUntil([&] { return isLoaded; }, 1));

    std::vector<std::string> completed;
    const armaEvents events{.callBack = [&](Armature&, const std::string& movement) { completed.push_back(movement); }};
    // Both armatures report the end of the movement; Afterwards::keep decides just whether the
    // node stays.
    const Handle kept = stage.root().addChild(playArmaWithCallBack("nest1", "dead1", events, Afterwards::keep));
    const Handle passing = stage.root().addChild(playArmaWithCallBack("nest1", "dead1", events));
    stage.wait(10);
    EXPECT_THAT(completed, ElementsAre("dead1", "dead1"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(passing);
}

TEST(Background, TilesDriftOneRowAndSnapBack) {
    Stage stage;
    const Node& tiles = *showBg({.delegate = stage.root(), .animIndex = 3}).children().back();
    ASSERT_EQ(tiles.children().size(), 76u);
    const Node& rising = *tiles.children().front();
    const Node& falling = *tiles.children().back();
    // Two separate heights, not a point: x holds that of the rising tile, y that of the falling
    // one.
    const Vec2 start{rising.y(), falling.y()};
    // Two full rounds of 1.875 s cancel out and 0.25 s remains. At 16 units in 0.25 s, a round
    // covers 120 units before the tiles snap back.
    stage.wait(2 * 1.875 + 0.25);
    EXPECT_NEAR(rising.y() - start.x, 16, 1e-6);
    EXPECT_NEAR(falling.y() - start.y, -16, 1e-6);
}

TEST(Timing, CallsEndWithTheirNodeButTheGlobalOnesGoOn) {
    Stage stage;
    Node& node = stage.root().add();
    std::vector<int> burst;
    int steps = 0, runs = 0;
    ExeFuncSync(
        node, [&](int number) { burst.push_back(number); }, 9);
    asynExeFunc(
        node, [&] { ++steps; }, [&] { return steps == 2; });
    exeFuncMore([&] { ++runs; }, 3, 2);
    // The first call of the burst comes at once, the next ones in later steps.
    EXPECT_THAT(burst, ElementsAre(1));
    stage.step(4);

    // Clearing the stage takes the node away, so the burst stops at 3 of its 9 calls. The call
    // made without a node outlasts even stopAllActions and still gets its second run, but no
    // third.
    stage.clear();
    director().stopAllActions();
    stage.wait(5.8);
    EXPECT_EQ(runs, 1);
    stage.wait(10);
    EXPECT_EQ(runs, 2);
    EXPECT_THAT(burst, ElementsAre(1, 2, 3));
    EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace game
