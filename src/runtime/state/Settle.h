#pragma once

namespace game {

/// Makes a freshly read state fit to play: drops or empties whatever names something that does not exist, and gives a
/// new player's units, team, grids and bounties wherever there are none. `startEnergy` goes to the soldiers and castles
/// so given.
void settleLoadedState(int startEnergy);

}  // namespace game
