#pragma once

namespace game {

/// What the parts of a battle tell each other over the scene's channel.
enum class BattleEvent {
    gameStart,
    addSoul,
    reduceSoul,
    addFood,
    reduceFood,
    updateGold,
    mission,       ///< A kill was counted.
    bindMst,       ///< An own boss has come; carries the boss.
    unbindMst,     ///< An own boss has died; carries the boss.
    unchooseItem,  ///< Any other action drops a chosen item skill.
    itemSkillCD,   ///< The chosen item skill was cast.
    itemFull,
    readyKillTengman,  ///< The vines of castle 8 are to end.
    // The player has done what that step of the tutorial asks.
    guide_step_1,
    guide_step_2,
    guide_step_3,
    guide_step_4,
    guide_step_5,
    guide_step_6,
    guide_step_7,
    guide_step_8,
    guide_step_9,
    guide_step_10,
    guide_step_11,
    guide_step_12,
};

constexpr BattleEvent guideStepEvent(int step) {
    return static_cast<BattleEvent>(static_cast<int>(BattleEvent::guide_step_1) + step - 1);
}

/// What the scene itself reacts to.
enum class GameEvent {
    win,
    lose,
    timeup,
    _90P,  ///< The enemy castle's first fall: the second phase of waves.
    _70P,  ///< Its second: the third phase.
    bossGate,
    openWarning,
    closeWarning,
};

/// Why a panel stands over the battle.
enum class Outcome { pause, win, lose, timeup };

}  // namespace game
