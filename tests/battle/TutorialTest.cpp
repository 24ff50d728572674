/*
 * Plays the tutorial as a new player would, by tapping where the arrow points. The fixture's
 * constructor goes from the title through three guide pages into the battle, and followArrowTo
 * carries on to the step that a test is about. From there the tests play properly, do nothing, run
 * the clock out or kill the boss. Those that see the battle through finish in expectTheEnd, which
 * leaves by the exit button and restarts the game to see what was saved.
 */
#include "battle/Field.h"
#include "runtime/tables/Language.h"

namespace game {
namespace {

/// A new player, from the title screen to the first step.
class Tutorial : public testing::Test {
protected:
    // Checks with EXPECT, since the ASSERT macros return from the function and cannot be used in a
    // constructor.
    explicit Tutorial(PixelSize size = {960, 640}) : driver({.size = size}) {
        driver.wait(0.2);
        driver.tap("btn_enter");
        for (int page = 1; page <= 3; ++page) {
            EXPECT_EQ(driver.text("guide_pic/center/des"), getLanguageText(fmt::format("guide_des_{}", page)));
            driver.tap(screenCenter());
        }
        driver.step();
        scene = &dismissLoading(driver);
    }

    // False when the limit passes without an arrow, so callers have to check the result.
    bool awaitArrow() {
        return driver.waitUntil([this] { return driver.shows("guideLayer/arrow"); }, 60);
    }

    /// Where a newly placed arrow points.
    Vec2 pointedAt() const {
        const Node& arrow = driver.widget("guideLayer/arrow");
        // The sign of the vertical scale tells which way the arrow is turned: at y 300 it points
        // to 400 with a scale of 1 and to 200 with -1.
        return arrow.position() + Vec2{0, 100 * arrow.scale().y};
    }

    // Relies on GuideStep's values being in the order of the lessons. Stops with the arrow of the
    // wanted step still up and not yet tapped. The ASSERT ends this helper but not the test that
    // called it.
    void followArrowTo(GuideStep step) {
        while (awaitArrow() && scene->guideStep < step) driver.tap(pointedAt());
        ASSERT_EQ(scene->guideStep, step);
    }

    int inView(Clan clan) const {
        int count = 0;
        for (const fightUnit& unit : unitsOf(*scene, clan) | fighters | alive) {
            const double x = scene->sprLayer->toScreen(unit.bodyPosition()).x;
            // Adds 1 for a unit strictly between the screen's left and right edges.
            count += x > 0 && x < screenSize().width;
        }
        return count;
    }

    void expectTheEnd() {
        // Allows for a battle that runs its whole length, with some time to spare for the ending.
        ASSERT_TRUE(driver.waitUntil([this] { return driver.shows("guide_win/center/title"); }, TIME_LENGTH + 20));
        driver.wait(0.6);
        driver.tap("center/exit");
        driver.wait(2);
        EXPECT_EQ(driver.scene(), "worldScene");
        EXPECT_EQ(player().g_screenListener, 0);
        EXPECT_EQ(player().g_cur_stage, 1);
        // What follows is read after a restart, so it checks the state that was kept and not the
        // one in memory.
        driver.restart();
        EXPECT_TRUE(player().g_enter_again);
        // One sum stands for two checks: with neither value negative, 0 means that both are 0.
        EXPECT_EQ(player().g_gold + player().g_exp, 0);
    }

