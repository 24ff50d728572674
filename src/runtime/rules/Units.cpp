/*
 * Gives soldiers, castles and item skills one common view, so that unlocking, upgrading and
 * pricing need a single path. Their table rows are turned into shared terms, and their saved
 * records sit in one roster per kind, where having a record means owning the unit. The next level
 * is described as requirements and a price, which the badges only inspect and the upgrades pay.
 * Castle skills follow the same pattern with their own level.
 */
#include "runtime/rules/Units.h"

#include "runtime/rules/gameFormula.h"
#include "runtime/state/Wallet.h"
#include "runtime/tables/Formula.h"
#include "runtime/tables/Language.h"

namespace game {
namespace {

const std::string& unitText(UnitRef unit, std::string_view which) {
    const char* kind = unit.type == cardType::army ? "army" : unit.type == cardType::castle ? "castle" : "item_sk";
    // Builds keys such as "castle_3_name".
    return getLanguageText(fmt::format("{}_{}_{}", kind, unit.ID, which));
}

Requirement requirement(auto held, auto needed) {
    return {static_cast<double>(held), static_cast<double>(needed)};
}

bool pay(const NextLevel& next) {
    // The requirements are checked first, so nothing is spent on a level still out of reach.
    return next.isWithinReach() && spend(next.price);
}

}  // namespace

std::string Requirement::text() const {
    return numberText(held) + "/" + numberText(needed);
}

Requirement NextLevel::funds() const {
    return requirement(balance(price.currency), price.amount);
}

UnitRef soldierOrCastle(int id) {
    // Works only while castle IDs stay at or below kIdsPerSize. An item skill's ID would be taken
    // for a castle's.
    return {id > kIdsPerSize ? cardType::army : cardType::castle, id};
}

UnitTerms termsOf(UnitRef unit) {
    if (unit.type == cardType::army) {
        const SoldierRow& row = soldierRow(unit.ID);
        // The values go in by position, so their order must follow the fields of UnitTerms in all
        // three branches.
        return {row.comsume_type, row.unlock,    row.unlock_lv,    row.up,  row.up_growth,
                row.up_lv_gap,    row.exp_ratio, row.energy_price, row.egg, row.border};
    }
    if (unit.type == cardType::castle) {
        const CastleRow& row = castleRow(unit.ID);
        return {row.comsume_type, row.unlock,    row.unlockLv,     row.up,  row.up_growth,
                row.up_lv_gap,    row.exp_ratio, row.energy_price, row.egg, row.border};
    }
    const ItemSkillRow& row = itemSkillRow(unit.ID);
    // Item skills have no experience ratio, which makes nextLevelOf leave out the experience
    // requirement.
    return {row.consume_type, row.unlock,   row.unlock_lv,    row.up_base, row.up_growth,
            row.up_lv_gap,    std::nullopt, row.energy_price, row.egg,     row.border};
}

const std::string& unitName(UnitRef unit) {
    return unitText(unit, "name");
}

const std::string& unitDescription(UnitRef unit) {
    return unitText(unit, "des");
}

Roster& rosterOf(cardType type) {
    PlayerState& state = player();
    return type == cardType::army     ? state.g_army_list
           : type == cardType::castle ? state.g_castle_list
                                      : state.g_skill_list;
}

UnitRecord* recordOf(UnitRef unit) {
    Roster& roster = rosterOf(unit.type);
    // Searching with find keeps a mere question from creating a record, which would grant the
    // unit.
    const auto entry = roster.find(unit.ID);
    return entry == roster.end() ? nullptr : &entry->second;
}

bool isOwned(UnitRef unit) {
    return recordOf(unit) != nullptr;
}

int levelOf(UnitRef unit) {
    const UnitRecord* record = recordOf(unit);
    return record ? record->lv : 0;
}

UnitRecord& grantUnit(UnitRef unit) {
    // A unit already owned keeps its record, because indexing only creates a missing one.
    return rosterOf(unit.type)[unit.ID];
}

// A unit rises from level lv once the player stands at upLvByGap(lv, gap).
int mostLevelOf(UnitRef unit) {
    const int gap = termsOf(unit).up_lv_gap;
    // With a cap of 10, a gap of 3 would give 9 / 3 + 1 = 4. The test also keeps a gap of zero out
    // of the division.
    return gap > 0 ? (MAX_LEVEL - 1) / gap + 1 : MAX_LEVEL;
}

NextLevel nextLevelOf(UnitRef unit) {
    const UnitTerms terms = termsOf(unit);
    const UnitRecord* record = recordOf(unit);
    // A unit not yet owned needs only the player's level and the unlock price, never experience.
    if (!record) return {.level = requirement(player().g_lv, terms.unlock_lv), .price = {terms.currency, terms.unlock}};

    NextLevel next{
        .level = requirement(player().g_lv, upLvByGap(record->lv, terms.up_lv_gap)),
        .price = {terms.currency, toAmount(ArithmaticFromConfig("unitUpCost", terms.up, terms.up_growth, record->lv))},
    };
    // Experience is measured against the level being reached, while the price above uses the
    // current one.
    if (terms.exp_ratio)
        next.experience = requirement(record->exp, unitExpUp(record->lv + 1, *terms.exp_ratio, terms.up_lv_gap));
    return next;
}

bool unlockOrUpgrade(UnitRef unit) {
    // Paying comes first, so a failed payment leaves the roster as it was. An upgrade raises the
    // level and leaves the experience untouched.
    if (!pay(nextLevelOf(unit))) return false;
    if (UnitRecord* record = recordOf(unit))
        ++record->lv;
    else
        grantUnit(unit);
    return true;
}

bool buyEnergy(UnitRef unit) {
    UnitRecord* record = recordOf(unit);
    // Ownership is tested before spending, and the price is in gold whatever currency the unit's
    // upgrades use.
    if (!record || !spend({Currency::gold, termsOf(unit).energy_price})) return false;
    record->energy += kEnergyPerPurchase;
    return true;
}

NextLevel nextSkillLevelOf(int castleId) {
    const UnitRecord* castle = recordOf({cardType::castle, castleId});
    if (!castle) fail("castle {} is not owned", castleId);
    // A skill cannot outgrow its castle: going from skill level 2 to 3 needs a castle of level 3.
    return {
        .level = requirement(castle->lv, castle->skillLv + 1),
        .price = {Currency::gold, getCastleSkillUpCost(castleRow(castleId).skill, castle->skillLv)},
    };
}

bool judgeCastleItemCalBuy(int castleId) {
    // The order matters: nextSkillLevelOf fails for a castle that is not owned, and the price
    // needs a castle with a skill.
    return isOwned({cardType::castle, castleId}) && castleRow(castleId).hasSkill() &&
           nextSkillLevelOf(castleId).isWithinReach();
}

bool upgradeCastleSkill(int castleId) {
    if (!judgeCastleItemCalBuy(castleId) || !pay(nextSkillLevelOf(castleId))) return false;
    // The check above has proved ownership, so this lookup finds the castle.
    ++player().g_castle_list.at(castleId).skillLv;
    return true;
}

bool judgeArmyCanUnlock(int id) {
    const UnitRef unit{cardType::army, id};
    // An owned unit counts as well, whatever its next level costs.
    return isOwned(unit) || nextLevelOf(unit).isWithinReach();
}

bool hasUnitBadge(UnitRef unit) {
    // A castle also earns the badge when only its skill can be raised.
    return nextLevelOf(unit).isWithinReach() || (unit.type == cardType::castle && judgeCastleItemCalBuy(unit.ID));
}

}  // namespace game
