#pragma once

namespace game {

class Fighter;

/// What bosses fire: movements of their own skeleton, launched from their bone "pt".
namespace bossBulletEx {

/// The sweep: crosses the lane and hits each unit that it passes once.
void initBossBullet1(const Fighter& attacker);
/// The shot: flies straight at the nearest enemy and bursts upward from there.
void initBossBullet2(const Fighter& attacker);
/// The lob: arcs to the nearest enemy and bursts around it.
void initBossBullet3(const Fighter& attacker);
/// The rain: rises out of sight and comes down as a score of drops, each of which hits one unit.
void initBossBullet4(const Fighter& attacker);

}  // namespace bossBulletEx
}  // namespace game
