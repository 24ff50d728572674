#pragma once

#include "battle/attack/Targets.h"
#include "engine/action/Actions.h"
#include "skills/SkillCast.h"
#include "skills/item/StagedArt.h"

namespace game {

/// One cast of an item skill, and all that the twelve share: the row, the value, the targets, the hit and the art. It
/// loads the skill's art and then hands itself to the skill.
class ItemCast : public SkillCast {
public:
    using Skill = void (*)(ItemCast&);

    ItemCast(const itemSkillArgs& args, int ID, Skill skill);

    const ItemSkillRow& row;
    const Vec2 pos;  ///< The point tapped.

    /// The point of the ground line under the tap.
    Vec2 ground() const { return {pos.x, 0}; }
    /// The damage, healing or soul at the skill's level.
    double value() const;

    /// Living soldiers and bosses. To an item skill a castle is only the end of a path.
    auto enemies() const { return unitsOf(delegate, Clan::enemy) | fighters | alive; }
    auto allies() const { return unitsOf(delegate, Clan::player) | fighters | alive; }
    double castleX(Clan clan) const;

    /// Hurts the enemy, knocks it up and gives it the row's buff.
    void strike(fightUnit& enemy) const;
    void giveBuff(fightUnit& unit) const { buffSystem::extend(unit, row.buff); }
    void playSound() const;

    /// Plays one movement of the skill's art, which leaves at its end.
    Armature& show(const Placing& placing, std::string_view movement = kEntry);
    /// Plays the entry, and calls `onDam` at each of its frame events "dam".
    void showBlow(const Placing& placing, std::function<void()> onDam);
    /// Plays the entry, and then runs `logic` during the main loop.
    StagedArt& showStaged(const Placing& placing, StagedArt::Logic logic);

protected:
    void onEnter() override;

private:
    std::string artName() const;

    Skill skill_;
};

/// How most item art stands: enlarged, and as it was drawn.
constexpr Placing standing(Vec2 at, double scale = 1.5) {
    return {.at = at, .scale = scale, .facing = Facing::asDrawn};
}

}  // namespace game
