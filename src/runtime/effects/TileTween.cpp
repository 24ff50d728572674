/*
 * Lays out tiles under a new grid node and moves each through two acts in an endless round. A tile
 * takes its start pose when built, begins its actions once the scene's transition has finished,
 * and returns to that pose after the second act.
 */
#include "runtime/effects/TileTween.h"

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace game {
namespace {

Action perform(const bgTileAct& act, double fps) {
    std::vector<Action> moves;
    // 15 frames at 30 fps take 0.5 seconds; a move without `frames` takes 1 second. The moves of
    // an act run together, so the longest sets its length.
    for (const TileMove& move : act) moves.push_back(moveTo(move.frames ? *move.frames / fps : 1, move.pos));
    return spawn(std::move(moves));
}

/// Starts moving once its scene has faded in, because the purge at the end of a scene switch stops every action.
class Tile : public Sprite {
public:
    Tile(const bgAnimLayer& row, std::string_view prefix, double fps)
        : Sprite(fmt::format("{}{}.png", prefix, row.nameIdx)), row_(row), fps_(fps) {
        place();
    }

protected:
    void onEnterTransitionFinish() override {
        run(repeatForever(sequence(perform(row_.act_1, fps_), perform(row_.act_2, fps_), call([this] { place(); }))));
    }

private:
    void place() {
        setPosition(row_.pos);
        setScale(row_.scale);
        setRotation(row_.angle);
        setOpacity(row_.opa);
    }

    // Refers to the table's row, so the table must outlive the tile.
    const bgAnimLayer& row_;
    double fps_;
};

}  // namespace

Node& createArmaConfigCanAvatar(const Table<bgAnimLayer>& tiles, std::string_view prefix, Node& parent, double fps) {
    Node& grid = parent.add();
    for (const bgAnimLayer& row : tiles) grid.add<Tile>(row, prefix, fps);
    return grid;
}

}  // namespace game
