#pragma once

#include <set>
#include <string>

#include "driver/Driver.h"

namespace game {

/// Looks over the monkey's shoulder. It knows what has to hold whatever a player does, raises a fault when something
/// does not, and ticks off the screens that it has seen.
class Inspector {
public:
    explicit Inspector(Platform platform);

    /// The quick checks, for after every move: currencies, energy, the touch mask and the texts on the screen.
    void look(const Driver& driver);
    /// The player's state, written to a file of its own, has to load back equal. The game notices nothing.
    static void checkSaving();
    /// Kills the game and starts it again. It has to come back with what it had saved last.
    static void restart(Driver& driver);

    /// The platform's screens that have not been seen yet.
    const std::set<std::string>& unseen() const { return unseen_; }

private:
    void checkMask(const Driver& driver);
    void tickOff(const Node& node);

    std::set<std::string> unseen_;
    std::uint64_t lastUnmaskedStep_ = 0;
};

}  // namespace game
