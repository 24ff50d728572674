/*
 * Lets each soldier and boss of the configuration fight for either side and checks that its
 * attack, help or skill takes effect. Each round clears the field, places a fighter and its
 * targets by hand and waits for hit points or buffs to change. Distances are multiplied by
 * forwardOf(), so one set of numbers serves both directions of march.
 */
#include "battle/Field.h"

namespace game {
namespace {

/// A plain soldier of that lane, to be hit.
int targetOn(int lane) {
    for (const SoldierRow& row : retConfData<SoldierRow>())
        if (row.hType == lane && !isBoss(row.ID) && attackRule(row.ID).type != AttackKind::support) return row.ID;
    fail("nobody walks on lane {}", lane);
}

class EveryFighter : public Field, public testing::WithParamInterface<Clan> {
protected:
    // One battle serves all rows of a test, so its clock is set too high to run out.
    EveryFighter() { start().timeLen = kPlenty; }

    const Clan clan = GetParam();
    const Clan foe = opponentOf(clan);
};

TEST_P(EveryFighter, MarchesAndDamagesTheCastleOrHelpsItsAlly) {
    castle& target = *scene->getCastle(foe);
    for (const SoldierRow& row : retConfData<SoldierRow>()) {
        clear();
        // Refilled for each row, or the damage done by the one before would count for this one.
        target.hp = target.maxhp = kPlenty;
        const double x = target.bodyPosition().x - forwardOf(clan) * 1500;
        const AttackRule& rule = *place(clan, row.ID, x).atkLogic;
        if (rule.type != AttackKind::support) {
            EXPECT_TRUE(soon([&] { return isHurt(target); }, 60)) << row.ID;
            continue;
        }
        Fighter& ally = dummy(clan, 101, x + forwardOf(clan) * 1000);
        // Far below its maximum, so that healing has room to show.
        ally.hp = 1;
        EXPECT_TRUE(soon([&] { return ally.hp > 1 || ally.buffs.has(rule.buff); }, 60)) << row.ID;
    }
}

TEST_P(EveryFighter, HitsEachLaneThatItCovers) {
    for (const SoldierRow& row : retConfData<SoldierRow>()) {
        if (attackRule(row.ID).type == AttackKind::support) continue;
        // Cut to lanes 1 to 4: hType 2 with 1 down and 3 up covers 1 to 4, not 5.
        for (int lane = std::max(1, row.hType - row.affect_line.down);
             lane <= std::min(4, row.hType + row.affect_line.up); ++lane) {
            clear();
            const Fighter& target = dummy(foe, targetOn(lane), 1800);
            place(clan, row.ID, 1800 - forwardOf(clan) * 1200);
            EXPECT_TRUE(soon([&] { return isHurt(target); }, 40)) << row.ID << " against lane " << lane;
        }
    }
}

TEST_P(EveryFighter, EachBossSkillHitsACrowd) {
    for (const SoldierRow& row : retConfData<SoldierRow>()) {
        if (!isBoss(row.ID)) continue;
        clear();
        Fighter& boss = place(clan, row.ID, 1800 - forwardOf(clan) * 1200);
        for (int i = 0; i < 8; ++i)
            dummy(foe, targetOn(std::max(1, row.hType - row.affect_line.down)), 1800 + forwardOf(clan) * 50 * i);
        ASSERT_TRUE(soon([&] { return boss.status == State::atk || boss.status == State::skill; }, 40)) << row.ID;
        boss.changeState(State::skill);
        soon([&] { return boss.status != State::skill; }, 10);
        // With the boss gone it starts no further attacks, while hits still under way have 4
        // seconds to land.
        boss.removeFromParent();
        EXPECT_TRUE(soon([&] { return std::ranges::any_of(unitsOf(*scene, foe) | fighters, isHurt); }, 4)) << row.ID;
    }
}

INSTANTIATE_TEST_SUITE_P(OnEitherSide, EveryFighter, testing::Values(Clan::player, Clan::enemy),
                         [](const auto& side) { return side.param == Clan::player ? "player" : "enemy"; });

}  // namespace
}  // namespace game
