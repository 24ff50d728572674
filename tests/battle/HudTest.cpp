/*
 * Plays battles through the on-screen controls and checks the HUD, the ledger, the units and the
 * player's state after the taps. A test sets up the player's state before start(), because the row
 * of slot buttons depends on it, and then finds widgets by path. pass() waits in battle time and
 * driver.wait() in real seconds, so the choice between them decides what a time check proves. The
 * last test walks the node tree in drawing order to see which of two overlapping nodes covers the
 * other.
 */
#include <nlohmann/json.hpp>

#include "battle/Field.h"
#include "battle/unit/buffSystem.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace game {
namespace {

class Hud : public Field {
protected:
    /// The buttons of the slot row count from 1.
    bool isReady(int place) const {
        return static_cast<Widget*>(driver.widgets("node_armyctl/btn").at(place - 1))->isEnabled();
    }
};

TEST_F(Hud, ADeployPaysCoolsDownAndStopsAtTheCaps) {
    start();
    // The second tap falls into the cooldown and must cost nothing: one deploy leaves 99 of 100
    // soul and takes 1 of 73 places.
    driver.tap("pt_1");
    driver.tap("pt_1");
    EXPECT_EQ(driver.text("top/soul/bg/value"), "99/100");
    EXPECT_EQ(driver.text("top/limit/value"), "1/73");
    pass(1.05);
    EXPECT_TRUE(isReady(1));
    EXPECT_EQ(scene->ledger.soul(), 100);

    // The limit covers the one place already taken plus those of a 201, so the tap on pt_2 fills
    // it exactly. Button 1 then goes dead although its cooldown is over, until a death gives
    // places back.
    scene->ledger.open(scene->ledger.maxSoul(), 1 + soldierRow(201).occupy);
    driver.tap("pt_2");
    EXPECT_EQ(scene->ledger.food(), scene->ledger.foodMax());
    EXPECT_FALSE(isReady(1));
    scene->all_army_list[Clan::player].back()->beAttackedCallBack(kPlenty);
    EXPECT_TRUE(isReady(1));
}

TEST_F(Hud, EnergyDecidesWhoGetsAButton) {
    player().g_lv = MAX_LEVEL;
    UnitRecord& spent = enrol(5, 501);
    const UnitRecord& fresh = enrol(6, 502);
    const UnitRecord& keep = enrol(7, 3);
    // Without energy the boss in slot 5 gets no button and is not charged. The units in slots 6
    // and 7 go in and end at 19, while soldier 101 keeps its 20.
    spent.energy = 0;
    start();
    EXPECT_EQ(driver.widgets("node_armyctl").size(), 5);  // Three soldiers, one boss, the item skill.
    EXPECT_EQ(spent.energy, 0);
    EXPECT_EQ(fresh.energy, 19);
    EXPECT_EQ(keep.energy, 19);
    EXPECT_EQ(player().g_army_list[101].energy, 20);
}

TEST_F(Hud, ABossButtonDeploysThenCastsThenDeploysAgain) {
    player().g_lv = MAX_LEVEL;
    enrol(5, 501);
    start();
    const bossCd cd = soldierRow(501).cd;
    // Brackets the moment: with a cooldown of 10 the button must still be dead at 9.8 and alive at
    // 10.2. Place 4 is the boss, behind three soldiers.
    const auto becomesReadyAfter = [&](double seconds) {
        pass(seconds - 0.2);
        const bool tooEarly = isReady(4);
        pass(0.4);
        return !tooEarly && isReady(4);
    };
    EXPECT_TRUE(becomesReadyAfter(cd.deploy));
    driver.tap("pt_4");
    fightUnit& boss = *scene->all_army_list[Clan::player].back();
    boss.readyAction = Order::def;
    EXPECT_TRUE(becomesReadyAfter(cd.skill));
    driver.tap("pt_4");
    EXPECT_EQ(boss.status, State::skill);
    boss.beAttackedCallBack(kPlenty);
    EXPECT_TRUE(becomesReadyAfter(cd.deploy));
}

TEST_F(Hud, AnItemSkillIsChosenThenCastByATapButNotByADrag) {
    start();
    const int uses = std::stoi(driver.text("bag"));
    driver.tap("pt_4");
    driver.tap("cmd_def");
    EXPECT_FALSE(scene->chooseItemSkill());
    pass(0.2);
    driver.tap("pt_4");
    // The drag only scrolls, by 300 - 800 = -500, and the tap at height 99 does not cast either.
    // The skill stays chosen until the tap at height 300.
    driver.drag({800, 300}, {300, 300});
    driver.tap({800, 99});
    EXPECT_EQ(scene->chooseItemSkill(), 1);
    EXPECT_EQ(scene->bgUI->get<ScrollView>("left_bottom/sv_world").inner().x(), -500);

    driver.tap({800, 300});
    EXPECT_EQ(driver.text("bag"), std::to_string(uses - 1));
    EXPECT_FALSE(isReady(4));
    scene->relife();
    EXPECT_EQ(driver.text("bag"), std::to_string(uses));
    EXPECT_TRUE(isReady(4));
}

TEST_F(Hud, OrdersReachOnlyThoseOnTheField) {
    start();
    const Fighter& early = place(Clan::player, 101, 1000);
    driver.tap("cmd_def");
    // Placed after the order, so it walks on while the other stands. The retreat is ordered later
    // and does reach it, taking it from beyond 1000 to below 160.
    const Fighter& late = place(Clan::player, 101, 1000);
    pass(1);
    EXPECT_EQ(early.status, State::idle);
    EXPECT_EQ(late.status, State::walk);
    driver.tap("cmd_tread");
    pass(6);
    EXPECT_LT(late.bodyPosition().x, 160);
    driver.tap("cmd_atk");
    pass(0.2);
    EXPECT_EQ(early.status, State::walk);
}

TEST_F(Hud, TheClockRunsInRealSecondsAtEitherSpeedAndStandsInAPause) {
    start();
    // The half second keeps the reading off the edge between two seconds: 349.5 left reads 05:49,
    // and ten more real seconds make it 05:39 at the faster speed too.
    driver.wait(10.5);
    EXPECT_EQ(driver.text("top/time"), "05:49");
    driver.tap("btn_speed");
    EXPECT_EQ(director().timeScale(), GAME_SPEED.battlePlus);
    driver.wait(10);
    EXPECT_EQ(driver.text("top/time"), "05:39");

    const Fighter& squire = place(Clan::player, 101, 1000);
    driver.tap("left_top/pause");
    driver.wait(5);
    EXPECT_EQ(driver.text("top/time"), "05:39");
    EXPECT_EQ(squire.bodyPosition().x, 1000);
}

TEST_F(Hud, TheClockKeepsRealTimeAtAnyTimeScale) {
    constexpr double kSeconds = 6;
    start();
    for (const double scale : {1.0, 0.5, 1.2, 1.5, 2.5, 4.0}) {
        director().setTimeScale(scale);
        const double before = scene->timeLen;
        // At scale 4 these 6 real seconds hold 24 of battle time, at 0.5 only 3, yet timeLen must
        // drop by 6 each time, to within half a step.
        driver.wait(kSeconds);
        EXPECT_NEAR(before - scene->timeLen, kSeconds, kStep / 2) << "at time scale " << scale;
    }
}

TEST_F(Hud, ASpeedThatAnOldRecordLeftUnsetRunsNormallyAndTheButtonMakesItFast) {
    driver.command("set g_game_speed_mode 0");
    start();
    EXPECT_EQ(director().timeScale(), GAME_SPEED.battle);
    driver.tap("btn_speed");
    EXPECT_EQ(director().timeScale(), GAME_SPEED.battlePlus);
    EXPECT_EQ(player().g_game_speed_mode, SpeedMode::fast);
}

TEST_F(Hud, APressThatOutlastsTheBattleDoesNotLockItsPanel) {
    start();
    // The point is taken beforehand, since the battle ends between press and release. The late
    // release must still leave g_screenListener at 0.
    const Vec2 pause = driver.widget("left_top/pause").screenBox().center();
    director().touch(TouchPhase::began, pause);
    scene->sendGameEvent(GameEvent::timeup);
    driver.wait(1);
    director().touch(TouchPhase::ended, pause);
    EXPECT_EQ(player().g_screenListener, 0);
}

TEST_F(Hud, KillsFillMissionsAndSendTheirSoul) {
    start();
    // Empties the purse, so the soul at the end comes only from orbs and regeneration. Eight kills
    // fill the first mission; the ninth leaves it at 8/8 and brings the second to 9/20.
    scene->ledger.reduceSoul(scene->ledger.soul());
    for (int kill = 0; kill < missionRow(1).m1.count; ++kill) place(Clan::enemy, 101, 2000).beAttackedCallBack(kPlenty);
    place(Clan::enemy, 102, 2000).beAttackedCallBack(kPlenty);
    EXPECT_THAT(driver.text("misson1/text"), testing::EndsWith("  8/8"));
    EXPECT_THAT(driver.text("misson2/text"), testing::EndsWith("  9/20"));
    EXPECT_TRUE(driver.shows("misson1/status"));
    EXPECT_FALSE(driver.shows("misson2/status"));
    pass(1.6);
    EXPECT_EQ(scene->ledger.soul(), 9 + 1);  // Nine orbs and a second's regeneration.
}

TEST_F(Hud, TheMissionPanelFoldsAwayOnlyWithItsSwitchOff) {
    for (const Switch position : {Switch::ON, Switch::OFF}) {
        player().g_missionFlag = position;
        start();
        EXPECT_TRUE(driver.shows("missionLayer"));
        driver.wait(10);
        EXPECT_EQ(driver.shows("missionLayer"), position == Switch::ON);
        // The button inverts what the ten seconds left: a panel still open closes, a folded one
        // opens.
        driver.tap("btn_mission");
        EXPECT_EQ(driver.shows("missionLayer"), position == Switch::OFF);
    }
}

TEST_F(Hud, TheViewShowsWholeTheUnitsThatStandAtTheBackOfTheCastleArea) {
    start();
    lookAt(*scene, -kPlenty);  // As far left as the view goes.
    for (const int ID : {101, 205, 305, 401, 411, 501, 506, 214, 310, 407}) {
        Fighter& unit = place(Clan::player, ID, 50);  // The back of the castle area, where a retreat may end.
        unit.changeState(State::idle);
        pass(0.2);
        const Rect body = unit.animNode->screenBox();
        EXPECT_GE(body.x, 0) << ID;
        EXPECT_LE(body.right(), screenSize().width) << ID;
        unit.removeFromParent();
    }
}

/// Every node under `node` that puts something on the screen, in the order in which they are drawn.
void inDrawingOrder(const Node& node, std::vector<const Node*>& order) {
    if (!node.isVisible() || node.opacity() <= 0) return;
    const auto drawsItself = [&] {
        const bool paints = dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Image*>(&node) ||
                            dynamic_cast<const Label*>(&node) || dynamic_cast<const BitmapLabel*>(&node);
        if (paints && node.screenBox().width > 0 && node.screenBox().height > 0) order.push_back(&node);
    };
    // Relies on the children being sorted by z. Those below zero are drawn before their parent,
    // the rest after it: with children at -1, 0 and 2 the order is -1, parent, 0, 2.
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->z() < 0; ++child) inDrawingOrder(**child, order);
    drawsItself();
    for (; child != node.children().end(); ++child) inDrawingOrder(**child, order);
}

