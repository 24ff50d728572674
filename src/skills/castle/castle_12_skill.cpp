/*
 * Fires three beams, one second apart. Each shot picks its height afresh, shows the beam there and
 * strikes in the same call, so there is no flight in which a target could move away.
 */
#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr int kShots = 3;
constexpr double kInterval = 1;
constexpr double kAimAbove = 50;
constexpr double kHalfThickness = 80;
constexpr double kScale = 2;

double findEnemyPos(const CastleCast& cast) {
    const fightUnit* enemy = firstOf(cast.sighted());
    return enemy ? enemy->getBeAtkPt().y + kAimAbove : cast.row.posy.front();
}

void shoot(CastleCast& cast) {
    cast.playSound();
    const double height = findEnemyPos(cast);
    cast.show("castle_12_sk", {cast.origin(height), kScale});
    // The aim lies 50 above the target's attack point, which is still inside the half thickness of
    // 80. A beam at height 150 takes attack points above 70 and below 230.
    const auto inBeam =
        where([height](const fightUnit& unit) { return std::abs(unit.getBeAtkPt().y - height) < kHalfThickness; });
    cast.strikeAll(cast.enemies() | cast.inBand(cast.row.range) | inBeam, Knock::up);
}

}  // namespace

/// Prism Beam: each beam strikes everything at the height of the first enemy in range.
void castle_12_skill(CastleCast& cast) {
    cast.volley(kShots, kInterval, [&cast](int) { shoot(cast); });
}

}  // namespace game
