/*
 * Plays through the stages and tower floors with changing teams and checks general rules after
 * each step instead of particular results. The fight helper presses the slots and pushes the enemy
 * castle through its phases, while the rule check and the stuck watch look at the whole field. Two
 * further tests use the same battles to show that equal seeds repeat a game exactly and that
 * fighting causes no resource lookups.
 */
#include "battle/Field.h"
#include "engine/storage/Resources.h"

namespace game {
namespace {

/// The first rule of a battle that does not hold now; empty when all do.
std::string brokenRule(const MainScene& scene) {
    constexpr double kHighestKnockUp = 100;
    constexpr double kFurthestPush = 1500;
    if (scene.ledger.soul() < 0 || scene.ledger.soul() > scene.ledger.maxSoul()) return "soul is out of range";
    if (scene.ledger.food() < 0 || scene.ledger.food() > scene.ledger.foodMax()) return "food is out of range";
    for (const Clan clan : {Clan::player, Clan::enemy}) {
        int population = 0;
        for (const fightUnit& unit : unitsOf(scene, clan) | fighters) {
            const SoldierRow& row = soldierRow(unit.ID);
            const auto [x, y] = unit.bodyPosition();
            // Zero when the unit stands on its own lane, whatever the height of its art, because
            // the foot offset is added before the lane's height is taken away.
            const double aboveLane = y + row.foot_dt - getBattleNode(fmt::format("my_line_{}", row.hType)).y;
            // One test covers all five values, since a NaN in any of them makes the sum a NaN.
            if (std::isnan(unit.hp + unit.atk + unit.def + x + y)) return fmt::format("{} has a NaN", unit.ID);
            if (aboveLane < -1e-6 || aboveLane > kHighestKnockUp + 1e-6)
                return fmt::format("{} is off its lane", unit.ID);
            if (x < -kFurthestPush || x > BATTLE_LINE_LENGTH + kFurthestPush)
                return fmt::format("{} has left the field", unit.ID);
            // A dying unit no longer counts, though it is still on the field, so the ledger must
            // have released its place already.
            population += unit.isDying() ? 0 : row.occupy;
        }
        if (population != (clan == Clan::player ? scene.ledger.food() : scene.ledger.emyFood()))
            return "the population is miscounted";
    }
    return {};
}

/// Notices a unit that neither moves nor changes state for longer than any buff lasts.
class StuckWatch {
public:
    // Call it once a step, as it counts calls and not time. Each call builds a new map from the
    // units present, so those that have left are forgotten.
    const fightUnit* findStuck(const MainScene& scene) {
        constexpr int kLongestStandstill = 600;
        std::map<const fightUnit*, Sighting> now;
        for (const Clan clan : {Clan::player, Clan::enemy})
            for (const fightUnit& unit : unitsOf(scene, clan) | fighters) {
                Sighting& seen = now[&unit] = {unit.status, unit.bodyPosition().x, 0};
                const auto last = last_.find(&unit);
                // These units may stand still for a good reason. Their count starts again at zero,
                // so a long wait is not held against them later.
                const bool mayWait =
                    unit.status == State::assistWait || unit.actionStatus != Control::none || scene.isGamePause();
                if (!mayWait && last != last_.end() && last->second.status == seen.status && last->second.x == seen.x)
                    seen.steps = last->second.steps + 1;
                if (seen.steps > kLongestStandstill) return &unit;
            }
        last_ = std::move(now);
        return nullptr;
    }

private:
    struct Sighting {
        State status;
        double x;
        int steps;
    };
    std::map<const fightUnit*, Sighting> last_;
};

/// A team that differs from battle to battle and can hold its own for a while.
void equip(int turn, int lv) {
    player().g_lv = MAX_LEVEL;
    player().g_game_speed_mode = SpeedMode::fast;
    for (const TeamSlot& slot : TEAM_PANEL_ATTR) {
        const std::vector<UnitRef> candidates = candidatesFor(slot.index);
        // Turn and slot together pick the candidate, wrapping at the end of the list: turn 3 and
        // slot 1 with four candidates take the first. The list must not be empty.
        enrol(slot.index, candidates[(turn + slot.index) % candidates.size()].ID, lv).energy = 1;
    }
}

/// Fights through all three phases, pressing every slot in turn, and leaves in the middle of it.
void fight(Driver& driver, MainScene& scene) {
    constexpr int kStepsPerPhase = 400;
    castle& enemy = *scene.getCastle(Clan::enemy);
    StuckWatch watch;
    // Up to 1200 steps. Every fifth presses a slot: step 5 gives pt_2, step 40 pt_9, and step 45
    // starts again with pt_1.
    for (int step = 1; step <= 3 * kStepsPerPhase && !scene.gamePause(); ++step) {
        if (step % 5 == 0)
            driver.tap(scene.gui->get(fmt::format("left_down/pt_{}", step / 5 % 9 + 1)).screenPosition());
        if (scene.chooseItemSkill()) driver.tap(screenCenter());
        // Deals the difference down to 65 % of the maximum at step 400 and down to 45 % at steps
        // 800 and 1200. A castle that is already lower gets a blow of zero, not a negative one.
        if (step % kStepsPerPhase == 0)
            enemy.beAttackedCallBack(std::max(0.0, enemy.hp - enemy.maxhp * (step > kStepsPerPhase ? 0.45 : 0.65)));
        driver.step();
        // A failed assertion leaves only this function, so the calling test goes on with its next
        // row.
        ASSERT_EQ(brokenRule(scene), "");
        const fightUnit* stuck = watch.findStuck(scene);
        ASSERT_FALSE(stuck) << stuck->ID << " is stuck";
    }
}

/// Ten rows a test, so that they run side by side.
class EveryBattle : public testing::TestWithParam<int> {};

TEST_P(EveryBattle, StartsFightsAndIsLeftCleanly) {
    Driver driver;
    // The driver is kept for all ten rows, so each new battle also has to replace one that was
    // left unfinished. Rows beyond the stages are tower floors, numbered from 1 again.
    for (int row = GetParam(); row < GetParam() + 10; ++row) {
        const bool isTower = row > kStagesPerWorld;
        const int number = isTower ? row - kStagesPerWorld : row;
        SCOPED_TRACE(fmt::format("{} {}", isTower ? "floor" : "stage", number));
        equip(row, number / 3 + 1);
        fight(driver, startBattle(driver, isTower ? GameMode::tower : GameMode::story, number));
    }
}

// The range leaves out its end and gives the first row of each ten: 1, 11, 21 and so on. Stages
// and floors together must make a multiple of ten for the last test to end on the last floor.
INSTANTIATE_TEST_SUITE_P(StagesThenFloors, EveryBattle, testing::Range(1, kStagesPerWorld + kFloorsPerWorld, 10));

std::string playOut(std::int64_t seed) {
    Driver driver({.seed = seed});
    equip(3, 5);
    MainScene& scene = startBattle(driver, GameMode::story, 20);
    fight(driver, scene);
    std::string field;
    // Numbers are written in full precision, so equal texts mean equal values and not merely close
    // ones.
    for (const fightUnit& unit : unitsOf(scene, Clan::enemy))
        field += fmt::format("{} {} {};", unit.ID, unit.hp, unit.bodyPosition().x);
    return field;
}

TEST(Battles, EqualSeedsAndTouchesGiveEqualGames) {
    const std::string first = playOut(5);
    EXPECT_EQ(playOut(5), first);
    // Without this, a game that ignored its seed would pass as well.
    EXPECT_NE(playOut(6), first);
}

TEST(Battles, ReadNothingFromDiskWhileUnitsFight) {
    Driver driver;
    MainScene& scene = startBattle(driver, GameMode::story, 11);  // Neither castle has a skill to load.
    // Taken after the battle has started, so that loading it does not count.
    const std::size_t before = resourceLookups();
    for (int round = 0; round < 30; ++round) {
        for (const char* slot : {"pt_1", "pt_2", "pt_3"}) driver.tap(slot);
        driver.wait(1);
    }
    // Kills must have been booked, or an unchanged count could just mean that nobody fought.
    ASSERT_GT(scene.ledger.totalExp(), 0);
    EXPECT_EQ(resourceLookups(), before);
}

}  // namespace
}  // namespace game
