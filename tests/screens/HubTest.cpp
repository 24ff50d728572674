/*
 * Enters worldScene with a prepared player state and checks the scrolling stage map and the hall's
 * buttons around it. State is set before enterScene, because the scene is built from it; later
 * changes show after an event, a tap or another entry. The map's buttons arrive over some time, so
 * tests of the whole map wait kSecondsToBuildMap first. Screens that the hall opens are mostly
 * replaced by empty layers through standInFor, which keeps these tests to the hall's own
 * behaviour.
 */
#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "engine/anim/Armature.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "runtime/state/Constants.h"
#include "runtime/state/PlayerState.h"
#include "runtime/tables/StageRows.h"
#include "runtime/ui/EventManageSystem.h"
#include "screens/hub/worldScene.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Long enough for all the stage buttons to arrive; right after the scene is entered there are
// fewer than three.
constexpr double kSecondsToBuildMap = 3.5;

// Gives each stage up to last the full result 111 and makes the one after it current, so
// winStagesUpTo(100) leaves the player at stage 101, in the second world.
void winStagesUpTo(int last) {
    for (int stage = 1; stage <= last; ++stage) player().g_stage_data[stage] = 111;
    player().g_cur_stage = last + 1;
}

// The cast is to a reference, so it throws std::bad_cast if another scene is running.
worldScene& hub() {
    return dynamic_cast<worldScene&>(*director().runningScene());
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: one from x 0 to
// 10 and one from x 10 to 20 are apart.
bool overlap(Rect a, Rect b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

/// In the order of their building.
std::vector<int> stageNumbers(const Driver& game) {
    std::vector<int> numbers;
    for (Node* label : game.widgets("btn/stage_index"))
        numbers.push_back(std::stoi(static_cast<Label*>(label)->text()));
    return numbers;
}

/// Scrolls the widget into view, and taps it.
void tapOnMap(Driver& game, const Node& widget) {
    // The inner area moves by the distance from the widget to the screen's centre: a widget at x
    // 1500 with the centre at 480 shifts it by -1020. The widget's box is read after the move, so
    // the tap lands where it now is.
    auto& map = dynamic_cast<ScrollView&>(game.widget("sv"));
    map.setInnerPosition(map.inner().position() + screenCenter() - widget.screenPosition());
    game.tap(widget.screenBox().center());
}

/// Has the hub open an empty screen under that name, which notes its argument.
void standInFor(const std::string& screen, LayerArg* argument = nullptr) {
    // The pointer is captured, not the value behind it, so the argument must outlive each opening
    // of that screen. Every opening overwrites it.
    registerLayer(screen, [argument](LayerArg arg) {
        if (argument) *argument = arg;
        return std::make_unique<layerWithEvent>();
    });
}

TEST(WorldMapTest, ButtonsAreBuiltRoundTheRingFromTenBeforeTheCurrentStage) {
    // A world holds 100 stages. From stage 95 the building starts ten earlier, at 85, runs to 100
    // and goes on from 1 to 84. Stages 1 and 205 have fewer than ten before them in their world,
    // so there it starts with the world's first stage, 1 or 201, and ends with its last.
    const struct { int current, first, last; } cases[] = {{1, 1, 100}, {95, 85, 84}, {205, 201, 300}};
    for (const auto& [current, first, last] : cases) {
        Driver game;
        player().g_cur_stage = current;
        game.enterScene("worldScene");
        EXPECT_LT(stageNumbers(game).size(), 3);
        game.wait(kSecondsToBuildMap);
        const std::vector<int> numbers = stageNumbers(game);
        ASSERT_EQ(numbers.size(), kStagesPerWorld);
        EXPECT_EQ(numbers.front(), first);
        EXPECT_EQ(numbers.back(), last);
    }
}

TEST(WorldMapTest, WonStagesShowTheirStarsTheNewestItsArrowAndLaterOnesAreShut) {
    Driver game;
    LayerArg opened;
    standInFor("enterStageLayer", &opened);
    // A recorded stage has one star for being won and one for each of its extra missions: 111
    // gives three, 101 two, and even 0 still gives one. Stage 4 has no record, so it has no star,
    // but it is the newest one open.
    player().g_stage_data = {{1, 111}, {2, 101}, {3, 0}};
    game.enterScene("worldScene");
    game.wait(1);

    const std::vector<Node*> buttons = game.widgets("node_stage/btn");
    const auto starsOn = [&](int stage) {
        // The stars are looked up over the whole map and then counted by the button that holds
        // them. The index is stage - 1 because building starts at stage 1 here.
        return std::ranges::count_if(game.widgets("fill"),
                                     [&](Node* fill) { return fill->isInside(*buttons[stage - 1]); });
    };
    EXPECT_THAT((std::array{starsOn(1), starsOn(2), starsOn(3), starsOn(4)}), testing::ElementsAre(3, 2, 1, 0));
    EXPECT_EQ(game.widget("guide_arrow").x(), stageRow(4).x_pos);

    // Index 4 is stage 5, which is still shut, so no screen opens and the argument stays empty.
    // Index 3 is stage 4, the newest.
    tapOnMap(game, *buttons[4]);
    EXPECT_FALSE(opened);
    tapOnMap(game, *buttons[3]);
    EXPECT_EQ(opened, 4);
}

TEST(WorldMapTest, TheSecondWorldOpensAfterStage100AndCanBeLeftAgain) {
    Driver game;
    winStagesUpTo(99);
    game.enterScene("worldScene");
    EXPECT_FALSE(game.shows("world_entrance"));

    // The current stage is now 101, so the map opens on the second world, which has a way back but
    // no way on yet.
    winStagesUpTo(100);
    game.enterScene("worldScene");
    EXPECT_FALSE(game.shows("world_entrance/next"));
    tapOnMap(game, game.widget("world_entrance/pre"));  // While buttons and nests are still arriving.
    EXPECT_EQ(player().g_cur_stage, 99);

    game.wait(kSecondsToBuildMap);
    // The change of world came while the old map was still being built; only the new one may
    // remain.
    EXPECT_EQ(game.widgets("worldLayer").size(), 1);
    EXPECT_FALSE(game.shows("world_entrance/pre"));
    tapOnMap(game, game.widget("world_entrance/next"));
    EXPECT_EQ(player().g_cur_stage, 101);
    EXPECT_EQ(stageNumbers(game).front(), 101);
}

TEST(WorldMapTest, NothingOnTheMapOverlapsOrHidesUnderTheHall) {
    for (const PixelSize size : {PixelSize{960, 640}, {1136, 640}, {1386, 640}, {960, 720}}) {
        Driver game({.platform = Platform::ios, .size = size});
        // Winning 250 stages while standing at 150 shows the middle world, which has an entrance
        // at both ends.
        winStagesUpTo(250);
        player().g_cur_stage = 150;
        game.enterScene("worldScene");
        game.wait(kSecondsToBuildMap);

        // The background tile has to reach from the screen's bottom to its top, also at the
        // tallest size.
        const Rect tile = game.widget("dt/pt_1").screenBox();
        EXPECT_LE(tile.y, 0);
        EXPECT_GE(tile.top(), screenSize().height);
        const auto isNest = [](const auto& child) { return dynamic_cast<Armature*>(child.get()) != nullptr; };
        EXPECT_EQ(std::ranges::count_if(game.widget("sv/nest").children(), isNest), 40);
        // Stages 101 to 200 are shown, yet their widgets are named from 1 to 100 and take their
        // places from the first world's rows.
        for (int stage = 1; stage <= kStagesPerWorld; ++stage)
            EXPECT_EQ(game.widget("stage_" + std::to_string(stage)).x(), stageRow(stage).x_pos);

        const Rect menu = game.widget("down/team").screenBox();
        const double header = game.widget("left_top/key").screenBox().y;
        std::vector<Rect> taken;
        for (const Node* button : game.widgets("btn")) {
            const Rect box = button->screenBox();
            EXPECT_GE(box.y, menu.top());
            EXPECT_LE(box.top(), header);
            // Each box is compared with those before it, so every pair is checked once.
            for (const Rect& other : taken) EXPECT_FALSE(overlap(box, other)) << "at x " << button->parent()->x();
            taken.push_back(box);
        }
        // The hundred stage buttons and the two entrances all carry the name btn. The count makes
        // sure that the loop above saw them all.
        EXPECT_EQ(taken.size(), kStagesPerWorld + 2);
    }
}

TEST(HallTest, EachButtonCoversTheMapWithItsScreenAndPopsReturnToIt) {
    const std::pair<const char*, const char*> buttons[] = {
        {"down/egg", "captureLayer"},   {"down/help", "helpLayer"},     {"down/task", "wantedLayer"},
        {"down/team", "teamLayer"},     {"down/Figure", "figureLayer"}, {"right_top/shop", "shopLayer"},
        {"right_top/gift", "giftLayer"}};
    Driver game;
    player().g_gameMode = GameMode::tower;
    game.enterScene("worldScene");
    standInFor("endlessLayer");
    for (const auto& [button, screen] : buttons) {
        standInFor(screen);
        game.tap(button);
        EXPECT_FALSE(game.shows("worldLayer"));
        // A second layer on top hides the first without closing it, and popping it brings the
        // first back.
        hub().addLayer("endlessLayer");
        EXPECT_FALSE(game.shows(screen));
        hub().removeLayer();
        EXPECT_TRUE(game.shows(screen));
        hub().removeLayer();
    }
    // Each pass pops both layers that it opened, so this pop is one more. After it the map shows
    // and the mode has gone from tower back to story.
    hub().removeLayer();
    EXPECT_TRUE(game.shows("worldLayer"));
    EXPECT_EQ(player().g_gameMode, GameMode::story);
}

TEST(HallTest, TheTowerOpensAtLevel5AndWearsItsBadgeUntilItIsVisited) {
    Driver game;
    standInFor("endlessLayer");
    player().g_lv = 4;
    game.enterScene("worldScene");
    EXPECT_TRUE(game.shows("endless/tip"));
    EXPECT_FALSE(game.shows("endless/warn"));
    // Empties the log, so that the check below concerns the refused tap alone.
    game.log();
    game.tap("down/endless");
    EXPECT_TRUE(game.shows("notice"));
    EXPECT_TRUE(game.log().empty());
    EXPECT_FALSE(game.shows("endlessLayer"));

    player().g_lv = 5;
    game.enterScene("worldScene");
    EXPECT_FALSE(game.shows("endless/tip"));
    EXPECT_TRUE(game.shows("endless/warn"));
    game.tap("down/endless");
    EXPECT_TRUE(game.shows("endlessLayer"));
    hub().removeLayer();
    EXPECT_FALSE(game.shows("endless/warn"));
}

TEST(HallTest, TheHeaderFollowsThePlayerUpToTheLevelCap) {
    Driver game;
    player().g_exp = 300;
    game.enterScene("worldScene");
    const auto& bar = dynamic_cast<LoadingBar&>(game.widget("bar_exp"));
    EXPECT_THAT(game.text("lab_exp"), testing::StartsWith("300/"));
    EXPECT_GT(bar.percent(), 0);

    player().g_lv = MAX_LEVEL;
    // The amount does not fit in 32 bits, so a narrower type or a shortened number anywhere on the
    // way to the label would show. The header must pick it up from the event, without a new scene.
    player().g_swap_ticket = 9'876'543'210;
    EventManageSystem::sendEvent(RefreshEvent::updateAttr);
    EXPECT_EQ(game.text("lab_exp"), "MAX");
    // The experience is still 300 here; at the cap the bar ignores it.
    EXPECT_EQ(bar.percent(), 0);
    EXPECT_EQ(game.text("collect/value"), "9876543210");
}

TEST(HallTest, OnAndroidTheStoreWaitsForTheChannelsSdk) {
    Driver game({.platform = Platform::android});
    standInFor("shopLayer");
    game.enterScene("worldScene");
    game.tap("right_top/shop");
    EXPECT_THAT(game.log(), Contains("GameSDK.initSDK"));
    // The SDK is still starting after the first tap. This second one gets its own notice but must
    // not start it again.
    game.tap("right_top/gift");
    EXPECT_THAT(game.log(), Not(Contains("GameSDK.initSDK")));
    EXPECT_EQ(game.widgets("notice").size(), 2);

    game.wait(3);
    game.tap("right_top/shop");
    EXPECT_TRUE(game.shows("shopLayer"));
}

TEST(HallTest, OnIosRatingPaysItsRewardOnce) {
    Driver game({.platform = Platform::ios});
    player().g_comment_status = CommentStatus::offered;
    game.enterScene("worldScene");
    game.tap("down/say");
    game.tap("center/close");
    EXPECT_TRUE(game.shows("say/warn"));

    // The second round opens the rating address again but pays nothing: the diamonds at the end
    // equal one reward, not two.
    for (int time = 1; time <= 2; ++time) {
        game.tap("down/say");
        game.tap("down/say");  // The tip keeps a second tap from opening another.
        game.tap("center/ok");
        EXPECT_FALSE(game.shows("center/ok"));
        EXPECT_THAT(game.log(), Contains(HasSubstr(std::string(APP_COMMENT_URL))));
        EXPECT_FALSE(game.shows("say/warn"));
    }
    game.restart();
    EXPECT_EQ(player().g_diamond, COMMENT_REWARD.diamond);
}

}  // namespace
}  // namespace game
