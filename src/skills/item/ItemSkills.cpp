/*
 * Binds the IDs 1 to 12 to their skill functions. Casting one adds an ItemCast to the delegate,
 * which loads the art and calls the function.
 */
#include "skills/item/ItemSkills.h"

#include "skills/item/ItemCast.h"

namespace game {
namespace {

enum class Sounds { atTheTap, withEachShot };

void enlist(int ID, ItemCast::Skill skill, Sounds sounds = Sounds::atTheTap) {
    registerItemSkill(ID, [=](const itemSkillArgs& args) {
        const auto& cast = args.delegate.add<ItemCast>(args, ID, skill);
        if (sounds == Sounds::atTheTap) cast.playSound();
    });
}

}  // namespace

void registerItemSkills() {
    enlist(1, skill_1);
    // This skill and skill_6 call playSound for each pillar or bullet themselves, so a sound at
    // the tap would double their first.
    enlist(2, skill_2, Sounds::withEachShot);
    enlist(3, skill_3);
    enlist(4, skill_4);
    enlist(5, skill_5);
    enlist(6, skill_6, Sounds::withEachShot);
    enlist(7, skill_7);
    enlist(8, skill_8);
    enlist(9, skill_9);
    enlist(10, skill_10);
    enlist(11, skill_11);
    enlist(12, skill_12);
}

}  // namespace game
