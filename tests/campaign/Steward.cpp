/*
 * Looks after the player's team between battles: it claims rewards, chooses fighters, castle and
 * items, and spends what there is. collect() brings in the means, and prepare() then runs the
 * other steps in a fixed order, from the team's needs down to the bench and the assist cells.
 * Choices are worked out on paper with ratings and prices, and only the outcome is carried out
 * through Hands. The game state is read again after purchases, since each one changes what can be
 * afforded.
 */
#include "campaign/Steward.h"

#include <algorithm>
#include <ranges>

#include "runtime/rules/Assists.h"
#include "runtime/rules/Bounties.h"
#include "runtime/rules/Team.h"
#include "runtime/state/Wallet.h"
#include "runtime/tables/MenuRows.h"

namespace game {
namespace {

/// Best first.
constexpr std::array kFavouriteItems{11, 12, 5, 9, 10, 7, 3, 6, 8, 2, 1};
/// Attack first, then hit points, then defence.
constexpr std::array kCellsByWorth{6, 3, 5, 2, 4, 1, 9, 8, 7};

/// A newcomer has to beat the unit that it replaces by this much.
constexpr double kLoyalty = 1.05;
/// A few battles bring a newcomer to this share of the level of the team's best.
constexpr double kCatchUp = 0.6;
/// How far each defeat may sway the player's opinion of a unit, in percent.
constexpr int kDoubtPerDefeat = 12;

/// Eggs and the bench get only what is this many times over their price.
constexpr int kPlenty = 4;

bool isOpen(const TeamSlot& slot) {
    return player().g_lv >= slot.unlock;
}

// Gives slot numbers in the order of the panel table, leaving out those the player's level has not
// opened.
auto openSlots(std::initializer_list<SlotType> types) {
    std::vector<int> slots;
    for (const TeamSlot& slot : TEAM_PANEL_ATTR)
        if (isOpen(slot) && std::ranges::count(types, slot.type) > 0) slots.push_back(slot.index);
    return slots;
}

bool isAvailable(UnitRef unit) {
    return isOwned(unit) || nextLevelOf(unit).isWithinReach();
}

// A price of 50 needs 200 in hand.
bool hasPlentyFor(Price price) {
    return canAfford({price.currency, kPlenty * price.amount});
}

// The level at which a unit is judged, so that a newcomer is not turned down for starting low.
// With a best level of 21, 0.6 of it gives 12; if the player's level allows only 10, the result is
// 10. A unit already at 15 stays at 15, and the result is at least 1.
int prospectOf(UnitRef unit) {
    int best = 1;
    for (const auto& [ID, record] : rosterOf(unit.type)) best = std::max(best, record.lv);
    const int allowed = highestLevelOf(unit, player().g_lv);
    return std::max({1, levelOf(unit), std::min(allowed, static_cast<int>(kCatchUp * best))});
}

double lentBy(UnitRef unit, Stat stat) {
    if (unit.type == cardType::castle) return statsAtLevel(castleRow(unit.ID), levelOf(unit))[stat];
    const SoldierRow& row = soldierRow(unit.ID);
    // An attack given in percent adds nothing to another unit's attack figure, so it is worth 0
    // here.
    return stat == Stat::atk && row.hasPercentAttack() ? 0 : statsAtLevel(row, levelOf(unit))[stat];
}

}  // namespace

void Steward::collect() {
    for (const Currency currency : WANTED_TYPE)
        if (judgeBranchWantedCanReward(currency)) hands_.claimBounties(currency);

    for (const EggRow& egg : retConfData<EggRow>()) {
        // A reference, so the loop sees the number of free draws fall. The contains() check comes
        // first because at() throws for a currency without an entry.
        const auto& freeDraws = player().g_capture_save;
        while (freeDraws.contains(egg.currency) && freeDraws.at(egg.currency).num > 0) hands_.drawEgg(egg.currency);
        // Tickets buy nothing else.
        constexpr int kHoard = 12;
        // An egg that costs 5 is bought only with 60 in hand, but one paid in tickets as soon as
        // the price is there. At most one paid egg per row is drawn in each call.
        const Amount kept = egg.currency == Currency::ticket ? 1 : kHoard;
        if (canAfford({egg.currency, kept * egg.cost})) hands_.drawEgg(egg.currency);
    }
}

// Energy is bought again after the picks, for units that have just joined. Levels wait until the
// team is settled, and the bench and the cells get what the team leaves. Cells are filled last,
// when it is known who is idle.
void Steward::prepare(const Force& enemy, int defeats) {
    buyEnergy();
    pickFighters(enemy, defeats);
    pickCastle();
    pickItems();
    buyEnergy();
    upgradeTeam();
    growBench();
    unlockCells();
    for (int slot = 1; slot <= kCastleSlot; ++slot)
        if (unitInSlot(slot)) fillCells(slot);
}

void Steward::buyEnergy() {
    // The castle comes first, so it is served before the gold runs out.
    for (const int slot : {kCastleSlot, 1, 2, 3, 4, 5, 6, 8, 9}) {
        const std::optional<UnitRef> unit = unitInSlot(slot);
        if (!unit || recordOf(*unit)->energy > 0) continue;
        if (const int price = termsOf(*unit).energy_price; price > 0 && canAfford({Currency::gold, price}))
            hands_.buyEnergy(slot);
    }
}

// ---- Picking

void Steward::enlist(int slot, UnitRef unit) {
    // Does nothing for a unit that already holds the slot, or that is neither owned nor within
    // reach.
    if (!isOwned(unit) && isAvailable(unit)) hands_.buyLevel(slot, unit);
    if (isOwned(unit) && unitInSlot(slot) != unit) hands_.field(slot, unit);
}

void Steward::pickFighters(const Force& enemy, int defeats) {
    const std::vector<int> slots = openSlots({SlotType::soldier, SlotType::boss});
    std::map<int, double> opinion;
    // Without defeats every opinion is 1 and the ratings alone decide. After two, a unit may gain
    // up to 24 percent, so a team that keeps losing gets shuffled.
    for (const SoldierRow& row : retConfData<SoldierRow>())
        opinion[row.ID] = 1 + whim_.between(0, kDoubtPerDefeat * defeats) / 100.0;

    Team team;
    for (const int slot : slots)
        if (const auto unit = unitInSlot(slot)) team[slot] = *unit;
    // Rates a whole team and not single units, as strength depends on who fights together and
    // against whom. The factors multiply, so replacing one unit costs the team one 1.05.
    const auto rate = [&](const Team& tried) {
        Force own;
        double favour = 1;
        for (const auto& [slot, unit] : tried) {
            own.push_back(troopOf(soldierRow(unit.ID), prospectOf(unit), player().g_lv));
            favour *= opinion[unit.ID] * (unit == unitInSlot(slot) ? kLoyalty : 1);
        }
        return favour * strengthOf(own, enemy);
    };

    // Twice round the slots, since the best for each depends on the others.
    double best = rate(team);
    for (int round = 0; round < 2; ++round)
        for (const int slot : slots)
            for (const UnitRef unit : candidatesFor(slot)) {
                // A unit already in the team is skipped, so it cannot end up in two slots.
                if (!isAvailable(unit) || std::ranges::count(team | std::views::values, unit) > 0) continue;
                Team tried = team;
                tried[slot] = unit;
                // Only a strictly better rating is taken, and the team changes along with it, so
                // later slots are tried against the improved team.
                if (const double rating = rate(tried); rating > best) std::tie(best, team) = std::pair(rating, tried);
            }
    for (const auto& [slot, unit] : team) enlist(slot, unit);
}

void Steward::pickCastle() {
    const auto worth = [](UnitRef unit) {
        // A castle out of reach rates 0. Should it still come out on top, enlist() leaves the slot
        // as it is.
        if (!isAvailable(unit)) return 0.0;
        return worthOf(castleRow(unit.ID), prospectOf(unit)) * (unit == unitInSlot(kCastleSlot) ? kLoyalty : 1);
    };
    enlist(kCastleSlot, std::ranges::max(candidatesFor(kCastleSlot), {}, worth));
}

void Steward::pickItems() {
    std::vector<UnitRef> wanted;
    const std::vector<int> slots = openSlots({SlotType::itemSkill});
    for (const int ID : kFavouriteItems)
        if (wanted.size() < slots.size() && isAvailable({cardType::skill, ID})) wanted.push_back({cardType::skill, ID});

    // A slot is free when it is empty or holds an item that is not wanted. There are never more
    // wanted items than slots, so one that is not yet in the team finds a place.
    const auto isFree = [&](int slot) { return std::ranges::count(wanted, unitInSlot(slot)) == 0; };
    for (const UnitRef item : wanted)
        if (!UnitIsFighting(item.ID, SlotType::itemSkill)) enlist(*std::ranges::find_if(slots, isFree), item);
}

// ---- Spending

/// The cheapest level first, and skills only out of plenty.
void Steward::upgradeTeam() {
    // Builds the list anew after every purchase, because each changes the next price and what is
    // left. It ends when no level is within reach. Amounts are compared as bare numbers, whatever
    // the currency.
    for (;;) {
        std::vector<int> ready;
        for (const TeamSlot& slot : TEAM_PANEL_ATTR) {
            const std::optional<UnitRef> unit = unitInSlot(slot.index);
            if (!unit || !nextLevelOf(*unit).isWithinReach()) continue;
            if (unit->type != cardType::skill || hasPlentyFor(nextLevelOf(*unit).price)) ready.push_back(slot.index);
        }
        if (ready.empty()) break;
        const int slot =
            std::ranges::min(ready, {}, [](int index) { return nextLevelOf(*unitInSlot(index)).price.amount; });
        hands_.buyLevel(slot, *unitInSlot(slot));
    }
    // Needs a castle in its slot.
    const UnitRef castle = *unitInSlot(kCastleSlot);
    while (judgeCastleItemCalBuy(castle.ID) && hasPlentyFor(nextSkillLevelOf(castle.ID).price))
        hands_.buySkillLevel(castle);
}

/// The bench fills the assist grids, and counts for bounties. Item skills are unlocked for the bounties too, but only
/// the ones in the team are worth raising.
void Steward::growBench() {
    // Buys at most one level for a unit each time its slot comes round, so the spending is spread
    // over the bench.
    for (const int slot : openSlots({SlotType::soldier, SlotType::boss, SlotType::castle, SlotType::itemSkill}))
        for (const UnitRef unit : candidatesFor(slot)) {
            if (unit.type == cardType::skill && isOwned(unit)) continue;
            if (const NextLevel next = nextLevelOf(unit); next.isWithinReach() && hasPlentyFor(next.price))
                hands_.buyLevel(slot, unit);
        }
}

void Steward::unlockCells() {
    for (const int slot : openSlots({SlotType::soldier, SlotType::boss})) {
        if (!unitInSlot(slot)) continue;
        const AssistGrid& grid = player().g_assist_list.at(slot);
        // The owned candidates less the one in the slot. With five owned and three cells open,
        // four could assist, so one more cell is worth its keys.
        const auto benched = std::ranges::count_if(candidatesFor(slot), isOwned) - 1;
        for (const int cell : kCellsByWorth) {
            // Counted afresh for each cell, as unlocking one raises it.
            const auto open = std::ranges::count(grid | std::views::values, false, &AssistCell::isLocked);
            if (open < benched && grid.contains(cell) && grid.at(cell).isLocked() &&
                canAfford({Currency::key, 2 * grid.at(cell).key}))
                hands_.unlockCell(slot, cell);
        }
    }
}

void Steward::fillCells(int slot) {
    /// A cell changes hands only for this much more.
    constexpr double kWorthTheTaps = 1.3;
    // The cells worth most choose first; a unit placed in one is no longer idle for the rest.
    for (const int cell : kCellsByWorth) {
        const AssistGrid& grid = player().g_assist_list.at(slot);
        // Cells are numbered row by row. With three columns, cell 5 gives 4 / 3 + 1, which is row
        // 2.
        const Stat stat = assistStatOfRow((cell - 1) / kAssistColumns + 1);
        if (!grid.contains(cell) || grid.at(cell).isLocked()) continue;

        const auto lent = [&](UnitRef unit) {
            const bool isIdle =
                isOwned(unit) && !UnitIsFighting(unit.ID, teamSlot(slot).type) && !UnitIsAssisting(unit.ID, slot);
            return isIdle ? lentBy(unit, stat) : 0;
        };
        const UnitRef best = std::ranges::max(candidatesFor(slot), {}, lent);
        const double now = grid.at(cell).isOccupied() ? lentBy(unitForSlot(slot, grid.at(cell).id), stat) : 0;
        // If the cell now lends 100, a newcomer must lend more than 130. An empty cell counts as
        // 0, so any unit that lends something will do, but when nobody is idle 0 > 0 fails and the
        // cell stays empty. The column's percentage is left out, being the same for both.
        if (lent(best) > kWorthTheTaps * now) hands_.fillCell(slot, cell, best);
    }
}

}  // namespace game
