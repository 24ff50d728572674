#pragma once

namespace game {

/// Whether the team has the energy to go to battle.
enum class Readiness {
    ready,
    someLeftOut,  ///< It can fight, but some soldiers, bosses or item skills have to stay behind.
    noCastle,     ///< The castle has no energy, or its slot is empty.
    noFighters,   ///< No soldier or boss can go.
};

Readiness teamReadiness();

}  // namespace game
