/*
 * Decides what an egg yields and what a draw costs. `drawable` narrows an egg's contents to what
 * can still come out, and both `payFor` and `lottery` work from that list. Call `payFor` first, as
 * `lottery` fails when nothing is left; `award` then hands the prize over.
 */
#include "screens/eggs/Lottery.h"

#include "runtime/rules/Chance.h"
#include "runtime/rules/gameFormula.h"
#include "runtime/state/Wallet.h"
#include "runtime/tables/Formula.h"

namespace game {
namespace {

/// A duplicate's worth is reckoned from what the unit needs for this level.
constexpr int kDuplicateMeasureLevel = 2;

// The unit sets the measure, and the player's level enters through the configured formula. A unit
// without an experience ratio fails.
Amount duplicateExp(UnitRef unit) {
    const UnitTerms terms = termsOf(unit);
    if (!terms.exp_ratio) fail("unit {} gathers no experience to take a duplicate as", unit.ID);
    const double measure = unitExpUp(kDuplicateMeasureLevel, *terms.exp_ratio, terms.up_lv_gap);
    return toAmount(ArithmaticFromConfig("eggGetExp", measure, player().g_lv));
}

/// An item skill is had once and for all, so one that the player owns is no prize.
std::vector<UnitRef> drawable(const EggRow& egg) {
    std::vector<UnitRef> candidates = contentsOf(egg);
    std::erase_if(candidates, [](UnitRef unit) {
        // A weight of zero or less also keeps a unit out. Owned army and castle units stay in and
        // come out as experience.
        return (unit.type == cardType::skill && isOwned(unit)) || termsOf(unit).egg <= 0;
    });
    return candidates;
}

}  // namespace

std::vector<UnitRef> contentsOf(const EggRow& egg) {
    std::vector<UnitRef> contents;
    for (const int id : egg.army) contents.push_back({cardType::army, id});
    for (const int id : egg.castle) contents.push_back({cardType::castle, id});
    for (const int id : egg.skill) contents.push_back({cardType::skill, id});
    return contents;
}

eggPrize lottery(const EggRow& egg) {
    const std::vector<UnitRef> candidates = drawable(egg);
    // The weights are relative: with 1 and 3, the second unit comes three times in four.
    const int drawn = weightedPick(candidates, [](UnitRef unit) { return termsOf(unit).egg; });
    if (drawn < 0) fail("the {} egg has nothing left to draw", egg.ID);

    const UnitRef unit = candidates[drawn];
    // Ownership must be read before `award` grants the unit, or a new one would pass for a
    // duplicate.
    if (isOwned(unit)) return {.unit = unit, .exp = duplicateExp(unit)};
    return {.unit = unit};
}

EggPayment payFor(const EggRow& egg) {
    // Checked before anything is taken, so an exhausted egg costs neither a free draw nor money.
    if (drawable(egg).empty()) return EggPayment::nothingLeft;
    // The reference makes the decrement land in the player's state. Free draws are kept by
    // currency, so eggs with the same one share them.
    if (int& freeDraws = player().g_capture_save[egg.currency].num; freeDraws > 0) {
        --freeDraws;
        return EggPayment::freeDraw;
    }
    return spend(egg.price()) ? EggPayment::price : EggPayment::refused;
}

void award(const eggPrize& prize) {
    UnitRecord& record = grantUnit(prize.unit);
    // A new unit carries no experience to add; for a duplicate, what goes beyond the cap is lost.
    if (prize.exp) record.exp = std::min(record.exp + *prize.exp, kMaxAmount);
}

}  // namespace game
