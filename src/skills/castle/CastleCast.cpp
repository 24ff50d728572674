/*
 * Gives castle skills their damage, their strikes and their art. The damage is worked out once, in
 * the constructor, and stays fixed for the whole cast. Hazards strike through timers of their own,
 * and looping art checks `isReadyKill` at the end of each round, so setting that flag ends it with
 * a delay of up to one round. Pictures shown here are kept as parts, which holds the cast in the
 * scene until they are gone.
 */
#include "skills/castle/CastleCast.h"

#include "battle/unit/castle.h"
#include "runtime/platform/Sound.h"
#include "runtime/tables/Formula.h"

namespace game {
namespace {

/// How near a moving hazard has to pass.
constexpr double kPassingReach = 50;
constexpr double kRollSpeed = 500;
// A roll covers 50 between two tests and each test reaches 50 to either side, so no enemy standing
// in the way is skipped. A higher speed or longer interval must keep that step below 100.
constexpr double kRollTestInterval = 0.1;

int ownSkillLevel(const MainScene& scene, int castleID) {
    if (player().g_gameMode == GameMode::tutorial) return scene.castleData().skillLv;
    const auto owned = player().g_castle_list.find(castleID);
    // A castle that is not in the player's list casts at level 1.
    return owned == player().g_castle_list.end() ? 1 : owned->second.skillLv;
}

// The side is tested first, so the game mode chooses between formulas only for the enemy's casts.
// In the tower the damage depends on the stage in place of `lv` and the world.
double damageOf(const castleSkillArgs& args, int castleID) {
    const CastleSkillRow& row = castleSkillRow(args.bindID);
    if (args.clan == Clan::player)
        return ArithmaticFromConfig("castleSkDam_1", row.value_base, row.value_add,
                                    ownSkillLevel(args.delegate, castleID));
    if (player().g_gameMode == GameMode::tower)
        return ArithmaticFromConfig("castleSkDam_3", row.value_base, player().g_stage_data_challenge);
    const int world = args.delegate.worldIndex;
    return ArithmaticFromConfig("castleSkDam_2", row.value_base, row.value_add, args.lv, world, world);
}

}  // namespace

CastleCast::CastleCast(const castleSkillArgs& args, int castleID)
    : SkillCast(args.delegate, args.par, args.clan),
      row(castleSkillRow(args.bindID)),
      dam(damageOf(args, castleID)),
      skeleton_("castle" + std::to_string(castleID) + "skill") {
    // From now on an update that finds no part removes the cast, so a skill has to show, load or
    // wait for something right after construction.
    startUpdates();
}

fightUnit& CastleCast::ownCastle() const {
    return *delegate.getCastle(clan);
}

// ---- Deeds

void CastleCast::strike(fightUnit& enemy, Knock knock) const {
    enemy.beAttackedCallBack(dam);
    if (knock == Knock::up) enemy.jump();
    buffSystem::extend(enemy, row.buff);
}

void CastleCast::strikeInPassing(Node& hazard, double interval, int maxVictims) {
    hazard.every(interval, [this, &hazard, maxVictims, struck = UnitSet{}]() mutable {
        // The set lives in the timer's callback, so each hazard counts its own victims. The limit
        // is tested before `insert`: with a limit of 2, a third enemy is neither struck nor
        // recorded.
        for (fightUnit& enemy : enemies() | within(kPassingReach, hazard.x()))
            if (struck.size() < maxVictims && struck.insert(enemy)) strike(enemy, Knock::up);
    });
}

void CastleCast::rollAcrossField(Node& hazard) {
    // The time follows from the distance: a range of 1000 takes 2 seconds.
    hazard.run(sequence(moveBy(row.range / kRollSpeed, forward(row.range)), removeSelf()));
    strikeInPassing(hazard, kRollTestInterval);
}

void CastleCast::playSound() const {
    GAME_OS::playSFX(row.sfx);
}

// ---- Art

void CastleCast::loadArt(std::function<void()> start) {
    SkillCast::loadArt(skeleton_, kCastleSkillSheet, std::move(start));
}

Armature& CastleCast::play(std::string_view movement, const Placing& placing, armaEvents events,
                           Afterwards afterwards) {
    return playArt(skeleton_, movement, placing, std::move(events), afterwards);
}

Armature& CastleCast::playUntilKill(std::string_view movement, const Placing& placing, std::string ending) {
    const auto endIfAsked = [this, placing, ending = std::move(ending)](Armature& loop, const std::string&) {
        if (!isReadyKill) return;
        // The loop may have moved since it was placed, so the ending takes over its present
        // position. It is created before the loop goes, which leaves the cast no moment without a
        // part.
        if (!ending.empty()) play(ending, placing).setPosition(loop.position());
        loop.removeFromParent();
    };
    return play(movement, placing, {.loopCallBack = endIfAsked});
}

KeyframeEffect& CastleCast::show(std::string_view effect, const Placing& placing, KeyframeEffect::Callback onEnd) {
    // The effect is created on the layer itself, so it is only arranged and kept here, where
    // `place` would add it as well.
    KeyframeEffect& shown = createArmaConfig(effect, par(), std::move(onEnd));
    arrange(shown, placing, clan);
    return keep(shown);
}

KeyframeEffect& CastleCast::showUntilKill(std::string_view effect, const Placing& placing, std::string ending) {
    return show(effect, placing, [this, placing, ending = std::move(ending)](KeyframeEffect& loop) {
        if (!isReadyKill) return;
        if (!ending.empty()) show(ending, placing).setPosition(loop.position());
        loop.removeFromParent();
    });
}

// ---- Time

void CastleCast::repeatUntilKill(Node& picture, Action round) {
    const auto leaveIfAsked = [this, &picture] {
        if (isReadyKill) picture.removeFromParent();
    };
    picture.run(repeatForever(sequence(std::move(round), call(leaveIfAsked))));
}

void atRandomPauses(Node& carrier, std::function<double()> pause, std::function<void()> function) {
    // Drawn beforehand, because the call below moves `pause` into the callback and C++ does not
    // fix the order in which arguments are evaluated.
    const double seconds = pause();
    carrier.after(seconds, [&carrier, pause = std::move(pause), function = std::move(function)] {
        function();
        // Arms the next timer only after the function has run, so one timer at a time is pending.
        atRandomPauses(carrier, pause, function);
    });
}

}  // namespace game
