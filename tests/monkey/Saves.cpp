/*
 * Puts the shared player state at a chosen degree of progress and saves it. The amounts come from
 * a Career, which is either the fixed kMaxed or one drawn by midGame. writeSave copies it into the
 * player, has recruit fill the team slots, and calls SaveData last so that the record holds the
 * whole of it.
 */
#include "monkey/Saves.h"

#include "runtime/rules/Stages.h"
#include "runtime/rules/Team.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/state/Wallet.h"

namespace game {
namespace {

struct Career {
    int lv, stages, floors;
    int ownedPercent;
    int mostEnergy;
    Amount unitExp;
    Bundle purse;
};

constexpr Career kMaxed{.lv = MAX_LEVEL,
                        .stages = 100,
                        .floors = 100,
                        .ownedPercent = 100,
                        .mostEnergy = 999,
                        .unitExp = 1'000'000'000,
                        .purse = {kMaxAmount, kMaxAmount, kMaxAmount, kMaxAmount}};

/// Short of energy and of every currency, so that things run out.
Career midGame(Random& random) {
    // The one draw sets most of the rest: 30 stages give level 31, 10 floors, a 30 percent chance
    // for each unit, and up to 150000 gold.
    const int stages = random.between(4, 60);
    return {.lv = stages + 1,
            .stages = stages,
            .floors = stages / 3,
            .ownedPercent = stages,
            .mostEnergy = 4,
            .unitExp = random.between(0, 5000 * stages),
            .purse = {.diamond = random.between(0, 1500),
                      .gold = random.between(0, 5000 * stages),
                      .key = random.between(0, 200),
                      .ticket = random.between(0, 100)}};
}

void recruit(const TeamSlot& slot, const Career& career, Random& random) {
    std::vector<int> owned;
    for (const UnitRef unit : candidatesFor(slot.index)) {
        // A unit that is already owned skips the roll, but its record is rewritten like the
        // others.
        if (!isOwned(unit) && random.percent() > career.ownedPercent) continue;
        UnitRecord& record = grantUnit(unit);
        record.energy = random.between(0, career.mostEnergy);
        // At level 31 a gap of 5 gives 6, less up to 2, so level 4 to 6. The inner max prevents a
        // division by zero, the outer one a level below 1.
        record.lv = std::max(1, career.lv / std::max(1, termsOf(unit).up_lv_gap) - random.between(0, 2));
        if (unit.type != cardType::skill) record.exp = career.unitExp;
        owned.push_back(unit.ID);
    }
    if (!owned.empty() && career.lv >= slot.unlock)
        putInTeam(slot.index, owned[random.between(0, static_cast<int>(owned.size()) - 1)]);
}

}  // namespace

void writeSave(Progress progress, Random& random) {
    if (progress == Progress::none) return;
    const Career career = progress == Progress::maxed ? kMaxed : midGame(random);
    // Rolled anew at each call, so the three flags of a stage are independent of one another.
    const auto isDone = [&] { return random.percent() <= career.ownedPercent; };

    player().g_enter_again = player().g_lan_guide = true;
    player().g_lv = career.lv;
    player().g_challenge_record = career.floors;
    if (career.lv < MAX_LEVEL) player().g_exp = expNeededAt(career.lv);  // The first kill brings a level.
    earn(career.purse);
    for (int stage = 1; stage <= career.stages; ++stage) setStageDataByTable(stage, {isDone(), isDone(), isDone()});
    for (const TeamSlot& slot : TEAM_PANEL_ATTR) recruit(slot, career, random);
    SaveData();
}

}  // namespace game
