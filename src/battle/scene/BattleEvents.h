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

/// The tutorial's steps in the order in which it takes them, each waiting for the player to do one thing; the event
/// "guide_step_" + its number ends it. The numbers are the game's own: the guide's table and the events follow them.
enum class GuideStep {
    none,  ///< Outside the tutorial, and before its first step.
    deploySoldier,
    deploySecondSoldier,
    retreat,
    advance,
    hold,
    chooseItem,
    castItem,  ///< A tap on the field with the chosen item skill.
    castCastleSkill,
    deployBoss,
    speedUp,
    freePlay,  ///< The whole HUD works until the boss's skill is ready.
    useBossSkill,
};
constexpr int kGuideSteps = static_cast<int>(GuideStep::useBossSkill);

constexpr BattleEvent guideStepEvent(GuideStep step) {
    return static_cast<BattleEvent>(static_cast<int>(BattleEvent::guide_step_1) + static_cast<int>(step) - 1);
}
static_assert(guideStepEvent(GuideStep::useBossSkill) == BattleEvent::guide_step_12);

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
