#pragma once

#include <functional>

#include "battle/unit/Clan.h"
#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

/// How the battle casts skills without knowing any. Casters own cooldowns, costs and warnings; a skill owns its
/// targets, damage, art and end, and reports nothing back.
namespace game {

class MainScene;

struct castleSkillArgs {
    Clan clan;
    Node& par;  ///< The layer for its art.
    MainScene& delegate;
    int bindID;  ///< Its row of the castle-skill table.
    int lv;      ///< The enemy castle's level.
};

struct itemSkillArgs {
    Vec2 pos;  ///< The point touched, on the field.
    Node& pNode;
    MainScene& delegate;
};

void registerCastleSkill(int castleID, std::function<void(const castleSkillArgs&)> cast);
void registerItemSkill(int ID, std::function<void(const itemSkillArgs&)> cast);

void castCastleSkill(MainScene& scene, int castleID, Clan clan, int lv = 1);
void castItemSkill(MainScene& scene, int ID, Vec2 fieldPoint);

}  // namespace game
