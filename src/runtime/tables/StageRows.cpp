/*
 * Parses the rows that describe stages, waves, missions, tower floors and battlefield pieces, and
 * finds them by ID. Small readers turn a composite cell into a typed value and reject a malformed
 * one while the table loads. Delays are kept in seconds but drawn as whole hundredths. The lookups
 * take an index within a world, not the running number of a stage or floor: stage 250 has to be
 * turned into 50 by stageIndexOf first.
 */
#include "runtime/tables/StageRows.h"

#include "engine/base/Random.h"

namespace game {
namespace {

constexpr std::size_t kMostWaveKinds = 7;

// Rounds because a cast alone would cut off: 0.29 * 100 is slightly below 29 as a double and would
// become 28.
int hundredths(double seconds) {
    return static_cast<int>(std::lround(seconds * 100));
}

/// For the records that are two whole numbers.
template <class Pair>
Pair readPair(const Cell& cell) {
    const std::vector<Cell> fields = cell.fields(2, 2);
    return {fields[0].integer(), fields[1].integer()};
}

// Equal bounds are accepted and make a fixed delay for draw.
delayRange readDelay(const Cell& cell) {
    const Vec2 bounds = cell.pair();
    if (bounds.x > bounds.y) cell.reject("the shorter delay first");
    return {bounds.x, bounds.y};
}

std::optional<bossSpawn> readBoss(const Cell& cell) {
    return cell.isNone() ? std::nullopt : std::optional(readPair<bossSpawn>(cell));
}

std::optional<delayRange> readGap(const Cell& cell) {
    return cell.isNone() ? std::nullopt : std::optional(readDelay(cell));
}

double readDrift(const Cell& cell) {
    return cell.isNone() ? 0 : cell.number();
}

sizeSlots readSizeSlots(const Cell& cell) {
    sizeSlots slots{};
    // Passing the size as both minimum and maximum demands exactly six numbers, so the loop below
    // can index the fields freely.
    const std::vector<Cell> fields = cell.fields(slots.size(), slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = fields[i].integer();
    return slots;
}

waveKinds readKinds(const RowReader& row) {
    const std::vector<Cell> ids = row["soldier_id"].fields(1, kMostWaveKinds);
    // The levels must match the IDs in number, since both lists are read by the same position.
    const std::vector<Cell> levels = row["soldier_lv"].fields(ids.size(), ids.size());
    waveKinds kinds;
    // Weight columns count from 1: the first ID takes its weights from soldier_1. With three IDs,
    // soldier_4 and later columns are not read.
    for (std::size_t i = 0; i < ids.size(); ++i)
        kinds.push_back({ids[i].integer(), levels[i].integer(), row[fmt::format("soldier_{}", i + 1)].integers()});
    return kinds;
}

}  // namespace

double delayRange::draw() const {
    // Bounds of 1.5 and 2.25 draw a whole number from 150 to 225. Dividing by 100.0 rather than
    // 100 keeps the fraction.
    return rng().between(hundredths(low), hundredths(high)) / 100.0;
}

double delayRange::drawAboveLow() const {
    // Draws the distance above low, starting at one hundredth: 1.5 to 2.25 gives 1.51 at the least
    // and 2.25 at the most.
    return low + rng().between(1, hundredths(high - low)) / 100.0;
}

StageRow StageRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].integer(),
        .castleID = row["castleID"].integer(),
        .castleLv = row["castleLv"].integer(),
        .mapID = row["mapID"].integer(),
        .picture = row["picture"].integer(),
        .x_pos = row["x_pos"].number(),
        .drop_diamond = readPair<dropRoll>(row["drop_diamond"]),
        .drop_key = readPair<dropRoll>(row["drop_key"]),
    };
}

WaveRow WaveRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].text(),
        .kinds = readKinds(row),
        .max = row["max"].integer(),
        .interval = readDelay(row["interval"]),
        .boss = readBoss(row["boss"]),
    };
}

MissionRow MissionRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].integer(),
        .m1 = readPair<killMission>(row["m1"]),
        .m2 = row["m2"].integer(),
    };
}

TowerRow TowerRow::read(const RowReader& row) {
    // Built as a named value because sz and sz_num are gathered from numbered columns afterwards.
    TowerRow tower{
        .ID = row["ID"].integer(),
        .max = row["max"].integer(),
        .interval = readDelay(row["interval"]),
        .wake_limit = row["wake_limit"].integer(),
        .drop_type_num = readSizeSlots(row["drop_type_num"]),
        .drope_num = readSizeSlots(row["drope_num"]),
        .drop_diamond = readPair<dropRoll>(row["drop_diamond"]),
        .drop_key = readPair<dropRoll>(row["drop_key"]),
    };
    // Array positions count from 0 and columns from 1, so sz[4], the bosses, comes from sz_5. The
    // weights below stop at sz_4_num, as bosses have none.
    for (std::size_t i = 0; i < tower.sz.size(); ++i) tower.sz[i] = row[fmt::format("sz_{}", i + 1)].integer();
    for (std::size_t i = 0; i < tower.sz_num.size(); ++i)
        tower.sz_num[i] = row[fmt::format("sz_{}_num", i + 1)].integers();
    return tower;
}

BattleNodeRow BattleNodeRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].text(),
        .x = row["x"].number(),
        .y = row["y"].number(),
        .mapID = row["mapID"].integer(),
        .layer = row["layer"].integer(),
        .scale = row["scale"].oneOrPair(),
        .speed = readDrift(row["speed"]),
        .gap = readGap(row["gap"]),
    };
}

const StageRow& stageRow(int stageIndex) {
    return retConfData<StageRow>().at(stageIndex);
}

const WaveRow& waveRow(int stageIndex, int phase) {
    // The ID joins both numbers: stage 12, phase 3 is "12_3". The key is a temporary, but the
    // returned row belongs to the table and can be kept.
    return retConfData<WaveRow>().at(fmt::format("{}_{}", stageIndex, phase));
}

const MissionRow& missionRow(int stageIndex) {
    return retConfData<MissionRow>().at(stageIndex);
}

const TowerRow& towerRow(int floorIndex) {
    return retConfData<TowerRow>().at(floorIndex);
}

// The qualified name defines the function declared in the inline namespace. A plain definition in
// game would be a second function and make calls ambiguous. Where an ID repeats, the first row is
// returned.
const BattleNodeRow& PACKAGE_UI_FUNC::getBattleNode(std::string_view id) {
    return retConfData<BattleNodeRow>().at(id);
}

}  // namespace game
