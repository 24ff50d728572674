#pragma once

namespace game {

class Fighter;

/// What bosses fire: movements of their own skeleton, launched from their bone "pt".
namespace bossBulletEx {

/// Crosses the lane and hits each unit that it passes once.
void sweep(const Fighter& attacker);
/// Flies straight at the nearest enemy and bursts upward from there.
void shot(const Fighter& attacker);
/// Arcs to the nearest enemy and bursts around it.
void lob(const Fighter& attacker);
/// Rises out of sight and comes down as a score of drops, each of which hits one unit.
void rain(const Fighter& attacker);

}  // namespace bossBulletEx
}  // namespace game
