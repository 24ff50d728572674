/*
 * Presents a stage before battle, with its missions and enemies, and leads on to the team screen.
 * index_ is the number across all worlds: the title, the saved results and the team screen take it
 * as it is, while the tables are read by stageIndexOf(), so stage 105 uses the rows of stage 5.
 * getEnemyList() gathers the units of the waves, and showEnemies() adds the castle.
 */
#include "screens/team/enterStageLayer.h"

#include <algorithm>

#include "runtime/rules/Stages.h"
#include "runtime/tables/StageRows.h"
#include "runtime/ui/Portraits.h"
#include "screens/team/teamLayer.h"

namespace game {
namespace {

constexpr int kPhases = 3;

std::array<std::string, 3> missionTexts(const MissionRow& row) {
    const auto counted = [](const std::string& text, int count) { return fmt::format("{}  {}", text, count); };
    const std::string& quarry = unitName({cardType::army, row.m1.ID});
    return {counted(getLanguageText("mission_1", {quarry, row.m1.count}), row.m1.count),
            counted(getLanguageText("mission_2", {row.m2}), row.m2), getLanguageText("mission_3")};
}

}  // namespace

std::vector<EnemyHead> getEnemyList(int stage) {
    std::vector<EnemyHead> heads;
    for (int phase = 1; phase <= kPhases; ++phase) {
        const WaveRow& wave = waveRow(stageIndexOf(stage), phase);
        for (const WaveKind& kind : wave.kinds) {
            const UnitRef unit{cardType::army, kind.ID};
            // A kind that returns in a later wave is listed once, with the level of its first
            // appearance: level 3 in phase 1 and level 5 in phase 2 show as 3.
            if (std::ranges::find(heads, unit, &EnemyHead::unit) == heads.end()) heads.push_back({unit, kind.lv});
        }
        // Bosses skip the duplicate test, so each gets a head of its own even where its unit is
        // already listed.
        if (wave.boss) heads.push_back({{cardType::army, wave.boss->ID}, wave.boss->lv});
    }
    return heads;
}

enterStageLayer::enterStageLayer(int index) : index_(index) {
    showBg({.delegate = *this, .animIndex = 2});
}

void enterStageLayer::onEnterTransitionFinish() {
    const Widget& gui = addChild(loadLayout("gui/panel_enter_stage"));
    const StageRow& row = stageRow(stageIndexOf(index_));
    setText(gui, "center/stage_name", fmt::format("{} {}", getLanguageText("stage"), index_));
    setTextByKey(gui, "center/des", fmt::format("stage_{}_des", row.ID));
    gui.get<Image>("center/stageImg").setPicture(fmt::format("stagePic/staget{}.jpg", row.picture));
    showMissions(replaceWidget(gui.get("center/leaderboard"), loadLayout("gui/achievement")));
    showEnemies(gui);

    onTap(gui, "right_top/close", [this] { closeLayer(); });
    onTap(gui, "center/fight", [this] {
        player().g_gameMode = GameMode::story;
        openTeamOver(*this, index_);
    });
}

void enterStageLayer::showMissions(const Node& board) const {
    // A stage without a saved result falls back to default flags.
    const MissionFlags done = getStageData(index_).value_or(MissionFlags{});
    const auto texts = missionTexts(missionRow(stageIndexOf(index_)));
    // Text, flag and node share one order: texts[0] goes with done[0] and "misson1".
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Node& mission = board.get(fmt::format("misson{}", i + 1));
        setText(mission, "text", texts[i]);
        mission.get("status").setVisible(done[i]);
    }
}

void enterStageLayer::showEnemies(const Node& gui) const {
    const StageRow& row = stageRow(stageIndexOf(index_));
    std::vector<EnemyHead> heads = getEnemyList(index_);
    // The castle takes the place after the last unit, "center/pt_6" when the waves give five
    // heads. The layout must have a numbered place for every head.
    heads.push_back({{cardType::castle, row.castleID}, row.castleLv});

    int place = 0;
    for (const auto& [unit, lv] : heads)
        placePortrait(gui.get(fmt::format("center/pt_{}", ++place)),
                      {.unit = unit, .lv = lv, .isFigure = true, .isEnemy = true});
}

}  // namespace game
