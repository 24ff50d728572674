#pragma once

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "runtime/state/PlayerState.h"

namespace game {

/// The running game with an empty scene in place of the title.
class Stage : public Driver {
public:
    explicit Stage(Options options = {}) : Driver(std::move(options)) { clear(); }

    Node& root() const { return *director().runningScene(); }

    void clear() {
        director().runScene(std::make_unique<Node>());
        step();
        log();
    }
};

}  // namespace game
