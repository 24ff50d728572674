/*
 * Puts timed buffs on a unit and takes them off again. A buff must find a living target, not be
 * refused, win its roll and fit with what is active; then it joins the list and its timers start.
 * Both its start and its end rebuild the unit's stats from the base values and the list, so buffs
 * may end in any order without leaving a trace.
 */
#include "battle/unit/buffSystem.h"

#include "battle/unit/fightUnit.h"
#include "runtime/rules/Chance.h"

namespace game {
namespace {

constexpr double kTickSeconds = 0.9;
constexpr double kSlowShare = 0.3;
/// What a tick takes, in percent of the maximum hit points, when the buff's row names no strength.
constexpr double kUnratedBurnPercent = 2;

/// A buff's timers run on the unit under a tag of their own, clear of the unit's.
int tagOf(const BuffRow& buff) {
    constexpr int kFirstBuffTag = 100;
    // The ticks and the expiry of a buff share its tag, so one stop ends both. Buff 7 runs under
    // 107.
    return kFirstBuffTag + buff.ID;
}

Control controlOf(BuffKind kind) {
    switch (kind) {
        case BuffKind::stun: return Control::stun;
        case BuffKind::root: return Control::restriction;
        case BuffKind::fear: return Control::dread;
        default: return Control::none;
    }
}

double tickDamage(const BuffRow& buff, double maxhp) {
    // With 130 maximum hit points, a strength of 5 takes floor(6.5) = 6 and an unnamed one
    // ceil(2.6) = 3.
    return buff.value > 0 ? std::floor(maxhp * buff.value / 100) : std::ceil(maxhp * kUnratedBurnPercent / 100);
}

}  // namespace

void buffSystem::extend(fightUnit& unit, int buffID, AllowCastle allowCastle) {
    if ((unit.isCastle() && allowCastle == AllowCastle::no) || !unit.isAlive()) return;
    const BuffRow* buff = get_row_data<BuffRow>(buffID);
    if (!buff || unit.buffs.refuses(*buff)) return;
    if (rollAtMost(buff->trigle) && unit.buffs.stacksWithActive(*buff)) unit.buffs.triggleBuff(*buff);
}

bool buffSystem::has(int buffID) const {
    return std::ranges::count(active_, buffID, &BuffRow::ID) > 0;
}

bool buffSystem::has(BuffKind kind) const {
    return std::ranges::count(active_, kind, &BuffRow::type) > 0;
}

bool buffSystem::refuses(const BuffRow& buff) const {
    // A boss can still be rooted.
    if (unit_.classType == ClassType::boss && (buff.type == BuffKind::stun || buff.type == BuffKind::fear)) return true;
    // Immunity stops the buffs that clearAllBuff would end, as both go by isClear.
    return buff.isClear && has(BuffKind::immunity);
}

bool buffSystem::stacksWithActive(const BuffRow& buff) const {
    // The first control effect holds until it ends: a rooted unit cannot be stunned meanwhile.
    // Slows exclude each other whatever their ID; other buffs exclude just their own ID, and a
    // repeat does not extend the time.
    if (controlOf(buff.type) != Control::none) return unit_.actionStatus == Control::none;
    return buff.type == BuffKind::slow ? !has(BuffKind::slow) : !has(buff.ID);
}

void buffSystem::triggleBuff(const BuffRow& buff) {
    // The list and the timers keep the address of the row, so the table must not move while a buff
    // runs.
    active_.push_back(&buff);
    refreshBattleAttr();
    if (buff.type == BuffKind::damageOverTime)
        unit_.every(
            kTickSeconds, [this, &buff] { unit_.beAttackedCallBack(tickDamage(buff, unit_.maxhp)); }, tagOf(buff));
    // A walk keeps the pace that it began with.
    if (buff.type == BuffKind::slow && unit_.status == State::walk) unit_.changeState(State::walk);
    unit_.after(
        buff.time, [this, &buff] { ClearUp(buff); }, tagOf(buff));
}

void buffSystem::ClearUp(const BuffRow& buff) {
    // The buff has to be off the list before the stats are rebuilt from it.
    std::erase(active_, &buff);
    unit_.stop(tagOf(buff));
    refreshBattleAttr();
    if (buff.type == BuffKind::slow && (unit_.status == State::walk || unit_.status == State::tread))
        unit_.changeState(unit_.status);
}

void buffSystem::clearAllBuff() {
    // ClearUp erases from active_, so the loop runs over a copy.
    for (const BuffRow* buff : std::vector(active_))
        if (buff->isClear) ClearUp(*buff);
}

void buffSystem::refreshBattleAttr() {
    ++changes_;
    const auto percent = [this](BuffKind kind) {
        double sum = 0;
        for (const BuffRow* buff : active_) sum += buff->type == kind ? buff->value : 0;
        return sum;
    };
    const auto raised = [](double base, double byPercent) { return base * (1 + byPercent / 100); };
    using enum BuffKind;
    // Percentages are summed before they are applied, and the talent is added unscaled: base 200
    // with 30 up, 10 down and a talent of 15 gives 200 * 1.2 + 15 = 255.
    unit_.atk = raised(unit_.baseAtk, percent(attackUp) - percent(attackDown)) + unit_.atkTalent;
    unit_.def = raised(unit_.baseDef, percent(defenceUp) - percent(defenceDown)) + unit_.defTalent;
    unit_.duck = raised(unit_.baseDuck, percent(dodgeUp) - percent(dodgeDown));
    unit_.accuracy = raised(unit_.baseAccuracy, -percent(accuracyDown));
    unit_.speed = unit_.baseSpeed * (has(slow) ? kSlowShare : 1);
    unit_.invincible = has(invincible);

    // Starting from none is what frees the unit when its control effect has ended.
    unit_.actionStatus = Control::none;
    for (const BuffRow* buff : active_)
        if (controlOf(buff->type) != Control::none) unit_.actionStatus = controlOf(buff->type);
}

}  // namespace game
