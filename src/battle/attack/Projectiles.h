#pragma once

#include "battle/attack/Hitter.h"

/// What soldiers fire. Each projectile is its art in the effect layer, and its timers end with that.
namespace game {

/// Flies its rule's whole range in that direction, and hits what it passes until it is spent.
void bulletEx(const Hitter& hitter, Vec2 from, Vec2 direction);

/// Arcs by `way` and hits a square where it lands. The later arcs of a volley, counted from 1, fly higher.
void curvebulletEx(const Hitter& hitter, Vec2 from, Vec2 way, int index);

/// Falls, and bursts on the first enemy that it touches or near the ground.
void bomb(const Hitter& hitter, Vec2 from);

}  // namespace game
