#pragma once

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

namespace game {

/// The base of screens and panels: a node as large as the screen. Its constructor builds what stands still, and it
/// hears of its life through the node's `onEnter`, `onEnterTransitionFinish`, `onExit` and `onDestroy`.
class layerWithEvent : public Node {
public:
    layerWithEvent();

protected:
    /// Leaves by way of the parent when that is a `LayerHost`, and otherwise removes itself.
    void closeLayer();
    /// Makes the layout's button close the layer, with the closing sound.
    void wireClose(const Node& gui, std::string_view button = "right_top/close");
};

/// A parent that decides what follows when a screen on it closes: the hub pops its stack, a result panel leaves for the
/// hub.
class LayerHost {
public:
    virtual ~LayerHost() = default;
    virtual void removeLayer() = 0;
};

}  // namespace game
