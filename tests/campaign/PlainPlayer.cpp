/*
 * Plays battle after battle the way a casual player would, and keeps a record of each. advanceTo()
 * picks the next battle, and play() takes it from the world map and back: collect rewards, open
 * the team screen, prepare, set out, fight, leave. The screen work goes through Hands, and the
 * fighting through a Commander that setOut() makes. The diary and the purchases grow by one entry
 * per battle and must stay in step.
 */
#include "campaign/PlainPlayer.h"

#include <algorithm>

#include "battle/unit/castle.h"
#include "driver/Battle.h"
#include "runtime/rules/Assists.h"
#include "runtime/rules/Bounties.h"
#include "runtime/rules/Stages.h"
#include "runtime/rules/Team.h"
#include "runtime/state/Wallet.h"
#include "screens/team/Readiness.h"

namespace game {
namespace {

/// Defeats in a row at the newest stage before the player tries something easier once.
constexpr int kPatience = 3;

bool isOpen(const TeamSlot& slot) {
    return player().g_lv >= slot.unlock;
}

/// A closed tower shows the level it opens at.
bool isTowerOpen(Driver& driver) {
    return !driver.shows("down/endless/tip");
}

/// In the order of the candidate list, but for the slot's own unit, which it shows first: owned first, then by ID.
std::vector<UnitRef> listOf(int slot) {
    std::vector<UnitRef> list = candidatesFor(slot);
    // An owned unit gives false, which sorts before true. The sort has to be stable to keep the
    // candidates' order within both groups.
    std::ranges::stable_sort(list, {}, [](UnitRef unit) { return !isOwned(unit); });
    return list;
}

/// What the slot's energy figure shows.
bool showsNoEnergy(int slot) {
    const std::optional<UnitRef> unit = unitInSlot(slot);
    // A unit whose energy has no price never counts as short of it.
    return unit && termsOf(*unit).energy_price > 0 && recordOf(*unit)->energy <= 0;
}

}  // namespace

bool PlainPlayer::playTutorial() {
    // The tutorial is fought by a passing AutoPlayer, so its battle does not appear in this diary
    // or count towards any limit.
    return AutoPlayer(driver_).playTutorial();
}

bool PlainPlayer::advanceTo(int stage, int mostBattles) {
    // Winning moves the newest stage on, so it is read again each round. The limit counts the
    // whole diary, including battles from earlier calls.
    for (int next; (next = getNewestStage()) <= stage;) {
        if (std::ssize(diary_) >= mostBattles) return false;
        // The easier battle breaks the row of defeats. If the newest stage is then lost again the
        // count is back at 1, so two more defeats come before the next detour.
        if (lossesInARowAt(next) >= kPatience) {
            if (isTowerOpen(driver_))
                play(GameMode::tower, player().g_challenge_record + 1);
            else if (next > 1)
                play(GameMode::story, next - 1);
        }
        play(GameMode::story, next);
    }
    return true;
}

bool PlainPlayer::play(GameMode mode, int number) {
    collect();
    mode == GameMode::tower ? hands_.openFloor(number) : hands_.openStage(number);
    // Pushed once per battle, even when nothing was bought, to keep its index equal to the
    // diary's.
    purchases_.push_back(prepare());
    BattleRecord record{.mode = mode, .number = number, .power = countGeneralFightValue(), .team = teamText()};

    // Lives here because setOut() gives a reference into it, which the whole battle uses.
    std::optional<Commander> commander;
    Commander& orders = setOut(commander, record.wasShortOfEnergy);
    MainScene& scene = dismissLoading(driver_);
    orders.brawl(scene);
    record.isWon = scene.getCastle(Clan::enemy)->isRuined();
    // timeLen is the time left, so a battle that ends with 100 on the clock lasted TIME_LENGTH -
    // 100.
    record.seconds = TIME_LENGTH - scene.timeLen;

    hands_.leaveBattle();
    noteStanding(record);
    diary_.push_back(record);
    return record.isWon;
}

int PlainPlayer::triesAt(GameMode mode, int number) const {
    return static_cast<int>(std::ranges::count_if(
        diary_, [=](const BattleRecord& battle) { return battle.mode == mode && battle.number == number; }));
}

// Counts back from the latest battle and stops at the first that is not a defeat at this stage.
// Lost, tower, lost, lost gives 2.
int PlainPlayer::lossesInARowAt(int stage) const {
    int losses = 0;
    for (auto battle = diary_.rbegin(); battle != diary_.rend(); ++battle, ++losses)
        if (battle->mode != GameMode::story || battle->number != stage || battle->isWon) break;
    return losses;
}

// ---- Between battles

void PlainPlayer::collect() {
    for (const Currency currency : WANTED_TYPE)
        if (judgeBranchWantedCanReward(currency)) hands_.claimBounties(currency);
    // The number of draws is copied first, since drawing uses them up.
    for (const auto& [currency, draws] : player().g_capture_save)
        for (int left = draws.num; left > 0; --left) hands_.drawEgg(currency);
}

// Slots are filled first, so that newcomers share in the levels, and cells last, when it is
// settled who stays idle. A unit unlocked for an empty slot is not in the count returned.
int PlainPlayer::prepare() {
    fillEmptySlots();
    const int bought = raiseTeam();
    fillGuidedCells();
    return bought;
}

void PlainPlayer::fillEmptySlots() {
    for (const TeamSlot& slot : TEAM_PANEL_ATTR) {
        if (!isOpen(slot) || unitInSlot(slot.index)) continue;
        const auto isFree = [&](UnitRef unit) { return !UnitIsFighting(unit.ID, slot.type); };
        for (const UnitRef unit : listOf(slot.index)) {
            if (!isFree(unit)) continue;
            // Owned units come first in the list, so one is bought only when no owned unit is
            // free. The second isOwned() sees the purchase and lets the new unit be fielded.
            if (!isOwned(unit) && nextLevelOf(unit).isWithinReach()) hands_.buyLevel(slot.index, unit);
            if (!isOwned(unit)) continue;
            hands_.field(slot.index, unit);
            break;
        }
    }
}

/// A level for each of the team in turn, round and round, while the gold lasts.
int PlainPlayer::raiseTeam() {
    int bought = 0;
    // Starting at -1 lets the first round run, and a round that buys nothing ends the loop. Gold
    // for three levels and a team of two gives rounds of 2, 1 and 0.
    for (int before = -1; before != bought;) {
        before = bought;
        for (const TeamSlot& slot : TEAM_PANEL_ATTR) {
            const std::optional<UnitRef> unit = unitInSlot(slot.index);
            if (!unit) continue;
            const NextLevel next = nextLevelOf(*unit);
            if (next.price.currency != Currency::gold || !next.isWithinReach()) continue;
            hands_.buyLevel(slot.index, *unit);
            ++bought;
        }
    }
    return bought;
}

void PlainPlayer::fillGuidedCells() {
    for (int slot = 1; slot <= kCastleSlot; ++slot) {
        if (!unitInSlot(slot) || !judgeTrigleAssistGuide(slot)) continue;
        const SlotType type = teamSlot(slot).type;
        for (int row = 1; row <= kAssistRows; ++row)
            for (int column = 1; column <= kAssistColumns; ++column) {
                // Asked cell by cell, as filling one may change what the arrow points at next.
                if (!judgeCellAssistGuide(slot, row, column)) continue;
                const int cell = assistCellNumber(row, column);
                if (assistCell(slot, row, column)->isLocked()) hands_.unlockCell(slot, cell);
                const auto isIdle = [&](UnitRef unit) {
                    return isOwned(unit) && !UnitIsFighting(unit.ID, type) && !UnitIsAssisting(unit.ID, slot);
                };
                const std::vector<UnitRef> list = listOf(slot);
                if (const auto first = std::ranges::find_if(list, isIdle); first != list.end())
                    hands_.fillCell(slot, cell, *first);
            }
    }
}

Commander& PlainPlayer::setOut(std::optional<Commander>& commander, bool& wasShortOfEnergy) {
    // The commander sees who has the energy to come along before the battle takes it.
    commander.emplace(driver_, Aim::win);
    wasShortOfEnergy = teamReadiness() != Readiness::ready;
    hands_.press("center/fight");
    if (!wasShortOfEnergy) return *commander;
    // The question is turned down this time, to refill energy first. After the refill it is
    // accepted, and whoever still lacks energy stays behind.
    if (driver_.shows("center/ok")) hands_.press("center/close");
    for (const TeamSlot& slot : TEAM_PANEL_ATTR)
        if (showsNoEnergy(slot.index) && canAfford({Currency::gold, termsOf(*unitInSlot(slot.index)).energy_price}))
            hands_.buyEnergy(slot.index);
    // Replaces the first commander, which was made before the refill. A reference to the old one
    // would no longer be valid.
    Commander& refilled = commander.emplace(driver_, Aim::win);
    hands_.press("center/fight");
    if (driver_.shows("center/ok")) hands_.press("center/ok");
    return refilled;
}

}  // namespace game
