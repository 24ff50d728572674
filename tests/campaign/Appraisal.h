#pragma once

#include <vector>

#include "runtime/rules/Units.h"
#include "runtime/rules/gameFormula.h"

/// How a player who has read the cards sizes up a team against an enemy. It is a rule of thumb, not a simulation.
namespace game {

/// A kind of soldier or boss, and how many of it there are.
struct Troop {
    const SoldierRow* row = nullptr;
    Stats stats;
    double count = 0;
};
using Force = std::vector<Troop>;

/// What the stage's entry screen announces.
Force enemyOfStage(int stage);
/// The tower draws its kinds by lot, so this is a little of everything that the floor may bring.
Force enemyOfFloor(int floor);

/// The level to which a player of that level may raise the unit.
int highestLevelOf(UnitRef unit, int playerLevel);

/// As many of that kind as its cooldown, its soul and its population let a player of that level keep on the field.
Troop troopOf(const SoldierRow& row, int lv, int playerLevel);

/// Grows with how long a force lasts, how fast it clears the enemy and how hard it batters a castle. Only good for
/// comparing forces.
double strengthOf(const Force& own, const Force& enemy);

/// The same for castles, which matter most for the army that they feed.
double worthOf(const CastleRow& row, int lv);

}  // namespace game
