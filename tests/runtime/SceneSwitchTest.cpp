/*
 * Switches between scenes on a stepped Stage and checks what a player would notice: taps during
 * the change do nothing, the target is built once, and its own timers run after it arrives. A
 * switch passes through a scene named "transitionScene", so the tests advance time and read the
 * scene's name to tell the change from the arrival. One probe class serves as both the scene left
 * and the scene entered.
 */
#include "engine/ui/Widget.h"
#include "runtime/Stage.h"
#include "runtime/app/SceneSwitch.h"

namespace game {
namespace {

/// Starts one timer too early and one in time, and is one large button.
class Probe : public Widget {
public:
    Probe() {
        setAnchor({});
        setSize(screenSize());
        setPressHandlers({.ended = [this] { ++taps; }});
        // The first test lets 2 s pass after the arrival and still expects false, so a timer
        // started in the constructor must not outlast the switch.
        after(1, [this] { early = true; });
    }

    int taps = 0;
    bool early = false;
    bool timely = false;

private:
    void onEnterTransitionFinish() override {
        after(0.1, [this] { timely = true; });
    }
    // Purges while a probe is being left, so the probe that replaces it must still take taps and
    // fire the timer from onEnterTransitionFinish.
    void onExit() override { GAME_OS::clearMemory(); }
};

TEST(SceneSwitch, SwallowsTouchesPurgesAndSurvivesThePurgeOfTheSceneItLeaves) {
    Stage stage;
    registerView<Probe>("probe");
    stage.enterScene("probe");

    GAME_OS::switchScene("probe");
    stage.tap(screenCenter());
    EXPECT_EQ(static_cast<Probe&>(stage.root()).taps, 0);
    stage.wait(0.25);
    EXPECT_EQ(stage.scene(), "transitionScene");
    stage.wait(0.3);
    ASSERT_EQ(stage.scene(), "probe");

    stage.tap(screenCenter());
    stage.wait(2);
    const auto& probe = static_cast<Probe&>(stage.root());
    EXPECT_EQ(probe.taps, 1);
    EXPECT_FALSE(probe.early);
    EXPECT_TRUE(probe.timely);
}

TEST(SceneSwitch, ASwitchDuringAnotherBuildsTheSceneOnce) {
    Stage stage;
    static int built;
    registerView("probe", [] {
        ++built;
        return std::make_unique<Probe>();
    });
    // A static keeps its count when the test is repeated in one process, hence the reset.
    built = 0;
    // Only 0.1 s follows the first request, so the second arrives during the change; the 2 s after
    // it let everything settle.
    for (const double seconds : {0.1, 2.0}) {
        GAME_OS::switchScene("probe");
        stage.wait(seconds);
    }
    EXPECT_EQ(stage.scene(), "probe");
    EXPECT_EQ(built, 1);
}

TEST(SceneSwitch, ASwitchDuringAnotherSwallowsTouchesUntilTheLastSceneHasCome) {
    Stage stage;
    registerView<Probe>("probe");
    for (const double gap : {0.05, 0.1, 0.2, 0.25, 0.3, 0.35, 0.45}) {
        SCOPED_TRACE(fmt::format("a second switch after {} s", gap));
        stage.enterScene("probe");
        GAME_OS::switchScene("probe");
        stage.wait(gap);
        GAME_OS::switchScene("probe");
        // A change that never ends fails at 120 steps instead of hanging. The listener must be set
        // on each step until then, and be 0 once the scene has come.
        for (int step = 0; stage.scene() == "transitionScene" || director().isChangingScene(); ++step) {
            ASSERT_LT(step, 120);
            ASSERT_NE(player().g_screenListener, 0) << "at step " << step;
            stage.step();
        }
        EXPECT_EQ(stage.scene(), "probe");
        EXPECT_EQ(player().g_screenListener, 0);
    }
}

TEST(SceneSwitch, TheVisibleSizeFollowsTheWindowsShape) {
    // The width is 960 and the height follows the window: 960 * 768 / 1024 = 720. For 700 x 900
    // that would give about 1234, but the height stops at 800. A wide window keeps the height 640
    // and widens instead: 640 * 2272 / 1280 = 1136.
    EXPECT_EQ(visibleDesignSize({1024, 768}), (Size{960, 720}));
    EXPECT_EQ(visibleDesignSize({700, 900}), (Size{960, 800}));
    EXPECT_EQ(visibleDesignSize({1440, 960}), (Size{960, 640}));
    EXPECT_EQ(visibleDesignSize({2272, 1280}), (Size{1136, 640}));
}

}  // namespace
}  // namespace game
