#pragma once

#include <vector>

#include "driver/Driver.h"

/// A proving ground for single kinds. A like outlay on the kind joins a small standing escort, gets no reinforcements,
/// and meets ever larger waves of one sort of enemy until it has fallen or been passed.
namespace game {

struct Trial {
    const char* name;
    std::vector<int> enemies;
};

const std::vector<Trial>& trials();

/// What a unit costs in battle: its soul, and the population that it keeps others from.
double priceOf(int ID);

/// The price of the enemies that the escort destroys when it stands alone.
double escortScore(Driver& driver, const Trial& trial);
/// What that kind adds to `escortScore`, for each point of its own price.
double worthForPrice(Driver& driver, const Trial& trial, int ID, double escortScore);

}  // namespace game
