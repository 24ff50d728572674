#pragma once

#include "runtime/ui/touchEventNode.h"

namespace game {

/// Covers a battle that is loading with the next help page, and once it has loaded waits for a tap.
class loadingLayer : public Node {
public:
    explicit loadingLayer(std::function<void()> cb);

    /// Invites the tap, which removes the layer and runs the callback.
    void canTouch();

private:
    bool isLoaded_ = false;
};

}  // namespace game