    Driver driver;
    // Belongs to the running scene. It must not be used after expectTheEnd, which has moved on to
    // the world map.
    MainScene* scene = nullptr;
};

class TutorialAtSize : public testing::WithParamInterface<PixelSize>, public Tutorial {
protected:
    TutorialAtSize() : Tutorial(GetParam()) {}
};

TEST_P(TutorialAtSize, FollowingTheArrowShowsEveryLessonAndPlayingOnWins) {
    using enum GuideStep;
    for (const GuideStep step : {deploySoldier, deploySecondSoldier, retreat, advance, hold, chooseItem, castItem,
                                 castCastleSkill, deployBoss, speedUp, useBossSkill}) {
        SCOPED_TRACE(static_cast<int>(step));
        ASSERT_TRUE(awaitArrow());
        ASSERT_EQ(scene->guideStep, step);
        // Read before the wait, as pointedAt holds for an arrow that has just been placed.
        const Vec2 target = pointedAt();
        driver.wait(3);  // To read.
        EXPECT_FALSE(
            driver.widget("left_top/guide").screenBox().contains(driver.widget("guideLayer/arrow").position()));
        // Reads as "if the step casts a skill, an enemy must be in view"; the other steps pass
        // without a look.
        EXPECT_TRUE((step != castItem && step != castCastleSkill) || inView(Clan::enemy) > 0) << "skills need a target";
        driver.tap(target);
        ASSERT_FALSE(driver.shows("guideLayer/arrow"));
        driver.wait(0.7);
        const bool isSkill = step == chooseItem || step == castItem || step == castCastleSkill;
        EXPECT_TRUE(isSkill || inView(Clan::player) > 0) << "deploys and orders need an army to watch";
    }
    EXPECT_EQ(driver.text("guide/des"), getLanguageText("guide_13"));

    // Free play: whatever soul allows is sent out.
    driver.waitUntil(
        [this] {
            // The condition itself does the playing: each time it is evaluated it taps the slots
            // that are enabled, until the battle pauses.
            for (const char* slot : {"left_down/pt_1", "left_down/pt_2", "left_down/pt_3"})
                if (driver.isEnabled(slot)) driver.tap(slot);
            return scene->gamePause();
        },
        TIME_LENGTH);
    // Running out of time also wins the tutorial, so the ruined castle is what shows that the
    // fighting won it.
    EXPECT_TRUE(scene->getCastle(Clan::enemy)->isRuined());
    expectTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialAtSize,
                         testing::Values(PixelSize{960, 640}, PixelSize{1136, 640}, PixelSize{960, 720}));

// Does without the fixture, whose constructor would dismiss the loading layer before its help text
// could be read.
TEST(TutorialHelp, ThePageItsLoadingShowsTellsTheTruthAboutItsClock) {
    Driver driver;
    driver.wait(0.2);
    driver.tap("btn_enter");
    for (int page = 1; page <= 3; ++page) driver.tap(screenCenter());
    driver.step();
    ASSERT_TRUE(driver.shows("loadingLayer"));
    EXPECT_THAT(driver.text("help13"), testing::HasSubstr("you lose, except in the tutorial"));

    MainScene& scene = dismissLoading(driver);
    // Lets the clock run out with the enemy undefeated, which has to end in the win that the help
    // page promises.
    scene.timeLen = 1;
    ASSERT_TRUE(driver.waitUntil([&driver] { return driver.shows("guide_win/center/title"); }, 20));
    EXPECT_EQ(driver.text("guide_win/center/title"), getLanguageText("win"));
}

TEST_F(Tutorial, TheSpeedButtonTakesTheCornerThatThePauseButtonLeaves) {
    EXPECT_FALSE(driver.shows("left_top/pause"));
    // The corner's margin, and no empty place beside the button.
    EXPECT_LT(driver.widget("left_top/btn_speed").screenBox().x, 20);
}

TEST_F(Tutorial, OnlyThePointedControlAnswersAndAPlayerWhoTapsNothingStillGetsOut) {
    followArrowTo(GuideStep::deploySoldier);
    driver.tap("left_down/pt_2");
    // The arrow points elsewhere, so the tap must send nobody out, and the food in use stays at 0.
    EXPECT_EQ(scene->ledger.food(), 0);
    expectTheEnd();
}

TEST_F(Tutorial, AnEndBetweenTwoStepsLeavesTheMaskOff) {
    followArrowTo(GuideStep::retreat);
    driver.tap(pointedAt());
    // The tap has finished one step and the next arrow is not up yet, so the battle ends between
    // the two.
    scene->timeLen = 1;
    driver.wait(10);
    expectTheEnd();
}

TEST_F(Tutorial, ABossThatFallsWhileItsSkillIsAskedForDoesNotTrapThePlayer) {
    followArrowTo(GuideStep::useBossSkill);
    // A boss is sure to be there, since the deployBoss step comes before this one. The blow is far
    // beyond its hit points.
    firstOf(unitsOf(*scene, Clan::player) |
            where([](const fightUnit& unit) { return unit.classType == ClassType::boss; }))
        ->beAttackedCallBack(1e9);
    driver.wait(1);
    // The fallen boss can no longer be tapped, so the guide has to let go of the screen along with
    // its arrow.
    EXPECT_EQ(player().g_screenListener, 0);
    EXPECT_FALSE(driver.shows("guideLayer/arrow"));
}

}  // namespace
}  // namespace game
