#pragma once

#include <array>
#include <optional>

#include "runtime/tables/Table.h"

/// Where battles are fought and what the enemy brings. In a plain number column, -1 means "none".
namespace game {

inline constexpr int kStagesPerWorld = 100;
inline constexpr int kFloorsPerWorld = 40;
inline constexpr int kTutorialStageIndex = 0;

/// The story and the tower go on without end: past their last row they start over in a harder world, counted from 1.
constexpr int stageIndexOf(int stage) {
    return (stage - 1) % kStagesPerWorld + 1;
}
constexpr int worldOfStage(int stage) {
    return (stage - 1) / kStagesPerWorld + 1;
}
/// Also the ID of the floor's enemy castle.
constexpr int floorIndexOf(int floor) {
    return (floor - 1) % kFloorsPerWorld + 1;
}
constexpr int worldOfFloor(int floor) {
    return (floor - 1) / kFloorsPerWorld + 1;
}

/// A kind of unit at a level.
struct UnitAtLevel {
    int ID = 0;
    int lv = 0;
};
using bossSpawn = UnitAtLevel;

/// Weights from which a wave draws how many units it brings.
using countWeights = std::vector<int>;

/// Seconds, drawn in hundredths.
struct delayRange {
    double low = 0;
    double high = 0;

    /// From `low` to `high`, both included: the pause after a wave.
    double draw() const;
    /// As `draw`, but never `low` itself: the respawn of scenery.
    double drawAboveLow() const;
};

struct dropRoll {
    int amount = 0;
    int chance = 0;  ///< It pays when a draw of 1 to 100 is at most this.
};

/// One number each for soldiers of sizes 1 to 4, bosses and castles.
using sizeSlots = std::array<int, 6>;

struct killMission {
    int ID = 0;
    int count = 0;
};

struct StageRow {
    static constexpr std::string_view kTable = "config_stage";
    static StageRow read(const RowReader& row);

    int ID = 0;
    int castleID = 0, castleLv = 0;
    int mapID = 0, picture = 0;
    double x_pos = 0;
    dropRoll drop_diamond, drop_key;
};

/// One position of a wave row's `soldier_id`, `soldier_lv` and `soldier_N` cells.
struct WaveKind {
    int ID = 0;
    int lv = 0;
    countWeights weights;
};
using waveKinds = std::vector<WaveKind>;

/// One phase of a story stage.
struct WaveRow {
    static constexpr std::string_view kTable = "config_regular";
    static WaveRow read(const RowReader& row);

    std::string ID;
    waveKinds kinds;
    int max;
    delayRange interval;
    std::optional<bossSpawn> boss;
};

struct MissionRow {
    static constexpr std::string_view kTable = "task_fight";
    static MissionRow read(const RowReader& row);

    int ID = 0;
    killMission m1;
    int m2 = 0;  ///< Kills of any soldiers.
};

struct TowerRow {
    static constexpr std::string_view kTable = "config_challange";
    static TowerRow read(const RowReader& row);

    int ID = 0;
    std::array<int, 5> sz{};             ///< `sz_1` to `sz_5`: how many kinds of each size, bosses last.
    std::array<countWeights, 4> sz_num;  ///< `sz_1_num` to `sz_4_num`; empty for a size that does not come.
    int max = 0;
    delayRange interval;
    int wake_limit = 0;
    sizeSlots drop_type_num{}, drope_num{};
    dropRoll drop_diamond, drop_key;
};

/// An anchor of the battlefield, or a piece of scenery. Scenery IDs repeat, so scenery is read in table order.
struct BattleNodeRow {
    static constexpr std::string_view kTable = "config_battleNodeInfo";
    static BattleNodeRow read(const RowReader& row);

    std::string ID;
    double x, y;
    int mapID, layer;
    Vec2 scale;
    double speed;  ///< Points a second, rightward when positive; 0 for a still piece.
    std::optional<delayRange> gap;

    Vec2 position() const { return {x, y}; }
};

const StageRow& stageRow(int stageIndex);
/// Phases 1 to 3.
const WaveRow& waveRow(int stageIndex, int phase);
const MissionRow& missionRow(int stageIndex);
const TowerRow& towerRow(int floorIndex);

inline namespace PACKAGE_UI_FUNC {
const BattleNodeRow& getBattleNode(std::string_view id);
}

}  // namespace game
