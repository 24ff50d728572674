/*
 * Ranks the fighting allies in front of a support soldier by how much they need it, then gives the
 * help. The search hands back an ally together with its need; the act itself checks neither range
 * nor need again. Both read the supporter's attack rule, whose support kind decides between
 * healing, buffing one ally and buffing the side.
 */
#include "battle/unit/assistAction.h"

#include "battle/attack/Hitter.h"
#include "battle/unit/Fighter.h"

namespace game {
namespace {

/// The other support kinds buff the one ally.
constexpr int kHealer = 1;
constexpr int kBuffsTheSide = 4;

bool InAssitRegion(const Fighter& supporter, const fightUnit& ally) {
    return std::abs(supporter.bodyPosition().x - ally.bodyPosition().x) < supporter.atkRange;
}

/// Whether the ally has all that the supporter can give.
bool judgeAssitBuff(const Fighter& supporter, const fightUnit& ally) {
    const AttackRule& rule = *supporter.atkLogic;
    // Healing is capped at maxhp, so the exact comparison does come true for a healed ally.
    return rule.param.supportKind == kHealer ? ally.hp == ally.maxhp : ally.buffs.has(rule.buff);
}

// With a range of 200, a hurt ally 150 away is helpNow for a healer and one 250 away is helpFar.
Need needOf(const Fighter& supporter, const fightUnit& ally) {
    const bool near = InAssitRegion(supporter, ally);
    if (judgeAssitBuff(supporter, ally)) return near ? Need::nothingNear : Need::nothingFar;
    return near ? Need::helpNow : Need::helpFar;
}

void playEffects(const Fighter& supporter, const fightUnit& ally) {
    const Hitter hitter(supporter);
    const AttackRule& rule = hitter.rule();
    if (rule.component.isOwnEffect) {
        Node& effect = hitter.showEffect(OwnEffect::tx0, supporter.bodyPosition(), 1);
        effect.setZ(supporter.animNode->z());
    }
    if (rule.beAtk_eff.isOwnEffect) hitter.showEffect(OwnEffect::tx1, ally.bodyPosition() + hitter.offset(), 1);
}

}  // namespace

FrontAim findFrontAim(const Fighter& supporter) {
    FrontAim best;
    for (fightUnit& ally : unitsOf(supporter.delegate, supporter.clan) | fighters | alive) {
        // The cast depends on the `fighters` filter above, since a castle is no Fighter.
        if (!supporter.judgeEmyInFront(ally) || static_cast<Fighter&>(ally).atkLogic->type == AttackKind::support)
            continue;
        // The strict comparison keeps the first of equals. Even an ally that lacks nothing beats
        // nobody, so the pointer stays null only when no ally qualifies.
        if (const Need need = needOf(supporter, ally); need > best.need) best = {need, &ally};
        if (best.need == Need::helpNow) break;
    }
    return best;
}

void assist(Fighter& supporter, fightUnit& ally) {
    const AttackRule& rule = *supporter.atkLogic;
    if (rule.param.supportKind == kHealer) {
        ally.reAddHp(std::max(supporter.atk, 0.0));  // Weaknesses add up, and can take an attack below nothing.
    } else if (rule.param.supportKind == kBuffsTheSide) {
        // Allies that have the buff are dropped before the cap, so they use up none of the dam_max
        // places.
        const auto lacking =
            where([&](const fightUnit& other) { return &other != &supporter && !other.buffs.has(rule.buff); });
        for (fightUnit& other :
             unitsOf(supporter.delegate, supporter.clan) | fighters | alive | lacking | atMost(rule.dam_max))
            buffSystem::extend(other, rule.buff);
    } else {
        buffSystem::extend(ally, rule.buff);
    }
    playEffects(supporter, ally);
}

}  // namespace game
