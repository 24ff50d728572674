/*
 * Fills a portrait in one pass from `init`, which branches by the kind of unit. Each branch first
 * calls `showUnit` for the border, frame, picture and name, and then adds what applies to its
 * kind. Soldiers, bosses and castles go on to `showStanding`, which chooses between an enemy's
 * level, the lock and the owner's state; item skills make that choice themselves. `useGuide` is a
 * separate step for the caller.
 */
#include "screens/units/headNodeScript.h"

#include "runtime/rules/Assists.h"
#include "runtime/rules/Team.h"
#include "runtime/ui/Emblems.h"
#include "runtime/ui/arrowEffect.h"

namespace game {
namespace {

/// The kind frames that follow those of the soldiers' sizes and the bosses.
constexpr int kCastleKind = 6;
constexpr int kItemSkillKind = 7;

}  // namespace

void headNodeScript::init() {
    if (data_.unit.type == cardType::army)
        setArmyData();
    else if (data_.unit.type == cardType::castle)
        setCastleData();
    else
        setSkillData();

    // A portrait without an event is wired all the same, but its button is disabled.
    onTap(target(), "btn", data_.event).setEnabled(data_.event != nullptr);
}

void headNodeScript::setArmyData() {
    const int id = data_.unit.ID;
    const SoldierRow& row = soldierRow(id);
    // Awakening starts at `wake_lv` itself: if that is 10, level 9 is plain and level 10 awakened.
    // An enemy's level comes from the caller, the player's from his own record.
    const bool awakened = row.wake_lv <= (data_.isEnemy ? data_.lv : levelOf(data_.unit));
    if (isBoss(id)) {
        // A boss has a second picture for the awakened state, whereas a soldier keeps his one
        // picture and is tinted.
        showUnit(kBossSize, fmt::format("soldier{}{}.png", id, awakened ? 2 : 1));
    } else {
        showUnit(sizeOfUnit(id), fmt::format("soldier{}.png", id));
        // Has to follow `showUnit`, which sets the head back to the default colour.
        if (awakened) widget("btn/head").setColor(ARMY_COLOR_STYLE.OUR_WAKE);
    }
    showRaceAndType(target(), row.race, row.type);
    showEnergyWon();
    showStanding();
}

void headNodeScript::setCastleData() {
    const CastleRow& row = castleRow(data_.unit.ID);
    showUnit(kCastleKind, fmt::format("nest{}.png", row.ID));
    showRaceAndType(target(), row.race, row.type);
    showEnergyWon();
    showStanding();
}

void headNodeScript::setSkillData() {
    showUnit(kItemSkillKind, fmt::format("djjn{}.png", data_.unit.ID));
    widget("race").setVisible(false);
    widget("type").setVisible(false);
    // A figure of a skill shows no lock either, unlike the other kinds, whose lock appears on
    // figures too.
    if (data_.isFigure) return;

    if (isOwned(data_.unit))
        showOwnerState();
    else
        showLock();
}

void headNodeScript::showUnit(int kind, const std::string& portrait) {
    const UnitTerms terms = termsOf(data_.unit);
    const std::string border = fmt::format("bfg{}.png", terms.border);
    setButtonTex(widget<Button>("btn"), {border, border, border});
    widget<Image>("btn/wkang").setFrame(fmt::format("wkuang{}.png", kind));

    auto& head = widget<Image>("btn/head");
    head.setFrame(portrait);
    head.setColor(ARMY_COLOR_STYLE.DEFAULT);
    head.setTintKeepsLight(true);

    showCurrency(widget<Image>("buy_ico"), terms.currency);
    setText(target(), "name", unitName(data_.unit)).setVisible(!data_.hideName);
}

void headNodeScript::showEnergyWon() {
    if (!data_.addEnergy) return;
    setTextByKey(target(), "power", "energy").setVisible(true);
    setText(target(), "power/value", fmt::format("+{}", *data_.addEnergy));
}

// The enemy test comes first, so that the player's ownership has no bearing on an enemy's card. An
// owned unit shown as a figure gets neither level nor badge.
void headNodeScript::showStanding() {
    if (data_.isEnemy) {
        widget("warn").setVisible(false);
        showCounter("lv", data_.lv);
    } else if (!isOwned(data_.unit)) {
        showLock();
    } else if (!data_.isFigure) {
        showOwnerState();
    }
}

void headNodeScript::showLock() {
    Node& lock = widget("lock");
    lock.setVisible(true);
    // The colour depends on the level requirement alone, not on whether the price can be paid.
    lock.setColor(nextLevelOf(data_.unit).level.isMet() ? ARMY_COLOR_STYLE.LV_UNLOCK : ARMY_COLOR_STYLE.LOCK);
    widget("energy").setVisible(false);
    if (!data_.isFigure) widget("warn").setVisible(hasUnitBadge(data_.unit));
}

void headNodeScript::showOwnerState() {
    const UnitRef unit = data_.unit;
    const bool isSkill = unit.type == cardType::skill;
    widget("lock").setVisible(false);
    widget("warn").setVisible(hasUnitBadge(unit));
    showCounter("lv", levelOf(unit));
    // Both callers have checked `isOwned`, and the record is dereferenced on the strength of that.
    // Other kinds than skills show energy only if it has a price.
    if (isSkill || termsOf(unit).energy_price > 0) showCounter("energy", recordOf(unit)->energy);

    const bool fights = UnitIsFighting(unit.ID, slotTypeOf(unit));
    // Without a slot index, a unit does not count as assisting.
    const bool assists = !isSkill && data_.index && UnitIsAssisting(unit.ID, *data_.index);
    setTextByKey(target(), "status", fights ? "fight_status_1" : "fight_status_2").setVisible(fights || assists);
}

void headNodeScript::showCounter(const std::string& name, int value) {
    widget(name).setVisible(true);
    setText(target(), name + "/value", value);
}

void headNodeScript::useGuide() {
    if (isGuided()) addMenuArrow(target(), target().size().center() + kBelowControl);
}

bool headNodeScript::isGuided() const {
    if (!data_.index) fail("a guided portrait needs its team slot");
    const int slot = *data_.index;
    const int id = data_.unit.ID;
    // With the flag, the guide is to the slot's first unit; without it, any owned unit that
    // neither fights nor assists here is pointed at.
    if (data_.flag) return judgeTeamIsGuide(slot) && judgeArmyCanUnlock(id);
    return isOwned(data_.unit) && !UnitIsAssisting(id, slot) && !UnitIsFighting(id, teamSlot(slot).type);
}

}  // namespace game
