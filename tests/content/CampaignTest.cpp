/*
 * Checks that the tables of stages, waves, missions and tower floors fit together and can be
 * played. Most of the work is done row by row through RowCheck, with shared helpers for drops,
 * pace and random weights, which stage and floor tables have in common. The mission test goes
 * further: it works out from the wave weights how many soldiers a phase sends a second, and
 * compares that rate over the battle's length with what the mission asks for.
 */
#include <algorithm>
#include <numeric>

#include "content/RowCheck.h"
#include "runtime/state/Constants.h"
#include "runtime/tables/Formula.h"
#include "runtime/tables/StageRows.h"
#include "runtime/tables/UnitRows.h"

namespace game {
namespace {

constexpr int kPhases = 3;
constexpr int kMaps = 20;

// A weighted draw needs a positive total and no negative weight: {0, 3} passes, while {0, 0}, {-1,
// 3} and an empty list fail. flowOf divides by this total.
bool isDrawable(const countWeights& weights) {
    return std::ranges::none_of(weights, [](int weight) { return weight < 0; }) &&
           std::reduce(weights.begin(), weights.end()) > 0;
}

template <class Row>
void checkDrops(const Row& row) {
    const auto pays = [](dropRoll drop) { return ArithmaticFromConfig("drop", drop.amount, 1) >= 1; };
    RowCheck(row).that(pays(row.drop_diamond), "drop_diamond", "pays nothing");
    RowCheck(row).that(pays(row.drop_key), "drop_key", "pays nothing");
}

template <class Row>
void checkPace(const Row& row) {
    RowCheck(row).that(row.max >= 1, "max", "is below 1");
    // The bounds may be equal, which gives a fixed pause, but a pause of zero fails.
    RowCheck(row).that(row.interval.low > 0 && row.interval.low <= row.interval.high, "interval", "is no pause");
}

/// How many soldiers a phase sends a second, on average, while the player keeps the field clear.
struct Flow {
    double all = 0;
    double wanted = 0;
};

// Follows the whole distribution of a wave's size instead of drawing at random, so the result is
// exact for the weights and the same on every run. The kinds are taken in their order, since
// earlier ones use up room that later ones then lack.
Flow flowOf(const WaveRow& wave, int wantedId) {
    constexpr double kMeanUnitGap = 0.35;
    Flow sent;
    // Entry n is the chance that the wave holds n soldiers so far. Before the first kind it surely
    // holds none.
    std::vector<double> chanceOfCount(wave.max + 1);
    chanceOfCount[0] = 1;
    for (const WaveKind& kind : wave.kinds) {
        const double sum = std::reduce(kind.weights.begin(), kind.weights.end());
        std::vector<double> next(chanceOfCount.size());
        for (int held = 0; held <= wave.max; ++held)
            for (int drawn = 0; drawn < std::ssize(kind.weights); ++drawn) {
                // If nothing has been drawn when the last kind's turn comes, that kind sends one
                // more than its draw, so a wave is never empty. The kinds are compared by address,
                // as an ID could occur twice.
                const bool fillsEmptyWave = held == 0 && &kind == &wave.kinds.back();
                // The wave's maximum cuts off the surplus: with a maximum of 5, 4 held and 3
                // drawn, only 1 is added.
                const int added = std::min(wave.max - held, fillsEmptyWave ? drawn + 1 : drawn);
                const double chance = chanceOfCount[held] * kind.weights[drawn] / sum;
                next[held + added] += chance;
                sent.all += chance * added;
                if (kind.ID == wantedId) sent.wanted += chance * added;
            }
        // Replaced only after every count has been handled; writing into the old list would let
        // one kind be drawn twice.
        chanceOfCount = next;
    }
    // A wave of n soldiers has n - 1 gaps. With 5 on average and a pause of 4 to 6 seconds, that
    // is 4 * 0.35 + 5 = 6.4 seconds, or about 0.78 soldiers a second.
    const double seconds = (sent.all - 1) * kMeanUnitGap + std::midpoint(wave.interval.low, wave.interval.high);
    return {sent.all / seconds, sent.wanted / seconds};
}

TEST(Campaign, EveryStageAndFloorHasItsRows) {
    expectIds<StageRow>(kTutorialStageIndex, kStagesPerWorld);
    expectIds<MissionRow>(1, kStagesPerWorld);
    expectIds<TowerRow>(1, kFloorsPerWorld);
    for (const StageRow& stage : retConfData<StageRow>())
        for (int phase = 1; phase <= kPhases; ++phase) expectRow<WaveRow>(fmt::format("{}_{}", stage.ID, phase));
    // All the expected rows were looked up above, so an equal count shows that there are no
    // others.
    EXPECT_EQ(retConfData<WaveRow>().size(), retConfData<StageRow>().size() * kPhases);
}

TEST(Campaign, StagesLieOnTheirMaps) {
    constexpr int kStagesPerMap = kStagesPerWorld / kMaps;
    constexpr double kWorldWidth = 10560;
    for (const StageRow& stage : retConfData<StageRow>()) {
        const RowCheck check(stage);
        check.refersTo<CastleRow>("castleID", stage.castleID);
        check.that(stage.castleLv >= 1, "castleLv", "is below 1");
        checkDrops(stage);
        if (stage.ID == kTutorialStageIndex) continue;
        // Stages are numbered from 1, hence the shift. With 5 stages to a map, stage 5 gives 4 / 5
        // + 1 = 1 and stage 6 gives 5 / 5 + 1 = 2.
        check.that(stage.mapID == (stage.ID - 1) / kStagesPerMap + 1, "mapID", "is another region's map");
        check.that(stage.x_pos > 0 && stage.x_pos < kWorldWidth, "x_pos", "is off the world map");
    }
    for (const BattleNodeRow& node : retConfData<BattleNodeRow>()) {
        RowCheck(node).that(node.mapID <= kMaps, "mapID", "is no map");
        if (node.gap) RowCheck(node).that(node.gap->low < node.gap->high, "gap", "needs the shorter delay first");
    }
}

TEST(Campaign, WavesSendRealUnits) {
    for (const WaveRow& wave : retConfData<WaveRow>()) {
        const RowCheck check(wave);
        checkPace(wave);
        // The position names the column, soldier_1 onwards. It is advanced in the last check of
        // the body, so a check added after that one would see the next number.
        for (int position = 1; const WaveKind& kind : wave.kinds) {
            check.refersTo<SoldierRow>("soldier_id", kind.ID);
            check.that(!isBoss(kind.ID), "soldier_id", "holds a boss");
            check.that(kind.lv >= 1, "soldier_lv", "is below 1");
            check.that(isDrawable(kind.weights), fmt::format("soldier_{}", position++), "holds no weights");
        }
        if (!wave.boss) continue;
        check.refersTo<SoldierRow>("boss", wave.boss->ID);
        check.that(isBoss(wave.boss->ID) && wave.boss->lv >= 1, "boss", "needs a boss and its level");
    }
}

// The clock runs in real time and the battle faster, so counting battle seconds leaves room for bad luck.
TEST(Campaign, MissionsCanBeDoneBeforeTheClockEnds) {
    for (const MissionRow& mission : retConfData<MissionRow>()) {
        const RowCheck check(mission);
        check.refersTo<SoldierRow>("m1", mission.m1.ID);
        check.that(!isBoss(mission.m1.ID), "m1", "names a boss, and only soldiers count");
        Flow best;
        for (int phase = 1; phase <= kPhases; ++phase) {
            const Flow flow = flowOf(waveRow(mission.ID, phase), mission.m1.ID);
            // The two maxima are kept apart and may come from different phases, as each goal is
            // judged by the phase that suits it best.
            best = {std::max(best.all, flow.all), std::max(best.wanted, flow.wanted)};
        }
        check.that(best.wanted * TIME_LENGTH >= mission.m1.count, "m1", "too few of that kind come");
        check.that(best.all * TIME_LENGTH >= mission.m2, "m2", "too few soldiers come");
    }
}

TEST(Campaign, TowerFloorsCanDrawTheirArmies) {
    for (const TowerRow& floor : retConfData<TowerRow>()) {
        const RowCheck check(floor);
        checkPace(floor);
        checkDrops(floor);
        check.that(std::ranges::any_of(floor.sz_num, isDrawable), "sz_1_num", "no size sends anything");
        for (int size = 1; size <= kBossSize; ++size) {
            const auto candidates = std::ranges::count_if(retConfData<SoldierRow>(), [&](const SoldierRow& unit) {
                // Floors count from 1 and the list from 0, so floor 1 reads entry 0. A list that
                // is too short makes at() throw.
                return sizeOfUnit(unit.ID) == size && unit.challange_out.at(floor.ID - 1) > 0;
            });
            const int kinds = floor.sz[size - 1];
            check.that(kinds <= candidates, fmt::format("sz_{}", size), "asks for more kinds than have a weight");
            if (size == kBossSize) continue;
            // Fails in both directions: for kinds without usable weights, and for weights on a
            // size that has no kinds. Bosses are left out above.
            check.that(isDrawable(floor.sz_num[size - 1]) == (kinds > 0), fmt::format("sz_{}_num", size),
                       "needs weights exactly when the size has kinds");
        }
    }
}

}  // namespace
}  // namespace game
