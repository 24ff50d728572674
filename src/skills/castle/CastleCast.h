#pragma once

#include "battle/attack/Targets.h"
#include "engine/base/Random.h"
#include "runtime/effects/KeyframeEffect.h"
#include "skills/ActionCallBack.h"
#include "skills/SkillCast.h"

namespace game {

inline const std::string kCastleSkillSheet = "other/castle_skill";

enum class Knock { none, up };

/// On lane 1.
inline constexpr auto grounded = where([](const fightUnit& unit) { return unit.hType == 1; });

/// One cast of a castle skill: all that the twenty have in common, so that each is a short function over it.
///
/// It knows the side, the damage and the direction, finds and strikes the enemy, and shows the art.
class CastleCast : public SkillCast {
public:
    CastleCast(const castleSkillArgs& args, int castleID);

    const CastleSkillRow& row;
    const double dam;
    /// Set by a lasting skill when its time is up: looping art then ends with its loop.
    bool isReadyKill = false;

    // ---- Places

    /// Where the skill starts, at the caster's end of the field.
    Vec2 origin(double height = 0) const { return {clan == Clan::player ? row.posx_1 : row.posx_2, height}; }
    /// A step towards the other end.
    Vec2 forward(double distance, double rise = 0) const { return {forwardOf(clan) * distance, rise}; }
    /// The point that far in front of the origin.
    Vec2 ahead(double distance, double height = 0) const { return origin(height) + forward(distance); }
    /// Above the row's first height, up to its second.
    double randomHeight() const { return rng().between(row.posy.at(0) + 1, row.posy.at(1)); }

    // ---- Targets

    /// Those that can be hit.
    auto enemies() const { return enemiesOf(delegate, clan) | fighters | alive; }
    /// Those that can be aimed at from the origin, even if their last hit point has just gone.
    auto sighted() const {
        const auto notDead = where([](const fightUnit& unit) { return unit.status != State::dead; });
        return enemiesOf(delegate, clan) | fighters | notDead | within(row.range, origin().x);
    }
    /// The nearest to the origin of those in range that can be hit, or null.
    fightUnit* castle_find_enemy() const { return nearestTo(origin().x, enemies() | within(row.range, origin().x)); }
    /// A filter for the stretch of that length in front of the origin, without its ends.
    auto inBand(double length) const { return within(length / 2, ahead(length / 2).x); }
    fightUnit& ownCastle() const;

    // ---- Deeds

    /// The damage, then the knock, then the row's buff if it has one.
    void strike(fightUnit& enemy, Knock knock) const;
    /// Gives the number of victims.
    int strikeAll(auto&& victims, Knock knock) const {
        int count = 0;
        for (fightUnit& enemy : victims) {
            strike(enemy, knock);
            ++count;
        }
        return count;
    }
    /// Every `interval`, for as long as the hazard exists, knocks up each enemy beside it that it has not yet struck.
    void strikeInPassing(Node& hazard, double interval, int maxVictims = std::numeric_limits<int>::max());
    /// Sends the hazard along the row's range at a steady pace, striking in passing, and removes it there.
    void rollAcrossField(Node& hazard);
    void playSound() const;

    // ---- Art

    /// Loads the skill's skeletal animation, which `play` needs, and then starts.
    void loadArt(std::function<void()> start);
    Armature& play(std::string_view movement, const Placing& placing, armaEvents events = {},
                   Afterwards afterwards = Afterwards::remove);
    /// Loops the movement until the first end of a loop after `isReadyKill`, when `ending` takes its place.
    Armature& playUntilKill(std::string_view movement, const Placing& placing, std::string ending = {});
    KeyframeEffect& show(std::string_view effect, const Placing& placing, KeyframeEffect::Callback onEnd = {});
    /// As `playUntilKill`, for a looping sprite effect.
    KeyframeEffect& showUntilKill(std::string_view effect, const Placing& placing, std::string ending = {});

    // ---- Time

    /// Repeats the action on the picture, and removes that at the first end of a round after `isReadyKill`.
    void repeatUntilKill(Node& picture, Action round);

private:
    const std::string skeleton_;
};

/// Calls again and again, each time after a fresh `pause()`, for as long as the carrier exists.
void atRandomPauses(Node& carrier, std::function<double()> pause, std::function<void()> function);

inline double randomTenths(int low, int high) {
    return rng().between(low, high) / 10.0;
}

inline double randomHundredths(int low, int high) {
    return rng().between(low, high) / 100.0;
}

}  // namespace game
