#pragma once

/// The twelve powers that the player casts with a tap on the field. Each is called once its art has loaded, and states
/// only what is its own; `ItemCast` holds the rest.
namespace game {

class ItemCast;

void skill_1(ItemCast& cast);
void skill_2(ItemCast& cast);
void skill_3(ItemCast& cast);
void skill_4(ItemCast& cast);
void skill_5(ItemCast& cast);
void skill_6(ItemCast& cast);
void skill_7(ItemCast& cast);
void skill_8(ItemCast& cast);
void skill_9(ItemCast& cast);
void skill_10(ItemCast& cast);
void skill_11(ItemCast& cast);
void skill_12(ItemCast& cast);

void registerItemSkills();

}  // namespace game
