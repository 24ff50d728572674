#pragma once

#include <vector>

#include "driver/Driver.h"

namespace game {

/// One sort of enemy.
struct Trial {
    const char* name;
    std::vector<int> enemies;
};

const std::vector<Trial>& trials();

/// A proving ground for single kinds. A like outlay on the kind, or one boss or helper, joins a small escort, gets no
/// reinforcements, and meets ever larger waves of the trial's enemies until it has fallen or been passed.
class Arena {
public:
    Arena(Driver& driver, const Trial& trial);

    /// The price of the further enemies that fall when that kind joins the escort that suits it, over its own price.
    double worthForPrice(int ID) const;

private:
    Driver& driver_;
    const Trial& trial_;
    std::vector<double> escortScores_;
};

}  // namespace game
