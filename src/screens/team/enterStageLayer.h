#pragma once

#include "runtime/rules/Units.h"
#include "runtime/ui/layerWithEvent.h"

namespace game {

struct EnemyHead {
    UnitRef unit;
    int lv = 0;
};

/// Whom the stage's waves bring, in order of appearance: each kind of soldier once, at its first level, and the boss of
/// every phase that has one.
std::vector<EnemyHead> getEnemyList(int stage);

/// What a story stage will be: its picture and tale, its missions and its enemies. It leads on to team formation.
class enterStageLayer : public layerWithEvent {
public:
    /// `index` is the stage's number, counted on across worlds.
    explicit enterStageLayer(int index);

private:
    void onEnterTransitionFinish() override;
    void showMissions(const Node& board) const;
    void showEnemies(const Node& gui) const;

    int index_;
};

}  // namespace game
