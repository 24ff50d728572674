/*
 * Loads the scenery's art, then creates one effect for each table row of this map. A row with a
 * gap creates its next effect from a timer, which sets another in turn.
 */
#include "battle/scene/sceneEffctLayer.h"

#include "runtime/effects/Armatures.h"

namespace game {
namespace {

constexpr double kLeftEdge = -50;
constexpr double kRightEdge = 3600;

}  // namespace

sceneEffctLayer::sceneEffctLayer(int mapID) {
    loadArmaTextureSingle(*this, "other/scn_eff", "other/scn_eff", [this, mapID] {
        for (const BattleNodeRow& row : retConfData<BattleNodeRow>())
            if (row.mapID == mapID) createEffect(row);
    });
}

void sceneEffctLayer::createEffect(const BattleNodeRow& row) {
    Armature& effect = addChild(playArmaWithCallBack("scn_eff", row.ID), row.layer);
    effect.setPosition(row.position());
    effect.setScale(row.scale);
    if (row.speed != 0) {
        effect.run(drift({row.speed, 0}));
        // Looks once a second, and only at the edge ahead, so a piece drifting right may start
        // left of -50.
        effect.every(1, [&effect, &row] {
            if (row.speed > 0 ? effect.x() > kRightEdge : effect.x() < kLeftEdge) effect.removeFromParent();
        });
    }
    // The timer belongs to the layer, so the successor comes even if this piece has gone.
    if (row.gap) effect.after(row.gap->drawAboveLow(), [this, &row] { createEffect(row); });
}

}  // namespace game
