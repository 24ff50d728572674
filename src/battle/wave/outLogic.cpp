/*
 * Runs the waves as a chain of timers: draw a wave from the current phase's row, send it unit by
 * unit, add the boss if one is due, wait, and draw again. The phase is read afresh each time, so a
 * change in mid-wave affects the boss at its end but not the units already drawn. A pause or a
 * full population breaks the wave off, and a new one is drawn when both have cleared.
 */
#include "battle/wave/outLogic.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Random.h"
#include "runtime/tables/Formula.h"

namespace game {
namespace {

constexpr int kPhases = 3;
constexpr delayRange kUnitGap{0.2, 0.5};
constexpr double kBlockedPollSeconds = 0.1;

/// A position from 0. The highest draw falls past the last weight, and counts for the first.
int drawCount(const countWeights& weights) {
    // With weights {50, 50}, draws 1 to 49 and 100 give position 0 and draws 50 to 99 give 1, so
    // each keeps exactly 50 chances in 100.
    int draw = rng().between(1, std::reduce(weights.begin(), weights.end()));
    for (int position = 0; position < std::ssize(weights); ++position) {
        if (draw < weights[position]) return position;
        draw -= weights[position];
    }
    return 0;
}

}  // namespace

std::vector<int> outLogic::getArmyList() const {
    std::vector<int> list;
    const auto add = [&list](int ID) {
        // The same kind may stand in several phases, but is listed once.
        if (std::ranges::find(list, ID) == list.end()) list.push_back(ID);
    };
    for (int phase = 1; phase <= kPhases; ++phase) {
        const WaveRow& row = waveRow(delegate.stageIndex, phase);
        for (const WaveKind& kind : row.kinds) add(kind.ID);
        if (row.boss) add(row.boss->ID);
    }
    add(enemyCastle().ID);
    return list;
}

unitArgs outLogic::enemyCastle() const {
    const StageRow& stage = stageRow(delegate.stageIndex);
    return {.clan = Clan::enemy, .ID = stage.castleID, .lv = stage.castleLv};
}

int outLogic::foodLimit() const {
    const unitArgs castle = enemyCastle();
    const CastleRow& row = castleRow(castle.ID);
    return static_cast<int>(ArithmaticFromConfig("foodLimit", row.food, castle.lv, row.foodGrowth));
}

std::vector<UnitAtLevel> outLogic::drawWave(const WaveRow& row) {
    std::vector<UnitAtLevel> wave;
    for (const WaveKind& kind : row.kinds) {
        const int room = row.max - static_cast<int>(wave.size());
        if (room <= 0) break;
        // Compares addresses, to find the last entry itself. If nothing has been drawn by then, it
        // brings one unit more, because startOut reads the first entry unchecked.
        const bool isLastChance = wave.empty() && &kind == &row.kinds.back();
        // With a max of 5 and 4 units drawn, a count of 3 is cut to 1.
        wave.insert(wave.end(), std::min(drawCount(kind.weights) + isLastChance, room), {kind.ID, kind.lv});
    }
    return wave;
}

void outLogic::createOutArray() {
    // Drawn at the start, so the wait after a wave belongs to the phase in which the wave began.
    closingDelay_ = currentRow().interval.draw();
    wave_ = drawWave(currentRow());
    startOut(0);
}

void outLogic::startOut(std::size_t index) {
    if (isBlocked()) return checkOut();
    send(wave_[index].ID, wave_[index].lv);
    if (index + 1 < wave_.size()) return after(kUnitGap.draw(), [this, index] { startOut(index + 1); });
    sendBoss();
    after(closingDelay_, [this] { createOutArray(); });
}

/// The rest of a blocked wave never comes.
void outLogic::checkOut() {
    after(kBlockedPollSeconds, [this] { isBlocked() ? checkOut() : createOutArray(); });
}

void outLogic::sendBoss() {
    const std::optional<bossSpawn>& boss = currentRow().boss;
    // The insertion must stay last: it marks the phase as served, which may happen only when the
    // gate is open and the row has a boss.
    if (!delegate.bossGate() || !boss || !bossFlagList_.insert(delegate.gameState()).second) return;
    delegate.closeBossGate();
    send(boss->ID, boss->lv);
}

}  // namespace game
