#pragma once

#include <vector>

#include "runtime/ui/Layers.h"
#include "runtime/ui/layerWithEvent.h"

namespace game {

/// The hub between battles: a stack of full-screen screens with the world map at its bottom. The hall and the stage
/// buttons push screens by name, and each screen pops itself when it closes.
class worldScene : public Node, public LayerHost {
public:
    worldScene();

    /// Pushes the named screen. `visible` says whether the one that it covers still shows.
    void addLayer(const std::string& name, bool visible = false, LayerArg arg = {});
    /// Pops the top screen and shows the one below. The map itself stays.
    void removeLayer() override;
    /// Starts over with the map of the world in which `g_cur_stage` lies.
    void refreshWorld();

protected:
    void onEnterTransitionFinish() override;
    void onExit() override;

private:
    Node& curLayer() const { return *stack_.back(); }
    void push(std::unique_ptr<Node> layer);
    void pop();

    std::vector<Handle<Node>> stack_;
};

}  // namespace game