bool isWithin(const Node& node, const Node& ancestor) {
    for (const Node* up = &node; up; up = up->parent())
        if (up == &ancestor) return true;
    return false;
}

bool overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict: boxes that only share an edge, such as 0 to 10 and 10 to 20, do
    // not overlap.
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

TEST(HudOverUnits, NothingAUnitShowsIsHiddenByTheHudAtAnySize) {
    // The top lanes' units, whose bars, icons and numbers reach the top of the screen, and a boss on lane 2.
    constexpr std::array kHighFliers{214, 310, 407, 216, 213, 403, 512};
    constexpr int kAttackUp = 5;
    for (const PixelSize size :
         {PixelSize{960, 640}, PixelSize{1136, 640}, PixelSize{1386, 640}, PixelSize{960, 720}}) {
        Driver driver({.size = size});
        MainScene& scene = startEmptyBattle(driver);
        constexpr double kFirstX = 60, kGap = 90;
        // Fills the width: at 960, units stand at 60, 150 and so on up to 870, ten in all, and the
        // IDs repeat after the seventh.
        for (int next = 0; kFirstX + kGap * next < screenSize().width; ++next) {
            fightUnit& unit =
                spawnUnit(scene, Clan::enemy, kHighFliers.at(next % kHighFliers.size()), 1, kFirstX + kGap * next);
            unit.readyAction = Order::def;
            unit.changeState(State::idle);
            buffSystem::extend(unit, kAttackUp);
            unit.beAttackedCallBack(12345);
        }
        waitBattleTime(driver, 0.4);  // The numbers have grown and risen into the top bar.

        std::vector<const Node*> order;
        inDrawingOrder(scene, order);
        int crossings = 0;
        for (std::size_t mark = 0; mark < order.size(); ++mark) {
            if (!isWithin(*order[mark], *scene.damEffctLayer)) continue;
            // Whatever comes later in the order is painted on top, so a HUD node after this index
            // that overlaps the mark would hide it.
            for (std::size_t hud = mark + 1; hud < order.size(); ++hud)
                EXPECT_FALSE(isWithin(*order[hud], *scene.gui) &&
                             overlap(order[hud]->screenBox(), order[mark]->screenBox()))
                    << order[hud]->path() << " hides a mark at " << size.width << " x " << size.height;
            // HUD nodes drawn earlier lie beneath the mark. Counting these overlaps proves that
            // marks reach the HUD at all; without that, the check above could pass with nothing
            // near.
            for (std::size_t hud = 0; hud < mark; ++hud)
                crossings +=
                    isWithin(*order[hud], *scene.gui) && overlap(order[hud]->screenBox(), order[mark]->screenBox());
        }
        EXPECT_GT(crossings, 0) << "no mark reaches the HUD at " << size.width << " x " << size.height;
    }
}

}  // namespace
}  // namespace game
