/*
 * Keeps one table of cast functions for each argument type, keyed by skill number, and casts by
 * looking the number up. A skill has to be registered before its first cast, as an unknown number
 * fails; registering a number again replaces the earlier function.
 */
#include "battle/SkillRegistry.h"

#include <map>

#include "battle/scene/MainScene.h"

namespace game {
namespace {

template <class Args>
std::map<int, std::function<void(const Args&)>>& skills() {
    static std::map<int, std::function<void(const Args&)>> registry;
    return registry;
}

}  // namespace

void registerCastleSkill(int castleID, std::function<void(const castleSkillArgs&)> cast) {
    skills<castleSkillArgs>()[castleID] = std::move(cast);
}

void registerItemSkill(int ID, std::function<void(const itemSkillArgs&)> cast) {
    skills<itemSkillArgs>()[ID] = std::move(cast);
}

void castCastleSkill(MainScene& scene, int castleID, Clan clan, int lv) {
    // Tested first, because operator[] would add an empty function for an unknown number.
    if (!skills<castleSkillArgs>().contains(castleID)) fail("there is no castle_{}_skill", castleID);
    skills<castleSkillArgs>()[castleID]({clan, *scene.battleEffctLayer, scene, castleRow(castleID).skill, lv});
}

void castItemSkill(MainScene& scene, int ID, Vec2 fieldPoint) {
    if (!skills<itemSkillArgs>().contains(ID)) fail("there is no skill_{}", ID);
    skills<itemSkillArgs>()[ID]({fieldPoint, *scene.battleEffctLayer, scene});
}

}  // namespace game
