#pragma once

#include <ranges>

#include "battle/scene/MainScene.h"
#include "runtime/rules/Geometry.h"

/// The one way in which attacks and skills find their targets: a side's units in order of arrival, castle first,
/// narrowed by filters that are tested as the walk reaches each unit.
///
///     for (fightUnit& enemy : enemiesOf(scene, clan) | fighters | alive | meeting(box) | atMost(3)) ...
namespace game {

/// The walk lasts as long as the view: keep it no longer than the loop or call that uses it.
inline auto unitsOf(const MainScene& scene, Clan clan) {
    return scene.all_army_list[clan].walk();
}

inline auto enemiesOf(const MainScene& scene, Clan clan) {
    return unitsOf(scene, opponentOf(clan));
}

inline constexpr auto where = std::views::filter;

/// With hit points left.
inline constexpr auto alive = where([](const fightUnit& unit) { return unit.isAlive(); });
/// Not in a state of death. A castle between two of its falls is, though it has no hit points.
inline constexpr auto notDying = where([](const fightUnit& unit) { return !unit.isDying(); });
/// Soldiers and bosses, and no castle.
inline constexpr auto fighters = where([](const fightUnit& unit) { return !unit.isCastle(); });

/// Whose hit box meets the area.
inline auto meeting(Rect area) {
    return where([area](const fightUnit& unit) {
        const Rect box = unit.beAtkRect();
        return box.x <= area.right() && area.x <= box.right() && rectWithRect(area, box);
    });
}

/// As `enemiesOf(scene, clan) | meeting(area)`, the same units in the same order, tested at the same moments; the walk
/// passes over the far ones by their footprints, without reaching for them. Hits of projectiles and blasts go this way:
/// each bullet in flight asks many times a second.
inline auto enemiesMeeting(const MainScene& scene, Clan clan, Rect area) {
    return scene.all_army_list[opponentOf(clan)].walkNear(area) | meeting(area);
}

/// Whose hit point lies in the area.
inline auto standingIn(Rect area) {
    return where([area](const fightUnit& unit) { return pointInRect(area, unit.getBeAtkPt()); });
}

/// Less than `distance` from `x` along the field.
inline auto within(double distance, double x) {
    return where([=](const fightUnit& unit) { return std::abs(unit.bodyPosition().x - x) < distance; });
}

inline auto atMost(int count) {
    return std::views::take(std::max(count, 0));
}

/// Null when there is none.
fightUnit* firstOf(auto&& units) {
    const auto first = units.begin();
    return first == units.end() ? nullptr : &*first;
}

/// The unit nearest to `x` along the field, the earlier of equally near ones; null when there is none.
fightUnit* nearestTo(double x, auto&& units) {
    fightUnit* nearest = nullptr;
    double least = 0;
    for (fightUnit& unit : units)
        if (const double distance = std::abs(unit.bodyPosition().x - x); !nearest || distance < least) {
            nearest = &unit;
            least = distance;
        }
    return nearest;
}

/// The units that something which hits each only once has hit already.
class UnitSet {
public:
    /// Gives whether the unit is new to the set.
    bool insert(fightUnit& unit) {
        if (std::ranges::count(units_, &unit, &Handle<fightUnit>::get) > 0) return false;
        units_.emplace_back(unit);
        return true;
    }

    int size() const { return static_cast<int>(units_.size()); }

private:
    std::vector<Handle<fightUnit>> units_;
};

}  // namespace game
