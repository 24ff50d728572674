/*
 * Holds the units of a side in order of arrival while walks over them are under way. During a walk
 * no entry of units_ moves: a unit that leaves has its pointer nulled, and one that arrives waits
 * in joining_. The end of the last walk calls settle, which catches up on both.
 */
#include "battle/unit/UnitList.h"

#include <algorithm>
#include <utility>

#include "battle/unit/fightUnit.h"

namespace game {
namespace {

Footprint footprintOf(const fightUnit& unit) {
    const Size box = unit.beAtkRange;
    // As the hit box: centred on the hit point across, and rising from it or hanging below it.
    const double hitPoint = unit.getBeAtkPt().y - unit.bodyPosition().y;
    // A height of -40 at hit point 60 gives 20 to 60, a height of 40 gives 60 to 100.
    const double bottom = hitPoint + std::min(0.0, box.height);
    return {.body = unit.animNode.get(),
            .halfWidth = box.width / 2,
            .boxBottom = bottom,
            .boxTop = bottom + std::abs(box.height),
            .lane = unit.hType,
            .isCastle = unit.isCastle()};
}

}  // namespace

void UnitList::add(fightUnit& unit) {
    (walks_ > 0 ? joining_ : units_).push_back({&unit, footprintOf(unit)});
}

void UnitList::remove(const fightUnit& unit) {
    const auto isIt = [&unit](const Entry& entry) { return entry.unit == &unit; };
    std::erase_if(joining_, isIt);
    const auto found = std::ranges::find_if(units_, isIt);
    if (found == units_.end()) return;
    if (walks_ > 0) {
        // Erasing here would shift the entries under the pointers that a running walk holds.
        found->unit = nullptr;
        hasGaps_ = true;
    } else {
        units_.erase(found);
    }
}

fightUnit* UnitList::back() const {
    // Whoever waits here arrived later than the units in units_.
    if (!joining_.empty()) return joining_.back().unit;
    const auto last =
        std::ranges::find_if(units_.rbegin(), units_.rend(), [](const Entry& entry) { return entry.unit; });
    return last == units_.rend() ? nullptr : last->unit;
}

void UnitList::settle() const {
    if (std::exchange(hasGaps_, false)) std::erase_if(units_, [](const Entry& entry) { return !entry.unit; });
    units_.insert(units_.end(), joining_.begin(), joining_.end());
    joining_.clear();
}

}  // namespace game
