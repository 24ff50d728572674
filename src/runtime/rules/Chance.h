#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

#include "engine/base/Random.h"
#include "runtime/UsingEngine.h"

namespace game {

/// The two ways in which the rules test a chance against a draw of 1 to 100.
inline bool rollAtMost(double percent) {
    return rng().percent() <= percent;
}
inline bool rollBelow(double percent) {
    return rng().percent() < percent;
}

/// Draws one of the candidates, each as likely as its weight, and gives its position from 0; -1 when no weight is above
/// zero. The candidates are their own weights unless `weightOf` (a function or a member) says otherwise.
template <class Candidates, class WeightOf = std::identity>
int weightedPick(const Candidates& candidates, WeightOf weightOf = {}) {
    const auto weight = [&](const auto& candidate) { return std::max<int>(std::invoke(weightOf, candidate), 0); };
    int total = 0;
    for (const auto& candidate : candidates) total += weight(candidate);
    if (total == 0) return -1;

    int draw = rng().between(1, total);
    int position = 0;
    for (const auto& candidate : candidates) {
        draw -= weight(candidate);
        if (draw <= 0) break;
        ++position;
    }
    return position;
}

}  // namespace game
