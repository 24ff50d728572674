/*
 * Turns one kill into its rewards. What castles and fighters have in common is booked first, then
 * each kind's own, and the energy last. Missions and energy are optional parts of the scene and
 * are skipped where the mode has not set them up.
 */
#include "battle/scene/KillRewards.h"

#include "battle/hud/soulEffect.h"
#include "battle/scene/MainScene.h"
#include "battle/unit/castle.h"
#include "runtime/rules/Chance.h"

namespace game {
namespace {

/// The bounties before it are those of the soldiers' sizes and the bosses.
constexpr int kCastleBounty = 6;

void bookCastle(MainScene& scene) {
    const castle& own = *scene.getCastle(Clan::player);
    // Unharmed means full hit points at this moment, so damage that was healed before the enemy
    // castle fell does not count.
    if (scene.missionList && own.hp == own.maxhp) scene.missionList->completeUnharmedWin();
}

void bookFighter(MainScene& scene, const fightUnit& enemy) {
    // Bosses do not count towards the missions.
    if (enemy.classType == ClassType::army && scene.missionList) {
        scene.missionList->countKill(enemy.ID);
        scene.sendEvent(BattleEvent::mission);
    }
    const SoldierRow& row = soldierRow(enemy.ID);
    if (rollBelow(row.dropG)) {
        scene.ledger.addGold(dropGold(enemy.maxhp));
    }
    // Half of the row's soul, with an odd figure rounded up: 5 gives 3.
    soulEffect(scene, enemy.bodyPosition(), (row.soul + 1) / 2);
    if (enemy.classType == ClassType::boss && player().g_gameMode == GameMode::tower)
        scene.sendGameEvent(GameEvent::bossGate);
}

}  // namespace

void bookKill(MainScene& scene, const fightUnit& enemy) {
    if (player().g_gameMode == GameMode::tutorial) return;

    // A support soldier's attack is a mark, not a strength.
    const bool attackCounts = enemy.isCastle() || !soldierRow(enemy.ID).hasPercentAttack();
    scene.ledger.earn(countExp({.hp = enemy.maxhp, .atk = attackCounts ? enemy.atk : 0, .def = enemy.def}),
                      enemy.score);
    // A castle has size 0, so it needs a bounty index of its own.
    player().g_task_list[enemy.isCastle() ? kCastleBounty : sizeOfUnit(enemy.ID)].record += enemy.score;

    if (enemy.isCastle()) {
        bookCastle(scene);
    } else {
        bookFighter(scene, enemy);
    }
    if (scene.energyData) scene.energyData->dropEnergy(enemy.ID);
}

}  // namespace game
